/*
 * Measures how long the example property takes to work out thirty years of outlay, and to load.
 */
#include <benchmark/benchmark.h>

#include "bench/example.h"
#include "estavio/financing/darlehen.h"

namespace {

void ThirtyYearsOfOutlay(benchmark::State& state) {
    const auto immobilie = FreshExample();
    const int first = immobilie->Kauf.Jahr;
    double change = 1;
    for (auto _ : state) {
        // A changed amount makes each loan calculate its plan again.
        change = -change;
        // The sign flips each time, so the amounts alternate between two values and do not grow.
        for (const auto& darlehen : immobilie->Darlehen) darlehen->SetBrutto(darlehen->GetBrutto() + change);
        benchmark::DoNotOptimize(immobilie->Aufwand(first, first + 29).Value());
    }
}
BENCHMARK(ThirtyYearsOfOutlay)->Unit(benchmark::kMillisecond);

void LoadProperty(benchmark::State& state) {
    // One load goes untimed before the measured ones.
    FreshExample();
    for (auto _ : state) benchmark::DoNotOptimize(FreshExample());
}
BENCHMARK(LoadProperty)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
