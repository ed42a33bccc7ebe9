// The HTML page "Vermögenszuwachsbetrachtung".

#include <algorithm>

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/vermoegensrechnung.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"
#include "shared/read_cache.h"

namespace {

using output::Write;

void PrintWideRow(const std::string& html) {
    row_of_cells(table_cell("colspan=3 valign=top", html));
}

// Starts a new row of the page box for the table, which ends the row before it. The caller prints
// the closing tag of the table.
void OpenTable() {
    next_page_box_row("align=left valign=top");
    Write("<table border=0 align=center width=600 cellspacing=\"0\" cellpadding=\"4\" >\n");
}

/// A line of 0 is left out, as in the report.
void PrintZeile(const Vermoegensrechnung::Zeile& zeile) {
    if (zeile.betrag == 0) return;
    // The text and its notes are escaped one by one, so that the tags between them remain markup.
    std::string label = HtmlText(zeile.text);
    for (const std::string& anmerkung : zeile.anmerkungen) label += "<small><br>" + HtmlText(anmerkung) + "</small>";
    row_of_cells(table_cell("valign=top", label) +
                 table_cell("align=right valign=top", zeile.betrag.Text(CMoney::Dashes)) +
                 table_cell("valign=top", "EUR"));
}

void PrintBilanz(const std::string& einleitung, const Vermoegensrechnung& rechnung) {
    OpenTable();
    PrintWideRow("<h6>" + HtmlText(einleitung) + "<sup><small>1)</small></sup><br><br></h6>");
    for (const Vermoegensrechnung::Zeile& zeile : rechnung.Zeilen()) PrintZeile(zeile);
    PrintWideRow("<hr noshade size=1>");
    // Passes through the same function as the other lines, so a result of 0 is left out too and
    // the rule ends the table.
    PrintZeile(rechnung.Ergebnis());
    Write("</table>\n");
}

// The analysis appears only from `UeblicheSchwelle` upwards, with a value equal to the threshold
// included. `eigennutzung` puts the mark in the method's sentence that refers to the second
// footnote.
void PrintBarwertanalyse(const Kapitalverzinsung& verzinsung, bool eigennutzung) {
    OpenTable();
    if (verzinsung.Mittel() >= Vermoegensrechnung::UeblicheSchwelle) {
        std::string methode = "<big>" + verzinsung.MethodenSatz(eigennutzung ? "<sup><small>2)</small></sup>" : "");
        if (!verzinsung.UeberHoechstwert()) methode += "<br><br>" + verzinsung.EinzelwerteSatz() + "</big>";

        row_of_cells(table_cell("colspan=3 align=center valign=top", "<h3>Barwertanalyse</h3><br>\n"));
        PrintWideRow("<h6>" + verzinsung.Satz() + "</h6>");
        PrintWideRow(methode);
    }
    Write("</table>\n");
}

void PrintFussnoten(const Vermoegensrechnung& rechnung, bool eigennutzung) {
    next_page_box_row("class=klein align=left valign=bottom");
    Write("<sup>1)</sup> " + rechnung.Fussnote("<br>\n&nbsp;&nbsp;&nbsp;&nbsp;"));
    if (eigennutzung) Write(Format("<br>\n<sup>2)</sup> %s", Vermoegensrechnung::FussnoteEigennutzung));
}

}  // namespace

// The balance is calculated once, before anything is printed, and serves all three parts as well
// as the test for an empty page. Both branches begin with a new row of the page box, so the
// heading keeps the first row to itself, and both end in the same foot.
void CImmobilie::VermoegenszuwachsbetrachtungDrucken(int print) {
    const CReadCache cache;
    ++Seitenzaehler;
    const Vermoegensrechnung rechnung(*this, Vermoegensrechnung::Html);
    const bool eigennutzung = AnteilSelbstgenutzt() != 0;

    open_page_box("align=center valign=center");
    HTMLKopf(print, 0);
    HTMLAnker("Vermoegenszuwachsbetrachtung");
    Write("<h3>Vermögenszuwachsbetrachtung</h3>");

    // A list without lines passes `all_of` as well, so then the result alone decides. One amount
    // other than 0, in a line or in the result, is enough to print the whole balance.
    const auto null = [](const Vermoegensrechnung::Zeile& zeile) { return zeile.betrag == 0; };
    if (std::ranges::all_of(rechnung.Zeilen(), null) && null(rechnung.Ergebnis())) {
        // The balance would be an introduction without a line under it.
        next_page_box_row("align=left valign=top");
        print_nothing_to_show();
    } else {
        PrintBilanz(RAPText1(), rechnung);
        PrintBarwertanalyse(rechnung.Verzinsung(), eigennutzung);
        PrintFussnoten(rechnung, eigennutzung);
    }

    next_page_box_row("align=left valign=bottom");
    printed_by_kandora(this);
    close_page_box();
}
