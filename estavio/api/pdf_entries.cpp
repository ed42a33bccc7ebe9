// The C interface: PDF output.
#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"

using namespace api;

int EstavioPDF(int Property) {
    return handles::With<CImmobilie>(Property, [](CImmobilie& immobilie) {
        CEstavioPDF report;
        report.RODORUOutput(&immobilie, false);
        return report.MakePdfFile("Berechnung", true);
    });
}

int Tilgungsplan(int Property, const char* Path) {
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        // An empty name would send the document's bytes into the page being printed.
        if (!Path || !*Path) return false;
        immobilie.TermineAbgleichen();
        return immobilie.Darlehen.empty() || immobilie.Darlehen.front()->Tilgungsplan(Path);
    });
}
