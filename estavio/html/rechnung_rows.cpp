/*
 * Prints a sum as a table inside the page box. `open_rechnung` begins a new box row and the table,
 * the row functions fill it, and `close_rechnung` ends the table but leaves the box row open.
 */
#include "estavio/html/rechnung_rows.h"

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "platform/desktop/output.h"

void open_rechnung(const char* cellAttributes) {
    next_page_box_row(cellAttributes);
    output::Write("<table cellpadding=\"2\" width=600 align=\"center\">\n");
}

void close_rechnung() {
    output::Write("</table>\n");
}

void heading_row(const std::string& html) {
    table_row(html, "", "", 3);
}

void posten_row(const Posten& posten) {
    table_row(HtmlText(posten.text), WholeEuros(posten.betrag), "EUR", 3);
}

void posten_rows(const Rechnung& rechnung) {
    // The zero test sits here, so a direct `posten_row` still prints its line.
    for (const Posten& posten : rechnung)
        if (posten.betrag != 0) posten_row(posten);
}

void sum_row(const std::string& html, const CMoney& betrag) {
    table_row(html, Bold(betrag.Text(CMoney::DashesWithZero)), Bold("EUR"), 3);
}
