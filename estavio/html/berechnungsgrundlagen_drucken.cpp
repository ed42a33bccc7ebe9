// The HTML page of the calculation bases. The partner concept shows a shorter form of it.

#include <algorithm>

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/annahmen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

using output::Write;

constexpr const char* wholeWidth = "colspan=7";
constexpr const char* smallPrint = "class=klein colspan=7";

void PrintRule() {
    aligned_row("top", table_cell(wholeWidth, "<hr noshade size=1>"));
}

void PrintSpacer() {
    aligned_row("bottom", table_cell(wholeWidth, "&nbsp;"));
}

// Takes finished markup, so stored wording has to be escaped by the caller, as PrintSteigerungen
// does.
void PrintHeading(const std::string& html) {
    aligned_row("bottom", table_cell(wholeWidth, Bold(html)));
    PrintRule();
}

void PrintAngabe(const std::string& name, const std::string& html) {
    aligned_row("top", table_cell("colspan=4", Bold(name)) + table_cell("colspan=2", html));
}

void PrintErwerber(const CErwerber& erwerber) {
    std::string namen = "<b>Familienstand</b>";
    std::string werte = erwerber.GetFamilienstand(0, 0) + "\n<br><br>";
    // Label and date get the same line breaks in front of the marital status, so the two columns
    // stay level. A date whose Long() is 0 counts as not given.
    if (const CDatum& geboren = erwerber.Person.Geburtsdatum; geboren.Long() > 0) {
        namen = "<b>Geburtsdatum</b>\n<br><br>" + namen;
        werte = geboren.Text() + "\n<br><br>" + werte;
    }
    // The widths add up to the 600 of the surrounding table: 120 + 50 + 230 + 100 + 100.
    aligned_row("top", table_cell("colspan=2 width=120", "<b>Adresse</b>") + table_cell("width=50", "&nbsp;") +
                           table_cell("width=230", HtmlText(erwerber.GetAdresse())) + table_cell("width=100", namen) +
                           table_cell("width=100", werte));
}

/// Each buyer with his own incomes, as the report lists them.
void PrintPersoenlicheDaten(const CImmobilie& immo) {
    PrintHeading("Persönliche Daten");
    for (CErwerber* erwerber : immo.Erwerber.Leading()) {
        PrintErwerber(*erwerber);
        immo.BerechnungsgrundlageTabelleEinkommen(*erwerber);
    }
}

std::string Anschrift(const CImmobilie& immo) {
    constexpr const char* neueZeile = "\n<br>\n";
    // An empty part vanishes together with what would follow it, so it leaves no blank line or
    // stray space.
    const auto part = [](const std::string& text, const char* end) { return text.empty() ? "" : HtmlText(text) + end; };
    // One break stands here whatever the parts hold, as a blank line before the postcode. A
    // property without any address data therefore yields this one break, not an empty string.
    return part(immo.Bezeichnung, neueZeile) + part(immo.Einheit, neueZeile) + part(immo.Strasse, neueZeile) +
           neueZeile + part(immo.Plz, " ") + part(immo.Ort, neueZeile);
}

void PrintImmobiliendaten(const CImmobilie& immo) {
    PrintHeading("Immobiliendaten");
    // Compares with the single break that Anschrift returns when every part is empty; a change to
    // neueZeile has to be made here too.
    if (const std::string anschrift = Anschrift(immo); anschrift != "\n<br>\n") PrintAngabe("Objekt", anschrift);
    PrintSpacer();

    // The rooms have no row of their own: they lead the label of the living area, and appear only
    // with it.
    const std::string zimmer = immo.Zimmer != 0 ? immo.Zimmer.Text(1) + " Zimmer, " : "";
    // An area that was never given is not printed as an empty one.
    if (immo.Wohnflaeche != 0) PrintAngabe(zimmer + immo.WohnflaecheTxt(), WohnflaecheMitEigennutzung(immo));
    if (immo.Grundflaeche != 0) PrintAngabe("Grundfläche", immo.Grundflaeche.Text(2) + " m&sup2;");
    if (immo.Notar.IsValid()) PrintAngabe("Kauf", immo.Notar.Text());
    PrintAngabe("Beginn der Kaufpreis(raten)zahlung", immo.Kauf.Text());
    // With XRQ() true neither completion nor moving in is printed, which is part of the shorter
    // form.
    if (!immo.XRQ()) {
        if (immo.FertigstellungZeigen())
            PrintAngabe("Fertigstellung", immo.DatumFuer(CImmobilie::AbFertigstellung).Text());
        PrintAngabe(immo.Selbstnutzer() ? "Bezug" : "Bezug / Vermietung", immo.DatumFuer(CImmobilie::AbBezug).Text());
    }
    PrintSpacer();
}

void PrintMieten(CImmobilie& immo) {
    // The two shares are tested apart, so a property that is partly let and partly lived in gets
    // both blocks.
    if (immo.AnteilVermietet() != 0) {
        PrintHeading(Format("monatliche Mieteinnahmen%s", immo.Mietgarantiegebuehr(0) != 0 ? " / Mietgarantie" : ""));
        aligned_row("bottom", table_cell(smallPrint, HtmlText(immo.Mieten.GetMietenListe(&immo))));
        PrintSpacer();
    }
    if (immo.AnteilSelbstgenutzt() != 0) {
        PrintHeading("Geldwerter Vorteil durch eigene Nutzung der Immobilie");
        aligned_row("top", table_cell(smallPrint, HtmlText(immo.Mieten.GetGeldwerterVorteilListe(&immo))));
        PrintSpacer();
    }
}

void PrintSteigerungen(const CImmobilie& immo) {
    // Either sentence can be empty; one alone still gets the heading and its own row.
    const std::string saetze[] = {KostensteigerungSatz(immo), WertsteigerungSatz(immo, false)};
    // A heading without a sentence under it would say nothing.
    if (std::ranges::all_of(saetze, &std::string::empty)) return;
    PrintHeading("Kosten / " + HtmlText(immo.Text_Wertsteigerung));
    for (const std::string& satz : saetze)
        if (!satz.empty()) aligned_row("bottom", table_cell(smallPrint, satz));
}

}  // namespace

void CImmobilie::BerechnungsgrundlagenDrucken(int print) {
    ++Seitenzaehler;
    open_page_box();
    HTMLKopf(print, 0);
    HTMLAnker("Berechnungsgrundlagen");
    Write(XRQ() ? "<h1>Berechnungsgrundlagen</h1>"
                : "<h1>Grundlagen der Berechnung zum Finanzierungsvorschlag " + HtmlText(Finanzierung) + "</h1>");

    next_page_box_row("align=left valign=center");
    // The helpers called up to the closing tag write bare rows and rely on this table being open.
    Write("<table cellpadding=\"2\" cellspacing=\"0\" border=0 width=600 align=\"center\">\n");
    // Without a buyer there is no one to describe.
    if (!Erwerber.Leading().empty()) PrintPersoenlicheDaten(*this);
    PrintImmobiliendaten(*this);
    PrintMieten(*this);
    PrintSteigerungen(*this);
    Write("</table>\n");

    // The note gets a box row of its own, so the table has to be closed first.
    if (!XRQ()) {
        next_page_box_row("class=klein align=left valign=bottom");
        Write(Format("<b>Hinweis:</b>\n<br>\n<small>%s</small>", BeispielrechnungHinweis()));
    }
    close_document_with_foot(*this);
}
