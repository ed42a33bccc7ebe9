/*
 * Prints the profile of a property's project as a sheet of up to four sections: object data,
 * prices, rents and additional costs. Pdf() loads the profile by company and project name, prints
 * the head at full size and fits the sections into the room above the footer. The functions in
 * `text` turn the profile into lists of rows, in which an empty value means that the row is
 * dropped. PrintAbschnitte() pairs each list with a column layout and leaves out sections that
 * have nothing to show. Vertical distances go through Down(), so that they scale with the line
 * height.
 */
#include "estavio/forms/objektsteckbrief_pdf.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "estavio/property/immobilie.h"
#include "estavio/property/objektsteckbrief.h"

/// A row without a value is left out.
struct Steckbriefzeile {
    // Declared outside the unnamed namespace because the class in the header uses the type too.
    std::string label;
    std::string value;
    std::string afa;  ///< At the right edge.
};

namespace {

// ---- Wording ----

namespace text {

using Zeilen = std::vector<Steckbriefzeile>;

// A missing number must stay empty without its unit, as a lone "EUR" would count as a value and
// keep the row: "85" becomes "85 m²", but "" stays "".
std::string MitEinheit(const std::string& zahl, const char* einheit) {
    return zahl.empty() ? "" : zahl + " " + einheit;
}

std::string Prozent(const CMoney& satz) {
    return MitEinheit(satz.ShortText(), "%");
}

Zeilen Lage(const CObjektsteckbrief& s) {
    return {
        {"Standort", s.Standort},
        {"Straße", s.Strasse},
        {"Objektart", s.Objektart},
        {"Baujahr", s.Baujahr},
        {"Bezugsfertigkeit", s.Bezugsfertigkeit},
    };
}

Zeilen Umfang(const CObjektsteckbrief& s) {
    return {
        {"Gesamtvolumen", MitEinheit(s.Gesamtvolumen.Text(), "EUR")},
        {"Gesamtwohnfläche", MitEinheit(s.Gesamtwohnflaeche.ShortText(), "m²")},
        {"Anzahl WE", s.AnzahlWE},
        {"Anzahl Garagen", s.AnzahlGaragen},
        {"Anzahl Stellplätze", s.AnzahlStellplaetze},
    };
}

Zeilen Preise(const CObjektsteckbrief& s) {
    return {
        {"Erdgeschoss", s.GetKpErdgeschoss()},   {"Regelgeschoss", s.GetKpRegelgeschoss()},
        {"Dachgeschoss", s.GetKpDachgeschoss()}, {"Garagen", s.GetKpGarage()},
        {"Stellplätze", s.GetKpStellplatz()},
    };
}

Zeilen Aufteilung(const CObjektsteckbrief& s) {
    return {
        {"Grundstück ca.", Prozent(s.AnteilGrund)},
        {"Altbau ca.", Prozent(s.AnteilAltbau), Prozent(s.AfAAltbau)},
        {"Neubau ca.", Prozent(s.AnteilNeubau), Prozent(s.AfANeubau)},
        {"Sanierung ca.", Prozent(s.AnteilSanierung), Prozent(s.AfASanierung)},
        {"Aussenanlagen ca.", Prozent(s.AnteilAussen), Prozent(s.AfAAussen)},
    };
}

Zeilen Wohnungsmiete(const CObjektsteckbrief& s) {
    return {{s.Miettext, s.GetMiete()}};
}

Zeilen Parkmieten(const CObjektsteckbrief& s) {
    return {{"Miete / Garage", s.GetMieteGarage()}, {"Miete / Stellplatz", s.GetMieteStellplatz()}};
}

Zeilen Nebenkosten(const CObjektsteckbrief& s) {
    constexpr char vomKaufpreis[] = "% vom Notariellen Kaufpreis";
    return {
        {"Grunderwerbsteuer", MitEinheit(s.Grunderwerbsteuer.ShortText(), vomKaufpreis)},
        {"Notar und Gericht ca.", MitEinheit(s.Notar.ShortText(), vomKaufpreis)},
        {"Instandhaltungsrücklage", MitEinheit(s.Instandhaltung.Text(), "EUR mtl. / m²")},
        {s.GetVerwaltungText(), s.Verwaltung},
        {s.GetVerwaltungTextSE(), s.VerwaltungSE},
        {s.GetVerwaltungTextSO(), s.VerwaltungSO},
        {s.MietpoolText, s.Mietpool},
        {s.MietpoolDauerText, s.MietpoolDauer},
    };
}

/// A section is printed only with a row or a text of its own, not as a heading over nothing.
bool Gefuellt(std::initializer_list<Zeilen> zeilen, const std::string& freitext) {
    return !freitext.empty() || std::ranges::any_of(zeilen, [](const Zeilen& teil) {
        return std::ranges::any_of(teil, [](const Steckbriefzeile& zeile) { return !zeile.value.empty(); });
    });
}

}  // namespace text

// ---- Layout ----

constexpr float lineHeight = 12;
constexpr float rowHeight = 17;
constexpr float columnGap = 5;

}  // namespace

void CObjektsteckbriefPDF::Pdf() {
    CObjektsteckbrief steckbrief;
    steckbrief.Get(Immobilie->IDCompany, Immobilie->Bezeichnung);

    SetGeometry(35, 10);
    // Starts at the constant by which Down() divides, so that one point there is one point on the
    // page until the line height changes.
    LineHeight = lineHeight;
    BeginPlainPage(735);
    PrintKopfzeilen(steckbrief);
    FitAbove(AboveFooter, [&] { PrintAbschnitte(steckbrief); });
    PdfPageFooter();
}

void CObjektsteckbriefPDF::PrintKopfzeilen(const CObjektsteckbrief& steckbrief) {
    // `below` is given in points and turned into lines here, since PrintZeile() counts its gap in
    // lines.
    const auto print = [this](const std::string& line, int font, float size, float below) {
        UseFont(font, size);
        PrintZeile(line, below / lineHeight);
    };
    print(steckbrief.Titel, FontNormal, FontSize + 14, 13);
    Rule(LeftX, RightX, Y, 1);
    Down(21);
    print(steckbrief.Bezeichnung, FontNormal, FontSize + 6, 21);
    print(steckbrief.Name, FontBold, FontSize + 6, 21);
    // Without a valid date an empty line is printed, which still moves down by 31 points and keeps
    // the sections in place.
    print(steckbrief.Stand.IsValid() ? "Stand " + steckbrief.Stand.Text() : "", FontNormal, FontSize, 31);
}

void CObjektsteckbriefPDF::PrintAbschnitte(const CObjektsteckbrief& s) {
    const float rightX = LeftX + 300, shareEnd = LeftX + 440;
    // Positional: label, start of the values, their right end, alignment. Here the values get 295
    // - 150 = 145 points, ending just before the right-hand column.
    const Tabellenspalte texts = {LeftX, LeftX + 150, rightX - columnGap, PDF_LEFT};
    const Tabellenspalte ranges = {LeftX, LeftX + 90, LeftX + 260, PDF_RIGHT};
    const Tabellenspalte amounts = {rightX, rightX + 95, RightX, PDF_RIGHT};
    // Ends before RightX, unlike `amounts`, because the depreciation rates stand at the right edge
    // of the same rows.
    const Tabellenspalte shares = {rightX, rightX + 95, shareEnd, PDF_RIGHT};
    const Tabellenspalte rents = {LeftX, LeftX + 140, LeftX + 260, PDF_RIGHT};
    const Tabellenspalte costs = {LeftX, LeftX + 230, RightX, PDF_LEFT};

    if (text::Gefuellt({text::Lage(s), text::Umfang(s)}, s.TextfeldObjekt)) {
        PrintUeberschrift("Objektdaten");
        PrintZweispaltig(text::Lage(s), texts, text::Umfang(s), amounts, s.TextfeldObjekt, 5);
    }
    if (text::Gefuellt({text::Preise(s), text::Aufteilung(s)}, s.TextfeldKaufpreis)) {
        // These three headings share the line with "Kaufpreise" and so come before
        // PrintUeberschrift(), which moves down. ShowLeft() and ShowRight() need the bold font set
        // beforehand.
        UseFont(FontBold);
        ShowLeft("Kaufpreisaufteilung", rightX);
        ShowRight("Anteil", shareEnd);
        ShowRight("AfA", RightX);
        PrintUeberschrift("Kaufpreise");
        PrintZweispaltig(text::Preise(s), ranges, text::Aufteilung(s), shares, s.TextfeldKaufpreis, 5);
    }
    if (text::Gefuellt({text::Wohnungsmiete(s), text::Parkmieten(s)}, s.TextfeldMiete)) {
        PrintUeberschrift("Mieterwartung");
        PrintZweispaltig(text::Wohnungsmiete(s), rents, text::Parkmieten(s), amounts, s.TextfeldMiete, 2);
    }
    if (text::Gefuellt({text::Nebenkosten(s)}, s.TextfeldNebenkosten)) {
        PrintUeberschrift("Nebenkosten");
        // The last section needs no padding, as nothing follows that would have to keep its place.
        PrintZeilen(text::Nebenkosten(s), costs);
        PrintFreitext(s.TextfeldNebenkosten);
    }
}

void CObjektsteckbriefPDF::PrintUeberschrift(std::string_view titel) {
    ShowBold(titel, LeftX, RightX);
    Down(7);
    Rule(LeftX, RightX, Y, 1);
    Down(rowHeight);
}

int CObjektsteckbriefPDF::PrintZeilen(const Zeilen& zeilen, const Tabellenspalte& spalte) {
    int count = 0;
    for (const Steckbriefzeile& zeile : zeilen) {
        // The value alone decides: a row with just a label or a depreciation rate is dropped,
        // takes no room and is not counted.
        if (zeile.value.empty()) continue;
        ShowBetween(zeile.label, spalte.labelX, spalte.valueX - columnGap);
        const float depth =
            ShowWrapped(zeile.value, spalte.align == PDF_RIGHT ? spalte.right : spalte.valueX, Y,
                        spalte.right - spalte.valueX, std::min(SmallestReadableSize, FontSize), spalte.align);
        ShowRight(zeile.afa, RightX);
        Down(rowHeight);
        // The depth of the wrapped lines is already measured on the page, so it is subtracted
        // directly; Down() would scale it once more.
        Y -= depth;
        ++count;
    }
    return count;
}

void CObjektsteckbriefPDF::PrintZweispaltig(const Zeilen& links, const Tabellenspalte& linkeSpalte,
                                            const Zeilen& rechts, const Tabellenspalte& rechteSpalte,
                                            const std::string& freitext, int rows) {
    const float top = Y;
    const int leftRows = PrintZeilen(links, linkeSpalte);
    // Keeps the end of the left column and puts the cursor back to the top, so that the right
    // column starts level with it.
    const float leftEnd = std::exchange(Y, top);
    const int rightRows = PrintZeilen(rechts, rechteSpalte);
    // Y grows upwards, so the smaller value is the lower end, and the text starts below the longer
    // column.
    Y = std::min(Y, leftEnd);
    PrintFreitext(freitext);
    // With `rows` = 5 and columns of 3 and 4 rows, 5 - 4 + 1 = 2 rows or 34 points are added; a
    // full column leaves one row as the gap. `rows` must not be less than the longer list can
    // hold, or the padding shrinks and may turn into a move upwards. Free text and wrapped lines
    // are not counted, so they push the next section down.
    Down((rows - std::max(leftRows, rightRows) + 1) * rowHeight);
}

void CObjektsteckbriefPDF::PrintFreitext(const std::string& text) {
    // Without a text the cursor stays put, so no gap is left for it.
    if (!text.empty()) PrintAbsatz(text, rowHeight / lineHeight);
}

void CObjektsteckbriefPDF::Down(float points) {
    // Down(17) is 17/12 of a line: 17 points at a line height of 12, but 12.75 at a line height of
    // 9.
    nl(points / lineHeight);
}
