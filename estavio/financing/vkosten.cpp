#include "estavio/financing/vkosten.h"

#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

CMoney CVKosten::GetVKosten(unsigned idParent, int jahr) {
    if (idParent == 0) return 0;
    // The same statement for every year, which a `CReadCache` can answer.
    CRow geltende;
    for (const CRow& row : SelectWhere("IDParent=%u ORDER BY Jahr", idParent))
        if (row.GetIntField("Jahr") <= jahr) geltende = row;
    if (!geltende) return 0;

    CImmobilie immobilie;
    immobilie.SetDatabase(GetDatabase());
    if (!immobilie.Seek(idParent)) return 0;

    const double betrag = geltende.GetDoubleField("Betrag");
    return jahr == immobilie.Kauf.Jahr ? betrag / 12 * MonateSeit(jahr, immobilie.Kauf) : betrag;
}

int CVKosten::GetNextFreeJahr(unsigned idParent) {
    CResult letztes = NewQuery("SELECT MAX(Jahr) AS x FROM %s WHERE IDParent=%u", GetFullTableName(), idParent);
    if (const int jahr = letztes.FetchRow().GetIntField("x")) return ToInt(jahr + 1.0);

    CImmobilie immobilie;
    immobilie.SetDatabase(GetDatabase());
    immobilie.Seek(idParent);
    return immobilie.Kauf.Jahr;
}

void CVKosten::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDParent", IDParent, 10, 0, Indexed);
    columns.Add("Jahr", Jahr, 4, 0, Indexed);
    columns.Add("Betrag", Betrag, 12, 2);
}

CMoney CImmobilie::sumVertrauteKostenN(int jahr) const {
    CVKosten kosten;
    kosten.SetDatabase(GetDatabase());
    return kosten.GetVKosten(ID, jahr);
}

bool CImmobilie::HasVKosten() const {
    if (ID == 0) return false;
    CVKosten kosten;
    kosten.SetDatabase(GetDatabase());
    CResult summe = kosten.NewQuery("SELECT SUM(Betrag) AS x FROM %s WHERE IDParent=%u", kosten.GetFullTableName(), ID);
    return summe.FetchRow().GetDoubleField("x") != 0;
}

const char* CImmobilie::GetVKTextN() const {
    return VKlText.empty() ? "Ohne vertraute Kosten" : VKlText.c_str();
}
