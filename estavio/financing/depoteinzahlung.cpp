#include "estavio/financing/depoteinzahlung.h"

#include <algorithm>

#include "estavio/property/immobilie.h"

CMoney CDepotEinzahlung::GetMonatlicheEinzahlungPa(int jahr, unsigned idImmobilie) {
    CResult rows = SelectWhere("IDImmobilie=%u AND Jahr<=%d AND MonatlichEinmalig=%d ORDER BY Jahr DESC", idImmobilie,
                               jahr, Monatlich);
    return rows.FetchRow().GetDoubleField("Betrag") * 12;
}

CMoney CDepotEinzahlung::GetEinmaligeEinzahlung(int jahr, unsigned idImmobilie) {
    CResult rows = SelectWhere("IDImmobilie=%u AND Jahr=%d AND MonatlichEinmalig=%d", idImmobilie, jahr, Einmalig);
    return rows.FetchRow().GetDoubleField("Betrag");
}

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
