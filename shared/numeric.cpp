#include "shared/numeric.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

/// Drops leading white space and a plus sign, which `from_chars` does not accept.
std::string_view StartOfNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// 10 to the power of `places`; the powers up to 10^22 are exact doubles, as `std::pow` gives them, and are taken
/// from a table, since rounding runs for every amount printed.
double PowerOfTen(int places) {
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return places < static_cast<int>(std::size(exact)) ? exact[places] : std::pow(10.0, places);
}

}  // namespace

double Round(double value, int places) {
    const double scale = PowerOfTen(places == INT_MIN ? INT_MAX : std::abs(places));
    const double scaled = places >= 0 ? std::abs(value) * scale : std::abs(value) / scale;
    // From 2^52 on a double has no fraction left. NaN and infinity leave here too.
    if (!(scaled < 0x1p52)) return value;

    double whole = std::floor(scaled);
    const double representationError = std::min(scaled * 1e-15, 1e-4);
    if (scaled - whole >= 0.5 - representationError) ++whole;
    if (whole == 0) return 0;
    return std::copysign(places >= 0 ? whole / scale : whole * scale, value);
}

std::string FixedText(double value, int places) {
    places = std::clamp(places, 0, 30);
    return fmt::format("{:.{}f}", std::isfinite(value) ? Round(value, places) : 0, places);
}

int ToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

long ParseLong(std::string_view text) {
    text = StartOfNumber(text);
    long value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? LONG_MIN : LONG_MAX;
    return value;
}

int ParseInt(std::string_view text) {
    return static_cast<int>(std::clamp<long>(ParseLong(text), INT_MIN, INT_MAX));
}

double ParseDouble(std::string_view text) {
    text = StartOfNumber(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::string GroupDigits(std::string digits) {
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    for (std::size_t end = digits.size(); end > first + 3; end -= 3) digits.insert(end - 3, 1, '.');
    return digits;
}
