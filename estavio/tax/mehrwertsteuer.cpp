#include "estavio/tax/mehrwertsteuer.h"

#include "shared/datum.h"
#include "shared/money.h"

namespace {

/// Standard rates of VAT (§ 12 UStG), newest first; a row holds from its day until a later one replaces it. The
/// second half of 2020 had a lower rate for six months.
constexpr struct {
    long ab;  ///< The first day as yyyymmdd.
    double prozent;
} saetze[] = {{2021'01'01, 19}, {2020'07'01, 16}, {2007'01'01, 19}, {1998'04'01, 16}, {1993'01'01, 15}};

constexpr double aeltesterSatz = 14;

}  // namespace

double MwStProzent(const CDatum& datum) {
    for (const auto& satz : saetze)
        if (datum.Long() >= satz.ab) return satz.prozent;
    return aeltesterSatz;
}

std::string MwStProzentText(double prozent) {
    return CMoney(prozent).ShortText(2, true);
}
