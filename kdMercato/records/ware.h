#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kdMercato/records/artikel.h"
#include "kdMercato/records/warengeschichte.h"
#include "shared/datum.h"

class CKreditor;

/// A stock item: one physical piece of an article. Its bookings decide whether it is in stock.
///
/// Operations that return `bool` say whether everything was stored.
class CWare : public COldArtikel {
public:
    int Lager = 0;         ///< 1 while the piece is in stock.
    CMoney Einkaufspreis;  ///< In house currency.
    CDatum WarenEingang;
    std::string Seriennummer;
    CWarengeschichte Warengeschichte;  ///< The booking made last.

    void operator=(const CWare* other) { *this = *other; }
    void operator=(const COldArtikel* artikel) override { TakeArtikeldaten(*artikel); }

    // Bookings; `art` is an `alr::Type`.

    /// Books the piece to a document and, when that moves it in or out of stock, stores it. Returns the key of the
    /// booking, which is the old one when it is booked there already; 0 on failure. A new booking is refused, with 0,
    /// for a return from a note that the piece did not go out on, for a credit note over a piece that is not on an
    /// invoice to its customer or is credited since, and for a conversion of a piece not in stock or consumed already.
    unsigned AddTo(int art, unsigned idParent);
    /// Takes a booking back; parent 0 means the first of its kind. The piece is then where its last remaining booking
    /// put it. Reservations, invoices, credit notes and returns cannot be taken back this way.
    bool RemoveFrom(int art, unsigned idParent);
    /// The document of the piece's first booking of this kind; 0 when there is none.
    unsigned GetIDALR(int art);

    /// Prices the piece with the document's currency factor and books it into stock.
    bool WareneingangBuchen(const CKreditor* kreditor);
    /// Deletes a piece that is ordered but has not arrived, with its bookings; false for any other piece.
    bool BestellpositionLoeschen();

    // These work on other pieces than the one loaded, and overwrite the record.

    /// Lifts the order's reservations of all pieces with this reference.
    bool ReservierungAufheben(unsigned idAuftrag, const char* referenz);
    /// Books onto the delivery note what is reserved for its customer, in stock and not delivered.
    bool ReservierteWareAufLieferscheinBuchen(unsigned idLieferschein);
    /// Assigns every reserved piece to the positions of its order that have its reference.
    bool MakeXXX();
    /// Reprices all pieces received on a supplier's document.
    bool SetEinkaufspreis(unsigned idKreditor, const CMoney& faktor);

    /// The pieces in stock with this one's reference, designation and text.
    int GetLagerMenge();
    /// The SQL condition that those pieces meet.
    std::string GleicheImLager() const;
    /// The quantity of an order position to which no piece is assigned yet.
    int GetOffeneAuftraege(unsigned idAuftragsPos);

    /// Takes over the article with this reference, saves the piece and returns the article's key. A converted piece
    /// keeps its purchase price. 0 when saving fails, and when there is no such article, which changes nothing.
    unsigned SetDataByReferenz(const std::string& referenz);
    unsigned GetIDArtikel() const { return FindArtikel(); }

    /// Works out `Einkaufspreis` anew and stores the piece.
    bool SetEinkaufspreis();
    /// From the piece's own purchase price.
    CMoney Marge() override { return MargeProzent(Einzelpreis, Einkaufspreis); }
    /// That of the supplier's document; 0 before the piece has arrived.
    CMoney Waehrungsfaktor() override;

    // Conversions. Each is one transaction: a failure changes neither the database nor the record.
    // `idWare` is the piece that the conversion has made; it gains the prices of what goes in and loses those of
    // what comes out.

    /// Consumes this piece in a new conversion, stored through `umbau`, which yields a piece of the article
    /// `referenz`. The record then holds the new piece. Returns the conversion's key; both keys are 0 on failure and
    /// for a piece not in stock or consumed already.
    unsigned UmbauBuchen(CKreditor* umbau, unsigned& idWareNeu, const std::string& referenz);
    /// Builds this piece in; false for a piece not in stock or consumed by another conversion.
    bool WarenausgangAufUmbauBuchen(const CKreditor* umbau, unsigned idWare);
    /// Takes that back.
    bool WarenInputAusUmbauLoeschen(unsigned idWare);
    /// Stores this record as a new piece that was taken out.
    bool WareneingangAusUmbauBuchen(const CKreditor* umbau, unsigned idWare);
    /// Takes that back and deletes this piece; false once the piece has a booking since.
    bool WarenOutputAusUmbauLoeschen(unsigned idWare);
    /// True when the piece came out of a conversion.
    bool IsUmgebaut();

    std::string TableName() const override { return "waren"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    CKreditor LoadKreditor();
    bool AllOrNothing(const std::function<void()>& work);
    /// Whether the piece has a booking `B` that meets the condition; nothing when that cannot be read.
    std::optional<bool> HatBuchung(const std::string& bedingung);
    /// The stored flag, which another user may have changed since the record was read.
    bool LiegtImLager();
    /// Whether a new booking of this kind to this document may be made.
    bool Buchbar(int art, unsigned idParent);
    void MovePreise(unsigned idWare, int vorzeichen) const;
};
