#include "kdMercato/records/auftragspos.h"

#include "kdMercato/records/ware.h"

void CAuftragsPos::BindColumns(CFeldListe& columns) {
    COldArtikel::BindColumns(columns);
    columns.Add("Menge", Menge, 12, 6);
    columns.Add("IDAuftrag", IDAuftrag, 10, 0, Indexed);
}

unsigned CAuftragsPos::SetDataByReferenz(const std::string& referenz) {
    COldArtikel artikel;
    artikel.GetByReferenz(referenz.c_str());
    if (!artikel.ID) return 0;
    *this = &artikel;
    return Save() ? artikel.ID : 0;
}

CMoney CAuftragsPos::GetMengeGesamt(const char* referenz) {
    CResult summe = NewQuery("SELECT SUM(Menge) AS Gesamtmenge FROM %s WHERE Referenz1='%s'", GetFullTableName(),
                             Escape(referenz).c_str());
    return summe.FetchRow().GetMoneyField("Gesamtmenge");
}

std::string CAuftragsPos::OffeneMengeSql() {
    CWare ware;
    return Format(
        "(AP.Menge - (SELECT COUNT(DISTINCT W.ID) FROM %s WGAP JOIN %s W ON W.ID=WGAP.IDWare"
        " WHERE WGAP.ALRType=%d AND WGAP.IDParent=AP.ID AND W.Referenz1=AP.Referenz1))",
        ware.Warengeschichte.GetFullTableName(), ware.GetFullTableName(), alr::AuftragsPosition);
}
