#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// A manufacturer. It makes the articles whose reference begins with the first character of its short code.
class CHersteller : public CTabelle {
public:
    unsigned IDAdr = 0;
    std::string Hersteller;  ///< The name.
    std::string HKurz;       ///< The short code.
    std::string Waehrung;    ///< The currency of its prices.
    CMoney Waehrungsfaktor;  ///< Turns a price in that currency into house currency.

    /// Loads the manufacturer of this name and returns its short code; empty when there is none.
    std::string GetHKurz(const char* name);
    /// Loads the manufacturer at this address and returns its currency, which lives until the next load.
    const char* GetWaehrung(unsigned idAdr);
    /// Loads the first manufacturer with the text's initial, and stores a nameless one when there is none.
    /// Afterwards the record's `HKurz` is the initial alone.
    void operator=(const char* text);

    std::string TableName() const override { return "hersteller"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
