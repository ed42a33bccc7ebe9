#pragma once

#include <string>

#include "shared/money.h"

// How the report pages write figures.

/// "1.234,--"; empty for 0.
inline std::string GanzeEuro(const CMoney& betrag) {
    return betrag.Text(CMoney::Dashes);
}

/// A figure with its percent sign; an empty one stays empty.
inline std::string MitProzent(const std::string& zahl) {
    return zahl.empty() ? zahl : zahl + " %";
}

/// A yield with one decimal, a decimal comma and the percent sign as an entity, which both forms print: "16,0 &#x25;".
inline std::string Renditetext(double satz) {
    return CMoney(satz).Text(1) + " &#x25;";
}
