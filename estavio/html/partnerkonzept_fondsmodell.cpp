// The savings account of the partner concept.

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"

void CImmobilie::XRQSetInvestmentfondsModell(int on) {
    // The model needs a Denkmal other than 0, whatever the caller asks for. Switching it off
    // clears both flags and leaves the other fund fields unchanged.
    XRQFondsmodell = on && Denkmal != 0;
    IF_UeberschuesseEinzahlen = XRQFondsmodell;
    if (!XRQFondsmodell) return;

    IF_Ende = 1;
    if (!Darlehen.empty()) IF_Endjahr = Darlehen.front()->GetJahrEndeFestschreibung();
    IF_Verwendung = FondsTilgt;
    IF_Zinssatz = 5.0;
    IF_Bezeichnung = "Sparkonto";
}
