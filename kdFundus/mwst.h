#pragma once

#include <string>

/// The German standard rate of VAT in a calendar year, in percent.
double MwStProzent(int jahr);
/// A rate as documents print it: "19", "7,5".
std::string MwStProzentText(double prozent);
