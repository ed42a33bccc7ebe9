// Calculates a flat through the C interface and prints it:
//
//     scripts/with-db build/release/bin/example_calculation FOLDER
//
// The HTML pages and the repayment plan go to FOLDER. The PDF report and the charts go to $TMPDIR/kandora-<uid>/.
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include "estavio/api/estavio.h"
#include "examples/calculation/sample_flat.h"

static int FirstFullTaxYear(int property) {
    return SteuerlicheBetrachtung(property, 2025);
}

static int (*const pages[])(int property) = {
    Deckblatt,           WerZahltWas,      Berechnungsgrundlagen,
    Kurzbetrachtung,     Ergebnis,         KostenUndDarlehensbedarf,
    Bemessungsgrundlage, FirstFullTaxYear, Tabellen,
    GesamtTabelle,       Grafiken,         Hinweise,
};

static int Check(int succeeded, const char* what) {
    if (!succeeded) fprintf(stderr, "example_calculation: %s failed\n", what);
    return succeeded;
}

/// The pages of one property make one document: each after the first begins with a page break.
static int WriteHtml(int property, const char* path) {
    const int file = OpenOutpuFile(path);
    int written = file != 0;
    for (size_t i = 0; written && i < sizeof(pages) / sizeof(pages[0]); ++i) written = pages[i](property);
    return CloseOutpuFile(file) && written;
}

static int WriteAll(int property, const char* folder) {
    char html[PATH_MAX];
    char plan[PATH_MAX];
    snprintf(html, sizeof(html), "%s/Berechnung.html", folder);
    snprintf(plan, sizeof(plan), "%s/Tilgungsplan", folder);
    return Check(WriteHtml(property, html), "writing the HTML pages") &&
           Check(Tilgungsplan(property, plan), "writing the repayment plan") &&
           Check(EstavioPDF(property), "writing the PDF report");
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: example_calculation FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    if (!Check(ConnectToKandoraDatabase("localhost", getenv("KANDORA_DB_USER"), "", "", "example"), "connecting"))
        return EXIT_FAILURE;
    TablesExists();

    const int property = CreateSampleFlat();
    SetPropertySData(property, "BerechnungsNummer", GetNewBerechnungsnummer_c());
    const int written = WriteAll(property, argv[1]);

    DeleteProperty(property);
    CloseKandoraDatabaseConnection();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
