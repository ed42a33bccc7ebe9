// How a property is divided between own use and letting.

#include <algorithm>

#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

// Counts the let units as all units less those in own use. The 1.0 makes the subtraction run in
// double, and a count below 0 becomes 0: 1 garage with 2 in own use leaves 0 let.
int Vermietete(int anzahl, int selbstgenutzt) {
    return std::max(ToInt(1.0 * anzahl - selbstgenutzt), 0);
}

}  // namespace

CMoney CImmobilie::AnteilSelbstgenutzt() const {
    // The test for 0 keeps the division defined, and the clamp holds the share between 0 and 1:
    // 120 m² of own use in a flat of 100 m² gives 1, not 1.2.
    return Wohnflaeche == 0 ? 0 : std::clamp(FlaecheSelbstgenutzt / Wohnflaeche, 0.0, 1.0);
}

CMoney CImmobilie::VermieteteFlaeche() const {
    return std::max(Wohnflaeche.Value() - FlaecheSelbstgenutzt.Value(), 0.0);
}

CMoney CImmobilie::AnteilVermietet() const {
    // Without a living area both shares are 0, so they add up to 1 only where an area is given.
    return Wohnflaeche == 0 ? 0 : 1 - AnteilSelbstgenutzt();
}

int CImmobilie::GetAnzahlGarageSelbstgenutzt() const {
    // A number of garages entered for own use counts only while part of the flat itself is used by
    // the owner. Otherwise GetAnzahlGarageVermietet treats them all as let.
    return AnteilSelbstgenutzt() != 0 ? AnzahlGarageSelbstgenutzt : 0;
}

int CImmobilie::GetAnzahlGarageVermietet() const {
    return Vermietete(AnzahlGarage, GetAnzahlGarageSelbstgenutzt());
}

int CImmobilie::GetAnzahlStellplatzSelbstgenutzt() const {
    return AnteilSelbstgenutzt() != 0 ? AnzahlStellplatzSelbstgenutzt : 0;
}

int CImmobilie::GetAnzahlStellplatzVermietet() const {
    return Vermietete(AnzahlStellplatz, GetAnzahlStellplatzSelbstgenutzt());
}
