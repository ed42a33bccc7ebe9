#pragma once

#include <optional>

#include "estavio/html/rentenrendite.h"
#include "shared/money.h"

class CImmobilie;

/// The figures in the letter of the partner concept. The sums cover the years from the purchase to `RAPEnde`.
struct Partnerkonzept {
    /// Runs the fund plan and the tax afresh.
    explicit Partnerkonzept(CImmobilie& immobilie);

    CMoney monatsrente;  ///< From the sale alone.
    // The first and the last year of the pension and the first buyer's age in them; 0 where a date is missing.
    int erstesJahr = 0;
    int letztesJahr = 0;
    int alterZuBeginn = 0;
    int alterAmEnde = 0;

    CMoney eigenkapital;
    CMoney liquiditaetsbedarf;  ///< Before tax and repayment.
    CMoney beitraege;
    CMoney steuerersparnis;
    CMoney verkaufswert;
    std::optional<Kapitalverzinsung> rendite;

    /// Of the build-up phase; negative when the buyers put money in.
    CMoney Saldo() const { return -eigenkapital - liquiditaetsbedarf - beitraege + steuerersparnis; }
    CMoney Ueberschuss() const { return verkaufswert + Saldo(); }
};
