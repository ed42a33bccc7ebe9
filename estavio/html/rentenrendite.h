#pragma once

#include <optional>
#include <string>
#include <vector>

#include "estavio/pages/vermoegensrechnung.h"

// The yield of a pension plan.
//
// `zahlungen` is what the buyers pay in each year of the build-up phase. There is no result when they never pay
// anything, when no rate was found, and when it is too low to be printed.

/// The payments buy `kapital` at the end of the phase.
std::optional<Kapitalverzinsung> RenditeVorRente(const std::vector<double>& zahlungen, double kapital);
/// The payments buy a monthly pension for the `jahre` after the phase.
std::optional<Kapitalverzinsung> RenditeMitRente(std::vector<double> zahlungen, double monatsrente, int jahre);

/// As markup: the mean rate, and the two that it is the mean of in small type.
std::string MittelText(const Kapitalverzinsung& rendite);
std::string SpanneText(const Kapitalverzinsung& rendite);
