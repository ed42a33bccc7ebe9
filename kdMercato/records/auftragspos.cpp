/*
 * Stores order positions and keeps a position's reference fixed while pieces depend on it. Update
 * reads the stored row with a lock, looks for bookings that tie pieces to it, and writes only when
 * the reference is unchanged or nothing is linked. Two further queries deal with quantities: the
 * total of a reference, and what a position still lacks in assigned pieces.
 */
#include "kdMercato/records/auftragspos.h"

#include <cstdio>

#include "kdFundus/transaction.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/ware.h"
#include "platform/desktop/desktop.h"

void CAuftragsPos::BindColumns(CFeldListe& columns) {
    COldArtikel::BindColumns(columns);
    columns.Add("Menge", Menge, 12, MengeDecimals);
    columns.Add("IDAuftrag", IDAuftrag, 10, 0, Indexed);
}

unsigned CAuftragsPos::SetDataByReferenz(const std::string& referenz) {
    COldArtikel artikel;
    artikel.GetByReferenz(referenz.c_str());
    // Assigning the address picks the overload that calls TakeArtikeldaten instead of copying a
    // whole record.
    if (!artikel.ID) return 0;
    *this = &artikel;
    return Save() ? artikel.ID : 0;
}

CResult CAuftragsPos::Gespeichert() {
    return LockingQuery("SELECT Referenz1, IDAuftrag FROM %s WHERE ID=%u", GetFullTableName(), ID);
}

bool CAuftragsPos::WareVerknuepft() {
    const CResult gespeichert = Gespeichert();
    // A failed read counts as linked, so that doubt blocks a change; a position without a stored
    // row counts as not linked.
    if (!gespeichert) return true;
    return gespeichert.GetNumRows() == 1 && WareVerknuepft(gespeichert.FetchRow(0));
}

bool CAuftragsPos::WareVerknuepft(const CRow& position) {
    CWare ware;
    // An assignment points to the position itself, but a reservation points to the whole order, so
    // there the reference has to pick the pieces. It is the stored reference, since the one in
    // memory may already be the new one.
    const CResult verknuepft = ware.Warengeschichte.LockingQuery(
        "SELECT B.ID FROM %s B JOIN %s W ON W.ID=B.IDWare WHERE (B.ALRType=%d AND B.IDParent=%u) OR"
        " (B.ALRType=%d AND B.IDParent=%d AND W.Referenz1='%s') LIMIT 1",
        ware.Warengeschichte.GetFullTableName(), ware.GetFullTableName(), alr::AuftragsPosition, ID, alr::Auftrag,
        position.GetIntField("IDAuftrag"), Escape(position.GetField("Referenz1")).c_str());
    return !verknuepft || verknuepft.GetNumRows() > 0;
}

int CAuftragsPos::Update(const char* where) {
    // An update with a condition of its own, or of a record without a key, is not about one stored
    // position and skips the check.
    if ((where && *where) || !ID) return COldArtikel::Update(where);
    const auto update = [&] {
        const CResult gespeichert = Gespeichert();
        const bool umbenannt = gespeichert && gespeichert.GetNumRows() == 1 &&
                               gespeichert.FetchRow(0).GetField("Referenz1") != AsStored("Referenz1", Referenz1);
        if (umbenannt && WareVerknuepft(gespeichert.FetchRow(0))) {
            desktop::ErrorLine(
                Format("kandora: order position %u keeps its reference while pieces are linked to it", ID));
            return false;
        }
        return COldArtikel::Update(where) != 0;
    };
    // Check and write share one transaction, so the locks taken by the check last until the write
    // is done.
    return CTransaction::Retried(update, nullptr, *this, CWare(), CWarengeschichte());
}

CMoney CAuftragsPos::GetMengeGesamt(const char* referenz) {
    CResult summe = NewQuery("SELECT SUM(Menge) AS Gesamtmenge FROM %s WHERE Referenz1='%s'", GetFullTableName(),
                             Escape(referenz).c_str());
    return summe.FetchRow().GetMoneyField("Gesamtmenge");
}

std::string CAuftragsPos::OffeneMengeSql() {
    CWare ware;
    // DISTINCT counts a piece once even when several bookings tie it to the position: with a Menge
    // of 5 and two pieces, one of them booked twice, 3 remain. Pieces whose reference differs from
    // the position's do not count.
    return Format(
        "(AP.Menge - (SELECT COUNT(DISTINCT W.ID) FROM %s WGAP JOIN %s W ON W.ID=WGAP.IDWare"
        " WHERE WGAP.ALRType=%d AND WGAP.IDParent=AP.ID AND W.Referenz1=AP.Referenz1))",
        ware.Warengeschichte.GetFullTableName(), ware.GetFullTableName(), alr::AuftragsPosition);
}
