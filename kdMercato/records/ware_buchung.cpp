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

}  // namespace

unsigned CWare::AddTo(int art, unsigned idParent) {
    const bool stored = AllOrNothing([&] {
        if (const Bewegung bewegung = RegelFuer(art).buchen; bewegung != Bewegung::Keine) {
            // A booking sets the stock whatever the piece held when it was read.
            Lager = bewegung == Bewegung::Eingang;
            MarkChanged("Lager");
            Update();
        }
        Warengeschichte.ALRType = art;
        Warengeschichte.IDParent = idParent;
        Warengeschichte.IDWare = ID;
        Warengeschichte.Datum.Today();
        Warengeschichte.Zeit.Now();
        if (!Warengeschichte.GetID()) Warengeschichte.Insert();
    });
    return stored ? Warengeschichte.ID : 0;
}

bool CWare::RemoveFrom(int art, unsigned idParent) {
    const std::optional<Bewegung> bewegung = RegelFuer(art).stornieren;
    if (!bewegung) return false;
    return AllOrNothing([&] {
        if (bewegung != Bewegung::Keine) {
            Lager = bewegung == Bewegung::Eingang;
            MarkChanged("Lager");
        }
        if (art == alr::Wareneingang) {
            Einkaufspreis = 0;
            WarenEingang = CDatum();
            MarkChanged("Einkaufspreis");
            MarkChanged("WarenEingang");
        }
        Update();

        std::string buchung = Format("ALRType=%d AND IDWare=%u", art, ID);
        if (art != alr::AuftragsPosition) buchung += Format(" AND IDParent=%u", idParent ? idParent : GetIDALR(art));
        Warengeschichte.Delete(buchung.c_str());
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
    return ID && AllOrNothing([&] {
               RemoveFrom(alr::Bestellung, 0);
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

    // A delivery before the reservation does not count once the piece is back in stock: it is being sold again.
    const char* buchungen = Warengeschichte.GetFullTableName();
    const CResult reserviert = NewQuery(
        "SELECT W.* FROM %s A JOIN %s WGA ON WGA.ALRType=%d AND WGA.IDParent=A.ID JOIN %s W ON W.ID=WGA.IDWare"
        " WHERE A.IDAdr=%u AND NOT EXISTS (SELECT 1 FROM %s WGL WHERE WGL.ALRType=%d AND WGL.IDWare=W.ID"
        " AND (WGL.ID>WGA.ID OR NOT W.Lager)) ORDER BY WGA.ID",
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
