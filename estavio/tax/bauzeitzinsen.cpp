// Interest during construction, and the plan of instalments under the MaBV.

#include <algorithm>
#include <iterator>

#include "estavio/financing/finanzformeln.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

constexpr struct {
    CDatum ImmobilieColumns::*faelligkeit;
    CMoney ImmobilieColumns::*anteil;
} raten[CImmobilie::AnzahlRaten] = {
    {&CImmobilie::BzFaelligkeit1, &CImmobilie::BzAnteil1}, {&CImmobilie::BzFaelligkeit2, &CImmobilie::BzAnteil2},
    {&CImmobilie::BzFaelligkeit3, &CImmobilie::BzAnteil3}, {&CImmobilie::BzFaelligkeit4, &CImmobilie::BzAnteil4},
    {&CImmobilie::BzFaelligkeit5, &CImmobilie::BzAnteil5}, {&CImmobilie::BzFaelligkeit6, &CImmobilie::BzAnteil6},
    {&CImmobilie::BzFaelligkeit7, &CImmobilie::BzAnteil7},
};

bool IstRate(int nummer) {
    return nummer >= 1 && nummer <= CImmobilie::AnzahlRaten;
}

/// 1 + 2 + ... + n.
double SummeBis(int n) {
    return n * (n + 1.0) / 2;
}

}  // namespace

CDatum CImmobilie::GetBzFaelligkeit(int nummer) const {
    const CDatum faelligkeit = IstRate(nummer) ? this->*raten[nummer - 1].faelligkeit : CDatum();
    return BzFaelligkeitAbKauf && faelligkeit < Kauf ? Kauf : faelligkeit;
}

CMoney CImmobilie::GetBzAnteil(int nummer) const {
    return IstRate(nummer) ? this->*raten[nummer - 1].anteil : 0;
}

CDatum CImmobilie::GetLetzteMaBVFaelligkeit() const {
    if (Round(GetSummeBzAnteile().Value(), 0) < 100) return {};

    for (auto rate = std::rbegin(raten); rate != std::rend(raten); ++rate) {
        const CDatum& faellig = this->*rate->faelligkeit;
        if (faellig.IsValid() && this->*rate->anteil != 0) return NaechsteMonatsgrenze(faellig);
    }
    return {};
}

CDatum CImmobilie::GetBeginnKaufpreisratenzahlung() const {
    return BauzeitzinsenArt == BzNachMaBV && !BzFaelligkeitAbKauf ? BzFaelligkeit1 : Kauf;
}

CDatum CImmobilie::GetDarlehensbeginn() const {
    if (BauzeitzinsenArt == BzNachMaBV) {
        const CDatum letzteRate = GetLetzteMaBVFaelligkeit();
        // Instalments due before the purchase are paid with it, so the loans start with the purchase at the earliest.
        if (letzteRate.IsValid()) return std::max(letzteRate, Kauf);
    }
    return DatumFuer(ZinsUndTilgung);
}

std::string CImmobilie::CheckBzFaelligkeitAbKauf() const {
    if (!BzFaelligkeitAbKauf || BauzeitzinsenArt != BzNachMaBV || BzFaelligkeit2 > Kauf) return "";

    std::string text = Format("%s, %s\n\nDie Fälligkeiten nach MaBV sind wie folgt eingestellt:\n\n",
                              Bezeichnung.c_str(), Einheit.c_str());
    for (const auto& [faelligkeit, anteil] : raten)
        if (this->*anteil != 0) text += Format("%s %s%%\n", (this->*faelligkeit).Str(), (this->*anteil).Str());
    text += Format("\nGeichzeitig ist die früheste Fälligkeit ab Datum des Kaufs festgelegt, hier %s.\n\n", Kauf.Str());
    return text + "Sie können diese automatische Benachrichtigung im System unter 'Mein Account' abstellen.";
}

CMoney CImmobilie::BauzeitZinsen(int jahr) {
    if (ZinsUndTilgung != AbFertigstellung && ZinsUndTilgung != AbBezug) return 0;
    // The loans' own interest takes over where the construction period ends.
    const CDatum ende = GetDarlehensbeginn();
    switch (BauzeitzinsenArt) {
        case BzGleichmaessig:
        case BzVollerBetrag: return BauzeitzinsenNachMonaten(jahr, ende);
        case BzFesterBetrag: return BauzeitzinsenAlsBetrag(jahr, ende);
        case BzNachMaBV: return BauzeitzinsenNachRaten(jahr, ende);
        default: return 0;
    }
}

double CImmobilie::BauzeitzinsenNachMonaten(int jahr, const CDatum& ende) {
    // What is finished before it is bought has no construction period.
    const int monate = ende > Kauf ? MonatsDifferenz(Kauf, ende) : 0;
    if (monate == 0 || (jahr != 0 && (jahr < Kauf.Jahr || jahr > ende.Jahr))) return 0;

    // The year holds the construction months after `vorher` up to `bis`.
    const int vorher = jahr == 0 || jahr == Kauf.Jahr ? 0 : MonatsDifferenz(Kauf, CDatum(1, 1, jahr));
    const int bis = jahr == 0 || jahr == ende.Jahr ? monate : MonatsDifferenz(Kauf, CDatum(1, 1, jahr + 1));
    const double monatszins = sumBrutto() * BauzeitzinsenProzent / 100 / 12;
    if (BauzeitzinsenArt == BzVollerBetrag) return monatszins * (bis - vorher);
    // In month i, i of `monate` equal parts of the loans are drawn.
    return monatszins / monate * (SummeBis(bis) - SummeBis(vorher));
}

double CImmobilie::BauzeitzinsenAlsBetrag(int jahr, const CDatum& ende) const {
    if (jahr == 0) return BauzeitzinsenBetrag.Value();

    // The purchase year and the two after it take their shares in turn, until the whole amount is used; the last of
    // them that is not after completion takes what is left, so that the years add up to the amount.
    const CMoney anteile[] = {BauzeitzinsenProzent1, BauzeitzinsenProzent2, BauzeitzinsenProzent3};
    const int letztesJahr = std::clamp(ende.Jahr, Kauf.Jahr, Kauf.Jahr + static_cast<int>(std::size(anteile)) - 1);
    if (jahr < Kauf.Jahr || jahr > letztesJahr) return 0;

    double vorher = 0;
    for (int j = Kauf.Jahr; j < jahr; ++j) vorher = std::min(vorher + anteile[j - Kauf.Jahr].Value(), 100.0);
    const double bis = jahr == letztesJahr ? 100 : std::min(vorher + anteile[jahr - Kauf.Jahr].Value(), 100.0);
    return BauzeitzinsenBetrag * (bis - vorher) / 100;
}

double CImmobilie::BauzeitzinsenNachRaten(int jahr, const CDatum& ende) {
    if (jahr > ende.Jahr) return 0;
    const CDatum stichtag = jahr == ende.Jahr ? ende : CDatum(31, 12, jahr);
    const double tageszins = sumBrutto() * BauzeitzinsenProzent / 100 / zinstageImJahr;

    double summe = 0;
    for (int nummer = 1; nummer <= AnzahlRaten; ++nummer) {
        // An instalment due before the purchase is paid with it: no interest runs before the purchase.
        CDatum faellig = GetBzFaelligkeit(nummer);
        if (faellig.Jahr != 0 && faellig < Kauf) faellig = Kauf;
        const int tage = jahr ? BauzeitzinsenZinstage(faellig, stichtag) : BauzeitzinsenZinstageGesamt(faellig, ende);
        summe += GetBzAnteil(nummer) * tageszins * tage / 100;
    }
    return summe;
}

int CImmobilie::BauzeitzinsenZinstageGesamt(const CDatum& faellig, const CDatum& ende) {
    return faellig.Jahr == 0 || faellig > ende ? 0 : ende - faellig;
}

int CImmobilie::BauzeitzinsenZinstage(const CDatum& faellig, const CDatum& ende) {
    if (faellig.Jahr == 0) return 0;
    // A year's days run from the end of the year before, so that the years add up to the whole term: the first of
    // January is a day of interest like any other.
    return BauzeitzinsenZinstageGesamt(std::max(faellig, CDatum(31, 12, ende.Jahr - 1)), ende);
}
