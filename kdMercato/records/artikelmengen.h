#pragma once

#include <optional>
#include <string>

#include "shared/money.h"

/// How many pieces of one article are where. Customers order parts of a unit too (1,5 m), so the counters that
/// depend on their orders have decimals.
class CArtikelMengen {
public:
    CMoney Auftrag;     ///< Ordered by customers and not delivered.
    CMoney Auswahl;     ///< Out on approval.
    CMoney Bestand;     ///< Owned: in stock, on approval or in a collection.
    CMoney Bestellt;    ///< Ordered from suppliers and not received.
    CMoney Frei;        ///< Owned or ordered beyond what customers have ordered.
    CMoney Geliefert;   ///< Delivered and not credited.
    CMoney Kollektion;  ///< Out in a collection.
    CMoney Lager;       ///< In stock.
    CMoney Reserviert;  ///< Reserved for an order and not delivered.
    CMoney Rueckstand;  ///< Missing to serve the customers' orders.

    /// Fills the counters. For the same reference as last time they stay as they are, so that the columns of a list's
    /// row share one reading.
    void GetMengen(const char* referenz);

private:
    std::optional<std::string> letzteReferenz_;
};
