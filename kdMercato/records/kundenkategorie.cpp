/*
 * Loads an address's category and creates the row when it is missing, so a lookup can write.
 */
#include "kdMercato/records/kundenkategorie.h"

void CKundenKategorie::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Kategorie", Kategorie, 50, 0, Indexed);
    columns.Add("KeineMwSt", KeineMwSt, 1, 0, Indexed);
}

std::string CKundenKategorie::GetKategorie(unsigned idAdr) {
    CResult found = SelectWhere("IDAdr=%u", idAdr);
    GetData(found.FetchRow());
    // Set after GetData, so that a new row carries the address.
    IDAdr = idAdr;
    if (found && !ID) Insert();
    return Kategorie;
}
