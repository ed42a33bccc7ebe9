#include "kdMercato/records/warengeschichte.h"

void CWarengeschichte::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("ALRType", ALRType, 2, 0, Indexed);
    columns.Add("IDParent", IDParent, 10, 0, Indexed);
    columns.Add("IDWare", IDWare, 10, 0, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Zeit", Zeit, 10, 0, Indexed);
    // The pieces of one document of one kind: how documents are printed and summed.
    columns.AddIndex("IDParentALRType", {"IDParent", "ALRType"});
    // The bookings of one kind by piece: whether a piece is still on order, and its history of one kind.
    columns.AddIndex("ALRTypeIDWare", {"ALRType", "IDWare"});
}

unsigned CWarengeschichte::GetID() {
    CResult found = SelectWhere("ALRType=%d AND IDParent=%u AND IDWare=%u", ALRType, IDParent, IDWare);
    return ID = found.FetchRow().GetIntField("ID");
}

unsigned CWarengeschichte::GetNextIDParent(unsigned idWare) {
    const CRow* row = buchungen_.Next([&] { return RowsOf(SelectWhere("IDWare=%u", idWare)); });
    if (!row) return 0;
    GetData(*row);
    return IDParent;
}
