#pragma once

#include <string>
#include <vector>

#include "estavio/pages/rechnung.h"

class CImmobilie;

/// The way from the price of a building part to the base of its depreciation.
struct Herleitung {
    std::string titel;
    Rechnung posten;  ///< Deductions are positive amounts that their texts mark as such.
    Posten ergebnis;
};

/// One for each base that is not 0 and that the calculation writes off, in print order, with the lines that the report
/// prints. The HTML report has none for a commercial building.
std::vector<Herleitung> Herleitungen(CImmobilie& immobilie, Berichtsform form);
