#pragma once

#include "shared/money.h"

/// The parts of a purchase that are written off separately. The land is not written off.
enum class Gebaeudeteil { Aussenanlagen, Altbau, Neubau, NeubauGewerbe, Sanierung, Denkmal, Erhaltungsaufwand };

/// What one building part costs, in euros and not rounded.
struct Anschaffungskosten {
    CMoney brutto;  ///< The price, with the garages and parking spaces that go with the part.
    CMoney netto;
    CMoney grunderwerbsteuer;  ///< Without the surcharge for a ground lease.
    CMoney notar;              ///< Without the share that secures the loans, which is deducted at once.
    CMoney makler;

    CMoney MwSt() const { return brutto - netto; }
    /// The depreciation base before grants.
    double Summe() const { return netto + grunderwerbsteuer + notar + makler; }
};
