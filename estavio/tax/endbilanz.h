#pragma once

#include "shared/money.h"

class CImmobilie;

/// Where the buyers stand when the forecast ends. The sums cover the years from the purchase to the last table year.
struct Endbilanz {
    /// Runs the fund plan and the tax afresh, so nothing that was calculated before has any effect. Afterwards the
    /// property can be asked for these years in any order.
    explicit Endbilanz(CImmobilie& immobilie);

    int von = 0;
    int bis = 0;
    CMoney objektwert;
    CMoney restschuld;
    CMoney eigenkapital;
    CMoney aufwand;  ///< After tax and after the fund's payout; a surplus is negative.
    CMoney steuerersparnis;
    CMoney eigennutzung;  ///< The rent that living in the flat has saved.

    /// Negative when the buyers got back more than they put in.
    CMoney EigeneInvestition() const { return eigenkapital + aufwand; }
    CMoney Gewinn() const { return objektwert + eigennutzung - eigenkapital - aufwand - restschuld; }
};
