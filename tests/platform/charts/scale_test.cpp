/*
 * Fits scales to ranges of values and compares their tick labels, joined into one string, with the
 * expected text.
 */
#include "platform/charts/scale.h"

#include <gtest/gtest.h>

namespace charts {
namespace {

std::string Labels(const Scale& scale) {
    std::string labels;
    // A scale has one tick more than it has intervals, hence the inclusive end.
    for (int tick = 0; tick <= scale.Intervals(); ++tick) labels += (tick ? " | " : "") + scale.Label(scale.Tick(tick));
    return labels;
}

TEST(Scale, HoldsZeroAndAllValuesInRoundSteps) {
    const struct {
        double smallest, largest;
        const char* labels;
    } cases[] = {
        {2'500, 3'700, "0 | 1.000 | 2.000 | 3.000 | 4.000"},
        {0, 20'000, "0 | 5.000 | 10.000 | 15.000 | 20.000"},
        {-32'000, 120'000, "-50.000 | 0 | 50.000 | 100.000 | 150.000"},
        {-70, -3, "-80 | -60 | -40 | -20 | 0"},
        {0, 1'420'000, "0 | 0,5 Mio. | 1 Mio. | 1,5 Mio."},
        {0, 1e-300, "0 | 1"},
        {0, 0, "0 | 1"},
    };
    // For -32,000 to 120,000, steps of 50,000 cover the range in four intervals, from -50,000 to
    // 150,000.
    for (const auto& c : cases) EXPECT_EQ(Labels(FitScale(c.smallest, c.largest, 4)), c.labels);
}

}  // namespace
}  // namespace charts
