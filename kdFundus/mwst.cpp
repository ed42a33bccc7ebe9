/*
 * Picks the first entry, newest first, whose start year is reached: 2006 fails 2007, passes 1998
 * and gives 16, while 1992 passes none and gives 14.
 */
#include "kdFundus/mwst.h"

#include "shared/money.h"

namespace {

/// Standard rates (§ 12 UStG), newest first.
constexpr struct {
    int abJahr;
    double prozent;
} saetze[] = {{2007, 19}, {1998, 16}, {1993, 15}};

constexpr double aeltesterSatz = 14;

}  // namespace

double MwStProzent(int jahr) {
    for (const auto& satz : saetze)
        if (jahr >= satz.abJahr) return satz.prozent;
    return aeltesterSatz;
}

std::string MwStProzentText(double prozent) {
    return CMoney(prozent).ShortText(2, true);
}
