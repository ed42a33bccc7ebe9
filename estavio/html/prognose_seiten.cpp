// The forecast table, a column for each year: that of the report and that of the partner concept.

#include <algorithm>
#include <utility>

#include "estavio/html/html_text.h"
#include "estavio/html/prognosejahr.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;
using P = Prognosejahr;

// Ten year columns and the label column make up the eleven columns that the colspan=11 rows span.
// Changing this number means changing those rows too.
constexpr int jahreProSeite = 10;
constexpr std::string_view legendeVuV = "V. u. V. = Vermietung und Verpachtung";

/// Prints the kinds of row that a forecast is made of. Labels are markup.
class Prognosetabelle {
public:
    explicit Prognosetabelle(std::vector<Prognosejahr> jahre) : jahre_(std::move(jahre)) {}

    // Writes the table tag and the row of years, so it has to come before any other row, and Close
    // after the last one.
    void Open() const {
        Write("<table border=0 cellspacing=\"0\" cellpadding=\"2\" width=600 align=\"center\">\n");
        Row(Bold("Jahr"), [](const P& p) { return Bold(std::to_string(p.jahr)); });
    }
    void Close() const { Write("</table>\n"); }

    void Heading(const std::string& label) const { row_of_cells(Label(Bold(label))); }
    // The pointer to member picks the field, so one method serves every row:
    // Values("Werbungskosten", &P::werbungskosten) prints that field of each year, one cell per
    // column.
    void Values(const std::string& label, double P::*wert) const {
        Row(label, [wert](const P& p) { return Euro(p.*wert); });
    }
    void BoldValues(const std::string& label, double P::*wert) const {
        Row(Bold(label), [wert](const P& p) { return Bold(Euro(p.*wert)); });
    }
    void Space(int rows) const {
        for (int i = 0; i < rows; ++i) row_of_cells(flat_cell("colspan=11", "&nbsp;"));
    }
    void Rule() const { row_of_cells(flat_cell("colspan=11", "<hr noshade size=1>")); }
    void Note(std::string_view text) const { row_of_cells(flat_cell("colspan=11 class=klein", text)); }

private:
    static std::string Euro(const CMoney& betrag) { return betrag.Text(CMoney::Whole); }
    static std::string Label(const std::string& label) { return flat_cell("class=klein", label); }

    // Content is any callable that turns one year into the markup of its cell. The cells follow
    // the order of jahre_, the same as in the row of years, which keeps each value under its year.
    template <class Content>
    void Row(const std::string& label, Content content) const {
        // The whole row is collected before it is written, because row_of_cells takes all cells of
        // a row at once.
        std::string cells = Label(label);
        for (const P& jahr : jahre_) cells += flat_cell("class=klein align=\"right\"", content(jahr));
        row_of_cells(cells);
    }

    std::vector<Prognosejahr> jahre_;
};

// Used by both forecast tables, so a row changed here changes in the report and in the partner
// concept alike.
void PrintEinnahmenUndAusgaben(const Prognosetabelle& tabelle) {
    tabelle.Space(2);
    tabelle.Heading("Einnahmen");
    tabelle.Values("Netto-Kaltmiete", &P::mieteWohnung);
    tabelle.Values("Miete Stellpl. / Garage", &P::mieteStellplatz);
    tabelle.Rule();
    tabelle.BoldValues("Summe Einnahmen", &P::einnahmen);
    tabelle.Space(2);
    tabelle.Heading("Ausgaben");
    tabelle.Values("Darlehenszinsen", &P::zinsen);
    tabelle.Values("Nicht umlagefähige Nebenkosten<BR>(inklusive Verwaltung)", &P::verwaltung);
    tabelle.Values("Instandhaltungsrücklage", &P::instandhaltung);
    tabelle.Rule();
    tabelle.BoldValues("Summe Ausgaben", &P::ausgaben);
    tabelle.Space(2);
    tabelle.BoldValues("Saldo Einnahmen / Ausgaben", &P::saldo);
    tabelle.Space(2);
}

// The gap before the tax refund is the one thing in which the two tables differ here: the report
// passes 1 empty row, the partner concept 2.
void PrintSteuerlichesErgebnis(const Prognosetabelle& tabelle, int abstandZurErstattung) {
    tabelle.Heading("Steuerliches Ergebnis");
    tabelle.Values("Saldo Einnahmen / Ausgaben", &P::saldo);
    tabelle.Values("Absetzung für Abnutzung (AfA)", &P::abschreibung);
    tabelle.Values("Werbungskosten", &P::werbungskosten);
    tabelle.Rule();
    tabelle.BoldValues("Einkünfte aus V. u. V.", &P::einkuenfte);
    tabelle.Space(abstandZurErstattung);
    tabelle.BoldValues("Steuererstattung / -belastung", &P::steuererstattung);
    tabelle.Space(2);
}

// Both tables show the same monthly liquidity under their own label. The share of repayment
// differs: the report passes tilgungMonatlich, the partner concept beitragMonatlich.
void PrintMonatswerte(const Prognosetabelle& tabelle, const std::string& label, double P::*tilgung) {
    tabelle.Space(1);
    tabelle.BoldValues(label, &P::liquiditaetMonatlich);
    tabelle.Space(1);
    tabelle.BoldValues("Darin enthaltener<br>\nTilgungsanteil pro Monat", tilgung);
}

void PrintLiquiditaet(const Prognosetabelle& tabelle, const CImmobilie& immobilie) {
    tabelle.Heading("Liquidität");
    tabelle.Values("Saldo Einnahmen / Ausgaben", &P::saldo);
    tabelle.Values("Steuererstattung / -belastung", &P::steuererstattung);
    // Labels are printed as markup, so this text, which comes from the property, goes through
    // HtmlText first. The row and the one for the savings plan appear only when there is something
    // to show.
    if (immobilie.ZusatzKostenMtl != 0) tabelle.Values(HtmlText(immobilie.ZusatzKostenMtlText), &P::zusatzkosten);
    if (immobilie.Investmentfonds.EsLiegenEinzahlungenVor())
        tabelle.Values("Ein- / Auszahlungen Sparplan", &P::sparplan);
    tabelle.Values("Tilgungsbeiträge", &P::tilgungUndBeitraege);
    tabelle.Rule();
    tabelle.BoldValues("Liquidität p.a.", &P::liquiditaet);
    PrintMonatswerte(tabelle, "Liquidität p.m.", &P::tilgungMonatlich);
}

// Starts from the balance after tax instead of repeating balance and refund, which stand just
// above it in the tax section. Unlike PrintLiquiditaet it has no optional rows.
void PrintLiquiditaetMitVersicherung(const Prognosetabelle& tabelle) {
    tabelle.BoldValues("Liquidität vor Kosten <br>\nFLV / nach Steuern", &P::saldoNachSteuern);
    tabelle.BoldValues("Einzahlung in Investmentfonds", &P::fondseinzahlung);
    tabelle.BoldValues("Kosten FLV", &P::beitraege);
    tabelle.Rule();
    tabelle.BoldValues("Liquidität nach Kosten <br>\nFLV / Steuern", &P::liquiditaet);
    PrintMonatswerte(tabelle, "Liquidität monatlich", &P::beitragMonatlich);
}

/// The first and the last year of each page.
std::vector<std::pair<int, int>> Seiten(int von, int bis) {
    std::vector<std::pair<int, int>> seiten;
    const auto jahre = Jahre(von, bis);
    // The years 2020 to 2034 give the pages 2020 to 2029 and 2030 to 2034: the minimum cuts the
    // last page off at the final year. No years give no pages.
    for (std::size_t i = 0; i < jahre.size(); i += jahreProSeite)
        seiten.emplace_back(jahre[i], std::min(jahre[i] + jahreProSeite - 1, jahre.back()));
    return seiten;
}

}  // namespace

void CImmobilie::PrognoseberechnungDrucken(int print) {
    // Runs once for all pages, before any of them reads its figures.
    InvestmentfondsKalkulieren();
    for (const auto& [von, bis] : Seiten(Kauf.Jahr, GetTabellenBis())) {
        // Counts up before the page is written, so that the page already carries its own number.
        ++Seitenzaehler;
        PrognoseberechnungMakeTabelle(print, von, bis);
    }
}

void CImmobilie::PrognoseberechnungMakeTabelle(int print, int von, int bis) {
    open_page_box();
    HTMLKopf(print, 0);
    next_page_box_row("align=center valign=center");
    Write("<h1>Prognoseberechnung</h1>\n");
    next_page_box_row("align=left valign=center");

    // Here ground rent is passed as AlsZinsen, whereas the partner concept's table passes
    // Ausgelassen, so the two tables can differ for the same property and years.
    const Prognosetabelle tabelle(Prognosejahre(*this, von, bis, Erbpacht::AlsZinsen));
    tabelle.Open();
    PrintEinnahmenUndAusgaben(tabelle);
    PrintSteuerlichesErgebnis(tabelle, 1);
    PrintLiquiditaet(tabelle, *this);
    tabelle.Close();

    // The legend and the foot get rows of their own in the page box, so they have to follow the
    // closed table.
    next_page_box_row("class=klein align=left valign=bottom");
    Write(legendeVuV);
    next_page_box_row("align=left valign=bottom");
    printed_by_kandora(this);
    close_document();
}

void CImmobilie::XRQTabelleDrucken(int print) {
    InvestmentfondsKalkulieren();
    // Ends with the year of RAPEnde, the last year that the letter's sums cover, and not with
    // GetTabellenBis as the report's table does.
    for (const auto& [von, bis] : Seiten(Kauf.Jahr, RAPEnde.Jahr)) {
        ++Seitenzaehler;
        XRQMakeTabelle(print, von, bis);
    }
}

void CImmobilie::XRQMakeTabelle(int print, int von, int bis) {
    HTMLKopf(print, 0);
    Write("<h1><center><br><br>Prognoseberechnung</center></h1><br>\n<br>\n");

    const Prognosetabelle tabelle(Prognosejahre(*this, von, bis, Erbpacht::Ausgelassen));
    tabelle.Open();
    PrintEinnahmenUndAusgaben(tabelle);
    PrintSteuerlichesErgebnis(tabelle, 2);
    PrintLiquiditaetMitVersicherung(tabelle);
    tabelle.Space(1);
    // Both abbreviations are explained inside the table, as this page has no box rows to hold a
    // legend below it. The notes must therefore come before Close.
    tabelle.Note("FLV = Fondsgebundene Lebensversicherung");
    tabelle.Note(legendeVuV);
    tabelle.Close();

    print_foot(*this);
    end_document();
}
