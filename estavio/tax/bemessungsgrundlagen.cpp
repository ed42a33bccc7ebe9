// The split of the purchase over the building parts, and the bases of their depreciation.

#include <algorithm>

#include "estavio/property/immobilie.h"
#include "estavio/tax/mehrwertsteuer.h"

namespace {

/// § 7b EStG by the year of the building application: the highest acquisition costs per m² that still qualify, and
/// the most per m² of living area on which the special depreciation is taken. Applications up to 2021 take it for
/// the last time in the tax year 2026, also where its years have not run out (§ 52 Abs. 15a EStG); 0 sets no end.
constexpr struct Sonderabschreibung {
    int vonJahr;
    int bisJahr;
    double obergrenzeProQm;
    double hoechstgrenzeProQm;
    int letztesJahr;
} sonderabschreibungen[] = {
    {2018, 2021, 3000, 2000, 2026},
    {2023, 2029, 5200, 4000, 0},
};

const Sonderabschreibung* SonderabschreibungFuer(int jahrBauantrag) {
    for (const Sonderabschreibung& regel : sonderabschreibungen)
        if (regel.vonJahr <= jahrBauantrag && jahrBauantrag <= regel.bisJahr) return &regel;
    return nullptr;
}

bool IstBauleistung(Gebaeudeteil teil) {
    return teil == Gebaeudeteil::Sanierung || teil == Gebaeudeteil::Denkmal || teil == Gebaeudeteil::Erhaltungsaufwand;
}

}  // namespace

CMoney CImmobilie::Grundstuecksfaktor() const {
    const CMoney gesamt = KaufpreisNurObjektohneKueche();
    return gesamt != 0 ? KpGrund / gesamt : 0;
}

int CImmobilie::GaragenZuordnung() const {
    // A new build has no old building to go with, and its parking spaces come with its completion.
    return AfAGarageStellplatz == ZumAltbau && KpAltbau == 0 ? ZumNeubau : AfAGarageStellplatz;
}

bool CImmobilie::GaragenNach7H() const {
    return GaragenZuordnung() == ZumDenkmal && Foerdergebiet && Denkmal != 0;
}

double CImmobilie::Bruttopreis(Gebaeudeteil teil) const {
    const double garagen = KaufpreisGarage() + KaufpreisStellplatz();
    const auto garagenOhneGrund = [&](int zuordnung) {
        return GaragenZuordnung() == zuordnung ? garagen * (1 - Grundstuecksfaktor()) : 0;
    };
    switch (teil) {
        case Gebaeudeteil::Aussenanlagen: return KpAussenanlagen.Value();
        case Gebaeudeteil::Altbau: return KpAltbau + garagenOhneGrund(ZumAltbau);
        case Gebaeudeteil::Neubau: return KpNeubau + garagenOhneGrund(ZumNeubau);
        case Gebaeudeteil::NeubauGewerbe: return KpNeubauGewerbe.Value();
        case Gebaeudeteil::Sanierung: return Sanierung.Value();
        case Gebaeudeteil::Denkmal: {
            const CMoney gesamt = KaufpreisNurObjektohneKueche();
            return Denkmal + (GaragenNach7H() && gesamt > 0 ? garagen * Denkmal / gesamt : 0);
        }
        case Gebaeudeteil::Erhaltungsaufwand: return KpErhaltungsaufwand.Value();
    }
    return 0;
}

double CImmobilie::Nettopreis(Gebaeudeteil teil) const {
    const double brutto = Bruttopreis(teil);
    return MwStOption ? brutto / (1 + MwStProzent(Kauf) / 100) : brutto;
}

Anschaffungskosten CImmobilie::Anschaffung(Gebaeudeteil teil) {
    const double netto = Nettopreis(teil);
    const bool besteuert =
        GrunderwerbsteuerAuf == AufObjektUndSanierung || (GrunderwerbsteuerAuf == AufObjekt && !IstBauleistung(teil));
    return {.brutto = Bruttopreis(teil),
            .netto = netto,
            .grunderwerbsteuer = besteuert ? netto * GrunderwerbsteuerProzent() / 100 : 0,
            .notar = netto * NotarProzent / 100 * (1 - KapitalbeschaffungProzent / 100),
            .makler = netto * MaklerProzent / 100};
}

CMoney CImmobilie::BemessungsgrundlageAussenanlagen() {
    return Anschaffung(Gebaeudeteil::Aussenanlagen).Summe();
}

CMoney CImmobilie::BemessungsgrundlageAltbau() {
    if (AltbauKaufpreisNetto() == 0) return 0;
    return Anschaffung(Gebaeudeteil::Altbau).Summe() - AltbauZuschuss() - AltbauFGMZuschuss();
}

CMoney CImmobilie::BemessungsgrundlageNeubau() {
    if (NeubauKaufpreisNetto() == 0) return 0;
    return Anschaffung(Gebaeudeteil::Neubau).Summe() - NeubauZuschuss() - NeubauFGMZuschuss() -
           Foerdermittelerstattung(0);
}

CMoney CImmobilie::BemessungsgrundlageNeubauGewerbe() {
    return Anschaffung(Gebaeudeteil::NeubauGewerbe).Summe();
}

CMoney CImmobilie::BemessungsgrundlageSanierung() {
    return Anschaffung(Gebaeudeteil::Sanierung).Summe();
}

CMoney CImmobilie::BemessungsgrundlageDenkmal() {
    if (Denkmal == 0) return 0;
    return Anschaffung(Gebaeudeteil::Denkmal).Summe() - DenkmalZuschuss() - DenkmalFGMZuschuss() - WdZuschuss(0);
}

CMoney CImmobilie::BemessungsgrundlageErhaltungsaufwand() {
    return Anschaffung(Gebaeudeteil::Erhaltungsaufwand).Summe();
}

bool CImmobilie::Neubau_7b_faehig() {
    // Both limits are measured per m² of living area, on the costs as the straight line counts them.
    if (NeubauKaufpreisNetto() == 0 || Wohnflaeche == 0 || Selbstnutzer()) return false;
    // § 7b (1) EStG: a bought flat qualifies only when it is bought by the end of the year of its completion. A
    // completion that is not given counts as the purchase.
    if (Kauf.Jahr > FertigstellungFuerAfA().Jahr) return false;

    const Sonderabschreibung* regel = SonderabschreibungFuer(JahrBauantrag);
    return regel && BemessungsgrundlageNeubau() / Wohnflaeche <= regel->obergrenzeProQm;
}

int CImmobilie::Neubau7bLetztesJahr() const {
    const Sonderabschreibung* regel = SonderabschreibungFuer(JahrBauantrag);
    return regel ? regel->letztesJahr : 0;
}

CMoney CImmobilie::Neubau7bHoechstbetragProQm() const {
    const Sonderabschreibung* regel = SonderabschreibungFuer(JahrBauantrag);
    return regel ? regel->hoechstgrenzeProQm : 0;
}

CMoney CImmobilie::BemessungsgrundlageNeubau7b() {
    if (!MitSonderAfA()) return 0;
    return std::min(BemessungsgrundlageNeubau().Value(), Neubau7bHoechstbetragProQm() * Wohnflaeche);
}
