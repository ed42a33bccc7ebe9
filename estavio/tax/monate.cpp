/*
 * Counts the months of a calendar year that an amount runs, taking 13 minus the start month in the
 * first year, and words them for labels.
 */
#include "estavio/tax/monate.h"

#include <algorithm>

#include "shared/datum.h"

namespace {

int WithinOneYear(long monate) {
    return static_cast<int>(std::clamp(monate, 0L, 12L));
}

}  // namespace

// 24 months from October 2020 give 3 in 2020, 12 in 2021 and 24 - 3 - 12 = 9 in 2022; after that
// the remainder is negative and is clamped to 0.
int MonateDerLaufzeit(int jahr, int abJahr, int abMonat, long laufzeit) {
    if (jahr < abJahr) return 0;
    const long imErstenJahr = 13L - abMonat;
    if (jahr == abJahr) return WithinOneYear(imErstenJahr);
    return WithinOneYear(laufzeit - imErstenJahr - 12 * (jahr - 1L - abJahr));
}

int MonateSeit(int jahr, const CDatum& beginn) {
    if (jahr == beginn.Jahr) return WithinOneYear(13L - beginn.monat());
    return jahr > beginn.Jahr ? 12 : 0;
}

CDatum NaechsteMonatsgrenze(CDatum datum) {
    if (!datum.IsEmpty()) datum.Tag = datum.Tag <= 15 ? 1 : datum.GetLastDayOfMonth();
    return datum;
}

std::string MonateText(int monate) {
    return std::to_string(monate) + (monate == 1 ? " Monat" : " Monate");
}

std::string RumpfjahrText(int jahr, const CDatum& beginn) {
    return jahr == beginn.Jahr ? ", " + MonateText(MonateSeit(jahr, beginn)) : "";
}
