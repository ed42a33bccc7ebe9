#pragma once

#include <string>
#include <vector>

// The wording of the terms of business.

struct AGBAbschnitt {
    std::string titel;  ///< Empty for the text that continues the one before at the top of the right column.
    std::string text;
};

const char* AGBTitel();
std::vector<AGBAbschnitt> AGBAbschnitte();
std::string AGBSchlusszeile();
