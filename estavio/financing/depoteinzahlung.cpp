/*
 * Answers what deposits are planned for a property in a given year, and which year a new row
 * should start with. The two amount getters share one query and pick the kind and year in memory,
 * relying on its descending order. The fund plan asks once per year, so the repeated statement
 * matters there.
 */
#include "estavio/financing/depoteinzahlung.h"

#include <algorithm>
#include <vector>

#include "estavio/property/immobilie.h"

namespace {

/// The rows of that kind, the latest year first. The statement is the same for every year and both kinds, so a
/// `CReadCache` can answer it.
std::vector<CRow> Einzahlungen(CDepotEinzahlung& depot, unsigned idImmobilie, CDepotEinzahlung::Art art) {
    std::vector<CRow> rows;
    for (const CRow& row : depot.SelectWhere("IDImmobilie=%u ORDER BY Jahr DESC", idImmobilie))
        if (row.GetIntField("MonatlichEinmalig") == art) rows.push_back(row);
    return rows;
}

}  // namespace

CMoney CDepotEinzahlung::GetMonatlicheEinzahlungPa(int jahr, unsigned idImmobilie) {
    // With rows for 2020 and 2023, the year 2022 skips 2023 and takes 2020. A year before the
    // earliest row gives 0.
    for (const CRow& row : Einzahlungen(*this, idImmobilie, Monatlich))
        if (row.GetIntField("Jahr") <= jahr) return row.GetDoubleField("Betrag") * 12;
    return 0;
}

CMoney CDepotEinzahlung::GetEinmaligeEinzahlung(int jahr, unsigned idImmobilie) {
    for (const CRow& row : Einzahlungen(*this, idImmobilie, Einmalig))
        if (row.GetIntField("Jahr") == jahr) return row.GetDoubleField("Betrag");
    return 0;
}

// A last row of 2024 proposes 2025; one of 2015 with a purchase in 2020 proposes 2020. Without a
// property the answer is 0.
int CDepotEinzahlung::GetNextJahr(int art, const CImmobilie* immobilie) {
    if (!immobilie) return 0;
    CResult rows = NewQuery("SELECT MAX(Jahr) + 1 AS NewJahr FROM %s WHERE IDImmobilie=%u AND MonatlichEinmalig=%d",
                            GetFullTableName(), immobilie->ID, art);
    return std::max(rows.FetchRow().GetIntField("NewJahr"), immobilie->Kauf.Jahr);
}

void CDepotEinzahlung::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("MonatlichEinmalig", MonatlichEinmalig, 1, 0, Indexed);
    columns.Add("Jahr", Jahr, 4, 0, Indexed);
    columns.Add("Betrag", Betrag, 12, 2);
}
