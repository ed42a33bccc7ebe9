#pragma once

#include "estavio/property/immobilie.h"

/// The interest that the buyers pay in `jahr`. Construction and commitment interest count unless the loans finance
/// them.
inline CMoney GezahlteZinsen(CImmobilie& immobilie, int jahr) {
    CMoney zinsen = immobilie.sumZinsen(jahr);
    if (!immobilie.BauzeitzinsenFinanzieren) zinsen += immobilie.BauzeitZinsen(jahr);
    if (!immobilie.BereitstFinanzieren) zinsen += immobilie.sumBereitstellungsZinsen(jahr);
    return zinsen;
}
