// How long a loan runs, and the repayment rate that fits a wanted term.

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "shared/numeric.h"

namespace {

constexpr int kuerzesteLaufzeit = 2;
constexpr int laengsteLaufzeit = 100;
constexpr double hoechsteTilgung = 50;
/// So many halvings exhaust the precision of a rate.
constexpr int maxVersuche = 64;

}  // namespace

int CDarlehen::Tilgungsjahr() {
    // A loan repaid at maturity is settled by its date, so no plan is needed.
    if (Tilgungsart == TILGUNGSART_ENDFAELLIG) return AblaufJahr;
    // The first year that ends without debt counts. If the debt never reaches 0, the last year of
    // the plan is taken, which requires a plan with at least one year.
    for (const CKreditJahr& zeile : GetKreditjahre())
        if (zeile.Restschuld == 0) return zeile.Jahr;
    return Kreditjahre.back().Jahr;
}

int CDarlehen::GetGesamtlaufzeit() {
    return ToInt(1.0 * Tilgungsjahr() - GetBeginn().Jahr);
}

std::string CDarlehen::GetGesamtlaufzeitString() {
    return std::to_string(GetGesamtlaufzeit());
}

void CDarlehen::SetGesamtlaufzeit(int jahre) {
    if (jahre <= 0 || Brutto == 0) return;
    // The maturity can be set directly here; other loans need a search for a matching repayment
    // rate.
    if (Tilgungsart == TILGUNGSART_ENDFAELLIG) {
        SetAblaufJahr(ToInt(1.0 * GetBeginn().Jahr + jahre));
        SetAblaufMonat(GetBeginn().Monat);
        return;
    }
    // Each trial of the search overwrites `TilgungProzent`, so the old rate is kept here and put
    // back if no trial fits.
    const CMoney bisher = TilgungProzent;
    if (!FitTilgungProzent(&CDarlehen::GetGesamtlaufzeit, std::clamp(jahre, kuerzesteLaufzeit, laengsteLaufzeit)))
        SetTilgungProzent(bisher);
}

int CDarlehen::GetGesamtMonate() {
    Calculate();
    return GesamtMonate <= laengsteLaufzeit * 12 ? GesamtMonate : 0;
}

void CDarlehen::SetGesamtMonate(int monate) {
    if (Tilgungsart != TILGUNGSART_ANNUITAET) return;
    FitTilgungProzent(&CDarlehen::GetGesamtMonate, std::clamp(monate, kuerzesteLaufzeit * 12, laengsteLaufzeit * 12));
}

/// Bisects until `laufzeit` is as wanted; false when no trial gives it.
bool CDarlehen::FitTilgungProzent(int (CDarlehen::*laufzeit)(), int gesucht) {
    // Relies on a higher rate giving a shorter term. The first trial is 25 percent; if the loan
    // then ends too early, the next is 12.5, if too late, 37.5. A trial that fits simply stays set
    // in the loan.
    double unten = 0;
    double oben = hoechsteTilgung;
    for (int versuch = 0; versuch < maxVersuche; ++versuch) {
        const double prozent = (unten + oben) / 2;
        SetTilgungProzent(prozent);
        const int erreicht = (this->*laufzeit)();
        if (erreicht == gesucht) return true;
        (erreicht > gesucht ? unten : oben) = prozent;
    }
    return false;
}
