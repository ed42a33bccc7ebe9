/*
 * Maps article data to columns, finds articles by reference or by the beginning of a text, and
 * calculates margins. The lookups query the table of the object they are called on, so the same
 * code serves articles and the records derived from them. A number is checked and saved under one
 * server lock. The manufacturer, found through the first character of the reference, supplies the
 * currency factor that turns the purchase price into the landed price, on which the margin rests.
 */
#include "kdMercato/records/artikel.h"

#include "kdFundus/transaction.h"
#include "kdMercato/records/belegzahlen.h"

namespace {

/// The retail margin is reckoned with 16 % VAT, whatever the present rate.
constexpr double evBruttoFaktor = 1.16;

// Shared by the features and their additions, so both accept texts of the same length.
constexpr unsigned merkmalBreite = 100;

}  // namespace

/// An article number as long as manufacturers' own numbers run, and features and additions as long as a clerk
/// describes them. What a clerk enters is stored whole or refused; a price has the decimals of its column.
void COldArtikel::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Bezeichnung", Bezeichnung, 200);
    columns.Add("Text", Text);
    columns.Add("Merkmal1", Merkmal1, merkmalBreite, 0, Indexed);
    columns.Add("Merkmal2", Merkmal2, merkmalBreite, 0, Indexed);
    columns.Add("Merkmal3", Merkmal3, merkmalBreite, 0, Indexed);
    columns.Add("Merkmal4", Merkmal4, merkmalBreite, 0, Indexed);
    columns.Add("Merkmal5", Merkmal5, merkmalBreite, 0, Indexed);
    columns.Add("Merkmal6", Merkmal6, merkmalBreite, 0, Indexed);
    columns.Add("Referenz1", Referenz1, ReferenzBreite, 0, Indexed);
    columns.Add("EkFremd", EkFremd, 12, 2, Indexed);
    columns.Add("Einzelpreis", Einzelpreis, 10, PreisDecimals, Indexed);
    columns.Add("Merkmal1Zusatz", Merkmal1Zusatz, merkmalBreite);
    columns.Add("Merkmal2Zusatz", Merkmal2Zusatz, merkmalBreite);
    columns.Add("Merkmal3Zusatz", Merkmal3Zusatz, merkmalBreite);
    columns.Add("Merkmal4Zusatz", Merkmal4Zusatz, merkmalBreite);
    columns.Add("Merkmal5Zusatz", Merkmal5Zusatz, merkmalBreite);
    columns.Add("Merkmal6Zusatz", Merkmal6Zusatz, merkmalBreite);
    columns.Add("EvPreis", EvPreis, 10, 2, Indexed);
    columns.Add("MengenEinheit", MengenEinheit, 50);
    columns.Add("Erloeskonto", Erloeskonto, 7, 0, Indexed);
    columns.Add("Service", Service, 1, 0, Indexed);
    // Pairs columns with the captions a clerk knows them by. `Text`, `EkFremd`, `EvPreis` and
    // `Service` have no entry here.
    columns.StoreWhole("Die Artikeldaten wurden nicht gespeichert", {{"Bezeichnung", "Bezeichnung"},
                                                                     {"Referenz1", "Referenz"},
                                                                     {"Merkmal1", "Merkmal 1"},
                                                                     {"Merkmal2", "Merkmal 2"},
                                                                     {"Merkmal3", "Merkmal 3"},
                                                                     {"Merkmal4", "Merkmal 4"},
                                                                     {"Merkmal5", "Merkmal 5"},
                                                                     {"Merkmal6", "Merkmal 6"},
                                                                     {"Merkmal1Zusatz", "Zusatz zu Merkmal 1"},
                                                                     {"Merkmal2Zusatz", "Zusatz zu Merkmal 2"},
                                                                     {"Merkmal3Zusatz", "Zusatz zu Merkmal 3"},
                                                                     {"Merkmal4Zusatz", "Zusatz zu Merkmal 4"},
                                                                     {"Merkmal5Zusatz", "Zusatz zu Merkmal 5"},
                                                                     {"Merkmal6Zusatz", "Zusatz zu Merkmal 6"},
                                                                     {"Einzelpreis", "Preis"},
                                                                     {"MengenEinheit", "Einheit"},
                                                                     {"Erloeskonto", "Erlöskonto"}});
}

// Copies the key and the shared article data; `Eigenschaft` and the loaded manufacturer are left
// as they were. A derived record that must keep its own key has to override this.
void COldArtikel::operator=(const COldArtikel* artikel) {
    ID = artikel->ID;
    TakeArtikeldaten(*artikel);
}

// `column` becomes part of the SQL as a name, so it must be one of the table's columns; only
// `anfang` is prepared as a search text. The key breaks ties between equal texts.
unsigned COldArtikel::GetIDByPrefix(const char* column, const char* anfang) {
    CResult first = NewQuery("SELECT ID FROM %s WHERE %s LIKE '%s' ORDER BY %s, ID LIMIT 1", GetFullTableName(), column,
                             BeginningWith(column, anfang).c_str(), column);
    return first.FetchRow().GetIntField("ID");
}

// Should a reference occur twice, the lowest key wins, and both lookups that share this query
// agree on it.
CRow COldArtikel::FindReferenz(const char* referenz) {
    return NewQuery("SELECT * FROM %s WHERE Referenz1='%s' ORDER BY ID LIMIT 1", GetFullTableName(),
                    Escape(referenz).c_str())
        .FetchRow();
}

unsigned COldArtikel::GetIDByReferenz(const char* referenz) {
    return FindReferenz(referenz).GetIntField("ID");
}

void COldArtikel::GetByReferenz(const char* referenz) {
    GetData(FindReferenz(referenz));
}

// Excluding the record's own key lets an article be saved again under its unchanged number. The
// reference is converted with `AsStored` first, so that it is compared in the form the column
// takes.
bool COldArtikel::AlreadyExists(const char* referenz) {
    CResult other = NewQuery("SELECT ID FROM %s WHERE ID!=%u AND Referenz1='%s' LIMIT 1", GetFullTableName(), ID,
                             Escape(AsStored("Referenz1", referenz)).c_str());
    return other.GetNumRows() > 0;
}

// The table name is part of the lock's name, so different tables do not wait for each other.
bool COldArtikel::MitFreierReferenz(const std::function<bool()>& save) {
    const CServerLock lock(*this, "Referenz " + TableName());
    // The order matters: without the lock neither check nor save runs, and the lock is held until
    // `save` has returned.
    return lock && !AlreadyExists(Referenz1.c_str()) && save();
}

unsigned COldArtikel::FindArtikel() const {
    // A fresh article is used because a lookup on a position or stock item would search that
    // record's own table.
    return COldArtikel().GetIDByReferenz(Referenz1.c_str());
}

std::string COldArtikel::HKurz() const {
    return GetLeft(Referenz1, 1);
}

// Assigned anew on each call, so a changed reference is followed. The result refers to a member
// that the next call overwrites.
const CHersteller& COldArtikel::LoadHersteller() {
    hersteller_ = HKurz().c_str();
    return hersteller_;
}

// Selling at 200 and buying at 150 gives 100 - (100 / 200) * 150 = 25 percent; buying at 250 gives
// -25. A selling price of 0 is answered first because it would be the divisor.
double COldArtikel::MargeProzent(const CMoney& verkauf, const CMoney& einkauf) {
    return verkauf == 0 ? 0 : 100 - (100 / verkauf) * einkauf;
}

CMoney COldArtikel::Marge() {
    return MargeProzent(Einzelpreis, Einstandspreis());
}

// A purchase price of 100 at a factor of 0.9 gives 90.
CMoney COldArtikel::Einstandspreis() {
    return EkFremd * Waehrungsfaktor();
}

// A retail price of 232 is 200 net; with a selling price of 150 the margin is 25 percent. Here
// `Einzelpreis` is the cost, whereas in `Marge` it is the selling price.
CMoney COldArtikel::MargeEv() {
    return MargeProzent(EvPreis / evBruttoFaktor, Einzelpreis);
}
