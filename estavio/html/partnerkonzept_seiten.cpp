// The report of the partner concept: the order of its pages, its letter, its explanations and its risk notes.

#include "estavio/html/html_text.h"
#include "estavio/html/partnerkonzept_texte.h"
#include "estavio/html/partnerkonzept_zahlen.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"
#include "shared/installation.h"

namespace {

using output::Write;

constexpr std::string_view tableStart = "<table border=0 cellpadding=\"2\" width=600 align=\"center\">\n";
constexpr std::string_view tableEnd = "</table>\n";

/// Keeps a property in the partner concept's mode while it lives.
class Partnermodus {
public:
    explicit Partnermodus(CImmobilie& immobilie) : aktiv_(immobilie.XRQAktiv) { aktiv_ = 1; }
    ~Partnermodus() { aktiv_ = 0; }
    Partnermodus(const Partnermodus&) = delete;
    Partnermodus& operator=(const Partnermodus&) = delete;

private:
    int& aktiv_;
};

std::string LogoLink() {
    return "<a href=\"" + HtmlAttribute(installation::partnerLoginUrl) +
           "\"><img src=\"pictures\\Lmr.gif\" alt=\"LUMARA\" border=0></a>\n";
}

std::string Cell(std::string_view content) {
    return flat_cell("", content);
}

void PrintText(std::string_view markup) {
    row_of_cells(Cell(markup));
}

void PrintTextTable(std::string_view markup) {
    Write(tableStart);
    PrintText(markup);
    Write(tableEnd);
}

// ---- The letter's table of figures: a label, a unit and an item, a gap, a unit and a total ----

std::string Spanning(std::string_view content, int columns) {
    return flat_cell(Format("colspan=%d", columns), content);
}

std::string RightCell(const std::string& content) {
    return flat_cell("align=\"right\"", content);
}

std::string BlankCells(int count) {
    std::string cells;
    for (int i = 0; i < count; ++i) cells += Cell("&nbsp;");
    return cells;
}

std::string TotalCells(const CMoney& betrag) {
    return Cell("<b>EUR</b><br>\n") + RightCell(Bold(WholeEurosOrZero(betrag)));
}

void PrintAcross(std::string_view markup) {
    row_of_cells(Spanning(markup, 6));
}

/// An item of 0 is left out, as the report leaves out its empty lines.
void PrintItem(std::string_view label, const CMoney& betrag) {
    if (betrag == 0) return;
    row_of_cells(Cell(label) + Cell("<br>\nEUR<br>\n") + RightCell("<br>\n" + WholeEuros(betrag) + "<br>\n") +
                 BlankCells(3));
}

void PrintAufwand(const Partnerkonzept& konzept) {
    PrintAcross("<b>Aufwand</b><br>\n");
    PrintItem("Eigenkapital für die <br>\nSachwertinvestition<br>\n", -konzept.eigenkapital);
    PrintItem("Liqiuiditätsbedarf in der Vermietungs-<br>\nphase (vor Tilgung und vor Steuern)<br>\n",
              -konzept.liquiditaetsbedarf);
    PrintItem("Tilgung (Fondsgeb. Lebensversicherung)<br>\n", -konzept.beitraege);
    // The row carries the total, so without a saving only the saving's cells stay empty.
    const std::string steuer = konzept.steuerersparnis == 0
                                   ? BlankCells(3)
                                   : Cell("Steuerersparnis<br>\n") + Cell("EUR<br>\n") +
                                         RightCell(WholeEuros(konzept.steuerersparnis) + "<br>\n");
    row_of_cells(steuer + BlankCells(1) + TotalCells(konzept.Saldo()));
    row_of_cells(Spanning("&nbsp;", 1) + Spanning("<hr noshade size=1>", 2) + Spanning("&nbsp;", 3));
}

void PrintErtrag(const Partnerkonzept& konzept) {
    PrintAcross("<b>Ertrag</b><br>\n");
    const char* verkauf = konzept.HatRestschuld() ? "Verkauf der<br>\nSachwertinvestition<br>\n"
                                                  : "Verkauf der lastenfreien<br>\nSachwertinvestition<br>\n";
    row_of_cells(Cell(verkauf) + Cell("<br>\n&nbsp;") + Cell("<br>\n&nbsp;<br>\n") + BlankCells(1) +
                 Cell("<br>\nEUR<br>\n") + RightCell("<br>\n" + WholeEurosOrZero(konzept.verkaufswert)));
    if (konzept.HatRestschuld())
        row_of_cells(Cell("./. Restschuld der Finanzierung<br>\n") + BlankCells(3) + Cell("EUR<br>\n") +
                     RightCell(WholeEuros(-konzept.restschuld) + "<br>\n"));
    row_of_cells(Spanning("&nbsp;", 4) + Spanning("<hr noshade size=1>", 2));
    row_of_cells(Cell("<b>Überschuss</b><br>\n") + BlankCells(3) + TotalCells(konzept.Ueberschuss()));
}

// ---- The letter ----

void PrintAnschreiben(const CImmobilie& immobilie, const Partnerkonzept& konzept) {
    Write(tableStart);
    row_of_cells(flat_cell("align=\"center\"", LogoLink()));
    if (CErwerber* erwerber = immobilie.GetErwerber(0))
        PrintText("<br>\n" + HtmlText(erwerber->GetAnsprache()) + "<br>\n");
    PrintText(partnertexte::Einleitung(konzept));
    Write(tableEnd);
}

void PrintWirtschaftlichkeit(const CImmobilie& immobilie, const Partnerkonzept& konzept) {
    Write(tableStart);
    PrintAcross("<b>Ihre Rente</b>");
    PrintAcross(partnertexte::IhreRente(immobilie, konzept));
    PrintAufwand(konzept);
    PrintErtrag(konzept);
    // Without a yield to name, there is no heading for it either.
    if (konzept.rendite) {
        PrintAcross("<br>\n<b>Rentabilität</b>");
        PrintAcross(partnertexte::Rentabilitaet(*konzept.rendite));
    }
    Write(tableEnd);
}

void PrintAnlagenUndSchluss(const CImmobilie& immobilie) {
    constexpr std::string_view anlagen[] = {
        "Bitte beachten Sie die beigefügten, ausführlichen Informationen:<br>\n<br>\n",
        "<br>\n<b>Finanzierungsvorschlag</b><br>\n",
        "Berechnungsgrundlagen",
        "Kosten- und Darlehensbedarf nebst Erläuterungen",
        "Prognoseberechnung nebst Erläuterungen",
        "<br>\n<b>Risikohinweise</b><br>\n",
        "Finanzierungsvorschlag",
        "Fondsgebundene Lebensversicherung",
        "Entnahmeplan",
        "Immobilieninvestition",
    };
    Write(tableStart);
    for (std::string_view zeile : anlagen) PrintText(zeile);
    PrintText(partnertexte::Schlusswort(immobilie));
    Write(tableEnd);
}

}  // namespace

void CImmobilie::XRQDrucken(int print, int withForecast) {
    if (!HatRentenplan()) return;
    const Partnermodus modus(*this);
    XRQLumara(print);
    BerechnungsgrundlagenDrucken(0);
    KostenDarlehensbedarfDrucken(0);
    SteuerlicheBetrachtungDrucken(0, Kauf.Jahr);
    if (withForecast) {
        if (XRQFondsmodell) InvestmentfondsverlaufDrucken(0);
        XRQTabelleDrucken(0);
        XRQErlaeuterungenPrognose();
        XRQRisikohinweise();
    }
    Write("<center>" + LogoLink() + "</center>");
}

void CImmobilie::XRQLumara(int print) {
    const Partnerkonzept konzept(*this);
    HTMLKopf(print, 0);
    PrintAnschreiben(*this, konzept);
    PrintWirtschaftlichkeit(*this, konzept);
    Berechnungsnummer();
    Write("<h3 style=\"page-break-before:always\">&nbsp;</h3>");
    PrintAnlagenUndSchluss(*this);
    end_document();
}

void CImmobilie::XRQErlaeuterungenKostenDarlehensbedarf() {
    PrintTextTable(partnertexte::KostenUndDarlehensbedarf(*this));
}

void CImmobilie::XRQErlaeuterungenPrognose() {
    HTMLKopf(0, 0);
    PrintTextTable(partnertexte::Prognose(*this));
    end_document();
}

void CImmobilie::XRQRisikohinweise() {
    // A page of its own, whose footer gives its number: it counts, or it would repeat the number before it.
    ++Seitenzaehler;
    HTMLKopf(0, 0);
    Write(tableStart);
    PrintText(partnertexte::RisikenDerFinanzierung(*this));
    // The page break and this text have no cell. Left bare, a browser would move them in front of the table: an empty
    // sheet, and the text above the title.
    Write(
        "<caption style=\"caption-side:bottom; text-align:left; font-size:10pt; padding:4px\">"
        "<h4 style=\"page-break-before:always\">&nbsp;</h4>" +
        partnertexte::RisikenDerAnlage(*this) + "</caption>");
    Write("\t\t</td>\n\t</tr>\n");
    Write(tableEnd);

    PrintTextTable(partnertexte::RisikenDerImmobilie(*this));
    PrintTextTable(partnertexte::RisikenDerInstandhaltung());
    printed_by_kandora(this);
    if (DivadiDrucken) Write("<h1 style=\"page-break-after:always\">&nbsp;</h1>\n");
    end_document();
}
