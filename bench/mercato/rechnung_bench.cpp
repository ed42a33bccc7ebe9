// How long an invoice takes to print, in a small and in a large stock. An invoice costs what its own positions cost:
// the large stock must take less than 200 ms, and no more than twice as long as the small one with as many positions.
// It also times the list of pieces on order in both stocks, where every piece was received, and the booking of
// pieces in stock onto one invoice, one call a piece, as the stock dialog books them.
//
//     scripts/with-db build/release/bin/bench_mercato

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kdMercato/records/belege.h"
#include "kdMercato/records/waren_abfragen.h"
#include "shared/datenbank.h"

namespace {

/// Stores the pieces, each ordered, received, reserved, delivered and invoiced, `positionen` different articles to a
/// document. Returns an invoice from the middle.
unsigned StoreStock(int pieces, int positionen) {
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

/// Opens the database beside which the benchmarks run, as the default one; false, and the run skipped, on failure.
bool Connect(benchmark::State& state, CDataServer& server, CDatenbank& database) {
    const char* user = std::getenv("KANDORA_DB_USER");
    if (!user || !database.OpenDatabase(server.Connect("localhost", user, "", 3306, "", ""))) {
        state.SkipWithError("run this through scripts/with-db");
        return false;
    }
    SetDefaultDatabase(&database);
    return true;
}

/// Opens the stock of so many pieces, storing it first if need be, and returns an invoice from its middle; 0 on
/// failure.
unsigned OpenStock(benchmark::State& state, CDataServer& server, CDatenbank& database, int pieces, int positionen) {
    if (!Connect(state, server, database)) return 0;
    CRechnung rechnung;
    return rechnung.Seek(pieces / positionen / 2) ? rechnung.ID : StoreStock(pieces, positionen);
}

/// The arguments are the pieces in stock and the positions of each invoice.
void PrintInvoice(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    const int positionen = static_cast<int>(state.range(1));
    CDataServer server;
    CDatenbank database(Format("bench_mercato_%d_%d", pieces, positionen));
    CRechnung rechnung;
    if (!rechnung.Seek(OpenStock(state, server, database, pieces, positionen))) return;
    rechnung.OutputCallback = [](const char*, long) {};
    for (auto _ : state)
        if (!rechnung.MakePdfFile("", false) || rechnung.SummeMenge != positionen) {
            state.SkipWithError("the invoice was not printed");
            break;
        }
    state.counters["pages"] = rechnung.Seitenzahl;
}

/// The list of pieces ordered and not received, in a stock of which every piece was received.
void ListPiecesOnOrder(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    constexpr int positionen = 50;
    CDataServer server;
    CDatenbank database(Format("bench_mercato_%d_%d", pieces, positionen));
    if (!OpenStock(state, server, database, pieces, positionen)) return;
    CWare ware;
    for (auto _ : state)
        if (const CResult bestellt = ware.Query(abfrage::OffeneBestellungen("")); !bestellt || bestellt.GetNumRows()) {
            state.SkipWithError("the list was not read");
            break;
        }
}
/// Books 1,000 pieces that are in stock and have no booking yet onto one invoice, one `AddTo` a piece. The pieces
/// are stored anew before each round, untimed.
void BookPiecesOntoOneInvoice(benchmark::State& state) {
    constexpr int pieces = 1'000;
    CDataServer server;
    CDatenbank database("bench_mercato_booking");
    if (!Connect(state, server, database)) return;
    // One invoice, stored by the first repetition and taken up by the others.
    CRechnung rechnung;
    rechnung.Nummer = 1;
    rechnung.Datum = CDatum(15, 6, 2024);
    CWare ware;
    if (!rechnung.Seek(1) && !rechnung.Insert()) return state.SkipWithError("the invoice was not stored");
    for (auto _ : state) {
        state.PauseTiming();
        bool stored = ware.Execute("DELETE FROM %s", ware.Warengeschichte.GetFullTableName()) &&
                      ware.Execute("DELETE FROM %s", ware.GetFullTableName()) &&
                      ware.Execute(
                          "INSERT INTO %s (Referenz1, Bezeichnung, MengenEinheit, Einzelpreis, Lager)"
                          " SELECT CONCAT('A-', seq), 'Armbanduhr', 'Stück', 100, 1 FROM seq_1_to_%d",
                          ware.GetFullTableName(), pieces);
        const CResult ids = ware.NewQuery("SELECT ID FROM %s ORDER BY ID", ware.GetFullTableName());
        state.ResumeTiming();
        for (const CRow& row : ids) {
            ware.Seek(static_cast<unsigned>(row.GetIntField("ID")));
            stored = stored && ware.AddTo(alr::Rechnung, rechnung.ID);
        }
        if (!stored || ids.GetNumRows() != pieces) {
            state.SkipWithError("a piece was not booked");
            break;
        }
    }
}
BENCHMARK(BookPiecesOntoOneInvoice)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(ListPiecesOnOrder)->ArgName("pieces")->Arg(1'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

// From about 100 positions the server may choose another plan for the pieces of an invoice, so both sizes are shown.
BENCHMARK(PrintInvoice)
    ->ArgNames({"pieces", "positions"})
    ->ArgsProduct({{1'000, 100'000}, {50, 200}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
