#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/example.h"
#include "shared/datenbank.h"
#include "tests/support/estavio/example_property.h"

std::unique_ptr<CImmobilie> FreshExample() {
    static const unsigned id = StoreExampleProperty();
    return LoadExampleProperty(id);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    CDataServer server;
    CDatenbank database("bench");
    const char* user = std::getenv("KANDORA_DB_USER");
    if (!user || !database.OpenDatabase(server.Connect("localhost", user, "", 3306, "", ""))) {
        std::fputs("The benchmarks need a database server: run them through scripts/with-db.\n", stderr);
        return EXIT_FAILURE;
    }
    SetDefaultDatabase(&database);

    benchmark::RunSpecifiedBenchmarks();
    database.Query("DROP DATABASE bench");
    return EXIT_SUCCESS;
}
