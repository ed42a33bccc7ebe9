#pragma once

#include <string>
#include <vector>

#include "estavio/pages/jahreswerte.h"

/// A column of the PDF total table.
struct Gesamtspalte {
    Jahreswerte::Spalte werte;
    std::string kopf;
};

/// The 11 to 13 columns that the total table of a property has over these years. Run the fund plan first.
std::vector<Gesamtspalte> Gesamtspalten(CImmobilie& immo, int von, int bis);
