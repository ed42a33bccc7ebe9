/*
 * Works out where an article's pieces are by comparing the keys of their bookings. An inner query
 * makes one row of flags for each piece, an outer one sums the flags, and GetMengen sets these
 * sums against the quantity on customers' orders.
 */
#include "kdMercato/records/artikelmengen.h"

#include <algorithm>

#include "kdMercato/records/auftragspos.h"
#include "kdMercato/records/ware.h"

namespace {

/// An SQL expression for the key of a piece's latest booking of a kind, 0 without one.
std::string Letzte(int art) {
    return Format("MAX(IF(WG.ALRType=%d, WG.ID, 0))", art);
}

/// A piece can go out and come back many times, so the later booking decides where it is.
std::string Offen(int hin, int zurueck) {
    // A piece with neither booking compares 0 with 0 and is not out. Out with key 7 and back with
    // key 12 is not out either; going out again with key 15 is.
    return Letzte(hin) + ">" + Letzte(zurueck);
}

CRow CountWaren(const char* referenz) {
    CWare ware;
    const std::string geliefert = Offen(alr::Lieferschein, alr::Gutschrift);
    // The join yields a row for each booking, so MAX keeps a piece in stock at 1 however many
    // bookings it has. Reserviert also excludes pieces still delivered: with delivery 5, no credit
    // and a new order booking 9, the piece counts as delivered only.
    const std::string jeStueck = Format(
        "SELECT MAX(W.Lager!=0) AS Lager, %s AND NOT (%s) AS Reserviert, %s AND NOT %s AS Bestellt, %s AS Geliefert, "
        "%s AS Auswahl,"
        " %s AS Kollektion FROM %s W LEFT JOIN %s WG ON WG.IDWare=W.ID WHERE W.Referenz1='%s' GROUP BY W.ID",
        Offen(alr::Auftrag, alr::Lieferschein).c_str(), geliefert.c_str(), Letzte(alr::Bestellung).c_str(),
        Letzte(alr::Wareneingang).c_str(), geliefert.c_str(), Offen(alr::Auswahl, alr::AuswahlZurueck).c_str(),
        Offen(alr::Kollektion, alr::KollektionZurueck).c_str(), ware.GetFullTableName(),
        ware.Warengeschichte.GetFullTableName(), Escape(referenz).c_str());
    CResult summen = ware.NewQuery(
        "SELECT SUM(Lager) AS Lager, SUM(Reserviert) AS Reserviert, SUM(Bestellt) AS Bestellt,"
        " SUM(Geliefert) AS Geliefert, SUM(Auswahl) AS Auswahl, SUM(Kollektion) AS Kollektion FROM (%s) Stueck",
        jeStueck.c_str());
    return summen.FetchRow();
}

}  // namespace

void CArtikelMengen::GetMengen(const char* referenz) {
    // An empty optional equals no text, so the first call reads even for an empty reference.
    if (letzteReferenz_ == referenz) return;
    letzteReferenz_ = referenz;

    const CMoney auftraege = CAuftragsPos().GetMengeGesamt(referenz);
    const CRow waren = CountWaren(referenz);
    Lager = waren.GetIntField("Lager");
    Reserviert = waren.GetIntField("Reserviert");
    Bestellt = waren.GetIntField("Bestellt");
    Geliefert = waren.GetIntField("Geliefert");
    Auswahl = waren.GetIntField("Auswahl");
    Kollektion = waren.GetIntField("Kollektion");

    Auftrag = auftraege - Geliefert;
    Bestand = Lager + Auswahl + Kollektion;
    // With 5 to deliver, 3 owned and 1 on order, bedarf is 1 and becomes Rueckstand; with 2 to
    // deliver it is -2 and Frei becomes 2. At most one of the two is above 0.
    const double bedarf = Auftrag - Bestand - Bestellt;
    Rueckstand = std::max(bedarf, 0.0);
    Frei = std::max(-bedarf, 0.0);
}
