#include "estavio/parties/lieferadresse.h"

void CLieferadresse::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDLieferAdr", IDLieferAdr, 10, 0, Indexed);
}

unsigned CLieferadresse::GetIDLieferAdr(unsigned idAdr) {
    if (!SeekWhere("IDAdr=%u", idAdr)) Blank();
    if (!Adresse.Seek(IDLieferAdr)) Adresse.Blank();
    return Adresse.ID;
}

void CLieferadresse::Add(unsigned idAdr, unsigned idLieferAdr) {
    if (!idAdr || !idLieferAdr || GetIDLieferAdr(idAdr)) return;
    IDAdr = idAdr;
    IDLieferAdr = idLieferAdr;
    // A link to a deleted address is loaded now and gets rewritten: only a customer's first link is ever read.
    Save();
}
