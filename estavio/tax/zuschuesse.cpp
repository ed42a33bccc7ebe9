// Grants towards the price, and the building parts on which they fall.

#include <algorithm>

#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

/// What a part with this price takes of the grant that is left.
CMoney Gedeckelt(double rest, const CMoney& preis) {
    // A negative rest counts as zero, so a part never takes a negative share.
    return Round(std::min(std::max(rest, 0.0), preis.Value()), 2);
}

}  // namespace

CMoney CImmobilie::BautraegerZuschuss() const {
    if (!Denkmalzuschuss) return 0;
    return Round(std::min(Wohnflaeche * DenkmalzuschussProQm, Kaufpreis().Value()), 2);
}

CMoney CImmobilie::DenkmalZuschuss() const {
    return Round(std::min(BautraegerZuschuss().Value(), Denkmal.Value()), 2);
}

// The grant is used up in a fixed order: listed part, new part, old part, remainder. Of 50000,
// with parts of 30000, 15000 and 20000, they take 30000, 15000 and 5000, and nothing remains. Each
// step subtracts the ones before it, so a change of order must be made in all of them.
CMoney CImmobilie::NeubauZuschuss() const {
    return Gedeckelt(BautraegerZuschuss() - DenkmalZuschuss(), KpNeubau);
}

CMoney CImmobilie::AltbauZuschuss() const {
    return Gedeckelt(BautraegerZuschuss() - DenkmalZuschuss() - NeubauZuschuss(), KpAltbau);
}

CMoney CImmobilie::UebrigerZuschuss() const {
    return Round(BautraegerZuschuss() - DenkmalZuschuss() - NeubauZuschuss() - AltbauZuschuss(), 2);
}

CMoney CImmobilie::FGMZuschussAuf(const CMoney& preis) const {
    const double gesamt = KpAltbau + KpNeubau + Denkmal;
    // This grant is spread in proportion to the prices instead; without any price there is nothing
    // to divide by.
    return gesamt != 0 ? Round(FGMZuschuss * preis / gesamt, 2) : 0;
}

CMoney CImmobilie::WdZuschuss(int jahr) const {
    // A year of 0 means that none was entered, and the year of completion is used.
    const int zuschussjahr = WDZuschussJahr ? WDZuschussJahr : DatumFuer(AbFertigstellung).Jahr;
    return jahr == 0 || jahr == zuschussjahr ? WDZuschuss.Value() : 0;
}

CMoney CImmobilie::WdZuschussNeutral(int jahr) const {
    return WDZuschussNeutral ? WdZuschuss(jahr) : 0;
}
