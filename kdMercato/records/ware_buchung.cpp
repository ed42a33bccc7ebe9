// The bookings of stock items.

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
    std::optional<Bewegung> stornieren;  ///< Nothing for a booking that stays.
};

constexpr Buchungsregel regeln[] = {
    {alr::Lieferschein, Bewegung::Ausgang, Bewegung::Eingang},
    {alr::Rechnung, Bewegung::Ausgang, std::nullopt},
    {alr::Bestellung, Bewegung::Ausgang, Bewegung::Keine},
    {alr::Wareneingang, Bewegung::Eingang, Bewegung::Ausgang},
    {alr::Auswahl, Bewegung::Ausgang, Bewegung::Eingang},
    {alr::Kollektion, Bewegung::Ausgang, Bewegung::Eingang},
    {alr::Gutschrift, Bewegung::Eingang, std::nullopt},
    {alr::AuswahlZurueck, Bewegung::Eingang, std::nullopt},
    {alr::KollektionZurueck, Bewegung::Eingang, std::nullopt},
    {alr::Umbau, Bewegung::Ausgang, Bewegung::Eingang},
    {alr::AuftragsPosition, Bewegung::Keine, Bewegung::Keine},
};

Buchungsregel RegelFuer(int art) {
    for (const Buchungsregel& regel : regeln)
        if (regel.art == art) return regel;
    return {art, Bewegung::Keine, std::nullopt};
}

/// The kinds that move a piece in or out of stock, as a list for SQL.
std::string BewegendeArten() {
    std::string arten;
    for (const Buchungsregel& regel : regeln)
        if (regel.buchen != Bewegung::Keine) arten += (arten.empty() ? "" : ",") + std::to_string(regel.art);
    return arten;
}

}  // namespace

std::optional<bool> CWare::HatBuchung(const std::string& bedingung) {
    CResult anzahl = NewQuery("SELECT COUNT(*) AS Anzahl FROM %s B WHERE B.IDWare=%u AND (%s)",
                              Warengeschichte.GetFullTableName(), ID, bedingung.c_str());
    if (!anzahl) return std::nullopt;
    return anzahl.FetchRow().GetIntField("Anzahl") > 0;
}

bool CWare::LiegtImLager() {
    CResult lager = NewQuery("SELECT Lager FROM %s WHERE ID=%u", GetFullTableName(), ID);
    return lager && lager.GetNumRows() == 1 && lager.FetchRow().GetIntField("Lager") == 1;
}

bool CWare::Buchbar(int art, unsigned idParent) {
    switch (art) {
        // Only a piece in stock goes into a conversion, and only into one.
        case alr::Umbau: return LiegtImLager() && !HatBuchung(Format("B.ALRType=%d", alr::Umbau)).value_or(true);
        // A piece comes back only from the note that it went out on.
        case alr::AuswahlZurueck:
        case alr::KollektionZurueck: {
            const int ausgang = art == alr::AuswahlZurueck ? alr::Auswahl : alr::Kollektion;
            return HatBuchung(Format("B.ALRType=%d AND B.IDParent=%u", ausgang, idParent)).value_or(false);
        }
        // A credit note takes back a piece invoiced to its customer and not credited since.
        case alr::Gutschrift: {
            CGutschrift gutschrift;
            if (!gutschrift.Seek(idParent)) return false;
            return HatBuchung(Format("B.ALRType=%d AND B.IDParent IN (SELECT ID FROM %s WHERE IDAdr=%u) AND NOT EXISTS"
                                     " (SELECT 1 FROM %s G WHERE G.IDWare=B.IDWare AND G.ALRType=%d AND G.ID>B.ID)",
                                     alr::Rechnung, CRechnung().GetFullTableName(), gutschrift.IDAdr,
                                     Warengeschichte.GetFullTableName(), alr::Gutschrift))
                .value_or(false);
        }
        default: return true;
    }
}

unsigned CWare::AddTo(int art, unsigned idParent) {
    const CWarengeschichte zuletzt = Warengeschichte;
    Warengeschichte.ALRType = art;
    Warengeschichte.IDParent = idParent;
    Warengeschichte.IDWare = ID;
    if (!Warengeschichte.GetID() && !Buchbar(art, idParent)) {
        Warengeschichte = zuletzt;
        return 0;
    }

    const bool stored = AllOrNothing([&] {
        if (const Bewegung bewegung = RegelFuer(art).buchen; bewegung != Bewegung::Keine) {
            // A booking sets the stock whatever the piece held when it was read.
            Lager = bewegung == Bewegung::Eingang;
            MarkChanged("Lager");
            Update();
        }
        Warengeschichte.Datum.Today();
        Warengeschichte.Zeit.Now();
        if (!Warengeschichte.ID) Warengeschichte.Insert();
    });
    return stored ? Warengeschichte.ID : 0;
}

bool CWare::RemoveFrom(int art, unsigned idParent) {
    const std::optional<Bewegung> bewegung = RegelFuer(art).stornieren;
    if (!bewegung) return false;
    return AllOrNothing([&] {
        std::string buchung = Format("ALRType=%d AND IDWare=%u", art, ID);
        if (art != alr::AuftragsPosition) buchung += Format(" AND IDParent=%u", idParent ? idParent : GetIDALR(art));
        Warengeschichte.Delete(buchung.c_str());

        // The last of the bookings that remain decides where the piece is; without one, the kind taken back does.
        const CResult letzte =
            NewQuery("SELECT ALRType FROM %s WHERE IDWare=%u AND ALRType IN (%s) ORDER BY ID DESC LIMIT 1",
                     Warengeschichte.GetFullTableName(), ID, BewegendeArten().c_str());
        const Bewegung stand =
            letzte.GetNumRows() ? RegelFuer(letzte.FetchRow(0).GetIntField("ALRType")).buchen : *bewegung;
        if (stand != Bewegung::Keine) {
            Lager = stand == Bewegung::Eingang;
            MarkChanged("Lager");
        }
        if (art == alr::Wareneingang) {
            Einkaufspreis = 0;
            WarenEingang = CDatum();
            MarkChanged("Einkaufspreis");
            MarkChanged("WarenEingang");
        }
        Update();
    });
}

unsigned CWare::GetIDALR(int art) {
    return Warengeschichte.SelectWhere("ALRType=%d AND IDWare=%u", art, ID).FetchRow().GetIntField("IDParent");
}

bool CWare::WareneingangBuchen(const CKreditor* kreditor) {
    Einkaufspreis = EkFremd * kreditor->Waehrungsfaktor;
    if (WarenEingang.IsEmpty()) WarenEingang.Today();
    return AddTo(alr::Wareneingang, kreditor->ID) != 0;
}

bool CWare::BestellpositionLoeschen() {
    // Once the piece has arrived, or gone anywhere, its row is what its other bookings and documents point at.
    const std::string spaeter =
        Format("B.ALRType NOT IN (%d,%d,%d)", alr::Auftrag, alr::Bestellung, alr::AuftragsPosition);
    if (!ID || LiegtImLager() || HatBuchung(spaeter).value_or(true)) return false;
    return AllOrNothing([&] {
        RemoveFrom(alr::Bestellung, 0);
        // Its reservations go with it.
        Warengeschichte.Delete(Format("IDWare=%u", ID).c_str());
        Delete();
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
                   AddTo(alr::Lieferschein, idLieferschein);
               }
           });
}

bool CWare::MakeXXX() {
    const CResult reserviert = NewQuery(
        "SELECT W.*, AP.ID AS IDAuftragsPos FROM %s W JOIN %s WGA ON WGA.ALRType=%d AND WGA.IDWare=W.ID"
        " JOIN %s AP ON AP.IDAuftrag=WGA.IDParent AND AP.Referenz1=W.Referenz1 ORDER BY WGA.ID, AP.ID",
        GetFullTableName(), Warengeschichte.GetFullTableName(), alr::Auftrag, CAuftragsPos().GetFullTableName());
    return reserviert && AllOrNothing([&] {
               for (const CRow& row : reserviert) {
                   GetData(row);
                   AddTo(alr::AuftragsPosition, row.GetIntField("IDAuftragsPos"));
               }
           });
}
