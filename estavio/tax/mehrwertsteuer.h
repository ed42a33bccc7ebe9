#pragma once

#include <string>

class CDatum;

/// The German standard rate of VAT on a day, in percent.
double MwStProzent(const CDatum& datum);
/// A rate as documents print it: "19", "7,5".
std::string MwStProzentText(double prozent);
