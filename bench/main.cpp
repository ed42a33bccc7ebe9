/*
 * Prepares what the benchmarks share, a default database and a temporary folder, then runs them
 * and removes both. Without a database or a folder it exits before anything is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/example.h"
#include "platform/desktop/desktop.h"
#include "shared/datenbank.h"
#include "tests/support/estavio/example_property.h"

std::unique_ptr<CImmobilie> FreshExample() {
    // Stored on the first call only, so the default database must be set by then; later calls load
    // the same ID again.
    static const unsigned id = StoreExampleProperty();
    return LoadExampleProperty(id);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    // Declared before the database that uses its connection, and so destroyed after it.
    CDataServer server;
    CDatenbank database("bench");
    const char* user = std::getenv("KANDORA_DB_USER");
    if (!user || !database.OpenDatabase(server.Connect("localhost", user, "", 3306, "", ""))) {
        std::fputs("The benchmarks need a database server: run them through scripts/with-db.\n", stderr);
        return EXIT_FAILURE;
    }
    SetDefaultDatabase(&database);
    // The reports go to a folder of this run alone, which goes with it. The library reads TMPDIR at every call.
    const std::string scratch = desktop::NewTempFolder("bench");
    if (scratch.empty() || setenv("TMPDIR", scratch.c_str(), 1) != 0) {
        std::fputs("The benchmarks found no temporary folder of their own.\n", stderr);
        return EXIT_FAILURE;
    }

    benchmark::RunSpecifiedBenchmarks();
    database.Query("DROP DATABASE bench");
    std::filesystem::remove_all(scratch);
    return EXIT_SUCCESS;
}
