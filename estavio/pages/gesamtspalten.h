#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "estavio/pages/jahreswerte.h"

/// A column of the PDF total table.
struct Gesamtspalte {
    Jahreswerte::Spalte werte;
    std::string kopf;
};

/// The 11 to 13 columns that the total table of a property has over these years. Run the fund plan first.
std::vector<Gesamtspalte> Gesamtspalten(CImmobilie& immo, int von, int bis);

/// The first and last year of the total table: from the purchase to the end of the listed-building depreciation, or
/// else to the end of the tables.
std::pair<int, int> Gesamtjahre(const CImmobilie& immo);

/// Whether a year of the total table has an amount; without one the table is left out. Runs the fund plan.
bool GesamttabelleZeigtWerte(CImmobilie& immo);

/// The number that the total table prints over the column of this title, counting from 1; 0 when it has none. Run
/// the fund plan first.
std::size_t Gesamtspaltennummer(CImmobilie& immo, std::string_view titel);
