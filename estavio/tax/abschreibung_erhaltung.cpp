// The maintenance expense bought with a property, spread over up to five years (§ 82b EStDV).

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "estavio/property/immobilie.h"
#include "estavio/tax/afa_satz.h"
#include "shared/numeric.h"

namespace {

/// The percents of the purchase year and the four years after it.
using Saetze = std::array<CMoney*, 5>;

Saetze SaetzeVon(CImmobilie& immo) {
    return {&immo.EHAPrz1, &immo.EHAPrz2, &immo.EHAPrz3, &immo.EHAPrz4, &immo.EHAPrz5};
}

double Summe(const Saetze& saetze) {
    double summe = 0;
    for (const CMoney* satz : saetze) summe += *satz;
    return summe;
}

/// What is missing to 100, in whole hundredths; negative for an excess.
double Fehlbetrag(const Saetze& saetze) {
    return Round(100 - Summe(saetze), 2);
}

void Erhoehen(CMoney& satz, double um) {
    satz = Round(satz + um, 2);
}

/// Raises the years in use, or all when none is, by equal steps. The first of them takes what cannot be split.
void Auffuellen(const Saetze& saetze) {
    std::vector<CMoney*> genutzt;
    std::ranges::copy_if(saetze, std::back_inserter(genutzt), [](const CMoney* satz) { return *satz != 0; });
    if (genutzt.empty()) genutzt.assign(saetze.begin(), saetze.end());

    const double schritt = Round(Fehlbetrag(saetze) / static_cast<double>(genutzt.size()), 2);
    for (CMoney* satz : genutzt) Erhoehen(*satz, schritt);
    Erhoehen(*genutzt.front(), std::max(Fehlbetrag(saetze), 0.0));
}

/// Takes an excess from the last year backwards.
void Kuerzen(const Saetze& saetze) {
    for (auto satz = saetze.rbegin(); satz != saetze.rend() && Fehlbetrag(saetze) < 0; ++satz)
        Erhoehen(**satz, std::max(Fehlbetrag(saetze), -**satz));
}

}  // namespace

CMoney CImmobilie::AfASatzErhaltungsaufwand(int jahr) {
    const Saetze saetze = SaetzeVon(*this);
    const long index = static_cast<long>(jahr) - Kauf.Jahr;
    if (Selbstnutzer() || index < 0 || index >= std::ssize(saetze)) return 0;
    return index == 0 && Summe(saetze) == 0 ? 100 : saetze[index]->Value();
}

CMoney CImmobilie::afaErhaltungsaufwand(int jahr) {
    const double prozent = AfASatzErhaltungsaufwand(jahr).Value();
    if (KpErhaltungsaufwand == 0 || prozent == 0) {
        AfAErhaltungsaufwandText.clear();
        return AfAErhaltungsaufwandBetrag = 0;
    }
    AfATextSetzen(AfAErhaltungsaufwandText, prozent, "AfA für Erhaltungsaufwand");
    return AfAErhaltungsaufwandBetrag = BemessungsgrundlageErhaltungsaufwand() * prozent / 100;
}

bool CImmobilie::CheckAfASatzErhaltungsaufwand() {
    const Saetze saetze = SaetzeVon(*this);
    const double fehlbetrag = Fehlbetrag(saetze);
    if (fehlbetrag > 0) Auffuellen(saetze);
    Kuerzen(saetze);  // Rounded steps may overshoot, too.
    QuickSave();
    return fehlbetrag == 0;
}
