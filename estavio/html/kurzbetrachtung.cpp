// The HTML form of the short view.

#include "estavio/financing/darlehen.h"
#include "estavio/html/darlehensliste.h"
#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/kurzbetrachtung_werte.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

// Each function that writes this opening tag also writes its own "</table>".
constexpr std::string_view tabelle = "<table border=0 cellpadding=2 cellspacing=0 width=600 align=center>\n";
constexpr std::string_view rechts = "align=right";
constexpr std::string_view rechtsOben = "align=right valign=top";

/// This page's end tags repeat the attribute of the cell.
void NaechsteZelle(const std::string& valign = "top") {
    Write("</td valign=top>\n</tr>\n<tr>\n<td valign=" + valign + ">\n");
}

// `spalten` has to cover the columns of the table that the line crosses, and `staerke` is the
// thickness of the line.
void PrintLinie(int spalten, int staerke = 1) {
    row_of_cells(table_cell(Format("colspan=%d valign=top", spalten), Format("<hr noshade size=%d>", staerke)));
}

// A row of 0 is left out, as in the report.

void PrintPosten(const Posten& posten, std::string_view textAttribute = "width=80&#x25;",
                 std::string_view einheitAttribute = rechts) {
    // Income and deductions can be negative, so the test is for exactly 0 and not for amounts
    // above it.
    if (posten.betrag == 0) return;
    row_of_cells(table_cell(textAttribute, HtmlText(posten.text)) +
                 table_cell(rechts, posten.betrag.Text(CMoney::Dashes)) + table_cell(einheitAttribute, "EUR"));
}

void PrintGesamtaufwand(CImmobilie& immobilie) {
    Write(tabelle);
    row_of_cells(table_cell("colspan=3 valign=bottom", "<h6>Investitionsphase</h6>"));
    PrintLinie(3, 2);
    // Takes the default width of 80 percent for the text column. The rows below pass other
    // attributes, since the cells of a column share one width in an HTML table.
    PrintPosten({"Kaufpreis", immobilie.Kaufpreis()});
    PrintPosten({"Nebenkosten", immobilie.Nebenkosten()}, "valign=top");
    PrintPosten({"Marketing", immobilie.Marketing}, "valign=top");
    PrintLinie(3);
    PrintPosten({"Gesamtaufwand", immobilie.Gesamtaufwand()}, "", rechtsOben);
    row_of_cells(table_cell("colspan=4", "<br>&nbsp;"));
    PrintPosten({"Darlehen (Nettohypotheken)", immobilie.sumNettodarlehen()}, "valign=top", rechtsOben);
    Write("</table>\n<br>");
}

// The table has seven columns: the amount and its "EUR" stand in two cells under one heading that
// spans both, and five figures follow. A new figure needs a heading, a cell in the loop and a
// higher number in both PrintLinie calls.
void PrintDarlehen(const CImmobilie& immobilie) {
    const auto zahl = [](const std::string& text) { return table_cell("class=klein align=right", text); };
    const auto tilgung = [](const std::string& text) { return table_cell("class=klein align=center", text); };
    const auto prozent = [&zahl](const std::string& text) { return zahl(text + " &#x25;"); };

    Write(tabelle);
    row_of_cells(table_cell("width=15&#x25; colspan=2 class=klein", "<b>Bruttodarlehen</b>") +
                 zahl("<b>Auszahlung</b>") + zahl("<b>Festschreibung</b>") + tilgung("<b>Tilgung</b>") +
                 zahl("<b>Zinsen</b>") + zahl("<b>anf. Eff. Zins</b>"));
    PrintLinie(7);
    for (const auto& darlehen : immobilie.Darlehen) {
        // A loan without a gross amount gets no row, and its other figures are not asked for.
        if (darlehen->GetBrutto() == 0) continue;
        row_of_cells(zahl(darlehen->GetBrutto().Text(CMoney::Dashes)) + table_cell("class=klein", "EUR") +
                     prozent(darlehen->Auszahlung().Text(2)) + zahl(Format("%d Jahre", darlehen->GetFestschreibung())) +
                     tilgung(HtmlTilgung(*darlehen, CMoney::OwnDecimals, "")) +
                     prozent(darlehen->GetNominalZinssatz().Text(2)) + prozent(darlehen->EffektivzinsText()));
    }
    PrintLinie(7);
    Write("</table>\n<br>");
}

// The result under the line is taken from `werte`, not added up from the rows, so leaving out a
// row of 0 cannot change it.
void PrintLiquiditaet(const KurzbetrachtungWerte& werte) {
    Write(tabelle);
    for (const Posten& posten : {werte.eigenkapital, werte.fondseinzahlung, werte.aufwand}) PrintPosten(posten);
    PrintLinie(7);
    PrintPosten(werte.liquiditaet);
    Write("</table>\n");
}

// The label spans four columns, and amount and currency take one each, which makes the six that
// PrintMonatsrechnung draws its lines across.
void PrintFett(const Posten& posten) {
    if (posten.betrag == 0) return;
    row_of_cells(table_cell("width=70&#x25; colspan=4", Bold(posten.text)) +
                 table_cell(rechts, Bold(WholeEuros(posten.betrag))) + table_cell(rechts, "<b>EUR</b>"));
}

// Prints the sum in bold and its parts below, indented by an empty cell. Sum and parts are tested
// separately: parts of 500 and -500 make a sum of 0, so the bold row is missing while both parts
// still appear.
void PrintSumme(const KurzbetrachtungWerte::Summe& summe) {
    PrintFett(summe);
    for (const Posten& teil : summe.teile)
        if (teil.betrag != 0)
            row_of_cells(table_cell("", "&nbsp;") + table_cell("", HtmlText(teil.text)) +
                         table_cell(rechts, teil.betrag.Text(CMoney::Dashes)) + table_cell("colspan=3", "EUR"));
}

// Expenses, income, tax effect and result always come in this order, with a line between them.
void PrintMonatsrechnung(const KurzbetrachtungWerte& werte, bool nachTilgung) {
    Write(tabelle);
    row_of_cells(
        table_cell("class=klein colspan=6 valign=bottom", "<h6>" + werte.phase + "</h6>" + werte.phasenhinweis));
    PrintLinie(6, 2);
    PrintSumme(werte.ausgaben);
    PrintLinie(6);
    PrintSumme(werte.einnahmen);
    PrintLinie(6);
    PrintFett(werte.steuerwirkung);
    PrintLinie(6);
    PrintFett(werte.ergebnis);
    // The row after repayment depends on the savings rate as well: when that is 0, `nachTilgung`
    // has no effect.
    if (werte.sparrate.betrag != 0) {
        PrintSumme(werte.sparrate);
        if (nachTilgung) PrintFett(werte.nachTilgung);
    }
    Write("</table>\n");
}

}  // namespace

void CImmobilie::KurzbetrachtungDrucken(int print) {
    ++Seitenzaehler;
    open_page_box("valign=top");
    HTMLKopf(print, 1);
    // Built once, so that the investment part, the monthly part and the closing sentence all use
    // the same figures.
    const KurzbetrachtungWerte werte(*this);

    NaechsteZelle();
    HTMLAnker("Kurzbetrachtung");
    Write("<center><h6>Kurzbetrachtung</h6></center>");
    NaechsteZelle();
    // Only the content depends on the flag. The cell is opened either way, so the page keeps its
    // rows when a part is missing.
    if (werte.investitionZeigen) {
        PrintGesamtaufwand(*this);
        if (sumNettodarlehen() != 0) PrintDarlehen(*this);
        PrintLiquiditaet(werte);
    }
    NaechsteZelle();
    if (werte.nutzungZeigen) PrintMonatsrechnung(werte, AufwandNachTilgungInKurzbetrachtung);

    NaechsteZelle("bottom");
    // The closing sentence is written as it stands and therefore has to be markup already.
    Write("<small>" + werte.schlusssatz + "</small>\n");
    printed_by_kandora(this);
    close_page_box();
}
