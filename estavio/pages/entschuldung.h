#pragma once

#include <optional>
#include <string>

#include "estavio/pages/tabellennachtrag.h"
#include "shared/money.h"

class CImmobilie;

/// What is left of the loans at the end of the total table once the savings are set against them, and what the
/// property yields from then on. Run the fund plan first.
class Entschuldung {
public:
    /// The table ends in `letztesJahr` and is said to cover `jahre` years.
    Entschuldung(CImmobilie& immo, int letztesJahr, int jahre);

    /// The debt less each kind of savings; none unless a fifth of the loans is paid off.
    std::optional<Aufstellung> Restschuldrechnung(float links) const;
    /// The result of the next year with and without a repayment from the savings; none without savings, or when the
    /// property has it switched off.
    std::optional<Aufstellung> Ertragsrechnung(float rechts) const;

    /// The sentence on how much of the loans the rent repays in the first full year of use. Empty where nothing is
    /// borrowed or nothing is let.
    static std::string TilgungAusDerMiete(CImmobilie& immo);

private:
    struct Vergleich;

    std::string Ueberschrift() const;
    void AddGuthaben(Aufstellung& liste) const;
    void AddNettomietrendite(Aufstellung& liste) const;
    Vergleich AddAusgaben(Aufstellung& liste) const;
    Vergleich AddEinnahmen(Aufstellung& liste, const Vergleich& ausgaben) const;

    CImmobilie& immo_;
    int letztesJahr_;
    int jahre_;
    CMoney fonds_;
    CMoney einmalanlage_;
    CMoney sparplan_;
    CMoney bausparguthaben_;
    CMoney restschuld_;   ///< Before the savings repay anything in the last year.
    CMoney verbleibend_;  ///< After all savings; negative when a credit is left over.
    CMoney prozent_;      ///< The share of the loans that is paid off by then.
};
