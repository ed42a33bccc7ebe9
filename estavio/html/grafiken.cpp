// The HTML page with the charts of the forecast.

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/pages/jahresgrafik.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

void OpenRow(const std::string& cellAttributes) {
    Write("\t<tr>\n\t\t<td " + cellAttributes + ">\n\t\t\t");
}

void CloseRow() {
    Write("\n\t\t</td>\n\t</tr>\n");
}

void PrintGrafik(Jahresgrafik& grafik, const std::string& ordner) {
    OpenRow("colspan=3 valign=bottom");
    Write("<img src=\"" + HtmlAttribute(grafik.Speichern(ordner)) + "\">");
    CloseRow();
    OpenRow("align=left");
    Write(HtmlText(grafik.Text("<br>")));
    CloseRow();
}

}  // namespace

void CImmobilie::GrafikenDrucken(int print) {
    HTMLKopf(print, 0);
    HTMLAnker("Grafiken");

    std::vector<Jahresgrafik> grafiken = Jahresgrafik::Gewaehlte(*this);
    // The file names are the same for every customer, so the folder must not be.
    const std::string ordner = grafiken.empty() ? "" : desktop::NewTempFolder("Grafiken");

    Write("<table border=0 cellpadding=2 cellspacing=0 width=600 align=center>\n");
    int gedruckt = 0;
    for (Jahresgrafik& grafik : grafiken) {
        PrintGrafik(grafik, ordner);
        OpenRow("align=left");
        if (++gedruckt % 2 == 0 || grafik.Index() == ChartRestschuld) {
            ++Seitenzaehler;
            printed_by_kandora(this);
        } else {
            Write("<br><br>&nbsp;");
        }
        CloseRow();
    }
    Write("</table>\n");
}
