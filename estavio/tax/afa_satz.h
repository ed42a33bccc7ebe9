#pragma once

#include <span>
#include <string>
#include <string_view>

/// A rate of depreciation that holds for a number of full years.
struct AfAStufe {
    int jahre;
    double prozent;
};

/// The months in which a straight line at this percent a year writes everything off: 400 at 3 %, 480 at 2.5 %.
constexpr int Nutzungsmonate(double prozent) {
    return static_cast<int>(1200 / prozent + 0.5);
}

/// The percent of `jahr` on a schedule whose first step begins in `abJahr`; 0 before and after it.
double AfASatz(std::span<const AfAStufe> staffel, int abJahr, int jahr);

/// The label of a depreciation: "2,50 &#x25; " and `art`. A rate of 0 is written as nothing.
std::string AfAText(double prozent, std::string_view art);
/// The same, ending in ", 8 Monate".
std::string AfAText(double prozent, std::string_view art, int monate);
/// These write the same into `label` and keep its memory, as the depreciation getters write theirs on every call.
/// `art` must not point into `label`.
void AfATextSetzen(std::string& label, double prozent, std::string_view art);
void AfATextSetzen(std::string& label, double prozent, std::string_view art, int monate);
