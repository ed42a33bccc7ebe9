/*
 * Holds the selectable VAT rates, each a key and a percentage.
 */
#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// A rate of VAT to choose from.
class CMehrwertsteuersatz : public CTabelle {
public:
    CMoney Prozent;

    std::string TableName() const override { return "mehrwertsteuersatz"; }

protected:
    void BindColumns(CFeldListe& columns) override {
        columns.Add("ID", ID);
        // The second number is the decimals: a rate keeps two.
        columns.Add("Prozent", Prozent, 2, 2, Indexed);
    }
};
