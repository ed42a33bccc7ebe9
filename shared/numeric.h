#pragma once

#include <string>
#include <string_view>

// None of these follows the process locale.

/// Rounds to `places` decimals (negative: to tens, hundreds, ...), halves away from zero. A value counts as the
/// decimal number of 15 digits that it stands for, so 1.005 rounds to 1.01 although the double lies just below.
double Round(double value, int places);

/// `value` rounded like `Round`, with a decimal point and exactly `places` decimals: "-1234.50".
/// What is not finite counts as 0.
std::string FixedText(double value, int places);

/// Truncates toward zero like a cast, but is defined for every value: NaN gives 0, huge values the nearest int.
int ToInt(double value);

/// The number at the start of a text, after blanks and a sign; 0 when there is none. Integers saturate.
long ParseLong(std::string_view text);
int ParseInt(std::string_view text);
/// With a decimal point. Never NaN or infinite.
double ParseDouble(std::string_view text);

/// Puts a point between groups of three digits: "-1234567" gives "-1.234.567".
std::string GroupDigits(std::string digits);
