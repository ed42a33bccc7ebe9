// Public subsidies and refunds.

#include <algorithm>

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/mehrwertsteuer.h"
#include "shared/numeric.h"

namespace {

// The home-owner allowance (EigZulG) was cut in 2004 and closed to new purchases in 2006. It is paid in the year of
// completion and the seven after it.
constexpr int zulageGekuerztAb = 2004;
constexpr int zulageAbgeschafftAb = 2006;
constexpr double zulageFolgejahre = 7;

// A percentage with its cap. In the home-owner rows the cap limits the yearly allowance itself, in
// the investment rows the costs per square metre before the percentage is taken.
struct Foerdersatz {
    double prozent;
    double hoechstens;
};

constexpr Foerdersatz zulageNeubau{5.0, 2556.0};
constexpr Foerdersatz zulageAltbau{2.5, 1278.0};
constexpr Foerdersatz zulageGekuerzt{1.0, 1250.0};

// The investment allowance (§§ 3, 3a InvZulG) caps the costs per square metre, of which the buyer bears the first.
constexpr Foerdersatz invZulG3{15.0, 564.0};
constexpr Foerdersatz invZulG3a{22.0, 1150.0};
constexpr double selbstbehaltProQm = 50.0;

// Negative before the year of completion. The factor 1.0 moves the subtraction to double, so it
// cannot wrap around.
double JahreSeitFertigstellung(const CImmobilie& immobilie, int jahr) {
    return 1.0 * jahr - immobilie.Fertigstellung.Jahr;
}

// A flat completed in 2004 is paid for from 2004 to 2011, provided that it was bought before 2006
// and is at least partly used by the owner.
bool ZulageWirdGezahlt(const CImmobilie& immobilie, int jahr) {
    const double laufzeit = JahreSeitFertigstellung(immobilie, jahr);
    return immobilie.Kauf.Jahr < zulageAbgeschafftAb && immobilie.FlaecheSelbstgenutzt != 0 && laufzeit >= 0 &&
           laufzeit <= zulageFolgejahre && immobilie.Eigenheimzulagefaehig();
}

}  // namespace

// One eligible buyer is enough for the whole property.
int CImmobilie::Eigenheimzulagefaehig() const {
    for (const CErwerber& erwerber : Erwerber)
        if (erwerber.Steuerdaten.Eigenheimzulagefaehig(Kauf.Jahr)) return 1;
    return 0;
}

// A head count held in a CMoney, not an amount. A child entered for two eligible buyers counts
// twice.
CMoney CImmobilie::sumKinder() const {
    CMoney kinder;
    for (const CErwerber& erwerber : Erwerber)
        if (erwerber.Steuerdaten.Eigenheimzulagefaehig(Kauf.Jahr)) kinder += erwerber.Steuerdaten.Kinder;
    return kinder;
}

// Each call also overwrites EigenheimzulageBetrag, so the field holds the figure of the year asked
// for last.
CMoney CImmobilie::Eigenheimzulage(int jahr) {
    if (!ZulageWirdGezahlt(*this, jahr)) return EigenheimzulageBetrag = 0;

    const bool gekuerzt = Kauf.Jahr >= zulageGekuerztAb;
    // Bought in 2003, a building of 2001 still counts as new and one of 2000 does not. From 2004
    // on the reduced rate applies to both.
    const bool neubau = Baujahr >= Kauf.Jahr - 2.0;
    const Foerdersatz satz = gekuerzt ? zulageGekuerzt : neubau ? zulageNeubau : zulageAltbau;
    const CMoney kosten = gekuerzt ? CMoney(KaufpreisObjekt() + Sanierung + KpErhaltungsaufwand) : Kaufpreis();
    // For a new building, a share of the costs of 40000 gives 2000, while 60000 would give 3000
    // and is cut to 2556.
    return EigenheimzulageBetrag = std::min(kosten * AnteilSelbstgenutzt() * satz.prozent / 100, satz.hoechstens);
}

CMoney CImmobilie::Baukindergeld(int jahr) {
    // The year of the payment decides the amount, not that of the purchase.
    const double jeKind = jahr < zulageGekuerztAb ? 767.0 : 800.0;
    // Two children bring 1534 in 2003 and 1600 from 2004 on.
    return BaukindergeldBetrag = ZulageWirdGezahlt(*this, jahr) ? sumKinder() * jeKind : 0;
}

CMoney CImmobilie::EHZDarlehenBrutto() {
    // Takes the completion year's amounts for all seven following years: with completion in 2003,
    // a child counts 767 in each of them.
    return (Eigenheimzulage(Fertigstellung.Jahr) + Baukindergeld(Fertigstellung.Jahr)) * zulageFolgejahre;
}

CMoney CImmobilie::EHZDarlehenTilgung(int jahr) {
    // Without the lower bound of zero, the years before completion would give a negative
    // repayment.
    return Eigenheimzulage(Fertigstellung.Jahr) * std::max(JahreSeitFertigstellung(*this, jahr), 0.0);
}

int CImmobilie::EHZDarlehenLetztesJahr() const {
    return ToInt(Fertigstellung.Jahr + zulageFolgejahre);
}

CMoney CImmobilie::Investitionszulage(int jahr) {
    // Granted in one year only, the one after completion. The test for a zero area also protects
    // the division below.
    if (JahreSeitFertigstellung(*this, jahr) != 1 || !(InvZulG3 || InvZulG3a) || Wohnflaeche == 0)
        return InvestitionszulageBetrag = 0;

    // When both flags are set, InvZulG3 wins.
    const Foerdersatz satz = InvZulG3 ? invZulG3 : invZulG3a;
    // With 100 square metres and costs of 40000, 350 per square metre remain after the buyer's 50,
    // and 15 percent of 35000 is 5250. Costs of 80000 leave 750, which is cut to 564 and gives
    // 8460.
    const double proQm = std::max(Sanierung - Wohnflaeche * selbstbehaltProQm, 0.0) / Wohnflaeche;
    return InvestitionszulageBetrag = Wohnflaeche * std::min(proQm, satz.hoechstens) * satz.prozent / 100;
}

CMoney CImmobilie::Foerdermittelerstattung(int jahr) const {
    // The year 0 asks for the amount whenever it falls due.
    const bool faellig = bFoerdermittelerstattung && KpNeubau != 0 && (jahr == 0 || jahr == DatumFuer(AbBezug).Jahr);
    return faellig ? Wohnflaeche * FoerdermittelerstattungProQm : 0;
}

CMoney CImmobilie::MwStErstattung(int jahr) {
    if (!MwStOption || jahr != Kauf.Jahr) return 0;
    const CMoney brutto = Kaufpreis();
    // Takes the tax out of a gross price: at 19 percent, 119000 contains 19000.
    return brutto - brutto / (1 + MwStProzent(Kauf) / 100);
}
