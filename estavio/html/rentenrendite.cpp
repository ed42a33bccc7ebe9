/*
 * Works out what a pension plan yields, before and with the pension, and words the rates as
 * markup. Both yields go through `RenditeVorRente`, so one threshold decides whether a rate is
 * shown.
 */
#include "estavio/html/rentenrendite.h"

#include <algorithm>

#include "estavio/pages/zahlentexte.h"

namespace {

/// No one draws a pension for longer.
constexpr int maxRentenjahre = 120;

}  // namespace

std::optional<Kapitalverzinsung> RenditeVorRente(const std::vector<double>& zahlungen, double kapital) {
    const Kapitalverzinsung rendite = Kapitalverzinsung::Aus(zahlungen, kapital);
    if (rendite.Mittel() >= Vermoegensrechnung::UeblicheSchwelle) return rendite;
    return std::nullopt;
}

std::optional<Kapitalverzinsung> RenditeMitRente(std::vector<double> zahlungen, double monatsrente, int jahre) {
    // The pension enters as negative payments: 500 a month for 20 years appends twenty entries of
    // -6000. A negative number of years appends none.
    zahlungen.insert(zahlungen.end(), std::clamp(jahre, 0, maxRentenjahre), -12 * monatsrente);
    return RenditeVorRente(zahlungen, 0);
}

std::string MittelText(const Kapitalverzinsung& rendite) {
    return Renditetext(rendite.Mittel());
}

std::string SpanneText(const Kapitalverzinsung& rendite) {
    return "<small>(Vorschüssig " + Renditetext(rendite.vorschuessig) + " / Nachschüssig " +
           Renditetext(rendite.nachschuessig) + ")</small>";
}
