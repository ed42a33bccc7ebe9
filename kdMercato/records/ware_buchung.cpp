// The bookings of stock items.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/ware.h"

namespace {

enum class Bewegung { Keine, Ausgang, Eingang };

/// What a kind of booking does to the stock. Other kinds move nothing and cannot be taken back.
struct Buchungsregel {
    int art;
    Bewegung buchen;
    bool stornierbar;  ///< False for a booking that stays.
};

constexpr Buchungsregel regeln[] = {
    {alr::Lieferschein, Bewegung::Ausgang, true},
    {alr::Rechnung, Bewegung::Ausgang, false},
    {alr::Bestellung, Bewegung::Ausgang, true},
    {alr::Wareneingang, Bewegung::Eingang, true},
    {alr::Auswahl, Bewegung::Ausgang, true},
    {alr::Kollektion, Bewegung::Ausgang, true},
    {alr::Gutschrift, Bewegung::Eingang, false},
    {alr::AuswahlZurueck, Bewegung::Eingang, false},
    {alr::KollektionZurueck, Bewegung::Eingang, false},
    {alr::Umbau, Bewegung::Ausgang, true},
    {alr::AuftragsPosition, Bewegung::Keine, true},
};

Buchungsregel RegelFuer(int art) {
    for (const Buchungsregel& regel : regeln)
        if (regel.art == art) return regel;
    return {art, Bewegung::Keine, false};
}

bool Bewegt(int art) {
    return RegelFuer(art).buchen != Bewegung::Keine;
}

/// Where a piece is before a booking.
enum class Von {
    Neu,      ///< Not yet in stock and never moved: a piece stored before it was ordered or received.
    Lager,    ///< In stock.
    Buchung,  ///< On the document of its last booking that moved it out.
};

/// What else a way asks of the document booked to.
enum class Bedingung {
    Keine,
    GleicherKunde,  ///< The piece's document is of the same customer.
    GleicherBeleg,  ///< The piece comes back from the very note it went out on.
    NichtDaraus,    ///< The piece did not come out of this conversion.
};

/// A way that a booking may move a piece. A kind that moves a piece goes only these ways; the other kinds (the
/// reservation, the assignment to an order position) move nothing and may be booked wherever the piece is.
struct Weg {
    int nach;
    Von von;
    int art = -1;  ///< For `Von::Buchung`: the kind of the booking the piece stands on.
    Bedingung bedingung = Bedingung::Keine;
};

constexpr Weg wege[] = {
    // Out of stock onto a customer's document, or onward to the same customer's: what went on approval or in a
    // collection and is kept is delivered or invoiced, what was delivered is invoiced.
    {alr::Lieferschein, Von::Lager},
    {alr::Lieferschein, Von::Buchung, alr::Auswahl, Bedingung::GleicherKunde},
    {alr::Lieferschein, Von::Buchung, alr::Kollektion, Bedingung::GleicherKunde},
    {alr::Rechnung, Von::Lager},
    {alr::Rechnung, Von::Buchung, alr::Lieferschein, Bedingung::GleicherKunde},
    {alr::Rechnung, Von::Buchung, alr::Auswahl, Bedingung::GleicherKunde},
    {alr::Rechnung, Von::Buchung, alr::Kollektion, Bedingung::GleicherKunde},
    {alr::Auswahl, Von::Lager},
    {alr::Kollektion, Von::Lager},
    // Back only from where the piece is: a credit note over the customer's invoice, a return from its own note.
    {alr::Gutschrift, Von::Buchung, alr::Rechnung, Bedingung::GleicherKunde},
    {alr::AuswahlZurueck, Von::Buchung, alr::Auswahl, Bedingung::GleicherBeleg},
    {alr::KollektionZurueck, Von::Buchung, alr::Kollektion, Bedingung::GleicherBeleg},
    // A new piece is ordered or received; an ordered one is received.
    {alr::Bestellung, Von::Neu},
    {alr::Wareneingang, Von::Neu},
    {alr::Wareneingang, Von::Buchung, alr::Bestellung},
    // A conversion consumes a piece in stock, but not one that it yielded itself.
    {alr::Umbau, Von::Lager, -1, Bedingung::NichtDaraus},
};

/// The address of a booking's document; nothing when the document is gone.
std::optional<unsigned> KundeVon(int art, unsigned id) {
    const std::unique_ptr<CALR> beleg = LoadBeleg(art, id);
    if (!beleg || !beleg->ID) return std::nullopt;
    return beleg->IDAdr;
}

/// Where a piece is: its last booking that moved it, or, before any, its stored flag.
struct Ort {
    Von von = Von::Neu;
    WarenBuchung buchung;  ///< The last booking that moved it; none before the first.
};

Ort OrtVor(const WarenStand& stand, size_t ende) {
    for (size_t i = ende; i-- > 0;) {
        const WarenBuchung& buchung = stand.buchungen[i];
        if (!Bewegt(buchung.art)) continue;
        return {RegelFuer(buchung.art).buchen == Bewegung::Eingang ? Von::Lager : Von::Buchung, buchung};
    }
    return {stand.lager ? Von::Lager : Von::Neu, {}};
}

/// Whether a booking of this kind to this document may move the piece from where it is. `kunde` gives that document's
/// address, none when it is gone; it is asked only where a way needs the same customer.
bool Erlaubt(const WarenStand& stand, const Ort& ort, int art, unsigned idParent,
             const std::function<std::optional<unsigned>()>& kunde) {
    if (!Bewegt(art)) return true;
    for (const Weg& weg : wege) {
        if (weg.nach != art || weg.von != ort.von || (weg.von == Von::Buchung && weg.art != ort.buchung.art)) continue;
        switch (weg.bedingung) {
            case Bedingung::Keine: return true;
            case Bedingung::GleicherBeleg: return ort.buchung.idParent == idParent;
            case Bedingung::GleicherKunde: {
                const std::optional<unsigned> adresse = kunde();
                return adresse && KundeVon(ort.buchung.art, ort.buchung.idParent) == adresse;
            }
            case Bedingung::NichtDaraus:
                return std::ranges::none_of(stand.buchungen, [&](const WarenBuchung& buchung) {
                    return buchung.art == alr::Wareneingang && buchung.idParent == idParent;
                });
        }
    }
    return false;
}

}  // namespace

std::optional<WarenStand> CWare::Sperren(CALR* beleg, unsigned idBeleg) {
    if (!ID) return std::nullopt;
    const CResult zeile =
        beleg ? LockingQuery("SELECT W.Lager, D.ID AS IDBeleg, D.* FROM %s W LEFT JOIN %s D ON D.ID=%u WHERE W.ID=%u",
                             GetFullTableName(), beleg->GetFullTableName(), idBeleg, ID)
              : LockingQuery("SELECT Lager FROM %s WHERE ID=%u", GetFullTableName(), ID);
    if (!zeile || zeile.GetNumRows() != 1) return std::nullopt;
    const CResult buchungen = Warengeschichte.LockingQuery(
        "SELECT ID, ALRType, IDParent FROM %s WHERE IDWare=%u ORDER BY ID", Warengeschichte.GetFullTableName(), ID);
    if (!buchungen) return std::nullopt;
    const CRow stueck = zeile.FetchRow(0);
    WarenStand stand{.lager = stueck.GetIntField("Lager") != 0, .buchungen = {}, .kunde = {}};
    if (beleg && stueck.GetIntField("IDBeleg")) {
        beleg->GetData(stueck);
        stand.kunde = beleg->IDAdr;
    }
    for (const CRow& row : buchungen)
        stand.buchungen.push_back({static_cast<unsigned>(row.GetIntField("ID")), row.GetIntField("ALRType"),
                                   static_cast<unsigned>(row.GetIntField("IDParent"))});
    return stand;
}

unsigned CWare::AddTo(int art, unsigned idParent) {
    bool neu = false;
    return Buchen(art, idParent, neu);
}

unsigned CWare::Buchen(int art, unsigned idParent, bool& neu, const std::function<void(const CALR&)>& bepreisen) {
    neu = false;
    const CWarengeschichte zuletzt = Warengeschichte;
    unsigned schluessel = 0;
    const bool stored = AllOrNothing([&] {
        neu = false;
        // A booking that moves the piece goes onto a stored document, locked with the piece, so that a colleague who
        // deletes it waits.
        const std::unique_ptr<CALR> beleg = Bewegt(art) ? LeererBeleg(art) : nullptr;
        const std::optional<WarenStand> stand = Sperren(beleg.get(), idParent);
        if (!stand || (beleg && !stand->kunde)) return false;
        const Ort ort = OrtVor(*stand, stand->buchungen.size());
        const auto vorhanden = std::ranges::find_if(stand->buchungen, [&](const WarenBuchung& buchung) {
            return buchung.art == art && buchung.idParent == idParent;
        });
        if (vorhanden != stand->buchungen.end()) {
            // Booked there already: the same again changes nothing, and where the piece has moved on since, the one
            // booking of this kind to this document cannot say so a second time.
            schluessel = vorhanden->id;
            return !Bewegt(art) || ort.buchung.id == vorhanden->id;
        }
        if (!Erlaubt(*stand, ort, art, idParent, [&] { return stand->kunde; })) return false;

        if (const Bewegung bewegung = RegelFuer(art).buchen; bewegung != Bewegung::Keine) {
            // A booking sets the stock whatever the piece held when it was read.
            Lager = bewegung == Bewegung::Eingang;
            MarkChanged("Lager");
            if (bepreisen) bepreisen(*beleg);
            if (!Update()) return false;
        }
        Warengeschichte.ALRType = art;
        Warengeschichte.IDParent = idParent;
        Warengeschichte.IDWare = ID;
        Warengeschichte.Datum.Today();
        Warengeschichte.Zeit.Now();
        schluessel = Warengeschichte.Insert();
        neu = true;
        return schluessel != 0;
    });
    if (!stored) {
        Warengeschichte = zuletzt;
        neu = false;
        return 0;
    }
    if (!neu) Warengeschichte.Seek(schluessel);
    return schluessel;
}

bool CWare::RemoveFrom(int art, unsigned idParent) {
    if (art != alr::Wareneingang) return Stornieren(art, idParent);
    return AllOrNothing([&] {
        // What a conversion yields carries the prices of what went into it, and a part taken out carries what came
        // off the piece it made: they leave the conversion only through its own steps while pieces stay consumed
        // into it. The document is locked first, as a booking into the conversion locks it; a receipt from a
        // document that is gone may still be taken back, and a failed read fails the transaction.
        const unsigned beleg = idParent ? idParent : GetIDALR(art);
        BelegSperren(art, beleg);
        const CResult verbraucht =
            Warengeschichte.LockingQuery("SELECT ID FROM %s WHERE ALRType=%d AND IDParent=%u LIMIT 1",
                                         Warengeschichte.GetFullTableName(), alr::Umbau, beleg);
        return verbraucht && !verbraucht.GetNumRows() && Stornieren(art, beleg);
    });
}

bool CWare::Stornieren(int art, unsigned idParent) {
    const Buchungsregel regel = RegelFuer(art);
    // A booking that stays and moved the piece is taken back only once its document is gone: nothing else could
    // move the piece on from there.
    if (!regel.stornierbar && !Bewegt(art)) return false;
    return AllOrNothing([&] {
        const std::optional<WarenStand> stand = Sperren();
        if (!stand) return false;
        const std::vector<WarenBuchung>& buchungen = stand->buchungen;
        // Parent 0 is the first booking of the kind; an assignment to an order position is matched by kind alone.
        const auto gemeint = [&](const WarenBuchung& buchung) {
            return buchung.art == art && (art == alr::AuftragsPosition || !idParent || buchung.idParent == idParent);
        };
        const auto storniert = std::ranges::find_if(buchungen, gemeint);
        if (storniert == buchungen.end()) return false;
        // Locked, so that it is not deleted meanwhile; a failed read fails the transaction.
        if (!regel.stornierbar && BelegSperren(art, storniert->idParent)) return false;

        if (Bewegt(art)) {
            // The piece's next move must still be possible from where it was before this booking.
            const size_t stelle = storniert - buchungen.begin();
            Ort vorher = OrtVor(*stand, stelle);
            if (!vorher.buchung.id) {
                // Before its first move the piece was in stock when that move could only start from there.
                const bool ausDemLager =
                    std::ranges::any_of(wege, [&](const Weg& weg) { return weg.nach == art && weg.von == Von::Lager; });
                vorher = {ausDemLager ? Von::Lager : Von::Neu, {}};
            }
            WarenStand ohne = *stand;
            ohne.buchungen.erase(ohne.buchungen.begin() + stelle);
            const auto naechste = std::find_if(buchungen.begin() + stelle + 1, buchungen.end(),
                                               [](const WarenBuchung& buchung) { return Bewegt(buchung.art); });
            if (naechste != buchungen.end()) {
                if (!Erlaubt(ohne, vorher, naechste->art, naechste->idParent,
                             [&] { return KundeVon(naechste->art, naechste->idParent); }))
                    return false;
            } else {
                Lager = vorher.von == Von::Lager;
                MarkChanged("Lager");
            }
        }
        if (art == alr::Wareneingang) {
            Einkaufspreis = 0;
            WarenEingang = CDatum();
            MarkChanged("Einkaufspreis");
            MarkChanged("WarenEingang");
        }
        const std::string bedingung =
            art == alr::AuftragsPosition ? Format("ALRType=%d AND IDWare=%u", art, ID) : Format("ID=%u", storniert->id);
        return Warengeschichte.Delete(bedingung.c_str()) && Update();
    });
}

unsigned CWare::GetIDALR(int art) {
    return Warengeschichte.SelectWhere("ALRType=%d AND IDWare=%u", art, ID).FetchRow().GetIntField("IDParent");
}

void CWare::ZumFaktor(const CALR& kreditor) {
    Einkaufspreis = EkFremd * static_cast<const CKreditor&>(kreditor).Waehrungsfaktor;
    MarkChanged("Einkaufspreis");
}

bool CWare::WareneingangBuchen(const CKreditor* kreditor) {
    bool neu = false;
    // A receipt booked before has priced the piece then, and the record keeps what is stored.
    return Buchen(alr::Wareneingang, kreditor->ID, neu, [&](const CALR& beleg) {
               ZumFaktor(beleg);
               if (WarenEingang.IsEmpty()) WarenEingang.Today();
           }) != 0;
}

bool CWare::BestellpositionLoeschen() {
    return AllOrNothing([&] {
        // Once the piece has arrived, or gone anywhere, its row is what its other bookings and documents point at.
        const std::optional<WarenStand> stand = Sperren();
        if (!stand || stand->lager) return false;
        for (const WarenBuchung& buchung : stand->buchungen)
            if (buchung.art != alr::Auftrag && buchung.art != alr::Bestellung && buchung.art != alr::AuftragsPosition)
                return false;
        // Its reservations go with it.
        return RemoveFrom(alr::Bestellung, 0) && Warengeschichte.Delete(Format("IDWare=%u", ID).c_str()) && Delete();
    });
}

bool CWare::ReservierungAufheben(unsigned idAuftrag, const char* referenz) {
    const std::string reservierungen =
        Format("ALRType=%d AND IDParent=%u AND IDWare IN (SELECT ID FROM %s WHERE Referenz1='%s')", alr::Auftrag,
               idAuftrag, GetFullTableName(), Escape(referenz).c_str());
    return Warengeschichte.Delete(reservierungen.c_str()) != 0;
}

bool CWare::ReservierteWareAufLieferscheinBuchen(unsigned idLieferschein) {
    CLieferschein lieferschein;
    if (!lieferschein.Seek(idLieferschein)) return false;

    // Only a piece in stock is delivered: one that is ordered and not received, or out on approval, stays reserved.
    // A delivery before the reservation does not count: the piece is back in stock and being sold again.
    const char* buchungen = Warengeschichte.GetFullTableName();
    const CResult reserviert = NewQuery(
        "SELECT W.* FROM %s A JOIN %s WGA ON WGA.ALRType=%d AND WGA.IDParent=A.ID JOIN %s W ON W.ID=WGA.IDWare"
        " WHERE A.IDAdr=%u AND W.Lager AND NOT EXISTS (SELECT 1 FROM %s WGL WHERE WGL.ALRType=%d AND"
        " WGL.IDWare=W.ID AND WGL.ID>WGA.ID) ORDER BY WGA.ID",
        CAuftrag().GetFullTableName(), buchungen, alr::Auftrag, GetFullTableName(), lieferschein.IDAdr, buchungen,
        alr::Lieferschein);
    return reserviert && AllOrNothing([&] {
               for (const CRow& row : reserviert) {
                   GetData(row);
                   if (!AddTo(alr::Lieferschein, idLieferschein)) return false;
               }
               return true;
           });
}

bool CWare::MakeXXX() {
    // Each reserved piece that no position holds yet, with the positions of its reference on its order, oldest
    // reservation and first position first.
    CAuftragsPos position;
    const char* buchungen = Warengeschichte.GetFullTableName();
    const CResult kandidaten = NewQuery(
        "SELECT W.ID, W.Referenz1, WGA.IDParent AS IDAuftrag, AP.ID AS IDAuftragsPos FROM %s W JOIN %s WGA ON"
        " WGA.ALRType=%d AND WGA.IDWare=W.ID JOIN %s AP ON AP.IDAuftrag=WGA.IDParent AND AP.Referenz1=W.Referenz1"
        " WHERE NOT EXISTS (SELECT 1 FROM %s Z WHERE Z.ALRType=%d AND Z.IDWare=W.ID) ORDER BY WGA.ID, AP.ID",
        GetFullTableName(), buchungen, alr::Auftrag, position.GetFullTableName(), buchungen, alr::AuftragsPosition);
    if (!kandidaten) return false;
    return AllOrNothing([&] {
        for (int i = 0; i < kandidaten.GetNumRows();) {
            const CRow erste = kandidaten.FetchRow(i);
            const unsigned idWare = erste.GetIntField("ID"), idAuftrag = erste.GetIntField("IDAuftrag");
            std::string ids;
            for (; i < kandidaten.GetNumRows() && kandidaten.FetchRow(i).GetIntField("ID") == int(idWare) &&
                   kandidaten.FetchRow(i).GetIntField("IDAuftrag") == int(idAuftrag);
                 ++i)
                ids += Format("%s%d", ids.empty() ? "" : ",", kandidaten.FetchRow(i).GetIntField("IDAuftragsPos"));
            if (!Zuordnen(idWare, idAuftrag, erste.GetField("Referenz1"), ids)) return false;
        }
        return true;
    });
}

bool CWare::Zuordnen(unsigned idWare, unsigned idAuftrag, const std::string& referenz, const std::string& positionen) {
    // The positions first, by their keys, as a rename of a position locks them: one renamed or moved meanwhile is
    // no longer chosen, and none is renamed before the commit.
    CAuftragsPos position;
    const std::string gleich = Escape(referenz);
    const CResult gesperrt = position.LockingQuery(
        "SELECT ID, Menge FROM %s WHERE ID IN (%s) AND IDAuftrag=%u AND Referenz1='%s' ORDER BY ID",
        position.GetFullTableName(), positionen.c_str(), idAuftrag, gleich.c_str());
    if (!gesperrt) return false;
    CResult stueck = LockingQuery("SELECT * FROM %s WHERE ID=%u", GetFullTableName(), idWare);
    if (!stueck) return false;
    if (stueck.GetNumRows() != 1) return true;
    GetData(stueck.FetchRow(0));
    const std::optional<WarenStand> stand = Sperren();
    if (!stand) return false;
    // Still reserved on that order, and held by no position since.
    const auto bucht = [&](int art, std::optional<unsigned> idParent) {
        return std::ranges::any_of(stand->buchungen, [&](const WarenBuchung& buchung) {
            return buchung.art == art && (!idParent || buchung.idParent == *idParent);
        });
    };
    if (!bucht(alr::Auftrag, idAuftrag) || bucht(alr::AuftragsPosition, std::nullopt)) return true;
    // What each position holds already, as it is now: the pieces of its reference assigned to it.
    const CResult belegt = Warengeschichte.LockingQuery(
        "SELECT B.IDParent FROM %s B JOIN %s W ON W.ID=B.IDWare WHERE B.ALRType=%d AND B.IDParent IN (%s)"
        " AND W.Referenz1='%s'",
        Warengeschichte.GetFullTableName(), GetFullTableName(), alr::AuftragsPosition, positionen.c_str(),
        gleich.c_str());
    if (!belegt) return false;
    for (const CRow& row : gesperrt) {
        const unsigned id = row.GetIntField("ID");
        int gehalten = 0;
        for (const CRow& zugeordnet : belegt)
            gehalten += static_cast<unsigned>(zugeordnet.GetIntField("IDParent")) == id;
        // The first position that still lacks a piece takes it; one that has all it orders takes no more.
        if (gehalten < row.GetDoubleField("Menge")) return AddTo(alr::AuftragsPosition, id) != 0;
    }
    return true;
}
