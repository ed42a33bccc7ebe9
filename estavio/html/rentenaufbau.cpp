/*
 * Calculates the pension build-up programme and gathers its figures for the pages.
 * `RAPKalkulieren` comes first: it books the property's yearly outlay or surplus into the fund.
 * The `Rentenaufbau` constructor then reads the fund and the property, and derives the monthly
 * pension and both yields from them.
 */
#include "estavio/html/rentenaufbau.h"

#include <algorithm>
#include <cmath>

#include "estavio/financing/finanzformeln.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

// The total of the contributions and the duration printed beside it both rest on this count, so
// they agree.
int Beitragsmonate(const CImmobilie& immobilie) {
    return ToInt(SummeDerJahre(immobilie.Kauf.Jahr, immobilie.RAPEnde.Jahr,
                               [&](int jahr) { return immobilie.MonateSeitKauf(jahr); }));
}

Aufbaujahr ReadAufbaujahr(CImmobilie& immobilie, int jahr) {
    // Dereferenced without a test: the fund must hold an entry for `jahr`.
    const CIFJahr fonds = *immobilie.RAPInvestmentfonds.GetJahr(jahr);
    std::optional<CMoney> objektwert;
    // If the programme ends in the year of purchase, this branch wins and the value stays
    // unrounded.
    if (jahr == immobilie.Kauf.Jahr)
        objektwert = immobilie.Objektwert(jahr);
    else if (jahr == immobilie.RAPEnde.Jahr)
        objektwert = immobilie.RAPObjektEndwert();
    return {.jahr = jahr,
            .ergebnis = -immobilie.Aufwand(jahr),
            .einzahlung = fonds.EinzahlungBetrag,
            .auszahlung = fonds.AuszahlungBetrag,
            .unterdeckung = fonds.UnterdeckungBetrag,
            .beitrag = immobilie.RAPLvBeitrag(jahr),
            .objektwert = objektwert};
}

}  // namespace

Rentenaufbau::Rentenaufbau(CImmobilie& immobilie) {
    CInvestmentfonds& fonds = immobilie.RAPInvestmentfonds;
    eigenkapital = immobilie.Eigenkapital();
    beitraege = immobilie.RAPSummeLvBeitraege();
    unterdeckung = fonds.SummeUnterdeckung;
    if (fonds.Fondsende.Jahr != 0) laufzeit = std::max(fonds.LaufzeitInJahren(), 0);
    verkaufswert = immobilie.RAPObjektEndwert();
    // As on the asset page of the same year, the sale first repays what is still owed.
    restschuld = immobilie.sumRestschuld(immobilie.RAPEnde.Jahr);
    restkapital = fonds.GetStand(fonds.Fondsende.Jahr);
    // `Verkaufserloes` reads `verkaufswert` and `restschuld`, so both must be set by now.
    monatsrente = Monatsrente(immobilie, Verkaufserloes() + restkapital);

    std::vector<double> zahlungen;
    for (int jahr : Jahre(immobilie.Kauf.Jahr, immobilie.RAPEnde.Jahr)) {
        const Aufbaujahr& zeile = jahre.emplace_back(ReadAufbaujahr(immobilie, jahr));
        // The equity is paid once, in the first year. With equity of 20000 and contributions of
        // 1200 a year, the payments are 21200, 1200, 1200 and so on.
        zahlungen.push_back(zeile.unterdeckung + zeile.beitrag + (jahr == immobilie.Kauf.Jahr ? eigenkapital : 0));
    }
    renditeVorRente = RenditeVorRente(zahlungen, Verkaufserloes() + restkapital);
    renditeMitRente = RenditeMitRente(zahlungen, monatsrente.Value(), immobilie.RAPRentenJahre);
}

CMoney Monatsrente(const CImmobilie& immobilie, const CMoney& kapital) {
    // A debt larger than the sale leaves nothing to pay out.
    return MonatlicheRente(std::max(kapital.Value(), 0.0), immobilie.RAPRenteZinssatz.Value(), immobilie.RAPRentenJahre,
                           immobilie.RAPRenteAusgabeaufschlag.Value());
}

void CImmobilie::RAPKalkulieren() {
    InvestmentfondsKalkulieren();
    SteuerBerechnenBis(Kauf.Jahr);

    // The account serves the programme alone, so it runs to the programme's end, and its own end is not asked.
    CInvestmentfonds& fonds = RAPInvestmentfonds;
    fonds.Fondsbeginn = Kauf;
    fonds.Fondsende = RAPEnde;
    // Bookings of an earlier run would otherwise remain beside the new ones.
    fonds.ClearBuchungen();
    for (int i = 0; i < fonds.Buchungsjahre(); ++i) {
        const int jahr = Kauf.Jahr + i;
        const CMoney aufwand = Aufwand(jahr);
        // An outlay is withdrawn from the fund. A surplus is a negative outlay and is paid in with
        // its sign turned: -500 becomes a deposit of 500.
        if (aufwand > 0)
            fonds.Auszahlung(jahr, aufwand);
        else
            fonds.Einzahlung(jahr, -aufwand, 0);
    }
}

CMoney CImmobilie::RAPObjektEndwert() {
    // Cuts to full thousands, never up: 187650 becomes 187000.
    return std::trunc(Objektwert(RAPEnde.Jahr) / 1000) * 1000;
}

CMoney CImmobilie::RAPLvBeitrag(int jahr) const {
    // The year of purchase counts even if the programme's end lies before it.
    return jahr == Kauf.Jahr || jahr <= RAPEnde.Jahr ? RAPLvBeitragMtl * MonateSeitKauf(jahr) : 0;
}

CMoney CImmobilie::RAPSummeLvBeitraege() const {
    return RAPLvBeitragMtl * Beitragsmonate(*this);
}

std::string CImmobilie::RAPText2() const {
    const int monate = Beitragsmonate(*this);
    // 120 months read "10 Jahre", while 126 go to `MonateText`.
    return "insgesamt über " + (monate % 12 == 0 ? Format("%d Jahre", monate / 12) : MonateText(monate));
}
