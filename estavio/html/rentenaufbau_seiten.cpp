// The pages of the pension build-up programme: the summary, the result table and the notes.

#include "estavio/html/html_text.h"
#include "estavio/html/rentenaufbau.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

constexpr std::string_view tableStart = "<table cellpadding=\"2\" border=0 width=600 align=\"center\">\n";
// The column titles, the yearly rows and the column numbers given to `PrintTotal` all rely on this
// width.
constexpr int spalten = 7;

std::string Fondsname(const CImmobilie& immobilie) {
    return HtmlText(immobilie.RAPInvestmentfonds.Fondsbezeichnung);
}

/// "Geldmarkt-Anteile", or plain "Fondsanteile" for a fund without a name.
std::string Fondsanteile(const CImmobilie& immobilie) {
    return immobilie.RAPInvestmentfonds.Fondsbezeichnung.empty() ? "Fondsanteile" : Fondsname(immobilie) + "-Anteile";
}

// Leaves the table open for the rows that follow; `CloseTable` or `ClosePage` has to end it.
void OpenPage(const std::string& titel) {
    Write("<h3><center><br><br>" + titel + "</center></h3><br>\n");
    Write(tableStart);
}

// Ends the table and prints the foot beneath it, but leaves the HTML document open. `ClosePage`
// ends that too.
void CloseTable(const CImmobilie& immobilie) {
    Write("</table>\n");
    printed_by_kandora(&immobilie);
}

void ClosePage(const CImmobilie& immobilie) {
    CloseTable(immobilie);
    end_document();
}

// ---- The summary ----

std::string Large(const std::string& text) {
    return "<h6>" + text + "</h6>";
}

// Takes finished markup, so callers pass free text through `HtmlText` first.
void PrintLine(const std::string& markup) {
    table_row(markup, "", "", 1);
}

/// `before` and `after` space the row; they go into each of its cells.
void PrintAmount(const std::string& label, const CMoney& betrag, const char* before = "", const char* after = "") {
    // `before` lands inside the heading element and `after` behind its closing tag. As all three
    // cells get both, the label, the amount and "EUR" stay level.
    const auto cell = [&](const std::string& text) { return Large(before + text) + after; };
    table_row(cell(label), cell(WholeEuros(betrag)), cell("EUR"), 3);
}

void PrintAufwand(CImmobilie& immobilie, const Rentenaufbau& plan) {
    PrintLine(Large("<b><br><br>Aufwand</b>"));
    PrintAmount("Etwa " + immobilie.EigenkapitalInProzent() + " Eigenkapital", plan.eigenkapital, "", "&nbsp;<br>\n");
    // Without a contribution there is nothing to say of it.
    if (immobilie.RAPLvBeitragMtl != 0) {
        PrintLine(Large(HtmlText(immobilie.RAPLvBezeichnung) + "-Beiträge (monatlich EUR " +
                        WholeEuros(immobilie.RAPLvBeitragMtl) + ")"));
        // The contribution takes two rows: the one above names the monthly amount, this one the
        // duration and the total.
        PrintAmount(immobilie.RAPText2(), plan.beitraege);
    }
    if (plan.unterdeckung != 0) PrintAmount("verbleibender Aufwand ca.", plan.unterdeckung, "<br>");
}

// The rows read as one running sentence, from the sale to the pension, so a row that is left out
// must not break the grammar. The two `Hat...` tests therefore choose words as well as rows.
void PrintErtrag(const CImmobilie& immobilie, const Rentenaufbau& plan) {
    PrintLine(Large("<b><br><br><br>Ertrag</b>"));
    // "lastenfreien" is said only when no debt is left. Otherwise the word is dropped and the
    // remaining debt gets its own row below the value.
    PrintLine(Large(Format("Nach z.B. %d Jahren: Ein Verkauf der %s", plan.laufzeit,
                           plan.HatRestschuld() ? "" : "lastenfreien")) +
              "\n");
    PrintAmount("Immobilie im Wert von etwa", plan.verkaufswert);
    if (plan.HatRestschuld()) PrintAmount("abzüglich der Restschuld von etwa", plan.restschuld);
    if (plan.HatRestkapital()) {
        PrintLine(Large("und das Restkapital der"));
        PrintAmount(Fondsname(immobilie) + " Fondsanteile von etwa", plan.restkapital);
    }
    // The verb follows the number of sources: the sale alone "ergibt", the sale and the fund's
    // balance together "ergeben".
    PrintLine(Large(Format("%s aus einem Entnahmeplan:", plan.HatRestkapital() ? "ergeben" : "ergibt")));
    PrintLine(Format("<center><h3><br><br><br>Monatliche Rente - %d Jahre - EUR %s</h3></center>\n",
                     immobilie.RAPRentenJahre, plan.monatsrente.Text(CMoney::Dashes, true).c_str()));
}

// ---- The result table ----

constexpr const char* left = "left";
constexpr const char* center = "center";
constexpr const char* right = "right";

// `content` is markup. Without `align` and with a span of 1 only the class is written; `right` and
// 2 add align="right" colspan=2.
std::string Cell(const std::string& content, const char* align = nullptr, int span = 1) {
    std::string attributes = "class=klein";
    if (align) attributes += Format(" align=\"%s\"", align);
    if (span > 1) attributes += Format(" colspan=%d", span);
    return table_cell(attributes, content);
}

std::string BoldCell(const std::string& content, const char* align = nullptr, int span = 1) {
    return Cell(Bold(content), align, span);
}

// One small-type cell over the full width of the result table.
void PrintAcross(const std::string& content) {
    row_of_cells(Cell(content, nullptr, spalten));
}

void PrintRule() {
    PrintAcross("<hr noshade size=1>");
}

// As wide as `PrintAcross`, but without the class for small type, so the closing texts appear
// larger than the figures.
void PrintParagraph(const std::string& text) {
    row_of_cells(table_cell(Format("colspan=%d", spalten), text));
}

// Two rows of titles over the same seven columns. The upper one fills them with spans of 1, 1, 2,
// 2 and 1, the lower one with seven single cells. `PrintYear` has to deliver its values in the
// order of the lower row.
void PrintColumnTitles(const CImmobilie& immobilie) {
    aligned_row("bottom", Cell("&nbsp;") + BoldCell("Lfd. Ergebnis", right) +
                              BoldCell(Fondsname(immobilie), center, 2) + BoldCell("Liquiditätsabfluß", center, 2) +
                              Cell("angenommene<br><b>Wertsteigerung</b>", center));
    row_of_cells(BoldCell("Jahr") + BoldCell("der Immobilie*", right) + Cell("Einzahlungen", right) +
                 Cell("Auszahlungen", right) + Cell("Immobilie", right) +
                 Cell(HtmlText(immobilie.RAPLvBezeichnung) + "-Beitrag", right) +
                 Cell("der Immobilie: " + immobilie.IndexObjektwert.Text(2, true) + " &#x25; p.a.", center));
}

void PrintYear(const Aufbaujahr& jahr) {
    std::string cells = Cell(std::to_string(jahr.jahr));
    // The order matches the titles: result, deposit, withdrawal, then the uncovered outlay under
    // "Immobilie" and the contribution beside it.
    for (const CMoney& betrag : {jahr.ergebnis, jahr.einzahlung, jahr.auszahlung, jahr.unterdeckung, jahr.beitrag})
        cells += Cell(WholeEuros(betrag), right);
    // Years between the first and the last have no value; the space fills their cell.
    row_of_cells(cells + Cell(jahr.objektwert ? WholeEuros(*jahr.objektwert) : "&nbsp;", right));
}

/// The amount stands in `spalte`, counted from 1, and its mark in the next one.
void PrintTotal(const std::string& label, int spalte, const CMoney& betrag, const char* mark = nullptr) {
    // For column 5 the label spans 4 cells, the amount follows in the fifth and the mark in the
    // sixth. A total in column 7 has no room for a mark.
    row_of_cells(Cell(label, nullptr, spalte - 1) + BoldCell(WholeEuros(betrag), right) +
                 (mark ? BoldCell(mark, left) : ""));
}

// Above the rule stands what the buyers put in, each total under the column it belongs to: 5 for
// the property, 6 for the contributions. Below it, in column 7 under the property's value, stands
// what is there at the end.
void PrintTotals(const CImmobilie& immobilie, const Rentenaufbau& plan) {
    if (plan.unterdeckung != 0) PrintTotal("Zusätzlicher Aufwand aus der Immobilienfinanzierung", 5, plan.unterdeckung);
    PrintTotal("Eingesetztes Eigenkapital beim Erwerb der Immobilie", 5, plan.eigenkapital, "*");
    if (plan.beitraege != 0)
        PrintTotal("Summe der " + HtmlText(immobilie.RAPLvBezeichnung) + "-Beiträge", 6, plan.beitraege, "***");
    PrintRule();
    PrintTotal("Angenommener Wert der Immobilie", 7, plan.verkaufswert);
    // Negated so that it reads as a deduction from the value above.
    if (plan.HatRestschuld()) PrintTotal("./. Restschuld der Darlehen", 7, -plan.restschuld);
    if (plan.HatRestkapital()) PrintTotal("Restkapital der " + Fondsanteile(immobilie), 7, plan.restkapital);
}

// Makes sense only with an uncovered outlay; `RAPTabelle` tests for that before it asks for the
// text.
std::string ZuzahlungText(const Rentenaufbau& plan) {
    return "Die Entnahme aus dem Sparkonto reicht nicht aus, um das laufende Ergebnis der Immobilie zu decken. "
           "Es sind im späteren Verlauf Zuzahlungen in Höhe von EUR " +
           WholeEuros(plan.unterdeckung) + " zu leisten.";
}

// Says in prose what `PrintErtrag` lays out in rows, and uses the same two tests for the debt and
// the fund's balance, so that both pages tell the same story.
std::string RenteText(const CImmobilie& immobilie, const Rentenaufbau& plan) {
    std::string text =
        "<br>\n<br>\nEin Verkaufserlös der Immobilie von EUR " + WholeEurosOrZero(plan.verkaufswert) + " ";
    if (plan.HatRestschuld()) text += "abzüglich der Restschuld von EUR " + WholeEuros(plan.restschuld) + " ";
    if (plan.HatRestkapital())
        text += " und das Restkapital der " + Fondsanteile(immobilie) + " in Höhe von EUR " +
                WholeEuros(plan.restkapital) + "  ergeben";
    else
        text += " ergibt";
    // The percent sign is written as an entity because a bare one would start a conversion in the
    // format string. The pointer to the notes is added under the same condition on which
    // `RAPDrucken` prints them.
    return text +
           Format(
               " aus einem Entnahmeplan bei einer Wertentwicklung von %s &#x25; (mit Kapitalverzehr) eine "
               "monatliche Rente von EUR %s für die Dauer von %d Jahren.<br>\n<br>\n<br>\n%s",
               immobilie.RAPRenteZinssatz.Str(2, true), plan.monatsrente.Text(CMoney::Dashes, true).c_str(),
               immobilie.RAPRentenJahre,
               immobilie.RAPHinweise.empty() ? "" : "Bitte beachten Sie die Hinweise auf der folgenden Seite!\n");
}

std::string RenditeText(const std::string& verzinsung, const Kapitalverzinsung& rendite) {
    const std::string anfang =
        "<br><br>" + verzinsung +
        " des in der Investitions- und Vermietungsphase eingesetzten Barkapitals beträgt nach Steuern ";
    // Above the ceiling neither the mean nor its two rates are shown. The 18 is fixed text, while
    // `UeberHoechstwert` decides when it applies.
    if (rendite.UeberHoechstwert()) return anfang + "über 18 &#x25;.";
    return anfang + MittelText(rendite) + ". " + SpanneText(rendite);
}

}  // namespace

// Prints the summary, then the result table, then the notes if there are any. A property without a
// pension plan prints nothing and leaves the page counter as it was.
void CImmobilie::RAPDrucken(int print) {
    if (!HatRentenplan()) return;
    // Must run before a `Rentenaufbau` is built, here and in `RAPTabelle`, since the constructor
    // only reads the booked fund.
    RAPKalkulieren();
    // Raised before the page is written, because the foot prints the counter.
    ++Seitenzaehler;
    HTMLKopf(print, 0);
    if (Selbstnutzer()) return Write("<h3><br><br>Selbstnutzer</h3>\n");

    const Rentenaufbau plan(*this);
    OpenPage("Renten - Aufbau - Programm");
    PrintLine(Large(HtmlText(RAPText1()) + "<sup><small>1)</small></sup><br><br>"));
    PrintAufwand(*this, plan);
    PrintErtrag(*this, plan);
    PrintLine("<br><br><br><small>* Bitte beachten Sie den beigefügten Finanzierungsvorschlag vom " +
              CDatum::Heute().Text() + "</small>\n");
    ClosePage(*this);

    RAPTabelle(print);

    // The notes are a page of their own, which the summary refers to; without notes there is neither.
    if (RAPHinweise.empty()) return;
    ++Seitenzaehler;
    Write(tableStart);
    PrintLine(HtmlText(RAPHinweise));
    CloseTable(*this);
}

// Does not calculate again: it builds its own `Rentenaufbau` from the state that `RAPKalkulieren`
// left in the property, so a caller must have run that first.
void CImmobilie::RAPTabelle(int print) {
    const Rentenaufbau plan(*this);
    ++Seitenzaehler;
    HTMLKopf(print, 0);
    OpenPage("Ergebnisrechnung Renten - Aufbau - Programm");
    PrintColumnTitles(*this);
    PrintRule();
    for (const Aufbaujahr& jahr : plan.jahre) PrintYear(jahr);
    PrintRule();
    PrintTotals(*this, plan);

    if (plan.unterdeckung != 0) PrintAcross(ZuzahlungText(plan));
    PrintParagraph(RenteText(*this, plan));
    // Each yield can be missing on its own, and then its paragraph is dropped.
    if (plan.renditeVorRente)
        PrintParagraph(RenditeText("Die Verzinsung vor Auszahlung der Rente", *plan.renditeVorRente));
    if (plan.renditeMitRente) PrintParagraph(RenditeText("Die Verzinsung", *plan.renditeMitRente));
    ClosePage(*this);
}
