#include "estavio/html/rentenrendite.h"

#include <algorithm>

#include "estavio/financing/zinssuche.h"
#include "shared/numeric.h"

namespace {

/// No one draws a pension for longer.
constexpr int maxRentenjahre = 120;

bool ZahltEin(const std::vector<double>& zahlungen) {
    return std::ranges::any_of(zahlungen, [](double zahlung) { return zahlung > 0; });
}

std::string Prozent(double zins) {
    return FixedText(zins, 1) + " &#x25;";
}

}  // namespace

std::optional<Kapitalverzinsung> RenditeVorRente(const std::vector<double>& zahlungen, double kapital) {
    if (!ZahltEin(zahlungen)) return std::nullopt;

    CBarwertAnalyse analyse;
    analyse.Anfangsbetrag = kapital;
    for (double zahlung : zahlungen) analyse.AddZahlung(zahlung);
    const Kapitalverzinsung rendite{analyse.GetBarwert(0), analyse.GetBarwert(1)};

    const bool gefunden = rendite.vorschuessig != ZinsNichtGefunden && rendite.nachschuessig != ZinsNichtGefunden;
    if (gefunden && rendite.Mittel() >= Vermoegensrechnung::UeblicheSchwelle) return rendite;
    return std::nullopt;
}

std::optional<Kapitalverzinsung> RenditeMitRente(std::vector<double> zahlungen, double monatsrente, int jahre) {
    zahlungen.insert(zahlungen.end(), std::clamp(jahre, 0, maxRentenjahre), -12 * monatsrente);
    return RenditeVorRente(zahlungen, 0);
}

std::string MittelText(const Kapitalverzinsung& rendite) {
    return Prozent(rendite.Mittel());
}

std::string SpanneText(const Kapitalverzinsung& rendite) {
    return "<small>(Vorschüssig " + Prozent(rendite.vorschuessig) + " / Nachschüssig " +
           Prozent(rendite.nachschuessig) + ")</small>";
}
