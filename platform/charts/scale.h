#pragma once

#include <string>

namespace charts {

/// A value axis from `low` to `high` with a tick every `step`. 0 is always one of its ticks.
struct Scale {
    double low = 0;
    double high = 1;
    double step = 1;

    int Intervals() const;
    double Tick(int index) const { return low + index * step; }
    /// A tick in German form: "250.000", and on a scale of millions "1,5 Mio.".
    std::string Label(double tick) const;
};

/// The smallest of 1, 2, 5, 10, 20, ... that is at least `minimum`.
double RoundStep(double minimum);

/// A scale of round whole steps that holds 0 and both values in about `intervals` intervals or fewer.
Scale FitScale(double smallest, double largest, double intervals);

}  // namespace charts
