#pragma once

#include <cmath>

#include "estavio/financing/darlehen.h"

/// Half a cent: two amounts this close print alike.
inline constexpr double cent = 0.005;

/// 100,000 at 5 % with 2 % repayment, fixed for ten years and then at 6 %.
inline CDarlehen Beispieldarlehen(int tilgungsart = TILGUNGSART_ANNUITAET, const char* beginn = "01.01.2025") {
    CDarlehen darlehen;
    darlehen.SetBeginn(beginn);
    darlehen.SetTilgungsart(tilgungsart);
    darlehen.SetBrutto(100'000);
    darlehen.SetNominalProzent(5);
    darlehen.SetTilgungProzent(2);
    darlehen.SetZinsNfProzent(6);
    return darlehen;
}

/// Saves 5,000 and 100 a month without interest, less a fee of 300: 7,100 at the allotment in December 2026.
/// The rest then runs at 3 % with 6 % repayment.
inline CDarlehen Bauspardarlehen(const char* beginn = "01.01.2025") {
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_BSV, beginn);
    darlehen.SetBSV_Eigenkapital(5000);
    darlehen.SetBSV_Rate(100);
    darlehen.SetBSV_Abschlussgebuehr(300);
    darlehen.SetBSV_Monat(12);
    darlehen.SetBSV_Jahr(2026);
    darlehen.SetBSV_Nominal(3);
    darlehen.SetBSV_Tilgung(6);
    return darlehen;
}

/// The debt of an annuity loan after `monate` months, by the closed formula.
inline double Annuitaetenschuld(double brutto, double zins, double tilgung, int monate) {
    return brutto * (1 - tilgung / zins * (std::pow(1 + zins / 1200, monate) - 1));
}
