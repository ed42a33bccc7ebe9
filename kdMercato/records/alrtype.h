#pragma once

/// The values of `ALRType`: the kinds of documents, and of the bookings of stock items to them.
namespace alr {

enum Type : int {
    Auftrag = 0,  ///< A customer's order; booking an item reserves it.
    Lieferschein = 1,
    Rechnung = 2,
    Bestellung = 3,    ///< An order to a supplier.
    Wareneingang = 4,  ///< A supplier's document, or a conversion that yields the item.
    Auswahl = 5,       ///< A delivery note for goods sent on approval.
    Kollektion = 6,    ///< A delivery note for a sample collection.
    Gutschrift = 7,
    AuswahlZurueck = 13,     ///< The parent is the note that the item went out on.
    KollektionZurueck = 14,  ///< Likewise.
    Umbau = 15,              ///< The item is consumed by a conversion.
    AuftragsPosition = 16,   ///< The parent is the position, not its order.
    Warenbestand = 17,       ///< The stock listing, to which nothing is booked.
};

/// What the kind is called on paper; empty for those that are never shown.
const char* Name(int art);

}  // namespace alr
