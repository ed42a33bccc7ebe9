#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// A note that any number of properties can print with their own.
class CTexte : public CTabelle {
public:
    std::string Titel;
    std::string Text;

    std::string TableName() const override { return "texte"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// Attaches a note to a property.
class CImmoHinweisTexte : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    unsigned IDTexte = 0;

    std::string TableName() const override { return "immohinweistexte"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
