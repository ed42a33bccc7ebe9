/*
 * Times the PDF report of the sample flat through the C interface; each round creates the property
 * and deletes it again, so none pile up.
 */
#include <benchmark/benchmark.h>

#include "estavio/api/estavio.h"
#include "examples/calculation/sample_flat.h"

namespace {

/// From the first value to the written file.
void PdfReportOfTheSampleFlat(benchmark::State& state) {
    for (auto _ : state) {
        const int flat = CreateSampleFlat();
        if (!EstavioPDF(flat)) state.SkipWithError("the report was not written");
        DeleteProperty(flat);
    }
}
BENCHMARK(PdfReportOfTheSampleFlat)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
