// Depreciation of the building parts other than the new residential building, and the total of all kinds.

#include <algorithm>
#include <cmath>

#include "estavio/property/immobilie.h"
#include "estavio/tax/afa_satz.h"
#include "estavio/tax/monate.h"

namespace {

/// § 7 Abs. 4 EStG: a building completed from 2023 is written off at 3 % a year, one from 1925 at 2 %, an older one
/// at 2.5 %. This holds for each of its parts.
constexpr int ersterJahrgangDreiProzent = 2023;
constexpr int ersterJahrgangZweiProzent = 1925;

/// An unknown `baujahr` (0) is no building from before 1925: it takes the rate of its completion, 2 % or 3 %.
double AfAProzent(int baujahr, const CDatum& fertigstellung) {
    const int jahrgang = baujahr != 0 ? baujahr : std::max(fertigstellung.Jahr, ersterJahrgangZweiProzent);
    if (jahrgang >= ersterJahrgangDreiProzent) return 3.0;
    return jahrgang >= ersterJahrgangZweiProzent ? 2.0 : 2.5;
}

constexpr AfAStufe zehnJahreLinear[] = {{10, 10.0}};
/// § 7h and § 7i EStG, for works applied for from 2004; earlier ones take ten equal years.
constexpr AfAStufe denkmalAb2004[] = {{8, 9.0}, {4, 7.0}};
/// § 10f EStG, likewise.
constexpr AfAStufe denkmalSelbstgenutztAb2004[] = {{10, 9.0}};

/// An application without a year counts as a recent one.
bool BauantragAb2004(int jahrBauantrag) {
    return jahrBauantrag == 0 || jahrBauantrag >= 2004;
}

std::span<const AfAStufe> DenkmalStaffel(int jahrBauantrag) {
    if (BauantragAb2004(jahrBauantrag)) return denkmalAb2004;
    return zehnJahreLinear;
}

}  // namespace

CDatum CImmobilie::AfABeginn() const {
    if (NutzenUndLasten == AbKauf) return Kauf;
    return NutzenUndLasten == AbFertigstellung || NutzenUndLasten == AbBezug ? DatumFuer(AbFertigstellung) : CDatum();
}

CMoney CImmobilie::afaAltbau(int jahr) {
    if (Selbstnutzer()) return AfAAltbauBetrag = 0;
    // A shorter useful life that the owner shows takes the place of the statute's; a longer one does not count. The
    // statute's is not stored, since it changes with `Baujahr`.
    const long gesetzlich = Nutzungsmonate(AfAProzent(Baujahr, Fertigstellung));
    const bool kuerzer = AfAAltbauJahre > 0 && 12L * AfAAltbauJahre < gesetzlich;
    const long laufzeit = kuerzer ? 12L * AfAAltbauJahre : gesetzlich;
    const double prozent = 1200.0 / laufzeit;
    const CDatum beginn = AfABeginn();
    const int monate = MonateDerLaufzeit(jahr, beginn.Jahr, beginn.Monat, laufzeit);
    AfATextSetzen(AfAAltbauText, prozent, "lineare AfA für Altbau", monate);
    return AfAAltbauBetrag = BemessungsgrundlageAltbau() * prozent / 100 / 12 * monate;
}

CMoney CImmobilie::afaNeubauGewerbe(int jahr) {
    if (Selbstnutzer()) return AfANeubauGewerbeBetrag = 0;

    // In business assets 3 % whenever it was completed; held privately, by its completion. In either case the whole
    // base, so 3 % take 33 years and 4 months.
    const double prozent = Betriebsvermoegen || FertigstellungFuerAfA().Jahr >= ersterJahrgangDreiProzent ? 3.0 : 2.0;
    const int monate = MonateAbFertigstellung(jahr, Nutzungsmonate(prozent));
    const char* art = Betriebsvermoegen ? "lineare AfA für gewerbl. Neubau im Betriebsvermögen"
                                        : "lineare AfA für gewerblichen Neubau";
    AfATextSetzen(AfANeubauGewerbeText, prozent, art, monate);
    return AfANeubauGewerbeBetrag = BemessungsgrundlageNeubauGewerbe() * prozent * monate / 12 / 100;
}

CMoney CImmobilie::afaAussenanlagen(int jahr) {
    if (KpAussenanlagen == 0) return 0;
    // § 7 Abs. 1 EStG: ten years, by months from the month of completion, so the last year takes the rest.
    const int monate = MonateAbFertigstellung(jahr, Nutzungsmonate(zehnJahreLinear[0].prozent));
    AfATextSetzen(AfAAussenanlagenText, zehnJahreLinear[0].prozent, "AfA für Aussenanlagen", monate);
    return BemessungsgrundlageAussenanlagen() * zehnJahreLinear[0].prozent / 12 * monate / 100;
}

CMoney CImmobilie::afaSani(int jahr) {
    if (Selbstnutzer()) return AfASaniBetrag = 0;

    // Full years at the building's rate; where they leave a rest, as 33 years of 3 % do, one more year takes it.
    const double satz = AfAProzent(Baujahr, Fertigstellung);
    const int volleJahre = Nutzungsmonate(satz) / 12;
    const AfAStufe linear[] = {{volleJahre, satz}, {1, 100 - volleJahre * satz}};
    const double prozent = AfASatz(linear, DatumFuer(AbFertigstellung).Jahr, jahr);
    if (Sanierung == 0 || prozent == 0) {
        AfASaniText.clear();
        return AfASaniBetrag = 0;
    }
    AfATextSetzen(AfASaniText, prozent, "lineare AfA auf Sanierungskosten");
    return AfASaniBetrag = BemessungsgrundlageSanierung() * prozent / 100;
}

CMoney CImmobilie::afaDenkmal(int jahr) {
    if (Denkmal == 0 || Selbstnutzer()) {
        AfADenkmalText.clear();
        return AfADenkmalBetrag = 0;
    }

    const double prozent = AfASatz(DenkmalStaffel(JahrBauantrag), DatumFuer(AbFertigstellung).Jahr, jahr);
    const char* art = Foerdergebiet ? "AfA für Gebäude in Sanierungs- oder Entwicklungsgebieten, §7h EStG"
                                    : "AfA für Baudenkmale, §7i EStG";
    AfATextSetzen(AfADenkmalText, prozent, art);
    const double betrag = BemessungsgrundlageDenkmal() * prozent / 100;
    return AfADenkmalBetrag = std::abs(betrag) < 0.01 ? 0 : betrag;
}

CMoney CImmobilie::afaDenkmalSelbstnutzer(int jahr) {
    const bool ab2004 = Kauf.Jahr >= 2004 && BauantragAb2004(JahrBauantrag);
    const double prozent =
        AfASatz(ab2004 ? denkmalSelbstgenutztAb2004 : zehnJahreLinear, DatumFuer(AbFertigstellung).Jahr, jahr);
    if (Denkmal == 0 || (ab2004 && prozent == 0)) {
        AfADenkmalSelbstnutzerText.clear();
        return AfADenkmalSelbstnutzerBetrag = 0;
    }

    const char* baudenkmal =
        ab2004 ? "AfA für selbst genutzte Baudenkmale, §10f EStG" : "AfA für selbst genutzte Baudenkmale";
    const char* sanierungsgebiet = ab2004 ? "AfA für selbst genutzte Wohnungen gemäß §10f EStG (Sanierungsgebiet)"
                                          : "AfA für selbst genutzte Wohnungen in Sanieungs- oder Entwicklungsgebieten";
    AfATextSetzen(AfADenkmalSelbstnutzerText, prozent, Foerdergebiet ? sanierungsgebiet : baudenkmal);
    return AfADenkmalSelbstnutzerBetrag = BemessungsgrundlageDenkmal() * prozent / 100 * AnteilSelbstgenutzt();
}

int CImmobilie::GetDenkmalschutzJahre() const {
    if (Denkmal == 0) return 0;
    int jahre = 0;
    for (const AfAStufe& stufe : Selbstnutzer() ? denkmalSelbstgenutztAb2004 : DenkmalStaffel(JahrBauantrag))
        jahre += stufe.jahre;
    return jahre;
}

CMoney CImmobilie::sumAfA(int jahr) {
    return SumAfABetrag = afaAltbau(jahr) + afaNeubau(jahr) + afaNeubau7b(jahr) + afaAussenanlagen(jahr) +
                          afaNeubauGewerbe(jahr) + afaSani(jahr) + afaErhaltungsaufwand(jahr) +
                          afaDenkmal(jahr) * AnteilVermietet() + afaDenkmalSelbstnutzer(jahr) + afaKueche(jahr) +
                          afaMoebel(jahr);
}
