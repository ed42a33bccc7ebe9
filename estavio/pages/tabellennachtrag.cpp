/*
 * Collects the notes and summaries under a table, measures them, divides them into pages and
 * prints them. Paragraphs are added first, then `Umbrechen` marks those that begin a page, and the
 * page prints them afterwards. Heights are sums of baseline distances, and printing lowers the
 * cursor by the same sums; if the two differed, the breaks would no longer fit the print.
 */
#include "estavio/pages/tabellennachtrag.h"

#include <algorithm>
#include <span>

#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/pdf_strip.h"

namespace {

// Y grows upwards, so the rules lie 3 or 5 under the baseline; a double rule is the thin one and a
// second below it. The caller has to filter out `OhneStrich`, which would draw the thin rule here.
void PrintStrich(CPDF& seite, Aufstellung::Strich strich, float links, float rechts) {
    if (strich == Aufstellung::Kraeftig) return seite.Rule(links, rechts, seite.Y - 5, 1);
    seite.Rule(links, rechts, seite.Y - 3, 0.5);
    if (strich == Aufstellung::Doppelt) seite.Rule(links, rechts, seite.Y - 5, 0.5);
}

}  // namespace

float Aufstellung::Hoehe() const {
    float hoehe = 0;
    for (const Zeile& zeile : zeilen) hoehe += zeile.abstand;
    return hoehe;
}

void Aufstellung::Print(CPDF& seite) const {
    constexpr float betragsbreite = 60;
    if (farbe != 0) seite.UseColor(farbe);
    for (const Zeile& zeile : zeilen) {
        seite.Y -= zeile.abstand;
        seite.UseFont(zeile.fett ? seite.FontBold : seite.FontNormal, zeile.groesse);
        const float x = links + zeile.einzug;
        // With the first right edge at 300 and `x` at 50, the label gets 300 - 60 - 50 = 190.
        // `betragsX` needs an edge for each amount, and at least one if a line has a rule.
        const float ende = zeile.betraege.empty() ? rechts : betragsX.front() - betragsbreite;
        seite.ShowFitted(zeile.text, x, seite.Y, ende - x);
        for (std::size_t i = 0; i < zeile.betraege.size(); ++i) seite.ShowRight(zeile.betraege[i], betragsX[i]);
        if (zeile.strich != OhneStrich) PrintStrich(seite, zeile.strich, links, betragsX.back());
    }
    if (farbe != 0) seite.UseBlack();
}

float Tabellennachtrag::Absatz::Hoehe() const {
    float hoehe = 0;
    for (const Aufstellung& aufstellung : nebeneinander) hoehe = std::max(hoehe, aufstellung.Hoehe());
    return hoehe;
}

bool Tabellennachtrag::AddText(Messblatt& messblatt, float abstand, const std::string& text, float groesse,
                               unsigned long farbe) {
    // Set before wrapping, because the breaks depend on the font and size that the lines are
    // printed in.
    messblatt.UseFont(messblatt.FontNormal, groesse);
    const std::vector<std::string> zeilen = WrapLines(messblatt, PdfText(text), rechts - links);
    for (const std::string& zeile : zeilen) {
        const Aufstellung einzeilig{
            .links = links, .rechts = rechts, .zeilen = {{.text = zeile, .groesse = groesse}}, .farbe = farbe};
        // The line inside has no distance of its own, so the paragraph's distance alone moves the
        // cursor. Three lines with `abstand` 20 and `groesse` 10 take 20 + 10 + 10 = 40.
        absaetze.push_back({abstand, {einzeilig}});
        abstand = groesse;
    }
    return !zeilen.empty();
}

float Tabellennachtrag::Hoehe() const {
    float hoehe = 0;
    for (const Absatz& absatz : absaetze) hoehe += absatz.abstand + absatz.Hoehe();
    return hoehe;
}

void Tabellennachtrag::Absatz::Print(CPDF& seite) const {
    const float oben = seite.Y;
    for (const Aufstellung& aufstellung : nebeneinander) {
        // Blocks side by side start at the same height; after the loop the cursor goes down by the
        // tallest.
        seite.Y = oben;
        aufstellung.Print(seite);
    }
    seite.Y = oben - Hoehe();
}

int Tabellennachtrag::Umbrechen(float y, float oberkante) {
    // Each paragraph is a strip from the baseline before down to its last line. Its distance counts at the top of a
    // sheet too, though it is not printed there, so a further sheet may end a little early. The strips are only
    // measured, the page prints the paragraphs itself; something to print lets each of them begin a sheet.
    PDFStrips strips;
    for (Absatz& absatz : absaetze) {
        // Clears the marks of an earlier run, so the division can be repeated.
        absatz.neueSeite = false;
        strips.push_back({.Height = absatz.abstand + absatz.Hoehe(), .Print = [] {}});
    }
    const std::vector<PDFStrips> blaetter = Paginate(strips, oberkante - Unterkante, oberkante - y);
    // Index of the first paragraph on the next sheet. Sheets of 4, 3 and 2 strips mark paragraphs
    // 4 and 7, and 2 is returned.
    std::size_t erster = blaetter.front().size();
    for (const PDFStrips& blatt : std::span(blaetter).subspan(1)) {
        absaetze[erster].neueSeite = true;
        erster += blatt.size();
    }
    return static_cast<int>(blaetter.size()) - 1;
}
