/*
 * Serves seven kinds of list with one class, the kind being held in `typ_`. `Init` must run first:
 * it picks the record that rows are read into and builds the columns. The matching `LoadData` then
 * turns the kind into a query, by the beginning of a reference or by an article's key. The
 * catalogue's counters are not part of its query; `ZaehlerText` works them out per cell through
 * `mengen_`.
 */
#include "kdhost/liste_artikel.h"

#include "kdMercato/dialogs/spalten.h"
#include "kdMercato/records/waren_abfragen.h"

namespace {

struct Zaehler {
    const char* title;
    CMoney CArtikelMengen::*menge;
};

// The order is fixed by `KatalogSpalte`. Three columns precede the counters, so entry i lands in
// column 3 + i: `Bestand` in 3, `Kollektion` in 5, `Auftrag` in 7. Moving an entry would send
// double-clicks to the wrong action.
constexpr Zaehler zaehlerSpalten[] = {
    {"Bestand", &CArtikelMengen::Bestand},       {"Lager", &CArtikelMengen::Lager},
    {"Kollektion", &CArtikelMengen::Kollektion}, {"Auswahl", &CArtikelMengen::Auswahl},
    {"Auftrag", &CArtikelMengen::Auftrag},       {"Bestellt", &CArtikelMengen::Bestellt},
    {"Rückstand", &CArtikelMengen::Rueckstand},  {"Frei", &CArtikelMengen::Frei},
    {"Reserviert", &CArtikelMengen::Reserviert},
};

}  // namespace

void CListeArtikel::Init(LA_TYPE typ) {
    typ_ = typ;
    SetTabelle(Satz());
    DeleteAllColumns();
    AddSpalten();
}

CTabelle& CListeArtikel::Satz() {
    if (typ_ == LA_OFFEN_KUNDE || typ_ == LA_OFFEN_ALLE) return AuftragsPos;
    if (typ_ == LA_EIGENSCHAFTEN) return Eigenschaft;
    if (typ_ == LA_AUSWAHL) return EigenschaftAuswahl;
    return Artikel;
}

void CListeArtikel::AddSpalten() {
    using namespace spalte;
    switch (typ_) {
        case LA_KATALOG: AddColumns({Referenz, Bezeichnung(250), Einzelpreis}); return AddZaehler();
        case LA_BESTELLT:
            return AddColumns(
                {Referenz, Bezeichnung(200), Betrag("Einkauspreis", 80, "EkFremd"), Anzahl("Bestellt", 55, "Offen")});
        // Puts the search term in front, then shares the columns of the single customer's list.
        case LA_OFFEN_ALLE: AddColumn({"Suchbegriff", 110, "Suchbegriff"}); [[fallthrough]];
        case LA_OFFEN_KUNDE:
            return AddColumns({{"Auftrag", 60, "Auftragsnummer", Align::Left, DisplayKind::Number},
                               Datum("vom", 70, "AuftragsDatum"),
                               Referenz,
                               Bezeichnung(200),
                               Offen});
        case LA_EIGENSCHAFTEN:
        case LA_AUSWAHL: return AddColumn({"Text", 155, "Text"});
        case LA_VERKAUFSPREISE:
            return AddColumns({{"Artikel", 210, "Bezeichnung"},
                               {"ME", 38, "MengenEinheit", Align::Centre},
                               Betrag("€", 68, "EvPreis")});
    }
}

void CListeArtikel::AddZaehler() {
    for (int i = 0; i < std::ssize(zaehlerSpalten); ++i)
        AddColumn(zaehlerSpalten[i].title, 55, ZaehlerText, i, Align::Centre);
}

std::string CListeArtikel::ZaehlerText(CListe& list, const CRow& row, int zaehler) {
    CArtikelMengen& mengen = static_cast<CListeArtikel&>(list).mengen_;
    mengen.GetMengen(row.GetField("Referenz1").c_str());
    // The quantities of customers' orders have the decimals of their column. A counter has no thousands dots.
    std::string text = (mengen.*zaehlerSpalten[zaehler].menge).ShortText(6);
    std::erase(text, '.');
    return text;
}

void CListeArtikel::LoadData(const std::string& anfang) {
    // Drops the quantities from before the load, so that the counters do not show older figures.
    mengen_ = {};
    LoadQuery(Abfrage(anfang));
}

void CListeArtikel::LoadData(unsigned idArtikel) {
    LoadQuery(Abfrage(idArtikel));
}

std::string CListeArtikel::Abfrage(const std::string& anfang) {
    switch (typ_) {
        case LA_KATALOG:
            return Format("SELECT * FROM %s WHERE Referenz1 LIKE '%s' ORDER BY Referenz1, ID",
                          Artikel.GetFullTableName(), Artikel.BeginningWith("Referenz1", anfang).c_str());
        case LA_BESTELLT: return abfrage::OffeneBestellungen(anfang);
        case LA_OFFEN_KUNDE: return abfrage::OffenePositionen(anfang, m_nIDAdr);
        case LA_OFFEN_ALLE: return abfrage::OffenePositionen(anfang);
        // The other kinds are loaded by key; here they yield an empty query.
        default: return {};
    }
}

std::string CListeArtikel::Abfrage(unsigned idArtikel) {
    switch (typ_) {
        case LA_EIGENSCHAFTEN:
            return Format("SELECT * FROM %s WHERE IDArtikel=%u ORDER BY Text, ID", Eigenschaft.GetFullTableName(),
                          idArtikel);
        case LA_AUSWAHL:
            // The join keeps the values that the article lacks. `IDArtikel` is tested in the ON
            // clause, since in WHERE it would discard exactly those unmatched rows. Equal texts
            // become one row with the smallest key: "rot" stored under 4 and 9 appears once, as 4.
            return Format(
                "SELECT MIN(A.ID) AS ID, A.Text FROM %s A LEFT JOIN %s E ON E.Text=A.Text AND E.IDArtikel=%u "
                "WHERE E.ID IS NULL GROUP BY A.Text ORDER BY A.Text",
                EigenschaftAuswahl.GetFullTableName(), Eigenschaft.GetFullTableName(), idArtikel);
        // Lists the whole catalogue; `idArtikel` has no effect here.
        case LA_VERKAUFSPREISE: return Format("SELECT * FROM %s ORDER BY Bezeichnung, ID", Artikel.GetFullTableName());
        default: return {};
    }
}
