#pragma once

#include <string>

/// One column of a year table or of the total table.
struct CImmoTabellenSpalte {
    std::string Titel;  ///< Selects the heading and the values.
    int Farbe = 0;      ///< Red + 256 * green + 65536 * blue; 0 for none.
};
