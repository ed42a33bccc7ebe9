// The cover of the HTML report.

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

using output::Write;

void CImmobilie::DeckblattDrucken(int print) {
    constexpr std::string_view mitte = "align=center valign=center";
    ++Seitenzaehler;
    open_page_box();
    HTMLKopf(print, 0);
    HTMLAnker("Deckblatt");
    const std::string erwerber = listErwerber(1);
    // "für" leads to the buyers' addresses, and is left out without them.
    Write("<h3>" + HtmlText(Finanzierungsvorschlag) + (HatErwerberAnschriften() ? "<br><br>\nfür" : "") + "</h3>\n");

    next_page_box_row(mitte);
    Write("<h5>" + HtmlText(erwerber) + "</h5>\n\n");
    next_page_box_row(mitte);
    Write("<img src=\"pictures\\Deckblatt.jpg\" alt=\"kandora - Domovista\">\n");
    if (!Vermittler.empty()) {
        Write("\n");
        next_page_box_row(mitte);
        Write("<h5>überreicht von<BR><BR>\n" + HtmlText(Vermittler) + "</h5>\n");
    }

    // The cover counts as a page, but shows no number.
    next_page_box_row("valign=bottom");
    printed_by_kandora(nullptr);
    close_document();
}
