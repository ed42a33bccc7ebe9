/*
 * Works out the amounts and labels of the short view once, so that the layout only has to print
 * them. The constructor runs the fund plan and the tax first, then fills the investment phase and
 * the month of use, and last derives from them which phase has something to show. Yearly figures
 * of the month are divided by 12. Where a label tells the direction of an amount, the sign is
 * dropped from the stored value, so later calculations must use the signed one.
 */
#include "estavio/pages/kurzbetrachtung_werte.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "estavio/pages/gezahlte_zinsen.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

// The sign moves into the label: -150 becomes an outlay of 150. A result of exactly 0 is labelled
// as an outlay.
Posten Monatsergebnis(double ueberschuss, const std::string& zusatz = "") {
    return {(ueberschuss > 0 ? "Monatlicher Überschuss" : "Monatlicher Aufwand") + zusatz, std::abs(ueberschuss)};
}

// The fund payment is the difference between the outlay with and without the fund, so the three
// items add up to the liquidity. With equity of 50,000, an outlay of 3,000 and -2,000 before the
// fund, the payment is 5,000, the surplus 2,000 and the need 50,000 + 5,000 - 2,000 = 53,000.
void Investitionsphase(CImmobilie& immobilie, KurzbetrachtungWerte& werte) {
    const int von = immobilie.Kauf.Jahr;
    const int bis = immobilie.DatumFuer(CImmobilie::AbFertigstellung).Jahr;
    const double vorFonds = immobilie.AufwandVorInvestmentfonds(von, bis).Value();
    const CMoney aufwand = immobilie.Aufwand(von, bis);
    const double bedarf = aufwand + immobilie.Eigenkapital();

    werte.eigenkapital = {"eingesetztes Eigenkapital", immobilie.Eigenkapital()};
    werte.fondseinzahlung = {"Einzahlung in " + immobilie.IF_Bezeichnung, aufwand - vorFonds};
    werte.aufwand = {vorFonds >= 0 ? "zzgl. Aufwand in der Investitionsphase"
                                   : "./. Überschuss aus der Investitionsphase nach Steuern",
                     std::abs(vorFonds)};
    werte.liquiditaet = {bedarf >= 0 ? "Liquiditätsbedarf in der Investitionsphase nach Steuern"
                                     : "Liquiditätszuwachs in der Investitionsphase nach Steuern",
                         std::abs(bedarf)};
}

KurzbetrachtungWerte::Summe Ausgaben(CImmobilie& immobilie, int jahr) {
    const CMoney zinsen = GezahlteZinsen(immobilie, jahr);
    const double kosten =
        immobilie.ErbpachtZinsen(jahr) + immobilie.Verwaltungskosten(jahr) + immobilie.Instandhaltungsruecklage(jahr);
    // The monthly costs without effect on taxes, a row of their own as in the tax view.
    const double zusatzkosten = immobilie.ZusatzkostenMtlPA(jahr).Value();
    KurzbetrachtungWerte::Summe ausgaben{{"Monatliche Ausgaben", zinsen / 12 + kosten / 12 + zusatzkosten / 12},
                                         {{"Zinsen", zinsen / 12}, {"Nebenkosten", kosten / 12}}};
    // The total already contains this amount, so leaving out the row at 0 does not disturb the
    // sum.
    if (zusatzkosten != 0) ausgaben.teile.push_back({immobilie.ZusatzKostenMtlText, zusatzkosten / 12});
    return ausgaben;
}

// The total is asked for separately, not added from the two parts; a change to one of the three
// calls has to fit the others.
KurzbetrachtungWerte::Summe Einnahmen(CImmobilie& immobilie, int jahr) {
    return {{"./. Monatliche Einnahmen", immobilie.Mieteinnahmen(jahr) / 12},
            {{immobilie.WohnungTxt(), immobilie.MieteinnahmenWohnung(jahr) / 12},
             {immobilie.TextGaragenStellplaetze(), immobilie.MieteinnahmenGarageStellplatz(jahr) / 12}}};
}

KurzbetrachtungWerte::Summe Sparrate(CImmobilie& immobilie, int jahr) {
    const double tilgung = immobilie.sumTilgung(jahr) / 12;
    const double beitraege = immobilie.sumLvBeitrag(jahr) / 12;
    // Already an amount per month, so it is not divided by 12 like the two above.
    const CMoney fonds = immobilie.IF_MonatlicheEinzahlungen;
    KurzbetrachtungWerte::Summe rate{
        {"Monatliche Sparrate (Tilgung)", tilgung + beitraege + fonds},
        {{"Annuitätentilgung", tilgung}, {"Beiträge", beitraege}, {immobilie.IF_Bezeichnung, fonds}}};
    // Parts of 0 are dropped after the total is formed, which therefore stays the same.
    std::erase_if(rate.teile, [](const Posten& teil) { return teil.betrag == 0; });
    return rate;
}

void Nutzungsphase(CImmobilie& immobilie, int jahr, KurzbetrachtungWerte& werte) {
    const bool selbstnutzer = immobilie.Selbstnutzer();
    werte.phase = selbstnutzer ? "Nutzungsphase" : "Vermietungsphase";
    werte.phasenhinweis = Format("(Betrachtet wird hier das erste Jahr nach %s, also %d)",
                                 selbstnutzer ? "Bezug des Objekts" : "Beginn der Vermietung", jahr);

    werte.ausgaben = Ausgaben(immobilie, jahr);
    werte.einnahmen = Einnahmen(immobilie, jahr);
    // Negative if the tax rises: a yearly saving of -1,200 gives -100 here and is shown as a
    // burden of 100.
    const CMoney erstattung = immobilie.Steuerersparnis(jahr) / 12;
    werte.steuerwirkung = erstattung < 0
                              ? Posten{"Zusätzliche Steuerlast für Einkünfte aus VuV (monatlich)", -erstattung}
                              : Posten{"./. Voraussichtliche Steuererstattung (monatlich)", erstattung};
    werte.sparrate = Sparrate(immobilie, jahr);

    // Uses the signed refund, because the amount in steuerwirkung has lost its sign. Income of
    // 800, a refund of -100 and expenses of 1,000 give -300, an outlay of 300; with a savings rate
    // of 200 it is 500 after repayment.
    const double ueberschuss = werte.einnahmen.betrag + erstattung.Value() - werte.ausgaben.betrag;
    werte.ergebnis = Monatsergebnis(ueberschuss);
    werte.nachTilgung = Monatsergebnis(ueberschuss - werte.sparrate.betrag, " nach Tilgung");
}

}  // namespace

KurzbetrachtungWerte::KurzbetrachtungWerte(CImmobilie& immobilie)
    : schlusssatz("Bitte beachten Sie den beigefügten Finanzierungsvorschlag vom " + CDatum::Heute().Text()) {
    // The year after moving in is the first full one: moving in during 2024 gives 2025.
    const int jahr = ToInt(immobilie.DatumFuer(CImmobilie::AbBezug).Jahr + 1.0);
    // The fund plan and the tax have to run before the two phases, which read outlay and tax
    // saving from the property.
    immobilie.InvestmentfondsKalkulieren();
    immobilie.SteuerBerechnenBis(jahr);
    Investitionsphase(immobilie, *this);
    Nutzungsphase(immobilie, jahr, *this);

    const auto einer = [](std::initializer_list<CMoney> betraege) {
        return std::ranges::any_of(betraege, [](const CMoney& betrag) { return betrag != 0; });
    };
    // Each figure is tested on its own, since a sum could cancel out: equity of 10,000 and a
    // surplus of 10,000 leave a liquidity of 0, yet there is something to show. The members must
    // be filled by then.
    investitionZeigen = einer({immobilie.Kaufpreis(), immobilie.Nebenkosten(), immobilie.Marketing,
                               immobilie.Gesamtaufwand(), immobilie.sumNettodarlehen(), eigenkapital.betrag,
                               fondseinzahlung.betrag, aufwand.betrag, liquiditaet.betrag});
    // The result after repayment needs no test, as it is 0 whenever result and savings rate are
    // both 0.
    nutzungZeigen = einer({ausgaben.betrag, einnahmen.betrag, steuerwirkung.betrag, ergebnis.betrag, sparrate.betrag});
}
