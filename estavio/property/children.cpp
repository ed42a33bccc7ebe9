#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/html/html_text.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "shared/numeric.h"

namespace {

/// A loan is calculated for this long after moving in.
constexpr double loanYears = 50;

bool FallsIn(const CWerbungskosten& kosten, int jahr) {
    return jahr == 0 || kosten.Jahr == jahr;
}

}  // namespace

CErwerber* CImmobilie::addErwerber(unsigned IDOwner) {
    return Erwerber.Add(IDOwner);
}

void CImmobilie::delErwerber(CErwerber* erwerber) {
    Erwerber.Remove(erwerber);
}

CWerbungskosten* CImmobilie::addWerbkost(int jahr, std::string_view bezeichnung, const CMoney& betrag) {
    CWerbungskosten* kosten = Werbkosten.Add();
    if (!kosten) return nullptr;
    kosten->Jahr = jahr;
    kosten->Bezeichnung = bezeichnung;
    kosten->Betrag = betrag;
    return kosten;
}

void CImmobilie::delWerbkost(CWerbungskosten* kosten) {
    Werbkosten.Remove(kosten);
}

CMoney CImmobilie::sumWerbkost(int jahr) const {
    double summe = 0;
    for (const CWerbungskosten& kosten : Werbkosten)
        if (FallsIn(kosten, jahr)) summe += kosten.Betrag;
    return Round(summe, 2);
}

int CImmobilie::listWerbkost(int jahr) const {
    int rows = 0;
    for (const CWerbungskosten& kosten : Werbkosten) {
        if (!FallsIn(kosten, jahr)) continue;
        table_row(HtmlText(kosten.Bezeichnung), kosten.Betrag.Text(CMoney::Dashes), "EUR", 3);
        ++rows;
    }
    return rows;
}

CDarlehen* CImmobilie::addDarlehen() {
    CDarlehen& darlehen = *Darlehen.emplace_back(std::make_unique<CDarlehen>());
    darlehen.Nummer = static_cast<int>(Darlehen.size());
    darlehen.IDImmobilie = ID;
    const CDatum bezug = DatumFuer(AbBezug);
    darlehen.SetEnde(CDatum(bezug.Tag, bezug.Monat, ToInt(bezug.Jahr + loanYears)));
    darlehen.SetDisagioBeginn(Kauf);
    darlehen.SetDisagioNoLimit(DisagioNoLimit);
    darlehen.SetBeginn(GetDarlehensbeginn());
    return &darlehen;
}

void CImmobilie::delDarlehen(CDarlehen* darlehen) {
    std::erase_if(Darlehen, [&](const auto& held) { return !darlehen || held.get() == darlehen; });
}
