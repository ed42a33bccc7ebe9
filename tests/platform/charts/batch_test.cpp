/*
 * Checks that a batch, which draws charts on several threads, gives the same bytes as Render does
 * for each chart alone. Drawings supplies the common input. The tests take results in different
 * orders, compare a batch with changed drawings, destroy it early and count its threads. The
 * thread test changes the cores that the process may use and restores them at the end.
 */
#include "platform/charts/batch.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

namespace charts {
namespace {

using Kind = XYChart::Kind;

/// Charts of every kind, as PNG and JPEG, with texts, and two that cannot be drawn.
std::vector<Drawing> Drawings() {
    // The tests pick drawings by index, so the order counts: 0 to 3 are the PNG charts by kind, 4
    // to 7 the same as JPEG, 8 and 9 the pie as JPEG and PNG, 10 has no width and 11 holds no
    // chart.
    const std::vector<double> rising{1'200, 3'400, 5'100, 8'800, 12'000}, mixed{-2'000, 1'500, -700, 4'200, 3'000};
    std::vector<Drawing> drawings;
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg})
        for (Kind kind : {Kind::Bars, Kind::Areas, Kind::StackedAreas, Kind::Lines}) {
            const Sheet sheet{.width = 450, .height = 290, .gold = format == ImageFormat::Png, .title = "Größe\nWert"};
            const XYChart chart{.sheet = sheet,
                                .plot = {60, 50, 340, 200},
                                .kind = kind,
                                .series = {{.values = mixed, .colour = 0x6666FF, .negativeColour = 0xFF0000},
                                           {.values = rising, .colour = 0x00FF00}}};
            drawings.push_back({chart, format});
        }
    const PieChart pie{.sheet = {.width = 500, .height = 400},
                       .radius = 100,
                       .sectors = {{40, "Eigene Investition\nnach Steuern", 0xFF0000, 30},
                                   {25, "Steuerersparnis", 0x00FF00, 15},
                                   {35, "Restschuld", 0x6666FF}}};
    drawings.push_back({pie, ImageFormat::Jpeg});
    drawings.push_back({pie, ImageFormat::Png});
    drawings.push_back({XYChart{.sheet = {.width = 0, .height = 290}}, ImageFormat::Jpeg});
    drawings.push_back({});
    return drawings;
}

TEST(Batch, GivesTheBytesOfEachChartDrawnAloneAndFailedChartsEmpty) {
    const std::vector<Drawing> drawings = Drawings();
    std::vector<std::string> alone;
    for (const Drawing& drawing : drawings) alone.push_back(Render(drawing));
    // The two drawings that cannot be drawn are the last ones, so an index from here on must give
    // an empty result.
    const std::size_t drawable = drawings.size() - 2;
    for (std::size_t i = 0; i < drawings.size(); ++i) EXPECT_EQ(alone[i].empty(), i >= drawable) << i;
    // The two failures share the empty string, which adds one entry to the set: ten pictures and
    // one empty string make 11.
    ASSERT_EQ(std::set(alone.begin(), alone.end()).size(), drawable + 1) << "each chart is a picture of its own";

    // Which thread draws which chart varies from run to run, so several rounds give different
    // timings a chance.
    for (int round = 0; round < 8; ++round) {
        Batch batch(drawings);
        ASSERT_EQ(batch.size(), drawings.size());
        // Taken in print order in one round and backwards in the next, so that some are waited for and others are
        // drawn by the caller.
        for (std::size_t n = 0; n < drawings.size(); ++n) {
            const std::size_t i = round % 2 ? drawings.size() - 1 - n : n;
            EXPECT_EQ(batch.Take(i), alone[i]) << "chart " << i << " in round " << round;
        }
    }
}

TEST(Batch, KnowsTheDrawingsItWasMadeOf) {
    const std::vector<Drawing> drawings = Drawings();
    const Batch batch(drawings);
    EXPECT_TRUE(batch.Draws(drawings));
    // Each change touches one detail, from a value in a series to the order and number of
    // drawings. Replacing chart 10 matters too: it yields no picture before or after, yet it is a
    // different drawing.
    const std::function<void(std::vector<Drawing>&)> changes[] = {
        [](std::vector<Drawing>& d) { std::get<XYChart>(d[0].chart).series[1].values[4] += 0.01; },
        [](std::vector<Drawing>& d) { std::get<XYChart>(d[1].chart).series[0].negativeColour.reset(); },
        [](std::vector<Drawing>& d) { std::get<XYChart>(d[2].chart).sheet.title = "Größe"; },
        [](std::vector<Drawing>& d) { std::get<XYChart>(d[3].chart).plot.height = 201; },
        [](std::vector<Drawing>& d) { d[4].format = ImageFormat::Png; },
        [](std::vector<Drawing>& d) { std::get<PieChart>(d[8].chart).sectors[2].label = "Restschuld\nDarlehen"; },
        [](std::vector<Drawing>& d) { std::get<PieChart>(d[8].chart).sectors[0].explode = 15; },
        [](std::vector<Drawing>& d) { d[10].chart = std::monostate{}; },
        [](std::vector<Drawing>& d) { std::swap(d[0], d[1]); },
        [](std::vector<Drawing>& d) { d.pop_back(); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // Starts from a fresh copy, so that one change can't hide behind an earlier one.
        std::vector<Drawing> changed = drawings;
        changes[i](changed);
        EXPECT_FALSE(batch.Draws(changed)) << i;
    }

    // A value that is not a number cannot be told to be the same.
    std::vector<Drawing> odd = drawings;
    // NaN is unequal even to itself, so the batch must deny drawing the very list it was made
    // from.
    std::get<XYChart>(odd[0].chart).series[0].values[0] = std::nan("");
    EXPECT_FALSE(Batch(odd).Draws(odd));
}

TEST(Batch, EndsWithChartsNotTaken) {
    // With 0 nothing is taken at all. The batch then goes out of scope with results outstanding
    // and must end without hanging or crashing.
    for (std::size_t taken : {0, 1, 5}) {
        Batch batch(Drawings());
        if (taken) {
            EXPECT_FALSE(batch.Take(taken).empty());
        }
    }
}

long Threads() {
    // Linux lists one entry per thread of the process in this folder, the calling thread included.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST(Batch, StartsNoMoreThreadsThanDrawingsAndCoresAndNoneOnOneCore) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Finds the first core the process is allowed to use, which need not be core 0. The loop ends
    // as soon as one is set.
    for (int cpu = 0; !CPU_COUNT(&one); ++cpu)
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &one);

    const std::vector<Drawing> drawings = Drawings();
    const long before = Threads();
    // The calling thread draws as well, so one core is left out of the count. With four cores, one
    // drawing allows one thread, three allow three, and all twelve still only three.
    const long spare = CPU_COUNT(&all) - 1;
    const struct {
        const cpu_set_t* cores;
        std::size_t drawings;
        long threads;
    } cases[] = {
        {&one, drawings.size(), 0},
        {&all, 1, std::min(1L, spare)},
        {&all, 3, std::min(3L, spare)},
        {&all, drawings.size(), std::min(static_cast<long>(drawings.size()), spare)},
    };
    for (const auto& c : cases) {
        // Has to precede the batch, whose number of threads depends on the cores allowed at that
        // moment.
        ASSERT_EQ(sched_setaffinity(0, sizeof(cpu_set_t), c.cores), 0);
        {
            Batch batch({drawings.begin(), drawings.begin() + static_cast<long>(c.drawings)});
            // A thread that finds nothing left to draw ends before the batch does.
            const long started = Threads() - before;
            EXPECT_LE(started, c.threads) << c.drawings << " on " << CPU_COUNT(c.cores);
            EXPECT_EQ(started > 0, c.threads > 0) << c.drawings << " on " << CPU_COUNT(c.cores);
            for (std::size_t i = 0; i < c.drawings; ++i) EXPECT_EQ(batch.Take(i), Render(drawings[i]));
        }
        // The batch has been destroyed at the end of the block, and its threads must be gone with
        // it.
        EXPECT_EQ(Threads(), before);
    }
    // Later tests in this process would otherwise keep the last restriction.
    sched_setaffinity(0, sizeof all, &all);
}

}  // namespace
}  // namespace charts
