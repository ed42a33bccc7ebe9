#pragma once

#include <optional>
#include <string>

/// The queries that the shown and the printed lists of stock items and order positions are built from. In all of them
/// "W" is the stock item and "B" its booking; kinds are `alr::Type`s.
namespace abfrage {

/// "FROM ...": the stock items, each with its bookings of this kind.
std::string VonBuchungen(int art);
/// All columns of the items booked to a document, in the order of their keys. `weitere` is empty or begins with ",".
std::string WarenAufBeleg(int art, unsigned idBeleg, const std::string& weitere = {});

/// The condition that no booking of the kind `abschluss` has settled "B". A credit note starts an item's life
/// anew: what was booked up to it settles nothing that comes later.
std::string NochOhne(int abschluss);
/// The number of the order for which the item was reserved last, or NULL; with `vorBuchung`, last before "B".
std::string Auftragsnummer(bool vorBuchung);

/// These two list, by reference, the references that begin with `anfang`, and give the quantity as "Offen".
/// A row for each reference of which pieces are ordered and not received.
std::string OffeneBestellungen(const std::string& anfang);
/// The open order positions of one customer or of all, with "Auftragsnummer", "AuftragsDatum" and the customer's
/// "Suchbegriff".
std::string OffenePositionen(const std::string& anfang, std::optional<unsigned> idKunde = {});

/// "EK" and the currency of the manufacturer that a supplier's document comes from.
std::string EkTitel(unsigned idKreditor);

}  // namespace abfrage
