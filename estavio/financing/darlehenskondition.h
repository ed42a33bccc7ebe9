#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/money.h"
#include "shared/zeit.h"

/// The model conditions of a bank.
class CDarlehenskondition : public CTabelle {
public:
    CMoney NominalZinssatz;
    CMoney EffektivZinssatz;
    CMoney Auszahlung;  ///< Percent of the loan; 0 stands for 100.
    int Laufzeit = 0;   ///< Years of the fixed rate.
    std::string Kreditinstitut;
    CDatum Datum;  ///< Of the last save, with `Zeit`.
    CZeit Zeit;

    void operator=(const CDarlehenskondition* other) { *this = *other; }

    /// Overwrites the row `id`, or adds one for 0. Returns the row's ID; 0 on failure, for an unknown row, and for a
    /// condition that no bank offers: a negative rate, a payout outside 0 to 100 %, a term outside 1 to 50 years.
    unsigned AddEdit(unsigned id, double nominal, double effektiv, double auszahlung, int laufzeit,
                     const char* kreditinstitut);
    /// Loads the condition with the lowest effective rate; without any, 3.5 % (3.56 % effective) for ten years.
    void SelectBestKondition();

    std::string TableName() const override { return "darlehenskonditionen"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
