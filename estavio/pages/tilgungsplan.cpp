// The repayment plan of a loan, as PDF pages and as an HTML table.

#include <algorithm>
#include <iterator>

#include "estavio/financing/darlehen.h"
#include "estavio/pages/zahlentexte.h"
#include "estavio/pdf/messblatt.h"
#include "estavio/property/immobilie.h"
#include "shared/installation.h"

namespace {

constexpr float fontSize = 10;
constexpr float lineHeight = 14;
constexpr float leftMargin = 50;
constexpr float rightMargin = 545;
constexpr float textWidth = rightMargin - leftMargin;
constexpr float amountsX = leftMargin + 200;
constexpr float conditionsX = 300;
constexpr float pageTop = 760;
// A row may start only while Y is at least this high. Started at 130, it prints at 116, which
// leaves room for what Pdf adds below the last row: the closing line at 102, the sums at 82.4 and
// two sentences at 54.4 and 40.4.
constexpr float lowestRowStart = 130;
constexpr float barTextDrop = 3;
/// Longer texts are cut, so that the head always leaves room for the table.
constexpr std::size_t maxParagraphLines = 12;

/// A smaller debt counts as repaid.
constexpr double kleinsteRestschuld = 0.9;

/// A year of the table, or the sums of all.
struct Planzeile {
    int jahr = 0;
    CMoney zinsen;
    CMoney beitraege;
    CMoney tilgung;  ///< Of every kind, not only the regular one.
    CMoney restschuld;
};

// The member pointer lets one column description fetch its amount from a year's row and from the
// sums alike. The HTML table does not read x.
struct Planspalte {
    const char* titel;
    CMoney Planzeile::*betrag;
    float x;  ///< The right edge.
};

struct Angabe {
    std::string titel;
    std::string wert;
};

// Pdf, PageCount and HtmlTabelle all take their rows from here, so they agree on the number of
// years. The repayment adds five further sources to the regular part of the year.
std::vector<Planzeile> Planzeilen(CDarlehen& darlehen) {
    std::vector<Planzeile> zeilen;
    for (const CKreditJahr& kreditjahr : darlehen.GetKreditjahre()) {
        const int jahr = kreditjahr.Jahr;
        const double tilgung = kreditjahr.Tilgung + darlehen.TilgungDurchSondertilgung(jahr) +
                               darlehen.TilgungDurchSondertilgung2(jahr) + darlehen.TilgungDurchAblaufleistung(jahr) +
                               darlehen.TilgungDurchInvestmentfonds(jahr) + darlehen.TilgungDurchBSV(jahr);
        zeilen.push_back({jahr, kreditjahr.Zinsen, darlehen.Beitragbetrag(jahr), tilgung, kreditjahr.Restschuld});
        // Tested after the row is added, so the year that clears the debt is still shown: 0.85
        // left over ends the table with that year, 0.95 carries on to the next.
        if (kreditjahr.Restschuld < kleinsteRestschuld) break;
    }
    return zeilen;
}

/// The debt has no sum.
Planzeile Summen(const std::vector<Planzeile>& zeilen) {
    Planzeile summen;
    for (const Planzeile& zeile : zeilen) {
        summen.zinsen += zeile.zinsen;
        summen.beitraege += zeile.beitraege;
        summen.tilgung += zeile.tilgung;
    }
    return summen;
}

/// Null for a loan without contributions.
const char* BeitragsTitel(const CDarlehen& darlehen) {
    if (darlehen.GetTilgungsart() == TILGUNGSART_BSV) return "BSV-Rate";
    return darlehen.GetTilgungsart() == TILGUNGSART_ENDFAELLIG ? "Beiträge" : nullptr;
}

std::vector<Planspalte> PdfSpalten(const CDarlehen& darlehen) {
    constexpr Planspalte restschuld{"Restschuld", &Planzeile::restschuld, rightMargin};
    // The right edges are 180, 300, 410 and 545 with contributions, and 215, 365 and 545 without.
    // HtmlSpalten relies on the contributions being at index 1 and the repayment at index 2.
    if (const char* beitraege = BeitragsTitel(darlehen))
        return {{"Zinsen", &Planzeile::zinsen, leftMargin + 130},
                {beitraege, &Planzeile::beitraege, leftMargin + 250},
                {"Tilgung", &Planzeile::tilgung, leftMargin + 360},
                restschuld};
    return {{"Zinsen", &Planzeile::zinsen, leftMargin + 165},
            {"Tilgung", &Planzeile::tilgung, leftMargin + 315},
            restschuld};
}

// Three to five entries, since the two charges appear only when they are not zero. ZeilenJeSeite
// counts one line for each, so a new entry is allowed for without further changes.
std::vector<Angabe> Betraege(const CDarlehen& darlehen) {
    std::vector<Angabe> angaben = {
        {"Darlehenssumme", GanzeEuro(darlehen.GetBrutto())},
        {"Auszahlung " + MitProzent(darlehen.Auszahlung().Text(2)), GanzeEuro(darlehen.GetNettobetrag())},
    };
    if (const CMoney disagio = darlehen.GetDisagioProzent(); disagio != 0)
        angaben.push_back({"Disagio " + MitProzent(disagio.Text(2)), GanzeEuro(darlehen.GetDisagiobetrag())});
    if (const CMoney gebuehr = darlehen.GetBearbeitungProzent(); gebuehr != 0)
        angaben.push_back(
            {"Bearbeitungsgebühr " + MitProzent(gebuehr.Text(2)), GanzeEuro(darlehen.Bearbeitungbetrag())});
    angaben.push_back({"Darlehensbeginn", darlehen.GetDarlehensbeginn().Text(DATUM_LANG)});
    return angaben;
}

// Must not return more entries than Betraege, because the height of the head is reckoned from that
// list alone.
std::vector<Angabe> Konditionen(const CDarlehen& darlehen) {
    // The rate is computed from the first interest step alone, so with steps it is not the rate of the whole loan.
    const bool stufen = darlehen.GetAnzahlZinssaetze() > 0;
    return {
        {"Nominalzins", MitProzent(darlehen.GetNominalZinssatz().Text())},
        {stufen ? "anf. eff. Zins" : "Effektivzins gemäß PAngV", MitProzent(darlehen.EffektivzinsText())},
        {"Zinsbindungsdauer", Format("%d Jahre", darlehen.GetFestschreibung())},
    };
}

std::string AnnuitaetText(const CDarlehen& darlehen) {
    const std::string text = Format("Die Tilgung erfolgt annuitätisch, anfänglich p.a. mit %s %% der Darlehenssumme.",
                                    darlehen.GetAnfaenglichenTilgungssatz().Text(2, true).c_str());
    if (darlehen.GetSondertilgPa() == 0) return text;
    // The first sentence goes in as an argument, not as part of the format, because it already
    // holds a plain percent sign that would be read as a placeholder.
    return Format("%s Es wird von einer jährlichen Sondertilgung in Höhe von %s %% der Darlehenssumme ausgegangen.",
                  text.c_str(), darlehen.GetSondertilgPa().Text(2).c_str());
}

std::string TilgungsText(CDarlehen& darlehen) {
    switch (darlehen.GetTilgungsart()) {
        case TILGUNGSART_ANNUITAET: return AnnuitaetText(darlehen);
        case TILGUNGSART_ENDFAELLIG: return Format("Die Tilgung erfolgt endfällig per %s.", darlehen.LVText.c_str());
        case TILGUNGSART_LINEAR:
            return Format("Die Tilgung erfolgt linear, %s mit einem Betrag in Höhe von %s",
                          darlehen.GetTilgungsverrechnungString(), darlehen.GetTilgungsbetrag().Text().c_str());
        default: return darlehen.GetBSV_Text_Tilgung();
    }
}

// One to three paragraphs, as empty texts on special repayments drop out. ZeilenJeSeite measures
// them and PrintTilgung prints them, so both have to get the same texts.
std::vector<std::string> Absaetze(CDarlehen& darlehen) {
    std::vector<std::string> absaetze = {TilgungsText(darlehen)};
    for (const std::string& text : {darlehen.GetSondertilgungsText(), darlehen.GetSondertilgungsText2()})
        if (!text.empty()) absaetze.push_back(text);
    return absaetze;
}

/// From the first to the last baseline of a paragraph in the kit's current font.
float AbsatzTiefe(const PDFlib& kit, const std::string& text) {
    // The lower bound of 1 lets an empty text count as one line and keeps the unsigned subtraction
    // from wrapping round. Lines of a paragraph are fontSize apart, not lineHeight: 4 lines give
    // 30 points, 20 lines are cut to 12 and give 110.
    return (std::clamp<std::size_t>(kit.count_lines(text, textWidth), 1, maxParagraphLines) - 1) * fontSize;
}

/// The rows that fit below the head, which is the same on every page. It sets the kit's font.
int ZeilenJeSeite(CDarlehen& darlehen, PDFlib& kit, int font) {
    // The sum of the line feeds in the head: 2 below the title, 2 below the conditions, 2 above
    // the bar and 0.4 below it. A changed nl in PdfPageHeader or PrintTabellenkopf has to be
    // carried over to this number.
    constexpr float festeKopfzeilen = 6.4;  // Titles, gaps and the bar.
    kit.setfont(font, fontSize);
    float y = pageTop - (festeKopfzeilen + Betraege(darlehen).size()) * lineHeight - barTextDrop;
    for (const std::string& absatz : Absaetze(darlehen)) y -= lineHeight + AbsatzTiefe(kit, absatz);
    // With three amounts and a one-line paragraph y is 611.4, and (611.4 - 130) / 14 = 34.4 gives
    // 35 rows. With five amounts and three paragraphs of twelve lines y is 225.4 and 7 rows
    // remain, so the callers do not divide by zero.
    return static_cast<int>((y - lowestRowStart) / lineHeight) + 1;
}

/// Each on a new line.
void PrintAngaben(CPDF& page, const std::vector<Angabe>& angaben, float left, float right) {
    for (const auto& [titel, wert] : angaben) {
        page.nl(1);
        page.ShowLeft(titel, left);
        page.ShowRight(wert, right);
    }
}

void PrintKonditionen(CDarlehen& darlehen) {
    darlehen.UseFont(darlehen.FontBold);
    darlehen.ShowLeft(darlehen.Nummer != 0 ? Format("Darlehen %d", darlehen.Nummer) : "Darlehen", leftMargin);
    darlehen.ShowLeft("Konditionen", conditionsX);

    darlehen.UseFont(darlehen.FontNormal);
    const float top = darlehen.Y;
    PrintAngaben(darlehen, Konditionen(darlehen), conditionsX, rightMargin);
    // Both lists start at the same height. Betraege is printed last because it is never the
    // shorter one, which leaves Y below both.
    darlehen.Y = top;
    PrintAngaben(darlehen, Betraege(darlehen), leftMargin, amountsX);
}

void PrintTilgung(CDarlehen& darlehen) {
    darlehen.UseFont(darlehen.FontBold);
    darlehen.ShowLeft("Tilgung", leftMargin);
    darlehen.UseFont(darlehen.FontNormal);
    for (const std::string& absatz : Absaetze(darlehen)) {
        darlehen.nl(1);
        darlehen.ShowBoxed(absatz, leftMargin, darlehen.Y, textWidth, maxParagraphLines * fontSize, "left", "");
        // Has to match what ZeilenJeSeite subtracts. The text is measured in the font set at this
        // moment, so FontNormal must stay in force until here.
        darlehen.Y -= AbsatzTiefe(*darlehen.PdfLib, absatz);
    }
}

void PrintTabellenkopf(CDarlehen& darlehen) {
    darlehen.PDFBlueLine();
    darlehen.Y -= barTextDrop;
    // White can be set only now, because PDFBlueLine ends by making the text black. Black has to
    // return before the rows follow.
    darlehen.SetTextfarbe(255, 255, 255);
    darlehen.UseFont(darlehen.FontBold);
    darlehen.ShowLeft("Jahr", leftMargin);
    for (const Planspalte& spalte : PdfSpalten(darlehen)) darlehen.ShowRight(spalte.titel, spalte.x);
    darlehen.SetTextfarbe(0, 0, 0);
    darlehen.UseFont(darlehen.FontNormal);
    darlehen.nl(0.4);
}

// Leaves out the year so that Pdf can also use it for the sums, whose jahr is 0.
void PrintBetraege(CDarlehen& darlehen, const Planzeile& zeile) {
    for (const Planspalte& spalte : PdfSpalten(darlehen)) darlehen.ShowRight(GanzeEuro(zeile.*spalte.betrag), spalte.x);
}

void PrintZeile(CDarlehen& darlehen, const Planzeile& zeile, bool gestreift) {
    darlehen.nl(1);
    // The box comes before the text, which it would otherwise cover, and black is restored in
    // between. It is 13 points high, from 3 below the baseline to 10 above, and so stays within a
    // line of 14.
    if (gestreift) {
        darlehen.PdfLib->setlinewidth(0.5);
        darlehen.UseColor(220, 219, 222);
        darlehen.FillBox(leftMargin, darlehen.Y - 3, textWidth, fontSize + 3);
        darlehen.UseBlack();
    }
    darlehen.ShowLeft(std::to_string(zeile.jahr), leftMargin);
    PrintBetraege(darlehen, zeile);
}

void PrintTabellenende(CDarlehen& darlehen) {
    darlehen.nl(1);
    darlehen.PDFBlueLine();
}

void PrintZinsbindung(CDarlehen& darlehen) {
    const CMoney restschuld = darlehen.RestschuldAmEndeDerFestschreibung();
    std::string text = Format("Im Jahr %d endet die Zinsbindungsfrist.", darlehen.GetJahrEndeFestschreibung());
    if (restschuld != 0)
        text += Format(" Der Anschlusszins wurde mit %s %% angenommen.", darlehen.GetZinsNfProzent().Str(2, true));
    darlehen.UseFont(darlehen.FontNormal);
    darlehen.ShowLeft(text, leftMargin);
    darlehen.nl(1);
    if (restschuld == 0) return;
    darlehen.ShowLeft(
        Format("Die Restschuld beträgt zum Ende der Zinsbindungsfrist %s.", restschuld.Str(CMoney::Dashes, true)),
        leftMargin);
}

/// The HTML table has the contributions after the repayment.
std::vector<Planspalte> HtmlSpalten(const CDarlehen& darlehen) {
    std::vector<Planspalte> spalten = PdfSpalten(darlehen);
    // Swaps by position, which suits only the four columns with contributions; with three, the
    // repayment is already at index 1.
    if (BeitragsTitel(darlehen)) std::swap(spalten[1], spalten[2]);
    return spalten;
}

// The attributes follow the tag name directly, so they have to begin with a blank unless they are
// empty.
std::string Td(const std::string& attributes, const std::string& content) {
    return "<td" + attributes + ">\n" + content + "</td>\n";
}

std::string Tr(const std::string& cells) {
    return "<tr>\n" + cells + "</tr>\n";
}

std::string HtmlZeile(const Planzeile& zeile, const std::vector<Planspalte>& spalten) {
    std::string cells = Td(" align=left", Format("%d\n", zeile.jahr));
    for (const Planspalte& spalte : spalten)
        cells += Td(" align=right", Format("%s\n", (zeile.*spalte.betrag).StrHTML(CMoney::Dashes)));
    return Tr(cells);
}

}  // namespace

void CDarlehen::Pdf() {
    SetMakerAsAuthor();
    PdfLib->set_info2("Title", "Tilgungsplan");
    PdfLib->set_info2("Subject", "Berechnung von Zinsen, Tilgung und Restschuld");
    PdfLib->set_info2("Keywords", "Zinsen, Tilgung, Restschuld");

    const std::vector<Planzeile> zeilen = Planzeilen(*this);
    const int jeSeite = ZeilenJeSeite(*this, *PdfLib, FontNormal);
    PdfPageHeader();
    for (int i = 0; i < std::ssize(zeilen); ++i) {
        // Breaking before a row, not after one, keeps a full last page from being followed by an
        // empty one: at 35 rows a page, 35 years fill one sheet and the 36th opens the second.
        if (i > 0 && i % jeSeite == 0) {
            PrintTabellenende(*this);
            PdfPageFooter();
            // Within a report each further sheet counts itself.
            if (Immobilie) ++Immobilie->Seitenzaehler;
            PdfPageHeader();
        }
        // The stripes start anew on each page: at 35 rows a page, index 35 gives 0 and is plain,
        // although 35 is odd.
        PrintZeile(*this, zeilen[i], i % jeSeite % 2 == 1);
    }
    PrintTabellenende(*this);

    nl(1.4);
    UseFont(FontBold);
    PrintBetraege(*this, Summen(zeilen));
    nl(2);
    PrintZinsbindung(*this);
    PdfPageFooter();
}

int CDarlehen::PageCount() {
    const int zeilen = static_cast<int>(Planzeilen(*this).size());
    const auto seiten = [&](CPDF& blatt) {
        // Rounds up: at 35 rows a page, 35 rows give 1 + 34 / 35 = 1 and 36 give 2. Without rows,
        // -1 / 35 is cut to 0, which leaves the one page that Pdf draws even then.
        return 1 + (zeilen - 1) / ZeilenJeSeite(*this, *blatt.PdfLib, blatt.FontNormal);
    };
    // Measuring text takes a kit, so a loan that has none borrows that of a Messblatt. Kit and
    // font are taken from the same object because a font handle is valid only in its own kit.
    if (PdfLib) return seiten(*this);
    Messblatt messblatt;
    return seiten(messblatt);
}

void CDarlehen::PdfPageHeader() {
    FontSize = fontSize;
    LineHeight = lineHeight;
    LeftX = leftMargin;
    RightX = rightMargin;
    BeginPage(pageTop);

    UseFont(FontBold, 16);
    ShowLeft("Tilgungsplan", leftMargin);
    nl(2);
    PrintKonditionen(*this);
    nl(2);
    PrintTilgung(*this);
    nl(2);
    PrintTabellenkopf(*this);
}

void CDarlehen::PdfPageFooter() {
    // The footer stands at BottomY unless the text already reaches that far down; then it moves to
    // 12 points below the text.
    Y = Y > BottomY ? BottomY : Y - 12;
    UseFont(FontNormal, 8);
    // Within a report the page's number comes first, as on the report's other pages.
    float disclaimerX = LeftX;
    if (Immobilie && PrintSeitenzahl()) disclaimerX = static_cast<float>(PdfLib->get_value("textx")) + 20;
    ShowLeft("Alle Angaben ohne Gewähr, " + CDatum::Heute().Text(), disclaimerX);
    PrintPrintedBy(Format("%s/Tilgungsplan.php", installation::makerUrl).c_str());
    // Closes the page that PdfPageHeader opened, so the two have to be called in turn.
    PdfLib->end_page();
}

void CDarlehen::PDFBlueLine() {
    constexpr int roundCaps = 1;
    Linienfarbe(0, 0, 153);
    PdfLib->setlinecap(roundCaps);
    Rule(LeftX, RightX, Y, 16);
    PdfLib->setlinewidth(1);
    SetTextfarbe(0, 0, 0);
}

std::string CDarlehen::HtmlTabelle() {
    const std::vector<Planspalte> spalten = HtmlSpalten(*this);
    const std::vector<Planzeile> zeilen = Planzeilen(*this);
    const Planzeile summen = Summen(zeilen);

    std::string kopf = Td(" width=20 align=left class=bold", "Jahr\n");
    std::string fuss = Td("", "&nbsp;");
    for (const Planspalte& spalte : spalten) {
        kopf += Td(" align=right class=bold", Format("%s\n", spalte.titel));
        fuss += Td(" align=right class=bold", (summen.*spalte.betrag).StrHTML(CMoney::Dashes));
    }
    // The 1 is for the year, which is not among spalten; the rule and the note span four or five
    // cells.
    const std::string breite = std::to_string(1 + spalten.size());
    const std::string linie = Tr(Td(" colspan= " + breite, "<hr noshade size=2>\n"));
    const std::string hinweis =
        Format("<br>Im Jahr % d endet die Zinsbindungsfrist. Der Anschlusszins wurde mit %s &#x25; angenommen.",
               GetJahrEndeFestschreibung(), ZinsNfProzent.Str(2));

    std::string html = "<table width=100&#x25; border=0 cellspacing=0 cellpadding=2>\n" + Tr(kopf) + linie;
    for (const Planzeile& zeile : zeilen) html += HtmlZeile(zeile, spalten);
    return html + linie + Tr(fuss) + Tr(Td(" colspan=" + breite, hinweis)) + "</table>\n";
}
