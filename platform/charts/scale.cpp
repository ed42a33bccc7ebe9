/*
 * Chooses a round step for a value axis and writes its tick labels. `FitScale` widens both ends to
 * whole multiples of the step, which puts 0 on a tick.
 */
#include "platform/charts/scale.h"

#include <algorithm>
#include <cmath>

#include "shared/money.h"
#include "shared/numeric.h"

namespace charts {

int Scale::Intervals() const {
    return ToInt(std::round((high - low) / step));
}

std::string Scale::Label(double tick) const {
    constexpr struct {
        double size;
        const char* name;
    } units[] = {{1e12, " Bio."}, {1e9, " Mrd."}, {1e6, " Mio."}};

    if (tick == 0) return "0";
    // The larger end picks the unit, so all ticks but 0 share it.
    for (const auto& unit : units)
        if (std::max(high, -low) >= unit.size) return CMoney(tick / unit.size).ShortText(2) + unit.name;
    return CMoney(tick).Text(CMoney::Whole);
}

double RoundStep(double minimum) {
    // Written as a negation so that NaN gives 1 as well.
    if (!(minimum > 1)) return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(minimum)));
    for (double factor : {1, 2, 5})
        if (factor * decade >= minimum) return factor * decade;
    return 10 * decade;
}

Scale FitScale(double smallest, double largest, double intervals) {
    smallest = std::min(smallest, 0.0);
    largest = std::max(largest, 0.0);
    // From -30 to 100 in 5 intervals: 130 / 5 = 26 becomes 50, and the axis runs from -50 to 100.
    const double step = RoundStep((largest - smallest) / std::max(intervals, 1.0));
    const double low = std::floor(smallest / step) * step;
    return {low, std::max(std::ceil(largest / step) * step, low + step), step};
}

}  // namespace charts
