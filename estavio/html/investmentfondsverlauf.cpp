// The HTML page on the fund savings plan.

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/fondsverlauf_texte.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

// All four texts go into the cells as markup, so callers pass tags and entities such as "&nbsp;"
// ready made. Heading, years and totals share this one row form, which keeps their columns
// aligned.
void PrintZeile(const std::string& jahr, const std::string& ein, const std::string& aus, const std::string& stand) {
    constexpr std::string_view rechts = "align=right valign=top";
    row_of_cells(table_cell("valign=top", jahr) + table_cell(rechts, ein) + table_cell(rechts, aus) +
                 table_cell(rechts, stand));
}

// The colspan of 4 has to match the four cells that PrintZeile writes.
void PrintLinie() {
    row_of_cells(table_cell("colspan=4 valign=top", "<hr noshade size=1>"));
}

// The yearly rows come from fondsverlauf::Jahre, but the totals are read from the fund as they
// stand and are not added up here.
void PrintTabelle(CImmobilie& immobilie) {
    const CInvestmentfonds& fonds = immobilie.Investmentfonds;

    Write("<table border=0 cellpadding=2 cellspacing=0 width=600 align=center>\n");
    PrintZeile("<b>Jahr</b>", "<b>Einzahlungen</b>", "<b>Auszahlungen</b>", "<b>Depotwert</b>");
    PrintLinie();
    for (const CIFJahr& jahr : fondsverlauf::Jahre(immobilie))
        PrintZeile(std::to_string(jahr.Jahr), WholeEuros(jahr.EinzahlungBetrag), WholeEuros(jahr.AuszahlungBetrag),
                   WholeEuros(jahr.StandBetrag));
    PrintLinie();
    // The value of the depot gets no total: it is a balance at one point in each year, so a sum
    // over the years would mean nothing.
    PrintZeile("&nbsp;", Bold(WholeEuros(fonds.SummeEinzahlungen)), Bold(WholeEuros(fonds.SummeAuszahlungen)),
               "&nbsp;");
    Write("</table>\n");
}

}  // namespace

void CImmobilie::InvestmentfondsverlaufDrucken(int print) {
    ++Seitenzaehler;
    open_page_box("align=left valign=top");
    HTMLKopf(print, 1);
    // This comes before the title, the assumptions and the table, which are all built from the
    // property afterwards.
    InvestmentfondsKalkulieren();

    next_page_box_row("align=center valign=center");
    HTMLAnker("Sparkonto Depotwertentwicklung");
    Write("<h6>" + HtmlText(fondsverlauf::Titel(*this)) + "</h6>");
    next_page_box_row("class=klein align=left valign=bottom");
    if (fondsverlauf::Bespart(*this)) {
        // The sentences are written without HtmlText, so they have to arrive as finished markup.
        for (const std::string& satz : fondsverlauf::Annahmen(*this)) Write(satz + "<br>\n");
        next_page_box_row("align=left valign=center");
        PrintTabelle(*this);
        next_page_box_row("class=klein align=left valign=top");
        Write(fondsverlauf::Verwendung(*this));
    } else {
        print_nothing_to_show();
    }

    next_page_box_row("align=left valign=bottom");
    printed_by_kandora(this);
    close_page_box();
}
