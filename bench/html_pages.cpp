/*
 * Times how long a stored example property takes to print one HTML page, once without charts and
 * once with them. Both benchmarks pass a member function to one shared loop, which loads the
 * property once and captures the output of every round.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/example.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace {

void WritePage(benchmark::State& state, void (CImmobilie::*write)(int)) {
    const auto immobilie = FreshExample();
    for (auto _ : state) {
        const output::Capture html;
        (immobilie.get()->*write)(0);
        benchmark::DoNotOptimize(html.Text().size());
    }
}

void HtmlPageWithoutCharts(benchmark::State& state) {
    WritePage(state, &CImmobilie::VermoegenszuwachsbetrachtungDrucken);
}
BENCHMARK(HtmlPageWithoutCharts)->Unit(benchmark::kMillisecond)->UseRealTime();

void HtmlPageWithSixCharts(benchmark::State& state) {
    // Every call leaves a folder of pictures behind.
    const std::string scratch = desktop::NewTempFolder("bench");
    if (scratch.empty()) return state.SkipWithError("no temporary folder");
    desktop::CurrentHooks().tempFolder = [scratch] { return scratch; };
    WritePage(state, &CImmobilie::GrafikenDrucken);
    // The hook still returns the folder's path, so it is cleared before the folder is removed.
    desktop::CurrentHooks().tempFolder = nullptr;
    std::filesystem::remove_all(scratch);
}
BENCHMARK(HtmlPageWithSixCharts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
