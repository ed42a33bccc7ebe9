#pragma once

#include <optional>

#include "estavio/html/rentenrendite.h"
#include "shared/money.h"

class CImmobilie;

/// True when the property has a loan with a sum and every such loan is repaid at maturity, so that none is repaid
/// before the policy pays out.
bool TilgungsfreieFinanzierung(const CImmobilie& immobilie);

/// The figures in the letter of the partner concept. The sums cover the years from the purchase to `RAPEnde`.
struct Partnerkonzept {
    /// Runs the fund plan and the tax afresh.
    explicit Partnerkonzept(CImmobilie& immobilie);

    CMoney monatsrente;  ///< From the sale alone, less the debt.
    // The first and the last year of the pension and the first buyer's age in them; 0 where a date is missing.
    int erstesJahr = 0;
    int letztesJahr = 0;
    int alterZuBeginn = 0;
    int alterAmEnde = 0;
    bool darlehen = false;    ///< Some loan has a sum.
    bool endfaellig = false;  ///< Every loan with a sum is repaid at maturity, so none repays before the end.

    CMoney eigenkapital;
    CMoney liquiditaetsbedarf;  ///< Before tax and repayment.
    CMoney beitraege;
    CMoney steuerersparnis;
    CMoney verkaufswert;
    CMoney restschuld;  ///< Of the loans at the end of `RAPEnde`, which the sale repays first.
    std::optional<Kapitalverzinsung> rendite;

    bool HatRestschuld() const { return restschuld > 0.9; }
    bool AlterBekannt() const { return alterZuBeginn > 0; }

    /// Of the build-up phase; negative when the buyers put money in.
    CMoney Saldo() const { return -eigenkapital - liquiditaetsbedarf - beitraege + steuerersparnis; }
    CMoney Ueberschuss() const { return verkaufswert - restschuld + Saldo(); }
};
