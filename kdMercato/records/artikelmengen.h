#pragma once

#include <optional>
#include <string>

#include "shared/number.h"

/// How many pieces of one article are where.
class CArtikelMengen {
public:
    CNumber Auftrag;     ///< Ordered by customers and not delivered.
    CNumber Auswahl;     ///< Out on approval.
    CNumber Bestand;     ///< Owned: in stock, on approval or in a collection.
    CNumber Bestellt;    ///< Ordered from suppliers and not received.
    CNumber Frei;        ///< Owned or ordered beyond what customers have ordered.
    CNumber Geliefert;   ///< Delivered and not credited.
    CNumber Kollektion;  ///< Out in a collection.
    CNumber Lager;       ///< In stock.
    CNumber Reserviert;  ///< Reserved for an order and not delivered.
    CNumber Rueckstand;  ///< Missing to serve the customers' orders.

    /// Fills the counters. For the same reference as last time they stay as they are, so that the columns of a list's
    /// row share one reading.
    void GetMengen(const char* referenz);

private:
    std::optional<std::string> letzteReferenz_;
};
