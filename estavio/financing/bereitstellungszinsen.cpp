// Commitment interest: what a bank charges on the part of a loan that is promised but not yet drawn.

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/financing/finanzformeln.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

/// The undrawn amounts of all charged months of `jahr` (0: of all years), added up. The loans are drawn as the
/// construction interest has them in the kind drawn evenly: one equal part at the start of each month, so that the
/// last month has nothing left undrawn. The months are counted, and given their years, from the purchase's month
/// rounded at the 15th, as there.
double OffeneMonatsbetraege(double brutto, const CDatum& kauf, const CDatum& beginn, const CDatum& ende, int jahr) {
    if (ende < kauf || ende < beginn) return 0;
    const int monate = MonatsDifferenz(kauf, ende);
    const int freieMonate = monate - MonatsDifferenz(beginn, ende);

    double summe = 0;
    double offen = brutto;
    for (int i = 0; i < std::min(monate, 12 * CDarlehen::MaxJahre); ++i) {
        offen -= std::min(brutto / monate, offen);
        const int jahrDesMonats = kauf.Jahr + (kauf.monat() - 1 + i) / 12;
        if (i >= freieMonate && (jahr == 0 || jahr == jahrDesMonats)) summe += offen;
    }
    return summe;
}

/// The undrawn shares of all charged days of `jahr` (0: of all years), added up; a day counts 1 while nothing is
/// drawn. Each instalment is drawn on its due date; one due before the purchase is drawn with it.
double OffeneTage(const CImmobilie& immobilie, const CDatum& beginn, const CDatum& ende, int jahr) {
    CDatum von = std::max(immobilie.Kauf, beginn);
    const CDatum letzteRate = immobilie.GetLetzteMaBVFaelligkeit();
    CDatum bis = letzteRate.IsValid() ? letzteRate : ende;
    if (jahr != 0) {
        von = std::max(von, CDatum(1, 1, jahr));
        bis = std::min(bis, CDatum(1, 1, ToInt(jahr + 1.0)));
    }
    if (von >= bis) return 0;

    double tage = bis - von;
    for (int nummer = 1; nummer <= CImmobilie::AnzahlRaten; ++nummer) {
        const CDatum faellig = immobilie.GetBzFaelligkeit(nummer);
        if (faellig.IsValid() && faellig < bis)
            tage -= immobilie.GetBzAnteil(nummer) / 100 * (bis - std::max(faellig, von));
    }
    return tage;
}

}  // namespace

double CImmobilie::BereitstellungsZinsen(int jahr, const CDarlehen& darlehen) const {
    const double satz = darlehen.GetBereitstProzent() / 100;
    if (satz == 0 || (ZinsUndTilgung != AbFertigstellung && ZinsUndTilgung != AbBezug)) return 0;

    const double brutto = darlehen.GetBrutto().Value();
    const CDatum beginn = darlehen.GetBereitstBeginn().IsEmpty() ? Kauf : darlehen.GetBereitstBeginn();
    const CDatum ende = DatumFuer(ZinsUndTilgung);
    switch (BauzeitzinsenArt) {
        case BzGleichmaessig: return satz / 12 * OffeneMonatsbetraege(brutto, Kauf, beginn, ende, jahr);
        // Drawn in full with the purchase: construction interest runs on all of it, so nothing is left undrawn.
        case BzVollerBetrag: return 0;
        case BzNachMaBV: return satz / zinstageImJahr * brutto * OffeneTage(*this, beginn, ende, jahr);
        default: return 0;
    }
}
