/*
 * Sets the loans of a property as a table in two forms, one for the short view and one for the
 * costs page. Darlehenszeilen turns a loan into rows of cells, Tabelle wraps each row in a strip
 * that draws itself later, and the public functions add the sum, rules, sentences and note around
 * them. Texts are measured while the strips are built, so the page needs its output in PdfLib by
 * then. The strips hold a reference to the page and must not outlive it.
 */
#include "estavio/pages/darlehenstabelle.h"

#include <algorithm>
#include <utility>

#include "estavio/financing/darlehen.h"
#include "estavio/pages/append.h"
#include "estavio/pages/zahlentexte.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/pdf_block.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/mehrwertsteuer.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

// The columns, from the left margin: the right edge of the amount, and the centres of the others.
constexpr float bruttoX = 145;
constexpr float zinsenX = 180;
constexpr float festschreibungX = 240;
constexpr float auszahlungX = 310;
constexpr float tilgungX = 370;
constexpr float tilgungBreite = 70;

// The first line of a loan is this high and its further lines zeilenabstand, so a loan of three
// lines takes 12 + 10 + 10 = 32.
constexpr float darlehensabstand = 12;
constexpr float zeilenabstand = 10;
constexpr float linienabstand = 6;
constexpr float notizbreite = 400;
constexpr float kostenUnterkante = 90;

enum class Form { Kurzbetrachtung, Kosten };

// One text of a row; x is a position on the page, with the left margin already added, and lage
// says which point of the text stands there.
struct Zelle {
    std::string text;
    float x;
    PDFAlign lage = PDF_CENTER;
};
using Zeile = std::vector<Zelle>;

float KleineSchrift(const CPDF& page) {
    return page.FontSize - 2;
}

void PrintZeile(CPDF& page, const Zeile& zeile, int font) {
    page.UseFont(font, KleineSchrift(page));
    for (const Zelle& zelle : zeile) page.ShowLine(zelle.text, zelle.x, page.Y, zelle.lage);
}

// The row is moved into the strip because printing happens after the caller's row is gone. The
// font is chosen on printing, as other strips or a new head may come in between.
PDFStrip Streifen(CPDF& page, float hoehe, Zeile zeile) {
    return {hoehe, [&page, zeile = std::move(zeile)] { PrintZeile(page, zeile, page.FontNormal); }};
}

PDFStrip Satz(CPDF& page, float hoehe, const std::string& text) {
    return Streifen(page, hoehe, {{text, page.LeftX, PDF_LEFT}});
}

void Linie(CPDF& page, float y) {
    page.Rule(page.LeftX, page.RightX, y, 1);
}

/// The cursor is on the rule under the titles.
void PrintTitel(CPDF& page, Form form) {
    // Both calls of PrintZeile write on the same line, since only "Kondition" is bold in both
    // forms. The cursor is raised for the titles and lowered by the same amount, so it ends on the
    // rule where it began.
    const float links = page.LeftX;
    page.Y += linienabstand;
    PrintZeile(page, {{"Kondition", links, PDF_LEFT}}, page.FontBold);
    PrintZeile(page,
               {{"Bruttodarlehen", links + bruttoX, PDF_RIGHT},
                {"Zinsen", links + zinsenX},
                {"Festschreibung", links + festschreibungX},
                {"Auszahlung", links + auszahlungX},
                {"Tilgung ", links + tilgungX},
                {"anf. eff. Zins", page.RightX, PDF_RIGHT}},
               form == Form::Kurzbetrachtung ? page.FontBold : page.FontNormal);
    if (form == Form::Kosten) Linie(page, page.Y + darlehensabstand);
    page.Y -= linienabstand;
    Linie(page, page.Y);
}

/// Only the short view prints a rate of 0.
std::string Prozentsatz(const CMoney& satz, int stellen, Form form) {
    return MitProzent(satz.Text(stellen, form == Form::Kurzbetrachtung));
}

// The text may be longer than its column, as with LVText, so the caller wraps it. An unlisted kind
// of repayment leaves the column empty.
std::string Tilgung(const CDarlehen& darlehen, Form form) {
    switch (darlehen.GetTilgungsart()) {
        case TILGUNGSART_ANNUITAET: return Prozentsatz(darlehen.GetAnfaenglichenTilgungssatz(), 2, form);
        case TILGUNGSART_ENDFAELLIG: return darlehen.LVText;
        case TILGUNGSART_LINEAR: return darlehen.GetTilgungsbetrag().Text(CMoney::Dashes) + " EUR";
        case TILGUNGSART_BSV: return "BSV";
        default: return "";
    }
}

std::vector<Zeile> Darlehenszeilen(CPDF& page, const CDarlehen& darlehen, Form form) {
    const float links = page.LeftX;
    const std::string nummer = Format("%d) ", darlehen.Nummer);
    const std::string brutto = darlehen.GetBrutto().Text(CMoney::Dashes) + " EUR";
    std::vector<Zeile> zeilen = {{{nummer, links, PDF_LEFT},
                                  {brutto, links + bruttoX, PDF_RIGHT},
                                  {Format("%d Jahre", darlehen.GetFestschreibung()), links + festschreibungX},
                                  {MitProzent(darlehen.Auszahlung().ShortText()), links + auszahlungX},
                                  {MitProzent(darlehen.EffektivzinsText()), page.RightX - 20}}};
    // Puts the texts of a column into the rows from the top and adds rows where they run out. A
    // bank name of two lines beside three rates gives three rows, the last with a rate alone.
    const auto addSpalte = [&zeilen](const std::vector<std::string>& texte, float x, PDFAlign lage) {
        zeilen.resize(std::max(zeilen.size(), texte.size()));
        for (std::size_t i = 0; i < texte.size(); ++i) zeilen[i].push_back({texte[i], x, lage});
    };

    // stringwidth and WrapLines measure in the current font, so the size that PrintZeile will use
    // has to be set first. The normal size is restored below.
    page.UseFont(page.FontNormal, KleineSchrift(page));
    const auto bankX = static_cast<float>(page.PdfLib->stringwidth(nummer));
    // The bank's name gets the room between the number and the right-aligned amount. If the number
    // is 12 wide and the amount with its leading space 60, the name runs from 12 to 145 - 60 = 85
    // and wraps at 73.
    const auto bankEnde = static_cast<float>(bruttoX - page.PdfLib->stringwidth(" " + brutto));
    addSpalte(WrapLines(page, darlehen.Kreditinstitut, bankEnde - bankX), links + bankX, PDF_LEFT);
    addSpalte(WrapLines(page, Tilgung(darlehen, form), tilgungBreite), links + tilgungX, PDF_CENTER);
    page.UseFont(page.FontNormal);

    std::vector<std::string> zinsen;
    for (const CMoney& satz : Zinssaetze(darlehen)) zinsen.push_back(Prozentsatz(satz, CMoney::OwnDecimals, form));
    addSpalte(zinsen, links + zinsenX, PDF_CENTER);
    return zeilen;
}

/// The titles, in a strip of `titelhoehe`, and the lines of all loans.
PDFStrips Tabelle(CEstavioPDF& page, Form form, float titelhoehe) {
    // All rows share this one heading object, which lets CBlockSeite recognise them as one table
    // by its address. The list itself starts with a copy.
    const auto titel =
        std::make_shared<PDFStrip>(PDFStrip{titelhoehe, [&page, form] { PrintTitel(page, form); }, true});
    PDFStrips strips = {*titel};
    for (const auto& darlehen : page.Immobilie->Darlehen) {
        float hoehe = darlehensabstand;
        for (Zeile& zeile : Darlehenszeilen(page, *darlehen, form)) {
            strips.push_back(Streifen(page, std::exchange(hoehe, zeilenabstand), std::move(zeile)));
            strips.back().Heading = titel;
            // Every line of a loan is tied to the next, and the last one is released after the
            // loop, so sheets change between loans and not within one. Darlehenszeilen returns at
            // least one row, so that last strip belongs to this loan.
            strips.back().KeepWithNext = true;
        }
        strips.back().KeepWithNext = false;
    }
    return strips;
}

/// The first sentence stands `oben` under the table, each further one `abstand` lower.
PDFStrips Sondertilgungen(CEstavioPDF& page, float oben, float abstand) {
    PDFStrips strips;
    for (const auto& darlehen : page.Immobilie->Darlehen) {
        if (darlehen->GetSondertilgPa() == 0) continue;
        // The list being empty marks the first sentence, whichever loan it comes from, as loans
        // without special repayment are skipped.
        strips.push_back(Satz(page, strips.empty() ? oben : abstand,
                              Format("Für Kondition %d wird eine jährliche Sondertilgung in Höhe von %s %% der "
                                     "Darlehenssumme berücksichtigt.",
                                     darlehen->Nummer, darlehen->GetSondertilgPa().Text(2).c_str())));
    }
    return strips;
}

PDFStrips Notiz(CEstavioPDF& page) {
    PDFStrips strips = TextStrips(page, PdfText(page.Immobilie->DarlehenslisteText), KleineSchrift(page), notizbreite);
    // An empty note adds no free line either, and front() below needs at least one strip.
    if (strips.empty()) return strips;

    const unsigned long farbe = CGlobal().GetZahl("ESTAVIO Gesamttab Farbe Text unter der Darlehensauflistung");
    for (PDFStrip& strip : strips) {
        if (farbe == 0 || !strip.Print) continue;
        // The old function is copied into the new one before it is replaced. Black is restored at
        // once, so the colour does not run on into the strips that follow; a colour of 0 leaves
        // the strips as they are.
        strip.Print = [&page, farbe, print = strip.Print] {
            page.UseColor(farbe);
            print();
            page.UseBlack();
        };
    }
    strips.front().Height = darlehensabstand;
    strips.push_back({.Height = KleineSchrift(page)});
    return strips;
}

std::string MwStSatz(CImmobilie& immobilie) {
    const int jahr = immobilie.Kauf.Jahr;
    return "Im Gesamtkaufpreis sind " + FixedText(MwStProzent(immobilie.Kauf), 0) + " % Mehrwertsteuer insgesamt " +
           immobilie.MwStErstattung(jahr).Text(CMoney::Dashes) + " EUR enthalten.";
}

/// What follows the loans on the costs page.
PDFStrips KostenHinweise(CEstavioPDF& page) {
    PDFStrips strips = Sondertilgungen(page, darlehensabstand + linienabstand, zeilenabstand);
    // This free strip is added even without sentences or a note, so the result is never empty;
    // KostenDarlehenHeight relies on it when it subtracts darlehensabstand.
    strips.push_back({.Height = strips.empty() ? darlehensabstand : zeilenabstand});
    Append(strips, Notiz(page));
    if (page.Immobilie->MwStOption) strips.push_back(Satz(page, darlehensabstand, MwStSatz(*page.Immobilie)));
    return strips;
}

}  // namespace

std::vector<CMoney> Zinssaetze(const CDarlehen& darlehen) {
    std::vector<CMoney> saetze;
    for (int stufe = 0; stufe < darlehen.GetAnzahlZinssaetze(); ++stufe) saetze.push_back(darlehen.GetZinssatz(stufe));
    // A loan without steps still gives one rate, so the result is never empty.
    if (saetze.empty()) saetze.emplace_back(darlehen.GetNominalProzent().Value());
    return saetze;
}

PDFStrips KurzbetrachtungDarlehenStrips(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    const auto printSumme = [&page] {
        page.UseFont(page.FontNormal);
        page.ShowLeft("Darlehen (Nettohypotheken)", page.LeftX);
        page.ShowAmount(page.Immobilie->sumNettodarlehen().Text(CMoney::Dashes), "EUR");
    };
    PDFStrips strips = {{20, printSumme, true}};
    Append(strips, Tabelle(page, Form::Kurzbetrachtung, 22 + linienabstand));
    // Undoes the release of the last loan in Tabelle, so that the closing rule cannot land alone
    // on a further sheet.
    strips.back().KeepWithNext = true;
    strips.push_back({linienabstand, [&page] { Linie(page, page.Y); }});
    Append(strips, Sondertilgungen(page, 11, 9));
    return strips;
}

void KurzbetrachtungDarlehenPrint(PDFBlock* block) {
    PrintStrips(*block->Page, KurzbetrachtungDarlehenStrips(block));
}

float KurzbetrachtungDarlehenHeight(PDFBlock* block) {
    return StripsHeight(KurzbetrachtungDarlehenStrips(block));
}

PDFStrips KostenDarlehenStrips(PDFBlock* block) {
    // The titles bring a free line along, for where they follow the head of a further sheet.
    PDFStrips strips = Tabelle(*block->Page, Form::Kosten, 2 * darlehensabstand + linienabstand);
    Append(strips, KostenHinweise(*block->Page));
    return strips;
}

void KostenDarlehenPrint(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    const PDFStrips strips = KostenDarlehenStrips(block);
    // Starts just high enough for the last strip to end at kostenUnterkante: strips of 150 in all
    // begin at 90 + 150 = 240.
    page.Y = kostenUnterkante + StripsHeight(strips);
    PrintStrips(page, strips);
}

float KostenDarlehenHeight(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    // Counts in lines of the page, unlike the fixed heights of the strips, so the room grows with
    // the line height. Three rows of loans at 12, without sentences, note or VAT, give (3 + 3) *
    // 12 + 12 - 12 = 72.
    std::size_t zeilen = 3;
    for (const auto& darlehen : page.Immobilie->Darlehen)
        zeilen += Darlehenszeilen(page, *darlehen, Form::Kosten).size();
    // The three lines include the free one under the last loan.
    return zeilen * page.LineHeight + StripsHeight(KostenHinweise(page)) - darlehensabstand;
}
