/*
 * The disclaimer becomes one running text, wrapped into strips at the page's font size. `Inhalt`
 * wraps it once to give the block its height and print function, and passes `Zeilen` along to
 * supply the strips.
 */
#include "estavio/pages/haftungsausschluss.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/haftungstexte.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float textbreite = 400;

// All parts are joined with plain line breaks, so the HTML breaks in the notes are replaced first.
// `PdfText` then converts the whole text once, including the date of the day of printing.
std::string Fliesstext(const CImmobilie& immobilie) {
    const Haftungstexte texte(immobilie);
    std::string text = texte.konditionen.Text("", " ", "\n\n") + texte.grundstuecksanteil.Text("", " ", "\n") +
                       texte.bankgebuehren.Text("", " ", "\n") + "\n";
    for (const Haftungstexte::Absatz& absatz : texte.vorbehalte) text += absatz.Text("", " ", "\n\n");
    text += Replaced(immobilie.Zusatzhinweise(), "<BR>\n", "\n");
    if (const std::string vermittler = Vermittlerzeile(immobilie, true); !vermittler.empty())
        text += "\n\n" + vermittler + "\n";
    return PdfText(text + "\n" + CDatum::Heute().Text());
}

PDFStrips Zeilen(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    return TextStrips(page, Fliesstext(*page.Immobilie), page.FontSize, textbreite);
}

}  // namespace

// The first line, one font size high, ends three lines under the head.
CHaftungsausschluss::CHaftungsausschluss()
    : CBlockSeite(
          {.seitenart = page_kind::Haftungsausschluss, .zeilenhoehe = 16, .unterKopf = 3 * 16 - 10, .unten = 80}) {}

CBlockSeite::Abschnitte CHaftungsausschluss::Inhalt() {
    PDFBlock block(this);
    const PDFStrips zeilen = Zeilen(&block);
    block.FixedHeight = StripsHeight(zeilen);
    // The strips are captured by value because the block leaves this function before it is
    // printed.
    block.PrintFunction = [zeilen](PDFBlock* printed) { PrintStrips(*printed->Page, zeilen); };
    Abschnitte inhalt;
    Anfuegen(inhalt, std::move(block), PDFBLOCK_TOP, Zeilen);
    return inhalt;
}
