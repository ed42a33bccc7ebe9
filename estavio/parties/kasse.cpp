#include "estavio/parties/kasse.h"

void CKassenartikel::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Bezeichnung1", Bezeichnung1, 100, 90, Indexed);
    columns.Add("Bezeichnung2", Bezeichnung2, 100);
    columns.Add("Text1", Text1, 100, 90, Indexed);
    columns.Add("Text2", Text2, 100);
    columns.Add("ME", ME, 20);
    columns.Add("EK", EK, 12, 2);
    columns.Add("VK", VK, 12, 2);
}

void CKassenartikel::SetME() {
    if (!ME.empty()) return;
    CKassenartikel artikel;
    CResult units = artikel.NewQuery("SELECT ME FROM %s GROUP BY ME ORDER BY COUNT(*) DESC, MIN(ID) LIMIT 1",
                                     artikel.GetFullTableName());
    ME = units.FetchRow().GetField("ME");
}

unsigned CKassenartikel::GetIDByBezeichnung(std::string_view text) {
    CKassenartikel artikel;
    return artikel.SeekWhere("Bezeichnung1 LIKE '%s' ORDER BY Bezeichnung1",
                             artikel.BeginningWith("Bezeichnung1", text).c_str());
}

void CKassenposition::BindColumns(CFeldListe& columns) {
    CKassenartikel::BindColumns(columns);
    columns.Add("IDParent", IDParent, 10, 0, Indexed);
    columns.Add("Menge", Menge, 12, mengeDecimals);
}

void CKassenposition::operator=(const CKassenartikel* artikel) {
    const unsigned own = ID;
    CKassenartikel::operator=(*artikel);
    ID = own;
}

void CKassenbeleg::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("DatumZeit", DatumZeit, 10, 0, Indexed);
}

CMoney CKassenbeleg::Summe() const {
    CKassenposition positionen;
    CResult total = positionen.NewQuery("SELECT ROUND(SUM(Menge * VK), 2) AS Summe FROM %s WHERE IDParent=%u",
                                        positionen.GetFullTableName(), ID);
    return total.FetchRow().GetMoneyField("Summe");
}
