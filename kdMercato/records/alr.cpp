/*
 * Stores, numbers, finds and deletes the business documents that the concrete kinds derive from. A
 * new document gets its columns first and then its number, which is assigned and committed
 * together with the row. Browsing by number goes through one loader that takes a condition with
 * its sort order and fills the record itself. Deleting runs in a transaction that locks the
 * documents, counts the pieces booked onto them and removes the rows only when that count is zero.
 */
#include "kdMercato/records/alr.h"

#include <fmt/format.h>

#include "kdFundus/transaction.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/load_first.h"
#include "kdMercato/records/nummernvergabe.h"
#include "kdMercato/records/warengeschichte.h"
#include "platform/desktop/desktop.h"

namespace {

/// The setting that holds the first number of a kind; null when it has none.
const char* StartnummerKey(int art) {
    constexpr std::pair<int, const char*> keys[] = {
        {alr::Auftrag, "FAKTURIERUNG Beginn Auftragsnummern"},
        {alr::Lieferschein, "FAKTURIERUNG Beginn Lieferscheinnummern"},
        {alr::Rechnung, "FAKTURIERUNG Beginn Rechnungnummern"},  // With an "s" it is the key of CRechnungY.
        {alr::Bestellung, "FAKTURIERUNG Beginn Bestellungnummern"},
        {alr::Auswahl, "FAKTURIERUNG Beginn Auswahllieferscheinnummern"},
        {alr::Kollektion, "FAKTURIERUNG Beginn Kollektionslieferscheinnummern"},
        {alr::Gutschrift, "FAKTURIERUNG Beginn Gutschriftnummern"},
    };
    for (const auto& [kind, key] : keys)
        if (kind == art) return key;
    return nullptr;
}

/// The kinds of booking whose parent is a row of the document's table, as "1,5,6".
std::string BuchungsartenAuf(const CALR& beleg) {
    // Tries the kinds 0 to 16 by creating an empty document of each and comparing table names, so
    // that kinds sharing a table are all found. A kind for which no document is created is left
    // out.
    std::vector<int> arten;
    for (int art = 0; art < alr::Warenbestand; ++art)
        if (const std::unique_ptr<CALR> leer = LeererBeleg(art); leer && leer->TableName() == beleg.TableName())
            arten.push_back(art);
    return fmt::format("{}", fmt::join(arten, ","));
}

}  // namespace

// `ALRType`, the current position and the running totals are not bound, so loading a row leaves
// them as they were.
void CALR::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDUser", IDUser, 10, 0, Indexed);
    columns.Add("Nummer", Nummer, 10, 0, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Obertext", Obertext);
    columns.Add("Untertext", Untertext);
}

unsigned CALR::Add(unsigned idAdr, unsigned idUser, int type) {
    IDAdr = idAdr;
    IDUser = idUser;
    Datum.Today();
    Obertext.clear();
    Untertext.clear();

    Nummernvergabe vergabe(*this, "Nummer", Nummer);
    // `PrepareAdd` is evaluated before the insert begins, so the columns it fills are already set
    // when the row is written. Its condition limits which numbers count as the same sequence.
    vergabe.Insert(StartnummerKey(ALRType), PrepareAdd(type));
    return vergabe.Commit();
}

unsigned CALR::GetNextNummer() {
    // Gaps are skipped: with the numbers 5, 6 and 9 stored, 5 leads to 6 and 6 to 9.
    return LoadFirst(*this, Format("Nummer>%d ORDER BY Nummer", Nummer.Int()));
}

unsigned CALR::GetPreviousNummer() {
    return LoadFirst(*this, Format("Nummer<%d ORDER BY Nummer DESC", Nummer.Int()));
}

unsigned CALR::GetDataByNummer(unsigned nummer) {
    return LoadFirst(*this, Format("Nummer=%u", nummer));
}

unsigned CALR::GetMaxNummer() {
    // The condition "1" holds for all rows, so the sort order alone decides which one is loaded.
    LoadFirst(*this, "1 ORDER BY Nummer DESC");
    return Nummer.Int();
}

unsigned CALR::GetMinNummer() {
    LoadFirst(*this, "1 ORDER BY Nummer");
    return Nummer.Int();
}

int CALR::Delete(const char* where) {
    // A null or empty condition means this record; otherwise the condition decides and the
    // record's own key plays no part.
    const bool eigene = !(where && *where);
    if (eigene && !ID) return CTabelle::Delete(where);
    const std::string bedingung = eigene ? Format("ID=%u", ID) : where;
    CWarengeschichte buchungen;
    int stueck = 0;
    int geloescht = 0;
    const auto loeschen = [&] {
        // Cleared at the start of each run, so that a count from an earlier attempt cannot trigger
        // the message below.
        stueck = 0;
        // Locked as a booking that moves a piece locks its document: one under way is made first and counted here,
        // and a later one finds the document gone.
        const CResult belege = LockingQuery("SELECT ID FROM %s WHERE %s", GetFullTableName(), bedingung.c_str());
        if (!belege) return false;
        std::vector<std::string_view> ids;
        // These are views into the cells of `belege`, which therefore has to outlive the query
        // built from them.
        for (const CRow& row : belege) ids.push_back(row.Cell(0));
        if (!ids.empty()) {
            // A piece can have several bookings on the same document; DISTINCT counts it once, so
            // the message names pieces and not bookings.
            CResult gebucht = buchungen.NewQuery(
                "SELECT COUNT(DISTINCT IDWare) AS Stueck FROM %s WHERE ALRType IN (%s) AND "
                "IDParent IN (%s)",
                buchungen.GetFullTableName(), BuchungsartenAuf(*this).c_str(),
                fmt::format("{}", fmt::join(ids, ",")).c_str());
            if (!gebucht) return false;
            stueck = gebucht.FetchRow().GetIntField("Stueck");
            // A piece on a document that is gone could be neither credited nor booked again.
            if (stueck) return false;
        }
        // Uses the same condition as the locking query. The qualified call reaches the base class;
        // an unqualified one would come back here.
        geloescht = CTabelle::Delete(bedingung.c_str());
        // Deleting no row counts as failure, so the transaction is not stored and the caller gets
        // 0.
        return geloescht != 0;
    };
    const bool stored = CTransaction::Retried(loeschen, nullptr, *this, buchungen);
    if (stueck)
        desktop::ShowMessage(
            Format("Der Beleg wurde nicht gelöscht: auf ihm %s noch %d Stück gebucht. Bitte buchen Sie "
                   "%s zuerst aus.",
                   stueck == 1 ? "ist" : "sind", stueck, stueck == 1 ? "es" : "sie"),
            "Kandora");
    return stored ? geloescht : 0;
}
