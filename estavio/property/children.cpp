/*
 * Keeps the lists a property holds in memory (buyers, cost items and loans) and brings its dates
 * and those of its loans into line. Cost items are summed and listed by year through one shared
 * filter, so a total and its table cover the same items. A loan gets its dates from the property
 * when it is added. Later changes to the property's dates reach the loans through
 * TermineAbgleichen, which has to run after such a change.
 */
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

// Year 0 asks for all years. An item whose own year is 0 is therefore found by 0 alone, not by
// 2024.
bool FallsIn(const CWerbungskosten& kosten, int jahr) {
    return jahr == 0 || kosten.Jahr == jahr;
}

// 31.4.2023 becomes 30.4.2023, and 0.4.2023 becomes the empty date. An empty date stays empty.
void Abgleichen(CDatum& datum) {
    if (datum.IsEmpty()) return;
    // Parts set one by one that never made a whole date are no date; a day past the month's end is its last day.
    if (datum.Tag == 0 || datum.Monat == 0 || datum.Jahr == 0) {
        datum = CDatum();
        return;
    }
    // Starts from day 1, which each month has, so the month itself is kept while its last day is
    // looked up.
    CDatum monatsende(1, datum.Monat, datum.Jahr);
    monatsende.SetLastDayOfMonth();
    if (datum.Tag > monatsende.Tag) datum = monatsende;
}

}  // namespace

CErwerber* CImmobilie::addErwerber(unsigned IDOwner) {
    return Erwerber.Add(IDOwner);
}

void CImmobilie::delErwerber(CErwerber* erwerber) {
    Erwerber.Remove(erwerber);
}

// Null when the list gives no new item; nothing is filled in then.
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

// Adds up unrounded and rounds once at the end, so the rounding errors of single items do not pile
// up.
CMoney CImmobilie::sumWerbkost(int jahr) const {
    double summe = 0;
    for (const CWerbungskosten& kosten : Werbkosten)
        if (FallsIn(kosten, jahr)) summe += kosten.Betrag;
    return Round(summe, 2);
}

// Returns the number of rows written, so a caller can tell an empty year from a listed one.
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
    // The list holds pointers, so the loan stays where it is while the list grows, and the
    // returned pointer is valid until the loan is removed.
    CDarlehen& darlehen = *Darlehen.emplace_back(std::make_unique<CDarlehen>());
    // Counted after the append, so the first loan gets number 1.
    darlehen.Nummer = static_cast<int>(Darlehen.size());
    darlehen.IDImmobilie = ID;
    darlehen.SetDisagioNoLimit(DisagioNoLimit);
    GibTermine(darlehen);
    return &darlehen;
}

// Null removes all loans. A pointer that is not in the list removes nothing; one that is dangles
// afterwards.
void CImmobilie::delDarlehen(CDarlehen* darlehen) {
    std::erase_if(Darlehen, [&](const auto& held) { return !darlehen || held.get() == darlehen; });
}

void CImmobilie::GibTermine(CDarlehen& darlehen) const {
    const CDatum bezug = DatumFuer(AbBezug);
    // Moving in on 1.7.2020 gives an end on 1.7.2070.
    darlehen.SetTermine(GetDarlehensbeginn(), Kauf, CDatum(bezug.Tag, bezug.Monat, ToInt(bezug.Jahr + loanYears)));
}

void CImmobilie::TermineAbgleichen() {
    // The property's own dates come first, because GibTermine derives the loan dates from them.
    for (CDatum* datum : {&Kauf, &Fertigstellung, &Bezug, &Notar}) Abgleichen(*datum);
    for (CErwerber* erwerber : Erwerber.Leading()) Abgleichen(erwerber->Person.Geburtsdatum);
    for (const auto& darlehen : Darlehen) GibTermine(*darlehen);
}
