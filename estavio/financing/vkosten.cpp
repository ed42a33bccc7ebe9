/*
 * Finds the yearly cost amount that applies to a property and proposes the year for the next
 * entry. Both ways of asking for an amount share one template and differ only in where the
 * purchase date comes from: read from the database or handed in by the caller. The property's own
 * methods at the end create a short-lived table object on the property's database and ask that.
 */
#include "estavio/financing/vkosten.h"

#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

/// The amount of the row in force in `jahr`; `kauf()` gives the stored purchase date, and is only asked when there
/// is such a row.
template <class Kauf>
CMoney VKosten(CVKosten& kosten, unsigned idParent, int jahr, Kauf kauf) {
    if (idParent == 0) return 0;
    // The same statement for every year, which a `CReadCache` can answer.
    CRow geltende;
    // The ascending order matters, since the last matching row wins. With rows for 2005 and 2008,
    // the year 2007 takes the one from 2005, and 2004 has none.
    for (const CRow& row : kosten.SelectWhere("IDParent=%u ORDER BY Jahr", idParent))
        if (row.GetIntField("Jahr") <= jahr) geltende = row;
    if (!geltende) return 0;

    const std::optional<CDatum> gekauft = kauf();
    if (!gekauft) return 0;
    const double betrag = geltende.GetDoubleField("Betrag");
    // If 4 months count in the year of purchase, a yearly 1200 becomes 400.
    return jahr == gekauft->Jahr ? betrag / 12 * MonateSeit(jahr, *gekauft) : betrag;
}

}  // namespace

CMoney CVKosten::GetVKosten(unsigned idParent, int jahr) {
    return VKosten(*this, idParent, jahr, [&] { return GespeicherterKauf(idParent); });
}

CMoney CVKosten::GetVKosten(unsigned idParent, int jahr, const std::optional<CDatum>& kauf) {
    return VKosten(*this, idParent, jahr, [&] { return kauf; });
}

std::optional<CDatum> CVKosten::GespeicherterKauf(unsigned idParent) {
    if (idParent == 0) return std::nullopt;
    CImmobilie immobilie;
    immobilie.SetDatabase(GetDatabase());
    if (!immobilie.Seek(idParent)) return std::nullopt;
    return immobilie.Kauf;
}

int CVKosten::GetNextFreeJahr(unsigned idParent) {
    CResult letztes = NewQuery("SELECT MAX(Jahr) AS x FROM %s WHERE IDParent=%u", GetFullTableName(), idParent);
    // A highest year of 0 counts as no row and leads on to the year of purchase.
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
    return GespeicherterKauf ? kosten.GetVKosten(ID, jahr, *GespeicherterKauf) : kosten.GetVKosten(ID, jahr);
}

bool CImmobilie::HasVKosten() const {
    if (ID == 0) return false;
    CVKosten kosten;
    kosten.SetDatabase(GetDatabase());
    CResult summe = kosten.NewQuery("SELECT SUM(Betrag) AS x FROM %s WHERE IDParent=%u", kosten.GetFullTableName(), ID);
    // Rows whose amounts add up to 0 count as no costs.
    return summe.FetchRow().GetDoubleField("x") != 0;
}

const char* CImmobilie::GetVKTextN() const {
    // The pointer refers to the property's own text and is good only until that text changes or
    // the property goes away.
    return VKlText.empty() ? "Ohne vertraute Kosten" : VKlText.c_str();
}
