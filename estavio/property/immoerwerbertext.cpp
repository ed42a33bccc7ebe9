/*
 * Finds the note of one buyer on one property, or stores a first row for the pair.
 */
#include "estavio/property/immoerwerbertext.h"

#include "kdFundus/read_watch.h"

void CImmoErwerberText::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("EkZusatztext", EkZusatztext);
}

unsigned CImmoErwerberText::GetByIDs(unsigned immobilie, unsigned adresse) {
    if (immobilie == 0 || adresse == 0) return 0;
    const CReadWatch reads;
    // A failed read looks like a missing row; inserting then could store the pair twice.
    if (SeekWhere("IDImmobilie=%u AND IDAdr=%u", immobilie, adresse) || reads.Failed()) return ID;
    IDImmobilie = immobilie;
    IDAdr = adresse;
    return Insert();
}
