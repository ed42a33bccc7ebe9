/*
 * Assembles the page on the basis of the calculation from two tables and several titled texts, in
 * the order in which `Inhalt` appends them. The tables are passed as functions for printing,
 * height and strips, while the texts become blocks of small print. A text without content yields
 * an empty block, so its title does not appear.
 */
#include "estavio/pages/berechnungsgrundlagen.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/annahmen.h"
#include "estavio/pages/berechnungsgrundlagen_daten.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float titelY = 745;

/// The separator stands only between two texts that are not empty.
std::string Verbunden(const std::string& erster, const char* trenner, const std::string& zweiter) {
    // "A" and "B" with " / " give "A / B"; if either is empty, the other stands alone.
    return erster + (erster.empty() || zweiter.empty() ? "" : trenner) + zweiter;
}

}  // namespace

CBerechnungsgrundlagen::CBerechnungsgrundlagen()
    : CBlockSeite({.seitenart = page_kind::Berechnungsgrundlagen,
                   .zeilenhoehe = 16,
                   .kleinsteZeilenhoehe = 11.5,
                   .unterKopf = 16}) {}

void CBerechnungsgrundlagen::PdfPageHeader() {
    BeginPage(titelY);
    UseFont(FontBold, FontSize + 4);
    ShowFitted("Grundlagen der Berechnung zum Finanzierungsvorschlag " + Immobilie->Finanzierung, LeftX, Y,
               TextAreaWidth());
    UseFont(FontNormal);
}

float CBerechnungsgrundlagen::MeasurePageHeader() {
    // Must be the same value that `PdfPageHeader` passes to `BeginPage`, or the measured layout
    // would not match the printed one.
    return titelY;
}

CBlockSeite::Abschnitte CBerechnungsgrundlagen::Inhalt() {
    CImmobilie& immo = *Immobilie;
    Abschnitte inhalt;
    // Without leading buyers the table would consist of its title alone.
    if (!immo.Erwerber.Leading().empty())
        TabelleAnfuegen(inhalt, {BerechnungsgrundlagenErwerberPrint, BerechnungsgrundlagenErwerberHeight,
                                 BerechnungsgrundlagenErwerberStrips});
    TabelleAnfuegen(inhalt, {BerechnungsgrundlagenImmobilienPrint, BerechnungsgrundlagenImmobilienHeight,
                             BerechnungsgrundlagenImmobilienStrips});
    Anfuegen(inhalt, Mieten());
    Anfuegen(inhalt, Absatz("Geldwerter Vorteil durch eigene Nutzung der Immobilie",
                            immo.Mieten.GetGeldwerterVorteilListe(&immo)));
    Anfuegen(inhalt, Absatz("Verwalter und sonstige laufende Gebühren",
                            immo.VerwaltungTextAufgeteilt() + immo.InstandhaltungsText()));
    Anfuegen(inhalt, Steigerungen());
    Anfuegen(inhalt, Hinweis());
    return inhalt;
}

void CBerechnungsgrundlagen::AddKleingedrucktes(PDFBlock& block, const std::string& text, bool bold) const {
    block.AddRow(text, bold, FontSize - 2, "left");
}

PDFBlock CBerechnungsgrundlagen::Absatz(const std::string& titel, const std::string& text) {
    PDFBlock block(this);
    // Returned before the title is added, so that no heading stands over nothing.
    if (text.empty()) return block;
    block.AddTitle(titel, PDFROW_TITLE_LINE);
    AddKleingedrucktes(block, text);
    block.AddBlankRow(1);
    return block;
}

PDFBlock CBerechnungsgrundlagen::Mieten() {
    CImmobilie& immo = *Immobilie;
    PDFBlock block(this);
    // Rents are listed only if some share of the object is let.
    if (immo.AnteilVermietet() == 0) return block;
    block.AddTitle(Verbunden("Monatliche Mieteinnahmen", " / ", immo.MietpoolText()), PDFROW_TITLE_LINE);
    AddKleingedrucktes(block, immo.Mieten.GetMietenListe(&immo));
    if (!immo.Miettext.empty()) AddKleingedrucktes(block, immo.Miettext);
    block.AddBlankRow(1);
    return block;
}

PDFBlock CBerechnungsgrundlagen::Steigerungen() {
    const CImmobilie& immo = *Immobilie;
    const std::string kosten = KostensteigerungSatz(immo);
    const std::string wert = WertsteigerungSatz(immo, immo.WerterhaltInflationsbedingt);
    // Title and text are joined from the same two conditions: with only a growth in value, both
    // speak of that alone. If both rates are 0, the text is empty and `Absatz` returns an empty
    // block.
    return Absatz(
        Verbunden(kosten.empty() ? "" : "Kostensteigerung", " / ", wert.empty() ? "" : immo.Text_Wertsteigerung),
        Verbunden(kosten, "<BR>", wert));
}

PDFBlock CBerechnungsgrundlagen::Hinweis() {
    PDFBlock block(this);
    AddKleingedrucktes(block, "Hinweis:", true);
    AddKleingedrucktes(block, BeispielrechnungHinweis());
    return block;
}
