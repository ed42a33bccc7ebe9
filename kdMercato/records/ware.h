#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kdMercato/records/artikel.h"
#include "kdMercato/records/warengeschichte.h"
#include "shared/datum.h"

class CALR;
class CKreditor;

/// A booking of a piece as the checks of its bookings read it.
struct WarenBuchung {
    unsigned id = 0;
    int art = -1;
    unsigned idParent = 0;
};

/// What those checks read of a piece: its stored flag and its bookings, oldest first.
struct WarenStand {
    bool lager = false;
    std::vector<WarenBuchung> buchungen;
    std::optional<unsigned> kunde;  ///< The address of the document read with the piece; none when it is not stored.
};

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
    /// booking; 0 when it is refused or fails, which changes nothing. The booking is checked against where the piece
    /// is now, inside one transaction that holds the piece's row, so a second clerk waits and then sees this one's
    /// booking: a piece goes out only from stock or onward to the same customer, and comes in only from where it is
    /// (the ways are the table in the source). A booking that moves the piece goes only onto a stored document, which
    /// it locks with the piece, so that a colleague who deletes it waits. A booking that exists already answers its
    /// key while the piece is still where it put it, and changes nothing; once the piece has moved on it is refused.
    unsigned AddTo(int art, unsigned idParent);
    /// Takes a booking back; parent 0 means the first of its kind. The piece is then where its last remaining booking
    /// put it. False, changing nothing, for a booking that does not exist, for one that a later booking needs (the
    /// receipt of a piece sold since), for a receipt from a conversion while pieces stay consumed into it (its own
    /// steps below take those back), for reservations, and for invoices, credit notes and returns while their document
    /// is stored: one onto a document that is gone may be taken back.
    bool RemoveFrom(int art, unsigned idParent);
    /// The document of the piece's first booking of this kind; 0 when there is none.
    unsigned GetIDALR(int art);

    /// Prices the piece at the currency factor that its document holds when the booking runs, and books it into stock.
    bool WareneingangBuchen(const CKreditor* kreditor);
    /// Deletes a piece that is ordered but has not arrived, with its bookings; false for any other piece.
    bool BestellpositionLoeschen();

    // These work on other pieces than the one loaded, and overwrite the record.

    /// Lifts the order's reservations of all pieces with this reference.
    bool ReservierungAufheben(unsigned idAuftrag, const char* referenz);
    /// Books onto the delivery note what is reserved for its customer, in stock and not delivered.
    bool ReservierteWareAufLieferscheinBuchen(unsigned idLieferschein);
    /// Assigns each reserved piece that no position holds yet to one position of its order with its reference: the
    /// first that still lacks pieces, read with a lock, so that a position renamed meanwhile is not chosen. A piece
    /// beyond what the positions order stays unassigned.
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
    // `idWare` is the piece that the conversion has made, its first receipt; it gains the prices of what goes in and
    // loses those of what comes out. Each step is refused for any other piece, and for a document that is not a
    // conversion.

    /// Consumes this piece in a new conversion, stored through `umbau`, which yields a piece of the article
    /// `referenz`. The record then holds the new piece. Returns the conversion's key; both keys are 0 on failure and
    /// for a piece not in stock or consumed already.
    unsigned UmbauBuchen(CKreditor* umbau, unsigned& idWareNeu, const std::string& referenz);
    /// Builds this piece in; false for a piece not in stock, consumed by another conversion or yielded by this one,
    /// and for `idWare` itself.
    bool WarenausgangAufUmbauBuchen(const CKreditor* umbau, unsigned idWare);
    /// Takes that back.
    bool WarenInputAusUmbauLoeschen(unsigned idWare);
    /// Stores this record as a new piece that was taken out.
    bool WareneingangAusUmbauBuchen(const CKreditor* umbau, unsigned idWare);
    /// Takes that back and deletes this piece; false for a piece that no conversion yielded, once the piece has a
    /// booking since, and for the piece that the conversion made.
    bool WarenOutputAusUmbauLoeschen(unsigned idWare);
    /// True when the piece came out of a conversion.
    bool IsUmgebaut();

    std::string TableName() const override { return "waren"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    CKreditor LoadKreditor();
    /// Runs `work` as one transaction, which `work` fails by answering false; on failure the record is as before.
    bool AllOrNothing(const std::function<bool()>& work);
    /// Locks the piece's row and reads its flag and bookings as they are now, with locking reads, so that a check
    /// made on them holds until the transaction ends. Nothing when the piece is gone or the read fails. With a
    /// document, the row `idBeleg` of that table, locks that too in the same read and tells its address.
    std::optional<WarenStand> Sperren(CALR* beleg = nullptr, unsigned idBeleg = 0);
    /// Assigns the reserved piece `idWare` to the first of these positions of its order that still lacks a piece of
    /// its reference; none when it is held already, no longer reserved there, or every position has what it orders.
    bool Zuordnen(unsigned idWare, unsigned idAuftrag, const std::string& referenz, const std::string& positionen);
    /// Books as `AddTo` does; `neu` tells whether the booking was made now. `bepreisen` is given the document as it
    /// is stored and locked, when a booking that moves the piece is made now, and may change the piece before it is
    /// stored with the booking.
    unsigned Buchen(int art, unsigned idParent, bool& neu, const std::function<void(const CALR&)>& bepreisen = {});
    /// Prices the piece at the currency factor of this supplier's document.
    void ZumFaktor(const CALR& kreditor);
    /// `RemoveFrom` without the guard of a conversion's receipts, for the conversion's own steps.
    bool Stornieren(int art, unsigned idParent);
    /// False, moving nothing, unless `idWare` is the piece that the conversion `idUmbau` made.
    bool MovePreise(unsigned idUmbau, unsigned idWare, int vorzeichen);
};
