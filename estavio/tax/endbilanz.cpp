/*
 * Draws up the closing balance of a property in a fixed order: the fund plan first, then the tax
 * up to the last table year, then the sums, which read the results of both.
 */
#include "estavio/tax/endbilanz.h"

#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"

Endbilanz::Endbilanz(CImmobilie& immobilie) : von(immobilie.Kauf.Jahr), bis(immobilie.GetTabellenBis()) {
    immobilie.InvestmentfondsKalkulieren();
    // Each sum below goes over the years again.
    const VuVJahre::Behalten behalten(immobilie);
    immobilie.SteuerBerechnenBis(bis);

    objektwert = immobilie.Objektwert(bis);
    restschuld = immobilie.sumRestschuld(bis);
    eigenkapital = immobilie.Eigenkapital();
    aufwand = immobilie.Aufwand(von, bis);
    steuerersparnis = immobilie.Steuerersparnis(von, bis);
    // SummeDerJahre asks for the years in ascending order and adds nothing if the range is empty.
    eigennutzung = SummeDerJahre(von, bis, [&](int jahr) { return immobilie.GeldwerterVorteilSelbsnutzer(jahr); });
}
