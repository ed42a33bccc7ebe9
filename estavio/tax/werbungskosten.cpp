/*
 * Maps an expense to its table row and runs the queries that span many rows: the sum for a
 * property, the move to another property and the removal of orphans.
 */
#include "estavio/tax/werbungskosten.h"

#include "estavio/property/immobilie.h"
#include "kdFundus/query.h"

void CWerbungskosten::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("Jahr", Jahr, 10, 0, Indexed);
    columns.Add("Bezeichnung", Bezeichnung, 100, 0, Indexed);
    columns.Add("Betrag", Betrag, 12, 2);
}

CMoney CWerbungskosten::Werbungskosten(unsigned idImmobilie) {
    return NewQuery("SELECT SUM(Betrag) AS Summe FROM %s WHERE IDImmobilie=%u", GetFullTableName(), idImmobilie)
        .FetchRow()
        .GetMoneyField("Summe");
}

void CWerbungskosten::SetIDImmobilieByIDForeignImmobilie(unsigned von, unsigned nach) {
    // The object itself serves as the row buffer, so its fields are overwritten; each Update
    // writes back the row just read.
    CQuery query(*this, SelectWhere("IDImmobilie=%u", von));
    while (query.GetRowData()) {
        IDImmobilie = nach;
        Update();
    }
}

void CWerbungskosten::DeleteUnuseables() {
    DeleteOrphans("IDImmobilie", CImmobilie());
}
