// Sizing the first loan of a property so that a given equity remains.

#include <algorithm>
#include <cmath>
#include <optional>

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "shared/global.h"

namespace {

constexpr int maxDurchlaeufe = 100;
constexpr double tausend = 1000;
constexpr double centToleranz = 0.003;

/// A negative amount is always cut toward zero.
double AufTausender(double betrag) {
    return std::trunc(betrag / tausend) * tausend + (std::fmod(betrag, tausend) >= tausend / 2 ? tausend : 0);
}

void StoreHauptdarlehen(CImmobilie& immobilie) {
    CGlobal settings;
    CDarlehen& darlehen = *immobilie.addDarlehen();
    darlehen.SetDatabase(immobilie.GetDatabase());
    darlehen.SetTilgungProzent(settings.GetBetrag("ESTAVIO Default anfängliche Tilgung in Prozent", 2.0));
    darlehen.SetStandardZinsNf();
    darlehen.SetBestKondition();
    darlehen.Insert();
    // Reloading also drops the loan when it could not be stored.
    immobilie.SetDarlehen();
}

}  // namespace

bool CImmobilie::SetHauptdarlehen(CMoney wanted, int roundToThousands, int equityIsIncidentalCosts) {
    ClearDateFields();
    if (Darlehen.empty()) StoreHauptdarlehen(*this);
    if (Darlehen.empty()) return false;
    TermineAbgleichen();
    return SizeHauptdarlehen(equityIsIncidentalCosts ? Nebenkosten() : std::max(Mindesteigenkapital(), wanted),
                             roundToThousands);
}

CMoney CImmobilie::SetEigenkapital(CMoney wanted, int roundToThousands, int equityIsIncidentalCosts) {
    if (Darlehen.empty()) return 0;
    SizeHauptdarlehen(equityIsIncidentalCosts ? NebenkostenOhneKueche() : std::max(Mindesteigenkapital(), wanted),
                      roundToThousands);
    return Darlehen.front()->GetBrutto();
}

/// Disagio and fee are percents of the gross amount, so one pass solves for it. Further passes absorb the costs that
/// depend on the loan in other ways, such as financed interest of the construction period.
bool CImmobilie::SizeHauptdarlehen(const CMoney& eigenkapital, bool roundToThousands) {
    CDarlehen& haupt = *Darlehen.front();
    const double verfuegbarProzent = haupt.Auszahlung() - haupt.GetBearbeitungProzent();
    if (!(verfuegbarProzent > 0)) return false;

    const CMoney bisher = haupt.GetBrutto();
    std::optional<CMoney> zuletzt;
    bool gefunden = false;
    for (int durchlauf = 0; durchlauf < maxDurchlaeufe && !gefunden; ++durchlauf) {
        const double aufwand = Gesamtaufwand() - haupt.Bearbeitungbetrag();
        haupt.SetBrutto(0);
        const double brutto = (aufwand - eigenkapital - sumNettodarlehen()) / verfuegbarProzent * 100;
        if (!std::isfinite(brutto)) {
            haupt.SetBrutto(bisher);
            return false;
        }
        haupt.SetBrutto(roundToThousands ? AufTausender(brutto) : brutto);

        const CMoney erreicht = Eigenkapital();
        gefunden = std::abs(erreicht - eigenkapital) <= (roundToThousands ? tausend : centToleranz) ||
                   (zuletzt && erreicht == *zuletzt);
        zuletzt = erreicht;
    }

    CDarlehen zeile;
    zeile = &haupt;
    zeile.SetDatabase(GetDatabase());
    return zeile.Update() && gefunden;
}
