// What a property costs its buyers year by year, and what a sale would leave them.

#include <cmath>

#include "estavio/property/immobilie.h"
#include "estavio/tax/endbilanz.h"
#include "estavio/tax/jahre.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

double ProMonat(double betrag, int monate) {
    return monate != 0 ? betrag / monate : betrag;
}

}  // namespace

int CImmobilie::MonateSeitKauf(int jahr) const {
    if (jahr < Kauf.Jahr) return 0;
    return jahr == Kauf.Jahr ? ToInt(13.0 - Kauf.Monat) : 12;
}

CMoney CImmobilie::BruttobelastungVorInvestmentfonds(int jahr) {
    double belastung = sumZinsen(jahr) + ErbpachtZinsen(jahr) + sumTilgung(jahr) + sumBeitrag(jahr) +
                       Verwaltungskosten(jahr) + Instandhaltungsruecklage(jahr) + ZusatzkostenMtlPA(jahr) +
                       WdZuschussNeutral(jahr);
    // What is financed is in the loans already.
    if (!BauzeitzinsenFinanzieren) belastung += BauzeitZinsen(jahr);
    if (!BereitstFinanzieren) belastung += sumBereitstellungsZinsen(jahr);
    if (MietgaNichtFinanz) belastung += Mietgarantiegebuehr(jahr);
    return belastung;
}

CMoney CImmobilie::Bruttobelastung(int jahr) {
    return BruttobelastungVorInvestmentfonds(jahr) + InvestmentfondsEinzahlung(jahr);
}

CMoney CImmobilie::AufwandVorInvestmentfonds(int jahr) {
    double aufwand = BruttobelastungVorInvestmentfonds(jahr) - Mieteinnahmen(jahr) - Steuerersparnis(jahr) -
                     Investitionszulage(jahr) - Foerdermittelerstattung(jahr) - MwStErstattung(jahr) - WdZuschuss(jahr);
    // Where a loan was taken against the allowances, they go to the bank.
    if (!EHZDarlehenVorhanden()) aufwand -= Eigenheimzulage(jahr) + Baukindergeld(jahr);
    return aufwand;
}

CMoney CImmobilie::AufwandVorInvestmentfonds(int von, int bis) {
    return SummeDerJahre(von, bis, [this](int jahr) { return AufwandVorInvestmentfonds(jahr); });
}

CMoney CImmobilie::Aufwand(int jahr) {
    const double aufwand =
        AufwandVorInvestmentfonds(jahr) + InvestmentfondsEinzahlung(jahr) - InvestmentfondsAuszahlung(jahr);
    const int monate = MonateSeitKauf(jahr);
    AufwandJahr = std::abs(aufwand);
    AufwandMonat = ProMonat(AufwandJahr.Value(), monate);

    const char* art = aufwand < 0 ? "Überschuss" : "Aufwand";
    AufwandTitel = jahr == Kauf.Jahr ? Format("<b>%s %i für %s</b>", art, jahr, MonateText(monate).c_str())
                                     : Format("<b>%s %i p.a.</b>", art, jahr);
    AufwandTitelMonat = Format("<b>%s %i pro Monat</b>", art, jahr);
    return aufwand;
}

CMoney CImmobilie::Aufwand(int von, int bis) {
    return SummeDerJahre(von, bis, [this](int jahr) { return Aufwand(jahr); });
}

CMoney CImmobilie::AufwandOhneVK(int jahr) {
    return Aufwand(jahr) - sumVertrauteKostenN(jahr);
}

CMoney CImmobilie::Tilgungsanteil(int jahr) {
    return ProMonat(sumTilgung(jahr) + sumBeitrag(jahr), MonateSeitKauf(jahr));
}

CMoney CImmobilie::GewinnVerlust(int jahr) {
    const int beginn = DatumFuer(ZinsUndTilgung).Jahr;
    if (jahr < beginn) return 0;
    return Objektwert(jahr) - Eigenkapital() - sumRestschuld(jahr) - Aufwand(beginn, jahr);
}

std::vector<CMoney> CImmobilie::GewinnVerlustJahre(int von, int bis) {
    const int beginn = DatumFuer(ZinsUndTilgung).Jahr;
    // The sum of `Aufwand(beginn, jahr)`, added up in the same order, carried from one year to the next. The carried
    // tax losses that each year's outlay reads are the same however often the years before it are worked out.
    double aufwand = 0;
    for (int jahr : Jahre(beginn, von - 1)) aufwand += Aufwand(jahr);
    std::vector<CMoney> ergebnisse;
    for (int jahr : Jahre(von, bis)) {
        if (jahr < beginn) {
            ergebnisse.push_back(0);
            continue;
        }
        aufwand += Aufwand(jahr);
        ergebnisse.push_back(Objektwert(jahr) - Eigenkapital() - sumRestschuld(jahr) - CMoney(aufwand));
    }
    return ergebnisse;
}

bool CImmobilie::GetUeberschuss() {
    return Endbilanz(*this).Gewinn() > 0;
}
