// Stores a small dealer's data and prints its two kinds of invoice and the price list. KANDORA_DB_USER and
// KANDORA_DB_PASSWORD name the database account.
//
//     scripts/with-db build/release/bin/example_trade FOLDER

#include <cstdio>
#include <cstdlib>
#include <string>

#include "examples/trade/trade_sample.h"
#include "kdMercato/printing/preisliste.h"
#include "kdMercato/records/belege.h"
#include "kdMercato/records/rechnungy.h"
#include "platform/desktop/output.h"
#include "shared/datenbank.h"

namespace {

// The path printed is the folder of `name` followed by the document's own FileName, which is read
// after the file has been made.
bool Print(CPDF& document, const std::string& name) {
    if (!document.MakePdfFile(name.c_str(), false)) return false;
    std::printf("%s%s\n", GetFilepath(name).c_str(), document.FileName.c_str());
    return true;
}

bool PrintHtml(CRechnungY& rechnung, const std::string& path) {
    output::ToFile file(path);
    // HTMLOutput is handed no file, so the redirection has to be open before it runs. Close is
    // checked as well, because a write error may show up only there.
    if (!file.IsOpen() || !rechnung.HTMLOutput() || !file.Close()) return false;
    std::puts(path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* user = std::getenv("KANDORA_DB_USER");
    if (argc != 2 || !user) {
        std::fprintf(stderr, "usage: scripts/with-db %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    // Declared before the database, so that it is destroyed after it.
    CDataServer server;
    CDatenbank database("kandora_handel");
    // A missing password counts as an empty one, whereas a missing user ends the program above.
    const char* password = std::getenv("KANDORA_DB_PASSWORD");
    if (!database.OpenDatabase(server.Connect("localhost", user, password ? password : "", 3306, "", "")))
        return EXIT_FAILURE;
    // Has to come before the sample is stored, since the records below are created without naming
    // a database.
    SetDefaultDatabase(&database);

    const TradeSample sample = StoreTradeSample();
    // The invoices are read back into new objects, because goods are added to the stored invoice
    // after StoreRechnung has created it.
    CRechnung rechnung;
    CRechnungY reparatur;
    if (!rechnung.Seek(sample.rechnung) || !reparatur.Seek(sample.reparatur)) return EXIT_FAILURE;

    CPreisliste preisliste;
    preisliste.Title = "Preisliste";
    preisliste.Untertitel = "Gültig ab";
    preisliste.Datum.Today();

    // The first failure stops the chain, and files written before it stay in the folder. The
    // repair invoice is printed from one object both as PDF and as HTML.
    const bool printed = Print(rechnung, folder + "Warenrechnung") && Print(reparatur, folder + "Rechnung") &&
                         PrintHtml(reparatur, folder + "Rechnung.html") && Print(preisliste, folder + "Preisliste");
    return printed ? EXIT_SUCCESS : EXIT_FAILURE;
}
