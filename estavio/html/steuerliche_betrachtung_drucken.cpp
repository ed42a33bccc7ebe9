// The HTML page of one year's tax view.

#include "estavio/html/html_text.h"
#include "estavio/html/rechnung_rows.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/steueransicht.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

constexpr const char* sectionCell = "align=left valign=center";
// Deutsche marks to one euro at the fixed conversion rate: an outlay of 1,000 euros becomes
// 1,955.83 DM in `PrintAufwandRow`.
constexpr double dmProEuro = 1.95583;

/// The partner concept shows the year of the purchase without its number.
void PrintHeading(const CImmobilie& immo, int jahr, const std::string& thema, const char* vorJahr) {
    if (immo.XRQ() && jahr == immo.Kauf.Jahr)
        heading_row(Bold(thema + " im Investitionsjahr<br>"));
    else
        heading_row(Format("<h2>%s %s %i</h2>", thema.c_str(), vorJahr, jahr));
}

/// The rows of the tax account, without its heading.
void PrintSteuerrechnungsZeilen(CImmobilie& immo, int jahr, const Steueransicht& ansicht) {
    // Rows in this function have to stay conditional. `PrintSteuerrechnung` takes empty output as
    // a year with nothing to show, so a single row printed whatever its amount would bring the
    // heading back in years without figures.
    posten_rows(ansicht.Werbungskosten());
    if (!immo.Selbstnutzer()) immo.listWerbkost(jahr);

    if (const CMoney verlust = immo.steuerlicherVerlust(jahr); verlust != 0) {
        const std::string hinweis = ansicht.Selbstnutzungshinweis();
        line_row();
        sum_row("<b>Verlust</b> " + (hinweis.empty() ? "" : "<small> " + hinweis + "</small>"), verlust);
    }
    posten_rows({ansicht.AfASelbstnutzer()});
    // Each of these two is followed by a rule of its own, and an amount of 0 takes its rule away
    // with it.
    for (const Posten& posten : {ansicht.Verlustvortrag(), ansicht.Mieteinnahmen()}) {
        if (posten.betrag == 0) continue;
        posten_row(posten);
        line_row();
    }
    if (const Posten ergebnis = ansicht.Vermietungsergebnis(); ergebnis.betrag != 0)
        sum_row(Bold(ergebnis.text), ergebnis.betrag);
}

void PrintSteuerrechnung(CImmobilie& immo, int jahr, const Steueransicht& ansicht) {
    // The rows are captured first, because the heading above them depends on whether there are
    // any. The lambda ends the capture's life before the heading and the rows are written.
    const std::string zeilen = [&] {
        const output::Capture zeilen;
        PrintSteuerrechnungsZeilen(immo, jahr, ansicht);
        return zeilen.Text();
    }();
    // A year without a deduction or a rent has no tax account to show, not even its heading.
    if (zeilen.empty()) return;
    PrintHeading(immo, jahr, "Steuerrechnung", "für");
    output::Write(zeilen);
    line_row();
}

void PrintEinkommensteuer(CImmobilie& immo, int jahr, const Steueransicht& ansicht) {
    immo.listEinkommen(jahr);
    immo.listNeuEinkommen(jahr);
    if (const Posten wirkung = ansicht.Steuerwirkung(); wirkung.betrag != 0) {
        sum_row(Bold(wirkung.text), wirkung.betrag);
        line_row();
    }
}

void PrintAufwandRow(const CImmobilie& immo, const std::string& titel, const CMoney& betrag) {
    if (!immo.ZusaetzlichDM) return sum_row(titel, betrag);
    // The nested table sets the title to the left and the DM amount to the right within the
    // label's cell, so the euro amount keeps its column. The percent sign is an entity because
    // `Format` would read a bare one as the start of a conversion.
    sum_row(Format("<table cellpadding=0 cellspacing=0 width=100&#x25;>\n<tr>\n<td>\n%s\n</td>\n"
                   "<td align=right>\n%s DM\n</td>\n</tr>\n</table>\n",
                   titel.c_str(), CMoney(betrag * dmProEuro).Str(CMoney::Dashes)),
            betrag);
}

/// The standard caption of the figures without the trusted costs begins with "Ohne" itself.
std::string OhneHinweis(const std::string& caption) {
    // The caption "Ohne Makler" gives " (Ohne Makler)", and so does the caption "Makler".
    return (caption.starts_with("Ohne ") ? " (" : " (Ohne ") + HtmlText(caption) + ")";
}

void PrintAufwand(CImmobilie& immo, int jahr, const Steueransicht& ansicht) {
    PrintHeading(immo, jahr, "Aufwand", "in");
    posten_rows(ansicht.Belastungen());
    if (const CMoney brutto = ansicht.Bruttobelastung(); brutto != 0) {
        line_row();
        sum_row(Bold("Bruttobelastung"), brutto);
    }
    posten_rows(ansicht.Entlastungen());

    // The titles and amounts read below take no year, so this call with `jahr` has to stay in
    // front of them.
    immo.Aufwand(jahr);
    line_row();
    PrintAufwandRow(immo, immo.AufwandTitel, immo.AufwandJahr);
    PrintAufwandRow(immo, immo.AufwandTitelMonat, immo.AufwandMonat);
    if (const auto tilgung = ansicht.Tilgungsanteil()) sum_row(Bold(tilgung->text), tilgung->betrag);
    if (const auto tatsaechlich = ansicht.OhneVertrauteKosten())
        sum_row(Bold(tatsaechlich->text) + OhneHinweis(immo.GetVKTextN()), tatsaechlich->betrag);
}

}  // namespace

void CImmobilie::SteuerlicheBetrachtungDrucken(int print, int Jahr) {
    ++Seitenzaehler;
    const Steueransicht ansicht(*this, Jahr, Berichtsform::Html);
    open_page_box();
    HTMLKopf(print, 1);

    // The three printers need the same signature to stand in this list. The anchor is set inside
    // the first section's table before its printer runs, so it exists even when the tax account
    // prints nothing.
    for (const auto printSection : {PrintSteuerrechnung, PrintEinkommensteuer, PrintAufwand}) {
        open_rechnung(sectionCell);
        if (printSection == PrintSteuerrechnung) HTMLAnker("SteuerlicheBetrachtung");
        printSection(*this, Jahr, ansicht);
        close_rechnung();
    }
    close_document_with_foot(*this);
}
