/*
 * Shows the course of the investment fund as a title, the assumptions, a striped year table with
 * sums and a closing sentence. The table is supplied as a print function, a height and a list of
 * strips; the first uses the strips themselves, but the height is calculated separately and must
 * be kept equal to their total. `Inhalt` runs the fund plan before it builds any block, since the
 * texts and the table describe its results.
 */
#include "estavio/pages/investmentfonsverlauf.h"

#include <algorithm>
#include <array>

#include "estavio/api/page_kinds.h"
#include "estavio/pages/fondsverlauf_texte.h"
#include "estavio/pages/zahlentexte.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float zeilenhoehe = 16;
constexpr float linienabstand = 6;
constexpr float spaltenbreite = 150;
/// In lower lines the font and the stripes shrink along.
constexpr float zeilenhoeheVollerSchrift = 12;

using Zeile = std::array<std::string, 4>;

// A line height of 9 gives a scale of 0.75, while 16 is capped at 1, so the font never grows
// beyond its normal size.
float Massstab(const CPDF& page) {
    return std::min(page.LineHeight / zeilenhoeheVollerSchrift, 1.0f);
}

void PrintZeile(CPDF& page, const Zeile& zeile, int font, float y) {
    page.UseFont(font, page.FontSize * Massstab(page));
    page.ShowLine(zeile[0], page.LeftX, y, PDF_LEFT);
    // The amounts are right-aligned and placed from the right edge: the last column ends on it,
    // the one before 150 to its left and the first 300 to its left.
    for (std::size_t i = 1; i < zeile.size(); ++i)
        page.ShowLine(zeile[i], page.RightX - (zeile.size() - 1 - i) * spaltenbreite, y, PDF_RIGHT);
}

// Has to run before the text of its row, which it would otherwise cover. It switches back to black
// so that the text is not drawn in the stripe's grey.
void PrintHintergrund(CPDF& page) {
    const float unterlaenge = 3 * Massstab(page);
    page.PdfLib->setlinewidth(0.5);
    page.UseColor(220, 219, 222);
    page.FillBox(page.LeftX, page.Y - unterlaenge, page.RightX - page.LeftX,
                 page.FontSize * Massstab(page) + unterlaenge);
    page.UseBlack();
}

PDFStrips DepotwertentwicklungStrips(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    const auto printLinie = [&page] { page.Rule(page.LeftX, page.RightX, page.Y, 1); };
    const auto printTitel = [&page, printLinie] {
        PrintZeile(page, {"Jahr", "Einzahlungen", "Auszahlungen", "Depotwert"}, page.FontBold, page.Y + linienabstand);
        printLinie();
    };
    // The table head for a continuation sheet, twice a normal line high. One strip is shared by
    // all year rows instead of being copied into each.
    const auto folgetitel = std::make_shared<PDFStrip>(PDFStrip{2 * zeilenhoehe, printTitel});

    PDFStrips strips = {{linienabstand, printTitel, true}};
    bool grau = false;
    for (const CIFJahr& jahr : fondsverlauf::Jahre(*page.Immobilie)) {
        const Zeile zeile = {std::to_string(jahr.Jahr), GanzeEuro(jahr.EinzahlungBetrag),
                             GanzeEuro(jahr.AuszahlungBetrag), GanzeEuro(jahr.StandBetrag)};
        // The row and its stripe flag are captured by value because printing happens after the
        // loop has moved on. The page is captured by reference and must outlive the strips.
        const auto printJahr = [&page, zeile, grau] {
            if (grau) PrintHintergrund(page);
            PrintZeile(page, zeile, page.FontNormal, page.Y);
        };
        strips.push_back({page.LineHeight, printJahr, false, folgetitel});
        grau = !grau;
    }

    const CInvestmentfonds& fonds = page.Immobilie->Investmentfonds;
    const Zeile summen = {"", GanzeEuro(fonds.SummeEinzahlungen), GanzeEuro(fonds.SummeAuszahlungen), ""};
    // The sums and the sentence after the table never stand on a sheet without a year.
    strips.back().KeepWithNext = true;
    strips.push_back({linienabstand, printLinie, true});
    strips.push_back({page.LineHeight, [&page, summen] { PrintZeile(page, summen, page.FontBold, page.Y); }, true});
    return strips;
}

void DepotwertentwicklungPrint(PDFBlock* block) {
    PrintStrips(*block->Page, DepotwertentwicklungStrips(block));
}

// Adds up the strips without building them: two of `linienabstand` for head and rule, one line per
// year and one for the sums. Ten years at a line height of 16 give 12 + 176 = 188. This matches
// the strips as long as `Buchungsjahre` equals the number of years that they list.
float DepotwertentwicklungHeight(PDFBlock* block) {
    const CEstavioPDF& page = *block->Page;
    return 2 * linienabstand + page.LineHeight * (page.Immobilie->Investmentfonds.Buchungsjahre() + 1);
}

}  // namespace

CInvestmentfonsverlauf::CInvestmentfonsverlauf()
    : CBlockSeite(
          {.seitenart = page_kind::Investmentfondsverlauf, .zeilenhoehe = zeilenhoehe, .kleinsteZeilenhoehe = 7}) {}

CBlockSeite::Abschnitte CInvestmentfonsverlauf::Inhalt() {
    Immobilie->InvestmentfondsKalkulieren();
    Abschnitte inhalt;
    Anfuegen(inhalt, Titel());
    Anfuegen(inhalt, Annahmen());
    TabelleAnfuegen(inhalt, {DepotwertentwicklungPrint, DepotwertentwicklungHeight, DepotwertentwicklungStrips});
    Anfuegen(inhalt, Verwendung());
    return inhalt;
}

PDFBlock CInvestmentfonsverlauf::Titel() {
    PDFBlock block(this);
    block.AddFixedRow(fondsverlauf::Titel(*Immobilie), 2 * zeilenhoehe, FontSize + 8, "center");
    return block;
}

PDFBlock CInvestmentfonsverlauf::Annahmen() {
    std::string text;
    // Every sentence ends with a break, the last one included.
    for (const std::string& satz : fondsverlauf::Annahmen(*Immobilie)) text += satz + "<br>";
    PDFBlock block(this);
    block.AddFixedRow(text, zeilenhoehe, FontSize - 2);
    // The table's titles stand on the very top of its block.
    block.AddBlankRow(1.5);
    return block;
}

PDFBlock CInvestmentfonsverlauf::Verwendung() {
    PDFBlock block(this);
    // Without a sentence the block stays without rows, but `Inhalt` still appends it.
    if (const std::string satz = fondsverlauf::Verwendung(*Immobilie); !satz.empty())
        block.AddFixedRow(satz, zeilenhoehe, FontSize - 2);
    return block;
}
