/*
 * Stores, copies, finds and totals invoices and credit notes. `Add` and `Copy` leave numbering and
 * inserting to `Nummernvergabe`, and nothing lasts until its `Commit` succeeds. Positions lie in a
 * table of their own under `IDRechnung`: `GetNextRechnungsposition` steps through them, while the
 * totals read them afresh on each call.
 */
#include "kdMercato/records/rechnungy.h"

#include "estavio/tax/mehrwertsteuer.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/load_first.h"
#include "kdMercato/records/nummernvergabe.h"
#include "shared/numeric.h"

std::string CRechnungY::Liefersatz(bool mitAGB) const {
    // A credit note delivers nothing, and only a document that carries the terms can call them enclosed.
    if (Gutschrift) return "Wir schreiben Ihnen die folgenden Positionen gut:";
    return std::string("Wir lieferten Ihnen zu unseren ") + (mitAGB ? "beigefügten " : "") +
           "allgemeinen Geschäfts- und Lieferbedingungen:";
}

void CRechnungY::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDUser", IDUser, 10, 0, Indexed);
    columns.Add("Rechnungsnummer", Rechnungsnummer, 10, 0, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Untertext", Untertext);
    columns.Add("Obertext", Obertext);
    columns.Add("Gutschrift", Gutschrift, 1, 0, Indexed);
    columns.Add("MwStSatz", MwStSatz, 12, 2, Indexed);
}

// Must name the same columns as `BindColumns`; one missing here would be stored by `Copy`, yet
// leave the old value in the record.
void CRechnungY::operator=(const CRechnungY* other) {
    ID = other->ID;
    IDAdr = other->IDAdr;
    IDUser = other->IDUser;
    Rechnungsnummer = other->Rechnungsnummer;
    Datum = other->Datum;
    Untertext = other->Untertext;
    Obertext = other->Obertext;
    Gutschrift = other->Gutschrift;
    MwStSatz = other->MwStSatz;
}

unsigned CRechnungY::Add(unsigned idAdr, unsigned idUser) {
    IDAdr = idAdr;
    IDUser = idUser;
    Datum.Today();

    Nummernvergabe vergabe(*this, "Rechnungsnummer", Rechnungsnummer);
    // The result can go unread, since `Commit` answers 0 after a failed insert. With 1041 as the
    // highest number and 2000 in the setting, the invoice gets 2000.
    vergabe.Insert("FAKTURIERUNG Beginn Rechnungsnummern");
    return vergabe.Commit();
}

unsigned CRechnungY::Copy() {
    if (!ID) return 0;
    CRechnungY kopie = *this;
    kopie.Datum.Today();

    Nummernvergabe vergabe(kopie, "Rechnungsnummer", kopie.Rechnungsnummer);
    if (!vergabe.Insert(nullptr)) return 0;
    // `ID` is still the original's key, so its positions are read and filed under the copy. The
    // record itself changes only after the commit.
    for (auto& position : ReadAll<CRechnungsposition>(Position.SelectWhere("IDRechnung=%u", ID))) {
        position.IDRechnung = kopie.ID;
        position.QuickInsert();
    }
    if (!vergabe.Commit()) return 0;
    *this = &kopie;
    return ID;
}

unsigned CRechnungY::GetNextRechnung() {
    return LoadFirst(*this, Format("Rechnungsnummer>%d ORDER BY Rechnungsnummer", Rechnungsnummer.Int()));
}

// Descending, so that the nearest lower number comes first: from 10, with 3 and 7 stored, this
// loads 7.
unsigned CRechnungY::GetPreviousRechnung() {
    return LoadFirst(*this, Format("Rechnungsnummer<%d ORDER BY Rechnungsnummer DESC", Rechnungsnummer.Int()));
}

unsigned CRechnungY::GetRechnung(unsigned nummer) {
    return LoadFirst(*this, Format("Rechnungsnummer=%u", nummer));
}

int CRechnungY::Aggregate(const char* expression, const std::string& condition) {
    CResult result = NewQuery("SELECT %s AS Wert FROM %s WHERE %s", expression, GetFullTableName(), condition.c_str());
    return result.FetchRow().GetIntField("Wert");
}

unsigned CRechnungY::GetAnzahlRechnungen(unsigned idAdr) {
    return Aggregate("COUNT(*)", Format("IDAdr=%u", idAdr));
}

int CRechnungY::GetMaxRechnungsnummer() {
    return Aggregate("MAX(Rechnungsnummer)");
}

int CRechnungY::GetMinRechnungsnummer() {
    return Aggregate("MIN(Rechnungsnummer)");
}

// Two positions give 1, 2 and 0, then a new query. Rows are fetched when a pass starts, so
// changing `ID` during one does not switch invoices.
int CRechnungY::GetNextRechnungsposition() {
    const CRow* row = PositionQuery.Next([&] { return RowsOf(Position.SelectWhere("IDRechnung=%u", ID)); });
    if (row) Position.GetData(*row);
    return PositionQuery.Number();
}

double CRechnungY::Betrag(const CRechnungsposition& position) {
    return Zeilenbetrag(position.Menge.Value(), position.Einzelpreis.Value());
}

// Summed in the program, since the database would add the unrounded amounts, or round them its own way.
CMoney CRechnungY::GetGesamtbetragNetto() {
    double netto = 0;
    for (const auto& position : ReadAll<CRechnungsposition>(Position.SelectWhere("IDRechnung=%u", ID)))
        netto = PlusZeile(netto, Betrag(position));
    return netto;
}

// At 19 percent a net total of 99.99 gives 18.9981, rounded to 19.00.
double CRechnungY::MwStAuf(const CMoney& netto) const {
    return Round(netto * MwStProzent() / 100, 2);
}

CMoney CRechnungY::GetGesamtbetragBrutto() {
    const CMoney netto = GetGesamtbetragNetto();
    return PlusZeile(netto.Value(), MwStAuf(netto));
}

// The `::` reaches the free function that this member's name hides. While `MwStSatz` is 0 the rate
// follows `Datum`, so a copy dated today may get another rate than its original.
double CRechnungY::MwStProzent() const {
    return MwStSatz != 0 ? MwStSatz.Value() : ::MwStProzent(Datum);
}
