// How long an invoice of 50 positions takes to print, in a small and in a large stock.
// The large one must take less than 200 ms, and no more than twice as long as the small one.
//
//     scripts/with-db build/release/bin/bench_mercato

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kdMercato/records/belege.h"
#include "shared/datenbank.h"

namespace {

constexpr int positionen = 50;

/// Stores the pieces, each ordered, received, reserved, delivered and invoiced, 50 different articles to a document.
/// Returns an invoice from the middle.
unsigned StoreStock(int pieces) {
    CWare ware;
    CLieferschein lieferschein;
    CRechnung rechnung;
    const int belege = pieces / positionen;
    bool stored = ware.Execute(
        "INSERT INTO %s (ID, Referenz1, Bezeichnung, Text, MengenEinheit, Einzelpreis, Seriennummer)"
        " SELECT seq, CONCAT('A-', seq %% 500), CONCAT('Armbanduhr Modell ', seq %% 500),"
        " 'Automatik, Gehäuse Edelstahl, Zifferblatt blau, Band aus Leder mit Faltschließe', 'Stück', 100 + seq %% 500,"
        " 700000 + seq FROM seq_1_to_%d",
        ware.GetFullTableName(), pieces);
    for (int art : {alr::Bestellung, alr::Wareneingang, alr::Auftrag, alr::Lieferschein, alr::Rechnung})
        stored &= ware.Execute(
            "INSERT INTO %s (ALRType, IDParent, IDWare) SELECT %d, (seq - 1) DIV %d + 1, seq FROM seq_1_to_%d",
            ware.Warengeschichte.GetFullTableName(), art, positionen, pieces);
    for (const char* table : {lieferschein.GetFullTableName(), rechnung.GetFullTableName()})
        stored &= ware.Execute("INSERT INTO %s (ID, Nummer, Datum) SELECT seq, seq, 20240615 FROM seq_1_to_%d", table,
                               belege);
    return stored ? belege / 2 : 0;
}

void PrintInvoice(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    const char* user = std::getenv("KANDORA_DB_USER");
    CDataServer server;
    CDatenbank database(Format("bench_mercato_%d", pieces));
    if (!user || !database.OpenDatabase(server.Connect("localhost", user, "", 3306, "", "")))
        return state.SkipWithError("run this through scripts/with-db");
    SetDefaultDatabase(&database);

    CRechnung rechnung;
    if (!rechnung.Seek(pieces / positionen / 2)) rechnung.Seek(StoreStock(pieces));
    rechnung.OutputCallback = [](const char*, long) {};
    for (auto _ : state)
        if (!rechnung.MakePdfFile("", false) || rechnung.SummeMenge != positionen) {
            state.SkipWithError("the invoice was not printed");
            break;
        }
    state.counters["pages"] = rechnung.Seitenzahl;
}

BENCHMARK(PrintInvoice)->ArgName("pieces")->Arg(1'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
