#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "shared/datenbank.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/estavio/full_report.h"

namespace {

/// From reading the stored property to the written file. The argument is the number of years.
void ReportWithEveryPageKind(benchmark::State& state) {
    // A database of its own, since the other benchmarks count on the example as it is.
    CDatenbank* const shared = DefaultDatabase();
    CDatenbank database("bench_full_report");
    database.OpenDatabase(shared->GetMySQL());
    SetDefaultDatabase(&database);

    const FullReport report(StoreExampleProperty());
    const int years = static_cast<int>(state.range());
    report.Print(years);
    state.counters["pages"] = FullReport::PrintedPages();
    for (auto _ : state)
        if (!report.Print(years)) state.SkipWithError("the report was not written");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;

    database.Query("DROP DATABASE " + database.Name);
    SetDefaultDatabase(shared);
}
BENCHMARK(ReportWithEveryPageKind)->Arg(15)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
