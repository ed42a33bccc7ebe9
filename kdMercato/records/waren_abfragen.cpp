/*
 * Builds the SQL text of the lists and leaves running it to the caller. The parts fit together by
 * alias: VonBuchungen introduces W and B, and the conditions and columns built here refer to them,
 * so each works only inside a query that defines the aliases it names. Booking keys serve as the
 * time line, a higher ID counting as later.
 */
#include "kdMercato/records/waren_abfragen.h"

#include "estavio/parties/adresse.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"

namespace abfrage {

std::string VonBuchungen(int art) {
    return Format("FROM %s W JOIN %s B ON B.IDWare=W.ID AND B.ALRType=%d", CWare().GetFullTableName(),
                  CWarengeschichte().GetFullTableName(), art);
}

std::string WarenAufBeleg(int art, unsigned idBeleg, const std::string& weitere) {
    return Format("SELECT W.*%s %s WHERE B.IDParent=%u ORDER BY W.ID", weitere.c_str(), VonBuchungen(art).c_str(),
                  idBeleg);
}

// A settling booking X counts unless a credit note G lies between it and B. With receipt 5, credit
// note 8 and order 9, the receipt no longer counts and the order is open; a receipt 12 then
// settles it, because BETWEEN 12 AND 9 matches nothing.
std::string NochOhne(int abschluss) {
    CWarengeschichte buchung;
    return Format(
        "NOT EXISTS (SELECT 1 FROM %s X WHERE X.IDWare=B.IDWare AND X.ALRType=%d AND NOT EXISTS "
        "(SELECT 1 FROM %s G WHERE G.IDWare=X.IDWare AND G.ALRType=%d AND G.ID BETWEEN X.ID AND B.ID))",
        buchung.GetFullTableName(), abschluss, buchung.GetFullTableName(), alr::Gutschrift);
}

std::string Auftragsnummer(bool vorBuchung) {
    return Format(
        "(SELECT A.Nummer FROM %s R JOIN %s A ON A.ID=R.IDParent WHERE R.IDWare=W.ID AND R.ALRType=%d%s "
        "ORDER BY R.ID DESC LIMIT 1) AS Auftragsnummer",
        CWarengeschichte().GetFullTableName(), CAuftrag().GetFullTableName(), alr::Auftrag,
        vorBuchung ? " AND R.ID<B.ID" : "");
}

std::string OffeneBestellungen(const std::string& anfang) {
    // Only a piece whose latest order came after its latest receipt can be on order, and the bookings' index finds
    // those without reading a piece: the check of each order then costs what the open orders cost, not the stock.
    CWarengeschichte buchung;
    CWare ware;
    // A missing receipt counts as 0, so a piece ordered but never received passes.
    const std::string bestellt = Format(
        "(SELECT IDWare FROM %s WHERE ALRType IN (%d, %d) GROUP BY IDWare HAVING MAX(IF(ALRType=%d, ID, 0)) > "
        "MAX(IF(ALRType=%d, ID, 0))) C",
        buchung.GetFullTableName(), alr::Bestellung, alr::Wareneingang, alr::Bestellung, alr::Wareneingang);
    // STRAIGHT_JOIN makes the server start from the pieces in C. DISTINCT counts a piece once even
    // if several of its order bookings are open.
    return Format(
        "SELECT STRAIGHT_JOIN W.*, COUNT(DISTINCT W.ID) AS Offen FROM %s JOIN %s W ON W.ID=C.IDWare JOIN %s B ON "
        "B.IDWare=W.ID AND B.ALRType=%d WHERE W.Referenz1 LIKE '%s' AND %s GROUP BY W.Referenz1 ORDER BY W.Referenz1",
        bestellt.c_str(), ware.GetFullTableName(), buchung.GetFullTableName(), alr::Bestellung,
        ware.BeginningWith("Referenz1", anfang).c_str(), NochOhne(alr::Wareneingang).c_str());
}

std::string OffenePositionen(const std::string& anfang, std::optional<unsigned> idKunde) {
    std::string bedingung = Format("AP.Referenz1 LIKE '%s'", CAuftragsPos().BeginningWith("Referenz1", anfang).c_str());
    if (idKunde) bedingung += Format(" AND A.IDAdr=%u", *idKunde);
    // Offen is computed in the select list, where WHERE cannot see it, so HAVING filters it. The
    // LEFT JOIN keeps positions whose customer record is missing.
    return Format(
        "SELECT AP.*, A.Nummer AS Auftragsnummer, A.Datum AS AuftragsDatum, A.IDAdr AS IDKunde, K.Suchbegriff, "
        "%s AS Offen FROM %s AP JOIN %s A ON A.ID=AP.IDAuftrag LEFT JOIN %s K ON K.ID=A.IDAdr WHERE %s HAVING Offen<>0 "
        "ORDER BY AP.Referenz1, AP.ID",
        CAuftragsPos::OffeneMengeSql().c_str(), CAuftragsPos().GetFullTableName(), CAuftrag().GetFullTableName(),
        CAdresse().GetFullTableName(), bedingung.c_str());
}

std::string EkTitel(unsigned idKreditor) {
    CKreditor kreditor;
    kreditor.Seek(idKreditor);
    return "EK " + kreditor.GetWaehrung();
}

}  // namespace abfrage
