/*
 * Ties the columns of the table to the record's members.
 */
#include "kdFundus/wertauswahl.h"

void CWertauswahl::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Type", Type, 10, 0, Indexed);
    columns.Add("Text", Text, 100, 0, Indexed);
}
