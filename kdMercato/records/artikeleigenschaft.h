#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// A property that articles can be given.
class CArtikelEigenschaftAuswahl : public CTabelle {
public:
    std::string Text;

    void operator=(const CArtikelEigenschaftAuswahl* other) { *this = *other; }

    using CTabelle::GetID;
    /// The key of the first row with this text; 0 when there is none.
    unsigned GetID(const char* text);

    std::string TableName() const override { return "artikeleigenschaftauswahl"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// A property of one article.
class CArtikelEigenschaft : public CArtikelEigenschaftAuswahl {
public:
    unsigned IDArtikel = 0;

    void operator=(const CArtikelEigenschaft* other) { *this = *other; }

    /// Gives the target a copy of every property of the source. True when all were stored.
    bool CopyFromOtherArtikel(unsigned IDArtikelTarget, unsigned IDArtikelSource);

    std::string TableName() const override { return "artikeleigenschaft"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
