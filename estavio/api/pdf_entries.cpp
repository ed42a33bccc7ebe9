// The C interface: PDF output.
#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"

using namespace api;

int EstavioPDF(int Property) {
    return handles::With<CImmobilie>(Property, [](CImmobilie& immobilie) {
        // The HTML pages count with the same members, and would go on with "Seite 13 von 12".
        const int seite = immobilie.Seitenzaehler;
        const int seiten = immobilie.Seitenanzahl;

        CEstavioPDF report;
        report.RODORUOutput(&immobilie, false);
        const bool written = report.MakePdfFile("Berechnung", true);

        immobilie.Seitenzaehler = seite;
        immobilie.Seitenanzahl = seiten;
        return written;
    });
}

int Tilgungsplan(int Property, const char* Path) {
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        // An empty name would send the document's bytes into the page being printed.
        if (!Path || !*Path) return false;
        return immobilie.Darlehen.empty() || immobilie.Darlehen.front()->Tilgungsplan(Path);
    });
}
