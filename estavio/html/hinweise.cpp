// The HTML page with the footnotes, the disclaimer and the property's notes.

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/haftungstexte.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

// The footnote marks "*1: " and "*2: " are fixed literals, not counted. The legal paragraphs are
// joined as they come from Haftungstexte, while the notes of the property and the line on the
// Vermittler pass through HtmlText here, because they can hold characters that would otherwise be
// read as markup.
std::string Hinweistext(const CImmobilie& immobilie) {
    const std::string br = "<br>\n";
    const Haftungstexte texte(immobilie);
    std::string text = texte.konditionen.Text("*1: ", br, br + br) +
                       texte.grundstuecksanteil.Text("*2: ", "<br>", "<br>") + texte.bankgebuehren.Text(br, br, br) +
                       br;
    for (const Haftungstexte::Absatz& absatz : texte.vorbehalte) text += absatz.Text("", br, br + br);
    text += HtmlText(immobilie.Zusatzhinweise());
    // An empty line also drops the three breaks in front of it, so only the closing three follow
    // the notes.
    if (const std::string vermittler = Vermittlerzeile(immobilie, false); !vermittler.empty())
        text += br + br + br + HtmlText(vermittler);
    return text + br + br + br;
}

}  // namespace

void CImmobilie::HinweiseDrucken(int print) {
    ++Seitenzaehler;
    open_page_box();
    HTMLKopf(print, 1);
    next_page_box_row("align=left valign=top");
    HTMLAnker("Hinweise");

    next_page_box_row("align=left valign=top");
    // This table lies inside one row of the page box and keeps the text at a width of 600.
    Write("<table cellpadding=\"2\" width=600 align=\"center\">\n");
    row_of_cells(table_cell("", Hinweistext(*this)));
    Write("</table>\n");

    next_page_box_row("align=left valign=bottom");
    Write(CDatum::Heute().Text() + "<br>\n");
    Berechnungsnummer();
    printed_by_kandora(this);
    close_document();
}
