// The table of a property's loans on the HTML costs page.
#include "estavio/html/darlehensliste.h"

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/html/html_text.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/darlehenstabelle.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

// The text is taken as markup, so a stored name has to go through HtmlText before.
std::string Zelle(std::string_view attribute, const std::string& text) {
    return table_cell(attribute, "<small>" + text + "</small>");
}

void PrintLinie(int staerke) {
    // Eight columns: the title cell over number and bank counts as two, then come the gross loan,
    // four terms and the effective rate.
    row_of_cells(table_cell("colspan=8", Format("<hr noshade size=%d>", staerke)));
}

/// The mark refers to the first footnote of the notes page, which the partner concept does not have.
void PrintTitel(bool mitFussnote) {
    std::string zellen =
        Zelle("colspan=2  width=20&#x25;", mitFussnote ? "<b>Kondition (*1)</b>" : "<b>Kondition</b>") +
        Zelle("width=15&#x25; align=\"right\"", "Bruttodarlehen");
    for (const char* titel : {"Zinsen", "Festschreibung", "Auszahlung", "Tilgung"})
        zellen += Zelle("width=12&#x25; align=\"center\"", titel);
    row_of_cells(zellen + Zelle("nowrap width=12&#x25; align=\"right\"", "anf. eff. Zins"));
}

void PrintDarlehen(const CDarlehen& darlehen) {
    const std::string mitte = "valign=top width=12&#x25; align=\"center\"";
    std::string zinsen;
    // A loan with several rates lists them one below the other in one cell.
    for (const CMoney& satz : Zinssaetze(darlehen)) zinsen += satz.Text() + " &#x25;<br>\n";
    const std::string tilgung = HtmlTilgung(darlehen, 2, "per ");
    // An empty text stands for an unknown kind and leads to a blank cell, which keeps the row at
    // eight. A linear loan counts as known even if its amount gives no text.
    const bool artBekannt = !tilgung.empty() || darlehen.GetTilgungsart() == TILGUNGSART_LINEAR;

    row_of_cells(
        Zelle("valign=top align=\"left\"", Format("%d)", darlehen.Nummer)) +
        Zelle("nowrap valign=top align=\"left\"", HtmlText(darlehen.Kreditinstitut)) +
        Zelle(" nowrap valign=top width=15&#x25; align=\"right\"", darlehen.GetBrutto().Text(CMoney::Dashes) + " EUR") +
        Zelle(mitte, zinsen) + Zelle(mitte, Format("%d Jahre", darlehen.GetFestschreibung())) +
        Zelle(mitte, darlehen.Auszahlung().ShortText() + " &#x25;") +
        (artBekannt ? Zelle(mitte, tilgung) : "\t\t<td " + mitte + ">\n\t\t</td>\n") +
        Zelle(mitte, darlehen.EffektivzinsText() + " &#x25;"));
}

}  // namespace

std::string HtmlTilgung(const CDarlehen& darlehen, int stellen, const std::string& vorMittel) {
    switch (darlehen.GetTilgungsart()) {
        case TILGUNGSART_ANNUITAET: return darlehen.GetAnfaenglichenTilgungssatz().Text(stellen) + " &#x25;";
        case TILGUNGSART_ENDFAELLIG: return vorMittel + HtmlText(darlehen.LVText);
        case TILGUNGSART_LINEAR: return darlehen.GetTilgungsbetrag().Text(CMoney::Dashes);
        // With "per " as vorMittel a loan of this kind reads "per BSV".
        case TILGUNGSART_BSV: return vorMittel + "BSV";
        default: return "";
    }
}

/// Without a loan there is no table, as in the report.
void CImmobilie::listDarlehen() const {
    // The same test on the gross amount decides here and in the loop below; if they differed, a
    // heading could stand over no rows.
    if (std::ranges::none_of(Darlehen, [](const auto& darlehen) { return darlehen->GetBrutto() != 0; })) return;
    output::Write("<table border=0 cellspacing=\"0\" cellpadding=\"2\" width=600 align=\"center\">\n");
    PrintLinie(1);
    PrintTitel(!XRQ());
    PrintLinie(2);
    // The number comes from the loan and is not counted here: with loans numbered 1 to 3 and no
    // gross amount in the second, the list shows 1) and 3).
    for (const auto& darlehen : Darlehen)
        if (darlehen->GetBrutto() != 0) PrintDarlehen(*darlehen);
    output::Write("</table>\n");
}
