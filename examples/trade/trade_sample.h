#pragma once

/// The keys of what `StoreTradeSample` has stored.
struct TradeSample {
    unsigned user = 0;
    unsigned kunde = 0;
    unsigned lieferant = 0;
    unsigned bestellung = 0;
    unsigned kreditor = 0;
    unsigned auftrag = 0;
    unsigned lieferschein = 0;
    unsigned rechnung = 0;   ///< A `CRechnung`.
    unsigned reparatur = 0;  ///< A `CRechnungY`.
};

/// Fills the default database with a small, fictitious watch dealer: two manufacturers and their articles, a purchase
/// that has partly arrived, a customer's order that is partly delivered and invoiced, and the invoice for a
/// repair. Each call adds the rows again. A key is 0 when storing its row failed.
TradeSample StoreTradeSample();
