/*
 * Builds a forecast table column by column, one `Prognosejahr` for each year, out of the
 * property's own calculations. A column passes through three steps: income and expenses, then tax,
 * then liquidity. The first two have to keep their order, because the result after tax builds on
 * the balance that the first step leaves.
 */
#include "estavio/html/prognosejahr.h"

#include "estavio/financing/darlehen.h"
#include "estavio/pages/gezahlte_zinsen.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"

namespace {

void SetEinnahmenUndAusgaben(Prognosejahr& p, CImmobilie& immobilie, Erbpacht erbpacht) {
    p.mieteWohnung = immobilie.MieteinnahmenWohnung(p.jahr).Value();
    p.mieteStellplatz = immobilie.MieteinnahmenGarageStellplatz(p.jahr).Value();
    p.einnahmen = immobilie.Mieteinnahmen(p.jahr).Value();

    p.zinsen = GezahlteZinsen(immobilie, p.jahr).Value();
    // Added before `ausgaben` is summed, so the rent also lowers `saldo`. With `Ausgelassen` it
    // appears in neither figure.
    if (erbpacht == Erbpacht::AlsZinsen) p.zinsen += immobilie.ErbpachtZinsen(p.jahr);
    p.verwaltung = immobilie.Verwaltungskosten(p.jahr).Value();
    p.instandhaltung = immobilie.Instandhaltungsruecklage(p.jahr).Value();
    p.ausgaben = p.zinsen + p.verwaltung + p.instandhaltung;
    p.saldo = p.einnahmen - p.ausgaben;
}

void SetSteuer(Prognosejahr& p, CImmobilie& immobilie) {
    p.abschreibung = -immobilie.sumAfA(p.jahr);
    p.werbungskosten = -(immobilie.sumWerbkost(p.jahr) + immobilie.NKErhaltungsAufwand(p.jahr) +
                         immobilie.Mietgarantiegebuehr(p.jahr) + immobilie.sumDisagio(p.jahr));
    // These costs count in the year of purchase alone. They are subtracted because
    // `werbungskosten` is already negative here.
    if (p.jahr == immobilie.Kauf.Jahr) p.werbungskosten -= immobilie.Kapitalbeschaffungskosten();
    p.einkuenfte = -(immobilie.VerlustausVuV(p.jahr) + immobilie.sumVerlustvortrag(p.jahr));
    p.steuererstattung = immobilie.Steuerersparnis(p.jahr).Value();
    p.saldoNachSteuern = p.saldo + p.steuererstattung;
}

void SetLiquiditaet(Prognosejahr& p, CImmobilie& immobilie) {
    p.zusatzkosten = -immobilie.ZusatzkostenMtlPA(p.jahr);
    p.fondseinzahlung = -immobilie.InvestmentfondsEinzahlung(p.jahr);
    p.sparplan = immobilie.InvestmentfondsAuszahlung(p.jahr) + p.fondseinzahlung;
    p.beitraege = -immobilie.sumBeitrag(p.jahr);
    p.tilgungUndBeitraege = p.beitraege - immobilie.sumTilgung(p.jahr);

    p.liquiditaet = -immobilie.Aufwand(p.jahr);
    // `AufwandMonat` takes no year, so it is read after `Aufwand` was called for this one. The
    // yearly figure decides the sign: -1200 a year with an `AufwandMonat` of 100 gives -100.
    p.liquiditaetMonatlich = p.liquiditaet < 0 ? -immobilie.AufwandMonat : immobilie.AufwandMonat.Value();
    p.tilgungMonatlich = immobilie.Tilgungsanteil(p.jahr).Value();
    if (!immobilie.Darlehen.empty()) p.beitragMonatlich = immobilie.Darlehen.front()->Beitrag / 12;
}

}  // namespace

std::vector<Prognosejahr> Prognosejahre(CImmobilie& immobilie, int von, int bis, Erbpacht erbpacht) {
    immobilie.SteuerBerechnenBis(von);
    std::vector<Prognosejahr> jahre;
    for (int jahr : Jahre(von, bis)) {
        // The reference holds only until the next `emplace_back`, which may move the columns.
        Prognosejahr& spalte = jahre.emplace_back(Prognosejahr{.jahr = jahr});
        SetEinnahmenUndAusgaben(spalte, immobilie, erbpacht);
        SetSteuer(spalte, immobilie);
        SetLiquiditaet(spalte, immobilie);
    }
    return jahre;
}
