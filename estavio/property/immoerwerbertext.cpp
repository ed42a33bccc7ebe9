#include "estavio/property/immoerwerbertext.h"

void CImmoErwerberText::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("EkZusatztext", EkZusatztext);
}

unsigned CImmoErwerberText::GetByIDs(unsigned immobilie, unsigned adresse) {
    if (immobilie == 0 || adresse == 0) return 0;
    if (SeekWhere("IDImmobilie=%u AND IDAdr=%u", immobilie, adresse)) return ID;
    IDImmobilie = immobilie;
    IDAdr = adresse;
    return Insert();
}
