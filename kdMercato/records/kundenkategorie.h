#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// The customer category of an address.
class CKundenKategorie : public CTabelle {
public:
    unsigned IDAdr = 0;
    std::string Kategorie;
    int KeineMwSt = 0;  ///< 1 when the customer's invoices carry no VAT.

    /// Loads the address's row, storing an empty one when it has none, and returns the category.
    std::string GetKategorie(unsigned idAdr);

    std::string TableName() const override { return "kundenkategorie"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
