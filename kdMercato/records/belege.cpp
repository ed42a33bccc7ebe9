/*
 * Turns booking kinds into document objects and supplies what differs between the documents:
 * positions, titles, number sequences and tax. LeererBeleg chooses the class, and both LoadBeleg
 * and BelegSperren start from it before they fill the record. Invoice totals go from the positions
 * through PlusZeile to the net sum, from which tax and gross follow.
 */
#include "kdMercato/records/belege.h"

#include "estavio/tax/mehrwertsteuer.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/kundenkategorie.h"
#include "shared/numeric.h"

std::unique_ptr<CALR> LeererBeleg(int art) {
    switch (art) {
        case alr::Auftrag: return std::make_unique<CAuftrag>();
        case alr::Lieferschein:
        case alr::Auswahl:
        case alr::Kollektion:
        case alr::AuswahlZurueck:
        // Going out and coming back share a class because both bookings point to the same table.
        // The blank document has the Type Lieferung whatever the kind, until a row is loaded or
        // PrepareAdd sets it.
        case alr::KollektionZurueck: return std::make_unique<CLieferschein>();
        case alr::Rechnung: return std::make_unique<CRechnung>();
        case alr::Bestellung: return std::make_unique<CBestellung>();
        case alr::Wareneingang:
        case alr::Umbau: return std::make_unique<CKreditor>();
        case alr::Gutschrift: return std::make_unique<CGutschrift>();
        default: return nullptr;
    }
}

std::unique_ptr<CALR> LoadBeleg(int art, unsigned id) {
    std::unique_ptr<CALR> beleg = LeererBeleg(art);
    if (beleg) beleg->Seek(id);
    return beleg;
}

std::unique_ptr<CALR> BelegSperren(int art, unsigned id) {
    std::unique_ptr<CALR> beleg = LeererBeleg(art);
    if (!beleg || !id) return nullptr;
    const CResult zeile = beleg->LockingQuery("SELECT * FROM %s WHERE ID=%u", beleg->GetFullTableName(), id);
    if (!zeile || zeile.GetNumRows() != 1) return nullptr;
    // Filled from the locked row itself, so the values are the ones that the lock protects.
    beleg->GetData(zeile.FetchRow(0));
    return beleg;
}

std::vector<Belegposition> CAuftrag::ReadPositionen() {
    std::vector<Belegposition> positionen;
    for (const CRow& row : Position.SelectWhere("IDAuftrag=%u", ID)) {
        // The line is rounded here and can be summed as it is: 1.5 at 0.0125 makes 0.01875, which
        // becomes 0.02.
        const double menge = row.GetDoubleField("Menge");
        const double stueckpreis = row.GetDoubleField("Einzelpreis");
        positionen.push_back(
            {.artikel = row, .menge = menge, .stueckpreis = stueckpreis, .preis = Zeilenbetrag(menge, stueckpreis)});
    }
    return positionen;
}

std::string CAuftrag::GetPdfTitel() const {
    return Format("Auftragsbestätigung: %s", Nummer.Str());
}

void CLieferschein::BindColumns(CFeldListe& columns) {
    CALR::BindColumns(columns);
    columns.Add("Type", Type, 1, 0, Indexed);
}

std::string CLieferschein::PrepareAdd(int type) {
    // Only a value below OhneType names a sort. It is kept in the record and returned as a
    // condition, such as "Type=1", that confines the number sequence to that sort.
    if (type >= OhneType) return CALR::PrepareAdd(type);
    Type = type;
    return Format("Type=%d", Type);
}

std::string CLieferschein::GetPdfTitel() const {
    // These are values of Sorte, not the booking kinds of the same names in alr.
    if (Type == Auswahl) return Format("Auswahllieferschein: %s", Nummer.Str());
    if (Type == Kollektion) return Format("Kollektionslieferschein: %s", Nummer.Str());
    return Format("Lieferschein: %s", Nummer.Str());
}

void CRechnung::BindColumns(CFeldListe& columns) {
    CALR::BindColumns(columns);
    columns.Add("KeineMwSt", KeineMwSt, 1, 0, Indexed);
}

std::string CRechnung::PrepareAdd(int type) {
    CKundenKategorie kunde;
    // IDAdr must be set before this runs. The tax mark is copied into the invoice, so a later
    // change of the customer's category leaves its totals alone. GetKategorie may insert a
    // category row on the way.
    kunde.GetKategorie(IDAdr);
    KeineMwSt = kunde.KeineMwSt;
    return CALR::PrepareAdd(type);
}

// The sum of the lines as they print, not of the pieces: a line is rounded once, and the pieces' prices may have
// more decimals than a cent.
CMoney CRechnung::SumNetto() {
    double netto = 0;
    for (const Belegposition& position : ReadPositionen()) netto = PlusZeile(netto, position.preis);
    return netto;
}

double CRechnung::MwStAuf(const CMoney& netto) const {
    // The rate follows the document's date, not today's. At a rate of 19, a net total of 10.05
    // gives 1.9095 and so 1.91.
    return KeineMwSt ? 0 : Round(netto * MwStProzent(Datum) / 100, 2);
}

CMoney CRechnung::SumBrutto() {
    // Read once and used twice, so that tax and gross rest on the same net total: 10.05 and 1.91
    // make 11.96.
    const CMoney netto = SumNetto();
    return PlusZeile(netto.Value(), MwStAuf(netto));
}

std::string CRechnung::GetPdfTitel() const {
    return Format("Rechnung %s", Nummer.Str());
}

void CRechnung::PdfSteuer() {
    // Prints from SummePreis without reading the positions again, but takes the tax from MwStAuf,
    // as SumMwSt does, so equal net totals give equal tax.
    if (!KeineMwSt) PdfMwStUndBrutto(MwStProzent(Datum), SummePreis, MwStAuf(SummePreis));
}

std::string CGutschrift::GetPdfTitel() const {
    return Format("Gutschrift %s", Nummer.Str());
}

std::string CBestellung::GetPdfTitel() const {
    return Format("Bestellung %s", Nummer.Str());
}
