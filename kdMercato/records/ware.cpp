/*
 * Binds a piece's columns, counts and prices pieces, and supplies `AllOrNothing`, the transaction
 * that the bookings run in as well. A piece holds no key of its supplier's document:
 * `LoadKreditor` finds that through the receipt booking, and both the currency factor and the test
 * for a conversion rest on it.
 */
#include "kdMercato/records/ware.h"

#include "kdFundus/transaction.h"
#include "kdMercato/records/auftragspos.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"

void CWare::BindColumns(CFeldListe& columns) {
    COldArtikel::BindColumns(columns);
    columns.Add("Lager", Lager, 1, 0, Indexed);
    columns.Add("Einkaufspreis", Einkaufspreis, 12, 2, Indexed);
    columns.Add("WarenEingang", WarenEingang, 10, 0, Indexed);
    columns.Add("Seriennummer", Seriennummer, 50, 0, Indexed);
}

/// Runs `work` as one transaction over articles, pieces, bookings and documents.
bool CWare::AllOrNothing(const std::function<bool()>& work) {
    // Rolling back the database does not touch the members, so the whole record is kept here and
    // put back on failure.
    const CWare vorher = *this;
    const auto zuruecksetzen = [&] { *this = vorher; };
    // The documents and order positions are read by the checks of a booking.
    if (CTransaction::Retried(work, zuruecksetzen, *this, Warengeschichte, COldArtikel(), CKreditor(), CLieferschein(),
                              CRechnung(), CGutschrift(), CBestellung(), CAuftragsPos()))
        return true;
    zuruecksetzen();
    return false;
}

std::string CWare::GleicheImLager() const {
    return Format("Lager AND Referenz1='%s' AND Bezeichnung='%s' AND Text='%s'", Escape(Referenz1).c_str(),
                  Escape(Bezeichnung).c_str(), Escape(Text).c_str());
}

int CWare::GetLagerMenge() {
    CResult anzahl =
        NewQuery("SELECT COUNT(*) AS Gesamtmenge FROM %s WHERE %s", GetFullTableName(), GleicheImLager().c_str());
    return anzahl.FetchRow().GetIntField("Gesamtmenge");
}

int CWare::GetOffeneAuftraege(unsigned idAuftragsPos) {
    CResult offen = NewQuery("SELECT %s AS Offen FROM %s AP WHERE AP.ID=%u", CAuftragsPos::OffeneMengeSql().c_str(),
                             CAuftragsPos().GetFullTableName(), idAuftragsPos);
    return offen.FetchRow().GetIntField("Offen");
}

unsigned CWare::SetDataByReferenz(const std::string& referenz) {
    COldArtikel artikel;
    artikel.GetByReferenz(referenz.c_str());
    if (!artikel.ID) return 0;

    // Taking over the article overwrites `EkFremd`, but a converted piece's price comes from what
    // went into it, so it is saved first and restored below.
    const CMoney eigenerEk = EkFremd;
    *this = &artikel;
    if (IsUmgebaut()) {
        EkFremd = eigenerEk;
        Einkaufspreis = Einstandspreis();
    }
    return Save() ? artikel.ID : 0;
}

CKreditor CWare::LoadKreditor() {
    CKreditor kreditor;
    kreditor.Seek(GetIDALR(alr::Wareneingang));
    return kreditor;
}

CMoney CWare::Waehrungsfaktor() {
    return LoadKreditor().Waehrungsfaktor;
}

bool CWare::IsUmgebaut() {
    return LoadKreditor().IsUmbau();
}

bool CWare::SetEinkaufspreis() {
    // A piece without a key is refused before any transaction starts.
    return ID && AllOrNothing([&] {
               Einkaufspreis = Einstandspreis();
               return Update() != 0;
           });
}

bool CWare::SetEinkaufspreis(unsigned idKreditor, const CMoney& faktor) {
    // Each row is loaded into this record, which afterwards holds the last piece repriced; an
    // `EkFremd` of 200 at factor 0.5 gives 100. One failed update undoes all of them, and a
    // document without pieces counts as success.
    return AllOrNothing([&] {
        for (const CRow& row : SelectWhere("ID IN (SELECT IDWare FROM %s WHERE ALRType=%d AND IDParent=%u)",
                                           Warengeschichte.GetFullTableName(), alr::Wareneingang, idKreditor)) {
            GetData(row);
            Einkaufspreis = EkFremd * faktor;
            if (!Update()) return false;
        }
        return true;
    });
}
