// The HTML page with the charts of the forecast.

#include <utility>
#include <vector>

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/jahresgrafik.h"
#include "estavio/property/immobilie.h"
#include "platform/charts/batch.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace {

void PrintGrafik(Jahresgrafik& grafik, const std::string& ordner, std::string datei) {
    // The file is written before the page points at it; one that could not be written is not pointed at.
    if (const std::string pfad = grafik.Speichern(ordner, std::move(datei)); !pfad.empty())
        row_of_cells(table_cell("colspan=3 valign=bottom", "<img src=\"" + HtmlAttribute(pfad) + "\">"));
    row_of_cells(table_cell("align=left", HtmlText(grafik.Text("<br>"))));
}

/// Counts a sheet and returns the markup of its foot.
std::string Blattende(CImmobilie& immobilie) {
    ++immobilie.Seitenzaehler;
    const output::Capture fuss;
    printed_by_kandora(&immobilie);
    return fuss.Text();
}

}  // namespace

int CImmobilie::GrafikPageCount() {
    return static_cast<int>((Jahresgrafik::Gewaehlte(*this).size() + Jahresgrafik::jeBlatt - 1) /
                            Jahresgrafik::jeBlatt);
}

void CImmobilie::GrafikenDrucken(int print) {
    HTMLKopf(print, 0);
    HTMLAnker("Grafiken");

    std::vector<Jahresgrafik> grafiken = Jahresgrafik::Gewaehlte(*this);
    // The file names are the same for every customer, so the folder must not be.
    const std::string ordner = grafiken.empty() ? "" : desktop::NewTempFolder("Grafiken");

    std::vector<charts::Drawing> entwuerfe;
    for (Jahresgrafik& grafik : grafiken) entwuerfe.push_back(grafik.DateiEntwurf(ordner));
    charts::Batch dateien(std::move(entwuerfe));

    output::Write("<table border=0 cellpadding=2 cellspacing=0 width=600 align=center>\n");
    int gedruckt = 0;
    for (Jahresgrafik& grafik : grafiken) {
        PrintGrafik(grafik, ordner, dateien.Take(static_cast<std::size_t>(gedruckt)));
        const bool blattVoll =
            ++gedruckt % static_cast<int>(Jahresgrafik::jeBlatt) == 0 || grafik.Index() == ChartRestschuld;
        row_of_cells(table_cell("align=left", blattVoll ? Blattende(*this) : "<br><br>&nbsp;"));
    }
    output::Write("</table>\n");
}
