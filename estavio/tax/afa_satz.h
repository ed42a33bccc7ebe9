#pragma once

#include <span>
#include <string>
#include <string_view>

/// A rate of depreciation that holds for a number of full years.
struct AfAStufe {
    int jahre;
    double prozent;
};

/// The percent of `jahr` on a schedule whose first step begins in `abJahr`; 0 before and after it.
double AfASatz(std::span<const AfAStufe> staffel, int abJahr, int jahr);

/// The label of a depreciation: "2,50 &#x25; " and `art`. A rate of 0 is written as nothing.
std::string AfAText(double prozent, std::string_view art);
/// The same, ending in ", 8 Monate".
std::string AfAText(double prozent, std::string_view art, int monate);
