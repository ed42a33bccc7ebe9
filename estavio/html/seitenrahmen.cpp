/*
 * Writes the frame around the report pages: the head, the title and property block, the page box
 * and the foot. `HTMLKopf` starts a page. Between `open_page_box` and `close_page_box` a table
 * cell is always open for the content, and `next_page_box_row` ends one cell and opens the next.
 * Everything goes straight to the output, so the calls have to pair up and come in page order.
 */
#include "estavio/html/seitenrahmen.h"

#include "estavio/html/html_text.h"
#include "estavio/html/stilvorlage.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"
#include "shared/installation.h"

namespace {

using output::Write;

/// The rules of the report pages beyond the shared ones.
// clang-format off
constexpr std::string_view eigeneRegeln = R"(td.weiss {font-family: Arial, Helvetica, sans-serif; font-size: 12pt; font-weight:bold; color:white}
td.klein {font-family: Arial, Helvetica, sans-serif; font-size: 8pt; margin-bottom:0px}
td.klein7 {font-family: Arial, Helvetica, sans-serif; font-size: 7pt; margin-bottom:0px}
th {font-family: Arial, Helvetica, sans-serif; font-size: 10pt}
a { text-decoration: none; color: black }
a:hover { color: blue }
small {font-family: Arial, Helvetica, sans-serif; font-size: 9pt}
small.klein {font-family: Arial, Helvetica, sans-serif; font-size: 8pt; font-weight:normal}
small.sehrklein {font-family: Arial, Helvetica, sans-serif; font-size: 6pt; font-weight:normal; margin-top:0px; margin-bottom:0px}
td.justarial {font-family: Arial, Helvetica, sans-serif; font-size: 8pt; text-align:justify}
ul {list-style-type:none; margin-top:0pt; margin-bottom:0pt}
ol {list-style-type:decimal; margin-top:0pt; margin-bottom:0pt}
ol.abc {list-style-type:lower-alpha; margin-top:0pt; margin-bottom:0pt}
hr {margin-bottom:0px; margin-top:-5px}
)";
// clang-format on

/// The form "nvprint" belongs to the document that embeds the page.
constexpr std::string_view printScript = R"(<script>
function myprint(){
this.window.print();
document.nvprint.submit();
}
</script>
)";

constexpr std::string_view headerTable = "<table cellpadding=\"2\" width=600 align=\"center\">\n";

// With `print` the page calls `myprint` on loading, so `HTMLKopf` writes the script under the same
// flag.
void PrintBodyTag(bool print, bool partnerBackground) {
    Write("<body");
    if (print) Write(" onLoad=\"myprint()\"");
    if (partnerBackground) Write(" background=\"pictures\\Lmr_back.gif\" bgproperties=fixed");
    Write(" bgcolor=\"#FFFFFF\" text=\"#000000\">\n");
}

// With `XRQ` the heading is left out, but its row is still written.
void PrintTitle(const CImmobilie& immobilie) {
    Write(headerTable);
    table_row(immobilie.XRQ() ? "" : "<h1><u>" + HtmlText(immobilie.Finanzierungsvorschlag) + "</u></h1>\n", " ", "",
              1);
    Write("</table>\n");
}

// Returns markup because of the superscript entity, so the result must not go through `HtmlText`
// again.
std::string Quadratmeter(const CMoney& flaeche) {
    return flaeche.Text(2) + " m&sup2;";
}

void PrintObjekt(const CImmobilie& immobilie) {
    std::string wohnflaeche = Quadratmeter(immobilie.Wohnflaeche);
    if (immobilie.FlaecheSelbstgenutzt != 0)
        wohnflaeche += ", davon " + Quadratmeter(immobilie.FlaecheSelbstgenutzt) + " selbstgenutzt";
    // Escaped piece by piece, since the tags between the two texts have to survive.
    const std::string objekt =
        HtmlText(immobilie.BezeichnungEinheit()) + "<br><small>" + HtmlText(immobilie.Zusatztext) + "</small>";
    const std::string erwerber = immobilie.listErwerber(0);

    // A line whose value was never given is left out.
    Write(headerTable);
    if (!erwerber.empty()) table_row("<b>Erwerber: </b>", HtmlText(erwerber), "", 2);
    // One of the two texts is enough for the line; the other part then stays blank.
    if (!immobilie.BezeichnungEinheit().empty() || !immobilie.Zusatztext.empty())
        table_row("<b>Objekt: </b>", objekt, "", 2);
    if (immobilie.Wohnflaeche != 0) table_row("<b>Wohnfläche: </b>", wohnflaeche, "", 2);
    if (immobilie.Grundflaeche != 0) table_row("<b>Grundfläche: </b>", Quadratmeter(immobilie.Grundflaeche), "", 2);
    if (long{immobilie.AnzahlGarage} + immobilie.AnzahlStellplatz > 0)
        table_row("<b>Garagen / Stellplätze: </b>", HtmlText(immobilie.TextGaragenStellplaetze()), "", 2);
    Write("</table>\n");
}

/// Only the PDF report counts the pages, so without one the total is unknown.
std::string Seitenzahl(const CImmobilie& immobilie) {
    if (immobilie.Seitenanzahl == 0) return Format("Seite %d", immobilie.Seitenzaehler);
    // Page 3 of a report of 12 reads "Seite 3 von 12".
    return Format("Seite %d von %d", immobilie.Seitenzaehler, immobilie.Seitenanzahl);
}

// Leaves the cell open for the content that follows.
void OpenRow(std::string_view cellAttributes) {
    Write("<tr>\n<td " + std::string(cellAttributes) + ">\n");
}

}  // namespace

// The fixed height lets a last row with valign=bottom sit at the foot of the page, even below
// little content.
void open_page_box(std::string_view cellAttributes) {
    Write("<table border=0 width=600 height=975 cellpadding=0 cellspacing=0 align=center>\n");
    OpenRow(cellAttributes);
}

// Expects an open cell, from `open_page_box` or an earlier call, and leaves a new one open.
void next_page_box_row(std::string_view cellAttributes) {
    Write("</td>\n</tr>\n");
    OpenRow(cellAttributes);
}

void close_page_box() {
    Write("</td>\n</tr>\n</table>\n");
}

// Without a property, or with page numbers switched off, the left cell stays empty and the credit
// on the right is still printed.
void printed_by_kandora(const CImmobilie* immobilie) {
    Write("<p valign=bottom><br><table valign=bottom border=0 width=100% cellspacing=0 cellpadding=0>");
    Write("<tr><td align=left>");
    if (immobilie && immobilie->SeitennummerDrucken) Write(Seitenzahl(*immobilie));
    Write("</td><td align=right><table border=0 cellspacing=0 cellpadding=0>");
    Write("<tr><td><small>printed by&nbsp;</small></td><td>");
    Write("<a href=\"" + HtmlAttribute(installation::makerUrl) + "\"><small><i><b>kandora</b></i></small></a>");
    Write("</td></tr></table></td></tr></table></p>\n");
}

// Pages with `XRQ` carry the calculation number instead of the page number and the credit.
void print_foot(const CImmobilie& immobilie) {
    if (immobilie.XRQ())
        immobilie.Berechnungsnummer();
    else
        printed_by_kandora(&immobilie);
}

void end_document() {
    Write("</body>\n</html>\n");
}

// The box goes first: its table has to end inside the body.
void close_document() {
    close_page_box();
    end_document();
}

// Needs an open page box, as it ends the current row and puts the foot into one of its own at the
// bottom.
void close_document_with_foot(const CImmobilie& immobilie) {
    next_page_box_row("align=left valign=bottom");
    print_foot(immobilie);
    close_document();
}

void CImmobilie::HTMLKopf(int print, int withHeader) {
    // The default is stored in the property, so it remains set after this page.
    if (Finanzierungsvorschlag.empty()) Finanzierungsvorschlag = "Finanzierungsvorschlag";

    Write(HtmlKopfMitStil(12, eigeneRegeln));
    if (print) Write(printScript);
    PrintBodyTag(print, XRQ());
    // The rule sets pages apart on the screen; it is left out when printing and when `noLine` is
    // set.
    if (!print && !noLine) Write("\n<br>\n<hr noshade size=1>\n<br>\n");

    // A new report starts with an empty list, so anchors set before its first page head are
    // dropped.
    if (ErsteSeite) Navigation.clear();
    // Every page but the first forces a page break before itself; on the first this would print an
    // empty sheet.
    Write(ErsteSeite ? "<h1 class=umbruch>&nbsp;</h1>\n"
                     : "<h1 class=umbruch style=\"page-break-before:always\">&nbsp;</h1>\n");
    // Cleared only after both uses above, and from then on each head counts as a following page.
    ErsteSeite = false;

    if (!withHeader) return;
    PrintTitle(*this);
    PrintObjekt(*this);
}

// Writes the anchor and notes its name, so `Navigation` lists the anchors in the order in which
// they were printed.
void CImmobilie::HTMLAnker(const char* name) {
    Write(Format("<a name=\"%s\">&nbsp;</a>", name));
    Navigation.push_back(name);
}

void CImmobilie::Berechnungsnummer() const {
    Write("<p align=right valign=bottom><small>" + HtmlText(BerechnungsNummer) + "</small></p>\n");
}

void print_nothing_to_show() {
    output::Write("<p>Für diese Seite ergeben sich aus den Angaben zur Immobilie keine Werte.</p>\n");
}
