/*
 * Works out the figures of the partner concept's letter and the monthly burden of owning the
 * property. The constructor of Partnerkonzept first reruns the fund plan and the tax on the
 * property it is given, then reads its sums and derives the pension and the yield from them. The
 * monthly figures rerun the fund plan alone and share one yearly basis, costs less rent.
 */
#include "estavio/html/partnerkonzept_zahlen.h"

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/html/rentenaufbau.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

/// The year or the age at which a pension ends that begins at `beginn`; 0 when that is unknown.
int ImLetztenRentenjahr(int beginn, int rentenjahre) {
    // The first year counts as a pension year: a start in 2040 with 20 years ends in 2059. A
    // duration below one year ends in the year it begins.
    return beginn > 0 ? ToInt(beginn + std::max(rentenjahre - 1.0, 0.0)) : 0;
}

int Alter(const CDatum& geboren, const CDatum& stichtag) {
    // A missing birth date and one after the reference date both give 0, which AlterBekannt treats
    // as unknown.
    return geboren.IsEmpty() ? 0 : std::max(geboren.GetAlter(stichtag), 0);
}

double KostenAbzueglichMiete(CImmobilie& immobilie, int jahr) {
    return immobilie.sumZinsen(jahr) + immobilie.Verwaltungskosten(jahr) + immobilie.Instandhaltungsruecklage(jahr) -
           immobilie.Mieteinnahmen(jahr);
}

}  // namespace

bool TilgungsfreieFinanzierung(const CImmobilie& immobilie) {
    bool darlehen = false;
    for (const auto& kredit : immobilie.Darlehen) {
        if (kredit->GetBrutto() == 0) continue;
        if (kredit->GetTilgungsart() != TILGUNGSART_ENDFAELLIG) return false;
        darlehen = true;
    }
    return darlehen;
}

Partnerkonzept::Partnerkonzept(CImmobilie& immobilie) {
    const int von = immobilie.Kauf.Jahr;
    const int bis = immobilie.RAPEnde.Jahr;
    immobilie.InvestmentfondsKalkulieren();
    immobilie.SteuerBerechnenBis(bis);

    erstesJahr = bis;
    letztesJahr = ImLetztenRentenjahr(bis, immobilie.RAPRentenJahre);
    alterZuBeginn = Alter(immobilie.GetErwerberGeburtsdatum(), immobilie.RAPEnde);
    alterAmEnde = ImLetztenRentenjahr(alterZuBeginn, immobilie.RAPRentenJahre);
    darlehen = std::ranges::any_of(immobilie.Darlehen, [](const auto& kredit) { return kredit->GetBrutto() != 0; });
    endfaellig = TilgungsfreieFinanzierung(immobilie);

    eigenkapital = immobilie.Eigenkapital();
    liquiditaetsbedarf = immobilie.LiquiditaetsbedarfVorSteuernUndTilgung(von, bis);
    beitraege = immobilie.RAPSummeLvBeitraege();
    steuerersparnis = immobilie.Steuerersparnis(von, bis);
    verkaufswert = immobilie.RAPObjektEndwert();
    restschuld = immobilie.sumRestschuld(bis);
    monatsrente = Monatsrente(immobilie, verkaufswert - restschuld);

    std::vector<double> zahlungen;
    // Equity is added to the purchase year alone: with 50000 of equity and a burden of 3000 a
    // year, the payments are 53000, 3000, 3000 and so on.
    for (int jahr : Jahre(von, bis)) zahlungen.push_back(immobilie.Aufwand(jahr) + (jahr == von ? eigenkapital : 0));
    rendite = RenditeMitRente(zahlungen, monatsrente.Value(), immobilie.RAPRentenJahre);
}

CMoney CImmobilie::LiquiditaetsbedarfVorSteuernUndTilgung(int von, int bis) {
    // Adds the tax saving back and takes the contributions out: a burden of 5000 with a saving of
    // 2000 and contributions of 1200 gives 5800.
    return SummeDerJahre(von, bis,
                         [this](int jahr) { return Aufwand(jahr) + Steuerersparnis(jahr) - sumBeitrag(jahr); });
}

CMoney CImmobilie::XRQGetDurchschnittlicherMonatlicherAufwand() {
    const auto jahre = Jahre(Kauf.Jahr, RAPEnde.Jahr);
    // Keeps the division below from dividing by zero years.
    if (jahre.empty()) return 0;
    InvestmentfondsKalkulieren();
    const double summe =
        SummeDerJahre(Kauf.Jahr, RAPEnde.Jahr, [this](int jahr) { return KostenAbzueglichMiete(*this, jahr); });
    return summe / static_cast<double>(jahre.size()) / 12;
}

CMoney CImmobilie::XRQGetHoechstenMonatlichenAufwand(int von, int bis) {
    InvestmentfondsKalkulieren();
    // Starting at 0 means that years in which the rent exceeds all costs give 0, not a negative
    // burden.
    double hoechster = 0;
    for (int jahr : Jahre(von, bis))
        hoechster = std::max(hoechster, KostenAbzueglichMiete(*this, jahr) + sumBeitrag(jahr));
    return hoechster / 12;
}

CMoney CImmobilie::XRQGetHoechstenMonatlichenAufwandInDenErstenZehnJahren() {
    return XRQGetHoechstenMonatlichenAufwand(Kauf.Jahr, ToInt(Kauf.Jahr + 11.0));
}
