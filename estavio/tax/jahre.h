#pragma once

#include <algorithm>
#include <ranges>

#include "shared/datum.h"

/// The calendar years `von` to `bis` in ascending order; none when `von` is later. Years that no valid date has are
/// left out, so that a loop ends soon whatever was typed in.
inline auto Jahre(int von, int bis) {
    const int anfang = std::clamp(von, CDatum::ErstesJahr, CDatum::LetztesJahr + 1);
    return std::views::iota(anfang, std::clamp(bis, anfang - 1, CDatum::LetztesJahr) + 1);
}

/// The sum of the amounts `betrag(jahr)` over those years, asked for in ascending order.
template <class Betrag>
double SummeDerJahre(int von, int bis, Betrag betrag) {
    double summe = 0;
    for (int jahr : Jahre(von, bis)) summe += betrag(jahr);
    return summe;
}
