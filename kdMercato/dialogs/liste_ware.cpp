/*
 * Builds the columns and the SQL for pick lists of stock items, open positions and invoices. Init
 * binds the record and adds the columns, after which a LoadData overload fills the rows: the one
 * with an invoice ID serves LW_BERECHNET, the one with a reference goes through Abfrage. Several
 * queries use AdresseOf to turn the document IDParent into its address, so IDParent must be set
 * before loading. SetType changes the query alone, so the columns already there have to suit the
 * new kind.
 */
#include "kdMercato/dialogs/liste_ware.h"

#include "kdMercato/dialogs/spalten.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/waren_abfragen.h"

namespace {

/// The address of a document; 0 when it does not exist.
template <class Beleg>
unsigned AdresseOf(unsigned id) {
    Beleg beleg;
    // The 0 for a missing document goes into the caller's WHERE clause as the address; it does not
    // stop the query.
    return beleg.Seek(id) ? beleg.IDAdr : 0;
}

/// "FROM ... WHERE ...": the pieces on documents "D" of this kind that no booking of the kind `abschluss` has settled.
std::string Unerledigt(CALR&& beleg, int abschluss) {
    // The text ends inside the WHERE clause, so callers add further conditions with AND, then
    // their grouping and order. They may refer to the document as D and to the booking as B.
    return Format("%s JOIN %s D ON D.ID=B.IDParent WHERE %s", abfrage::VonBuchungen(beleg.ALRType).c_str(),
                  beleg.GetFullTableName(), abfrage::NochOhne(abschluss).c_str());
}

/// What stands open with an address, counted for each document and reference.
std::string OffenJeBeleg(const char* belegspalten, const std::string& unerledigt, unsigned idAdr) {
    // Settled pieces are left out before the grouping, so COUNT(*) is what remains: 3 pieces of a
    // reference delivered on one note and 1 of them invoiced give one row with Offen 2. A document
    // with nothing open has no row.
    return Format(
        "SELECT W.*, %s, COUNT(*) AS Offen %s AND D.IDAdr=%u GROUP BY D.ID, W.Referenz1 ORDER BY W.Referenz1, D.ID",
        belegspalten, unerledigt.c_str(), idAdr);
}

// Shared by both delivery note queries, so that they feed the same column names.
constexpr char lieferscheinSpalten[] = "D.Nummer AS Lieferscheinnummer, D.Datum AS LieferscheinDatum";

}  // namespace

void CListeWare::Init(LW_TYPE typ) {
    typ_ = typ;
    SetTabelle(Ware);
    AddSpalten();
}

void CListeWare::AddSpalten() {
    using namespace spalte;
    constexpr ListColumn text = Bezeichnung(200);
    constexpr ListColumn einstand = Betrag("Einstandspreis", 80, "Einkaufspreis");
    constexpr ListColumn nummer = Gehaeusenummer(100);
    constexpr ListColumn auftrag{"Auftrag", 60, "Auftragsnummer"};
    constexpr ListColumn bestellung{"Bestellung", 70, "Bestellnummer"};
    constexpr ListColumn geliefertAm = Datum("vom", 70, "LieferscheinDatum");
    switch (typ_) {
        case LW_BESTAND:
            return AddColumns(
                {Referenz, {"Menge", 50, "Menge", Align::Centre}, text, einstand, Einzelpreis, auftrag, nummer});
        case LW_LAGER_REFERENZ:
        case LW_LAGER_RESERVIERT: return AddColumns({Referenz, Einheit, text, einstand, Einzelpreis, auftrag, nummer});
        case LW_LAGER:
        case LW_LAGER_AUSWAHL: return AddColumns({Referenz, Einheit, text, einstand, Einzelpreis, nummer});
        case LW_GELIEFERT_REFERENZ:
            return AddColumns({Referenz,
                               Einheit,
                               text,
                               einstand,
                               Einzelpreis,
                               {"Lieferschein", 80, "Lieferscheinnummer"},
                               geliefertAm,
                               nummer});
        case LW_BESTELLT_REFERENZ:
            // IDParent is read while the columns are built, because the title of this price column
            // depends on that document. Setting it after Init would leave the title unchanged.
            return AddColumns({Referenz, Einheit, text, Betrag(abfrage::EkTitel(IDParent).c_str(), 80, "EkFremd"),
                               einstand, Einzelpreis, bestellung, nummer});
        case LW_BERECHNET:
            return AddColumns(
                {Referenz, Einheit, text, einstand, Einzelpreis, Gehaeusenummer(100, DisplayKind::Number)});
        case LW_OFFENE_AUFTRAEGE:
            return AddColumns({auftrag, Datum("vom", 70, "AuftragsDatum"), Referenz, text, Anzahl("Menge", 50, "Menge"),
                               Offen, Einheit});
        case LW_OFFENE_BESTELLUNGEN:
            return AddColumns({bestellung, Datum("vom", 70, "BestellDatum"), Referenz, text, Offen, Einheit});
        case LW_OFFENE_LIEFERUNGEN:
            return AddColumns(
                {{"Lieferschein", 60, "Lieferscheinnummer"}, geliefertAm, Referenz, text, Offen, Einheit});
        case LW_RECHNUNGEN: return AddColumns({{"Rechnung", 80, "Nummer"}, Datum("vom", 70, "Datum")});
        case LW_VERKAUF:
            // The owner's rows must bring fields with these names.
            return AddColumns({Bezeichnung(233),
                               {"Menge", 75, "Menge", Align::Right, DisplayKind::NumberOrOne},
                               {"ME", 45, "MengenEinheit", Align::Centre},
                               Betrag("€", 80, "VK")});
    }
}

void CListeWare::LoadData(unsigned idRechnung) {
    if (typ_ != LW_BERECHNET) return LoadData(CResult());
    // Grouping by W.ID keeps a piece to one row even if several bookings match it.
    LoadQuery(Format("SELECT W.* %s AND D.ID=%u GROUP BY W.ID ORDER BY W.Referenz1, W.ID",
                     Unerledigt(CRechnung(), alr::Gutschrift).c_str(), idRechnung));
}

void CListeWare::LoadData(const char* referenz) {
    // Null becomes an empty text here, because a std::string must not be built from a null
    // pointer.
    LoadQuery(Abfrage(referenz ? referenz : ""));
}

std::string CListeWare::Abfrage(const std::string& referenz) {
    // This part begins with AND and so fits only behind an existing WHERE condition. Escaping
    // keeps a quote within the reference from ending the SQL text early.
    const std::string derReferenz = Format("AND W.Referenz1='%s' ORDER BY W.ID", Escape(referenz).c_str());
    const std::string nachReferenz = "ORDER BY W.Referenz1, W.ID";
    switch (typ_) {
        case LW_BESTAND:
            // Menge is a text that includes the unit. With the unit "Stk", four alike pieces give
            // four rows of "1 Stk" here and a single row of "4 Stk" in the grouped query below.
            if (Einzelstuecke) return ImLager(", CONCAT('1 ', MengenEinheit) AS Menge", nachReferenz);
            return ImLager(", CONCAT(COUNT(*), ' ', MengenEinheit) AS Menge",
                           "GROUP BY Referenz1, Bezeichnung, Text " + nachReferenz);
        case LW_LAGER_REFERENZ: return ImLager("", derReferenz);
        case LW_LAGER:
        case LW_LAGER_AUSWAHL: return ImLager("", nachReferenz);
        case LW_LAGER_RESERVIERT: return ImLager(", " + abfrage::Auftragsnummer(false), derReferenz);
        case LW_GELIEFERT_REFERENZ:
            return Format("SELECT W.*, %s %s AND D.IDAdr=%u %s", lieferscheinSpalten,
                          Unerledigt(CLieferschein(), alr::Rechnung).c_str(), AdresseOf<CRechnung>(IDParent),
                          derReferenz.c_str());
        case LW_BESTELLT_REFERENZ:
            // The search goes by reference and not by address. The order number comes from a
            // subquery, as this query does not join the document table.
            return Format("SELECT W.*, (SELECT Nummer FROM %s WHERE ID=B.IDParent) AS Bestellnummer %s WHERE %s %s",
                          CBestellung().GetFullTableName(), abfrage::VonBuchungen(alr::Bestellung).c_str(),
                          abfrage::NochOhne(alr::Wareneingang).c_str(), derReferenz.c_str());
        case LW_OFFENE_AUFTRAEGE: return abfrage::OffenePositionen("", AdresseOf<CLieferschein>(IDParent));
        case LW_OFFENE_BESTELLUNGEN:
            return OffenJeBeleg("D.Nummer AS Bestellnummer, D.Datum AS BestellDatum",
                                Unerledigt(CBestellung(), alr::Wareneingang), AdresseOf<CKreditor>(IDParent));
        case LW_OFFENE_LIEFERUNGEN:
            return OffenJeBeleg(lieferscheinSpalten, Unerledigt(CLieferschein(), alr::Rechnung),
                                AdresseOf<CRechnung>(IDParent));
        case LW_RECHNUNGEN:
            return Format("SELECT * FROM %s WHERE IDAdr=%u ORDER BY Nummer DESC, ID DESC",
                          CRechnung().GetFullTableName(), AdresseOf<CGutschrift>(IDParent));
        // Neither kind is loaded by reference: one needs an invoice ID, the other gets its rows
        // from the owner. Both end with the empty query.
        case LW_BERECHNET:
        case LW_VERKAUF: break;
    }
    return {};
}

std::string CListeWare::ImLager(const std::string& weitere, const std::string& rest) {
    // Lager alone is the condition, so any non-zero value counts as in stock. `weitere` must be
    // empty or start with a comma, and `rest` has to continue the WHERE clause or follow it.
    return Format("SELECT W.*%s FROM %s W WHERE Lager %s", weitere.c_str(), Ware.GetFullTableName(), rest.c_str());
}
