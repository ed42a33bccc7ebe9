#pragma once

#include <optional>
#include <vector>

#include "estavio/html/rentenrendite.h"
#include "shared/money.h"

class CImmobilie;

/// One year of the build-up phase.
struct Aufbaujahr {
    int jahr = 0;
    CMoney ergebnis;  ///< Of the property after tax; a surplus is positive.
    CMoney einzahlung;
    CMoney auszahlung;
    CMoney unterdeckung;  ///< The outlay that the fund could not cover.
    CMoney beitrag;
    std::optional<CMoney> objektwert;  ///< In the first and the last year.
};

/// The figures of the pension build-up programme, read from a property after `RAPKalkulieren`.
struct Rentenaufbau {
    explicit Rentenaufbau(CImmobilie& immobilie);

    CMoney eigenkapital;
    CMoney beitraege;
    CMoney unterdeckung;
    int laufzeit = 0;  ///< Of the liquidity fund, in years; 0 without an end.
    CMoney verkaufswert;
    CMoney restschuld;   ///< Of the loans at the end of `RAPEnde`, which the sale repays first.
    CMoney restkapital;  ///< What the fund holds at its end.
    CMoney monatsrente;  ///< From the sale less the debt, and the fund's balance.
    std::vector<Aufbaujahr> jahre;
    std::optional<Kapitalverzinsung> renditeVorRente;
    std::optional<Kapitalverzinsung> renditeMitRente;

    /// A few cents are not worth a line.
    bool HatRestkapital() const { return restkapital > 0.9; }
    bool HatRestschuld() const { return restschuld > 0.9; }
    /// What the sale leaves once the debt is repaid.
    CMoney Verkaufserloes() const { return verkaufswert - restschuld; }
};

/// What the property's withdrawal plan pays each month from `kapital`; nothing from a capital below 0.
CMoney Monatsrente(const CImmobilie& immobilie, const CMoney& kapital);
