#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// A user's choice of report pages (`CImmoPages`) and overview tables (`CEstavioTab`).
class CImmoLayout : public CTabelle {
public:
    unsigned IDUser = 0;
    std::string Name;
    int Gesamttabelle = 0;  ///< 1: the page "Tabellen" begins with the total table.
    std::string TextGesamttabelle;

    /// Loads the user's first layout by name and returns its key. A user without one gets "Standard", with the default
    /// pages and no tables. 0 on failure.
    unsigned GetLayout(unsigned idUser);
    /// Stores the layout "unbenannt" as a copy of `idVorlage`, or without such a layout with the default pages and
    /// tables. Returns its key; on failure 0, and nothing is stored.
    unsigned Add(unsigned idUser, unsigned idVorlage);
    /// Deletes the layout and its pages. Its tables stay.
    void DeleteComplete();

    std::string TableName() const override { return "immolayout"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
