/*
 * Draws the parts that printed pages share and carries text and tables over page ends. Y is the
 * current line and falls as the page fills; the drawing methods share it. A table goes from
 * BeginDocument over AddArtikelColumns and BeginTable to its rows, for which KeepTogether with
 * ArtikelRowDepth comes before PdfArtikelRow, and EndTable closes it. Page breaks go through
 * BreakPage, which leaves foot and head to the subclass's PdfNextPage.
 */
#include "kdMercato/printing/mercato_pdf.h"

#include <algorithm>

#include "estavio/parties/adresse.h"
#include "estavio/parties/user.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/tax/mehrwertsteuer.h"
#include "kdFundus/read_watch.h"
#include "kdMercato/records/artikel.h"
#include "shared/datenbank.h"
#include "shared/installation.h"

namespace {

constexpr char houseColour[] = "000099";
/// The labels of the totals, from the right edge.
constexpr float totalsIndent = 150;
/// A rule stands this far below the line before it.
constexpr float ruleGap = 6;
/// Where the first row of a continued table stands.
constexpr float highestRowY = 590;
constexpr float referenzWidth = 105;

/// Lets a writer print into a document that is thrown away, and gives it its own state back afterwards. `trial`
/// says meanwhile that the print is one.
class Probedruck {
public:
    // state_ is copied before PdfLib and BriefpapierOn are changed, so it holds the values to go
    // back to. It is only the CPDF part of the writer; members of derived classes are not in it.
    Probedruck(CPDF& writer, bool& trial) : writer_(writer), state_(writer), trial_(trial) {
        document_.open_file("");
        writer.PdfLib = &document_;
        writer.BriefpapierOn = false;
        trial_ = true;
    }
    Probedruck(const Probedruck&) = delete;
    Probedruck& operator=(const Probedruck&) = delete;
    // The body runs before document_ is destroyed, so the writer has its own PdfLib back before
    // the trial document goes.
    ~Probedruck() {
        writer_ = state_;
        trial_ = false;
    }

private:
    CPDF& writer_;
    const CPDF state_;
    bool& trial_;
    PDFlib document_;
};

/// A tax office wants the rate beside the tax.
std::string MwStLabel(double prozent) {
    return "MwSt. " + MwStProzentText(prozent) + " %";
}

enum LineCap { Butt = 0, Round = 1 };

}  // namespace

void CMercatoPDF::PdfDocumentHeader() {
    if (!DefaultDatabase()) CReadWatch::NoteFailure();
    CPDF::PdfDocumentHeader();
}

void CMercatoPDF::BeginDocument() {
    PageCounter = 0;
    LineHeight = 12;
    Cols.clear();
    EndTable();
}

void CMercatoPDF::BreakPage() {
    PdfNextPage();
    if (InTable()) PdfColumnTitles();
}

void CMercatoPDF::KeepTogether(float depth, float bottom) {
    // With bottom at 238, a block 300 deep fits on a page and needs Y above 538. One 400 deep fits
    // on none, so only ten lines, 120 points, have to fit, and it starts on this page if Y is
    // above 358.
    const bool fitsOnAPage = highestRowY - depth > bottom;
    const float firstLines = 10 * LineHeight;
    if (Y - (fitsOnAPage ? depth : firstLines) <= bottom) BreakPage();
}

void CMercatoPDF::EndBusinessPage(const std::string& pageNumber) {
    constexpr float footY = 100;
    // From 230 the line goes to 100; a closing text that ended at 60 pushes it down to 48.
    Y = Y > footY ? footY : Y - 12;
    UseFont(FontNormal);
    ShowCentered(pageNumber, HCenter());
    PdfPrintedBy(RightX, Y);
    PdfLib->end_page();
}

int CMercatoPDF::CountPages(const std::function<void()>& print) {
    const Probedruck probedruck(*this, probedruck_);
    CPDF::PdfDocumentHeader();
    const int before = PageCounter;
    print();
    // The difference is worked out before probedruck goes out of scope and puts the old state
    // back.
    return PageCounter - before;
}

std::string CMercatoPDF::SeiteVon(int seite, int seiten) {
    return Format("Seite %d / %d", seite, seiten);
}

void CMercatoPDF::PdfPrintedBy(float right, float y) {
    PdfLib->set_border_style("solid", 0);
    PdfLib->add_weblink(right - 85, y - 5, right + 2, y + 12, installation::makerUrl);
    UseFont(FontNormal, SmallSize);
    ShowLine("printed by", right - 83, y, PDF_LEFT);
    UseFont(FontBoldOblique, SmallSize);
    ShowLine("kandora", right, y, PDF_RIGHT);
}

float CMercatoPDF::WrappedDepth(const std::string& text, float width, int font, float size) {
    UseFont(font, size);
    LowestY = Y;
    ShowBoxed(text, LeftX, Y, width, "left", "blind");
    return Y - LowestY;
}

void CMercatoPDF::FlowText(std::string text, float x, float width, int font, float size, float bottom) {
    if (!text.empty() && Y < bottom) BreakPage();
    while (!text.empty()) {
        // Set in each round, since the foot and head that BreakPage prints may leave another font.
        UseFont(font, size);
        LowestY = Y;
        // Returns what did not fit. The box is one font size higher than the distance to bottom,
        // so a line standing right on bottom still has room.
        text = ShowBoxed(text, x, Y, width, Y - bottom + size, "left", "");
        Y = LowestY;
        if (!text.empty()) BreakPage();
    }
}

void CMercatoPDF::PdfAbsatz(const std::string& text, int font, float bottom) {
    if (text.empty()) return;
    FlowText(text, LeftX, TextAreaWidth(), font, FontSize, bottom);
    Y -= RowGap();
}

void CMercatoPDF::AddArtikelColumns(Artikeldaten& artikel, float x, float textWidth) {
    artikel_ = &artikel;
    artikelX_ = x;
    textWidth_ = textWidth;
    AddColumn("Referenz", referenz_, x, PDF_LEFT, referenzWidth);
    // Only the title; PdfMenge prints the quantity itself.
    AddColumn("Menge", "", x + MengeOffset, PDF_CENTER);
    AddColumn("Bezeichnung", artikel.Bezeichnung, x + TextOffset, PDF_LEFT, textWidth);
}

void CMercatoPDF::BeginTable(float ruleWidth) {
    titleRule_ = ruleWidth;
    PdfColumnTitles();
}

void CMercatoPDF::PdfColumnTitles() {
    UseFont(FontBold);
    Linienfarbe(houseColour);
    PdfTableTitle(titleRule_);
}

std::string CMercatoPDF::ReferenzZeilen(std::string_view nummer, float width) const {
    // Blanks at the end do not count towards the width. For a text of blanks alone npos + 1 is 0,
    // which leaves nothing.
    const auto ohneBlanks = [](std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
    const auto fits = [&](std::string_view text) { return PdfLib->stringwidth(ohneBlanks(text)) <= width; };
    std::string zeilen, zeile;
    std::string_view rest = nummer;
    while (!rest.empty()) {
        const std::string_view word = rest.substr(0, std::min(rest.find(' '), rest.size() - 1) + 1);
        rest.remove_prefix(word.size());
        // A word that does not fit beside what the line holds begins the next one.
        if (!zeile.empty() && !fits(zeile + std::string(word))) {
            zeilen.append(ohneBlanks(zeile)).append("\n");
            zeile.clear();
        }
        zeile += word;
        while (!fits(zeile)) {
            // One character is taken even if it is too wide, so the loop comes to an end.
            std::size_t end = 1;
            while (end < zeile.size() && fits(std::string_view(zeile).substr(0, end + 1))) ++end;
            const std::size_t mark = zeile.substr(0, end).find_last_of("-/.");
            // If 6 characters of ABC-12345 fit, the mark at 3 gives ABC- and leaves 12345. A mark
            // at 0 does not count, since it would stand on a line alone.
            if (mark != std::string::npos && mark > 0) end = mark + 1;
            zeilen.append(zeile, 0, end).append("\n");
            zeile.erase(0, end);
        }
    }
    return zeilen + zeile;
}

float CMercatoPDF::ArtikelRowDepth(const std::string& text) {
    UseFont(FontNormal);
    referenz_ = ReferenzZeilen(artikel_->Referenz1, referenzWidth);
    const float cells = PdfTableRowHeight() - LineHeight;
    // Mirrors the steps of PdfArtikelRow; the two have to change together.
    return text.empty() ? cells : cells + TextSize() + WrappedDepth(text, textWidth_, FontNormal, TextSize());
}

/// Centred under its title; a wide one grows to the left, as far as the reference lets it, before it shrinks.
void CMercatoPDF::PdfMenge(const std::string& menge) {
    constexpr float gap = 4;
    constexpr float right = TextOffset - gap;
    const auto widthOf = [&](const std::string& text) { return static_cast<float>(PdfLib->stringwidth(text)); };
    const float room = right - std::min(widthOf(artikel_->Referenz1), referenzWidth) - gap;
    // With a reference 60 wide, room is 82. A quantity 30 wide keeps its centre at 129; one 50
    // wide moves it to 121, so that it ends at 146.
    const float centre = std::min(MengeOffset, right - std::min(widthOf(menge), room) / 2);
    ShowFitted(menge, artikelX_ + centre, Y, room, PDF_CENTER);
}

void CMercatoPDF::PdfArtikelRow(const std::string& menge, const std::string& text, float bottom) {
    UseFont(FontNormal);
    referenz_ = ReferenzZeilen(artikel_->Referenz1, referenzWidth);
    PdfMenge(menge);
    PdfTableRow();
    // Back up from the line after the row to the last line of its cells.
    Y += LineHeight;
    if (!text.empty()) Y -= TextSize();
    FlowText(text, artikelX_ + TextOffset, textWidth_, FontNormal, TextSize(), bottom);
    Y -= RowGap();
}

float CMercatoPDF::PdfInfo(const char* label, const std::string& value) {
    constexpr float width = 130;
    return CEstavioPDF::PrintVermerk(*this, label, value, RightX - width, SmallSize);
}

void CMercatoPDF::PdfBearbeiterUndKunde(unsigned idUser, const std::string& kundennummer) {
    Y = HeadY;
    Y -= PdfInfo("Bearbeiter:", CUser().GetName(idUser)) + 10;
    PdfInfo("Kundennummer:", kundennummer);
    Y = HeadY;
}

void CMercatoPDF::PdfAnschrift(CAdresse& adresse) {
    UseFont(FontNormal);
    const std::vector<std::string> omitted = CEstavioPDF::AdrPDFFenster(adresse, *PdfLib, LeftX, Y, LineHeight);
    // CountPages prints the address as well, and the user would get the message twice.
    if (!probedruck_) CEstavioPDF::MeldeGekuerzteAnschrift(adresse, omitted);
}

void CMercatoPDF::PdfTitle(const std::string& title, const std::string& date, const std::string& note) {
    UseFont(FontBold, SmallSize);
    ShowRight(note, RightX - 90);
    // Measured before the font changes, as the note is in the small one.
    const double noteWidth = PdfLib->stringwidth(note);
    UseFont(FontBold, TitleSize);
    ShowRight(date, RightX);
    ShowFitted(title, LeftX, Y, static_cast<float>(TextAreaWidth() - PdfLib->stringwidth(date) - noteWidth - 16));
    nl(1);
    PdfRule();
}

void CMercatoPDF::PdfGesamtmenge(const std::string& menge) {
    UseFont(FontBold);
    ShowLeft("Gesamtmenge", LeftX);
    ShowFitted(menge, LeftX + MengeOffset, Y, 110, PDF_CENTER);
}

void CMercatoPDF::PdfSumme(const std::string& label, const CMoney& betrag) {
    UseFont(FontBold);
    ShowLeft(label, RightX - totalsIndent);
    // A total of nothing still says so.
    ShowRight(betrag.Text(CMoney::OwnDecimals, true), RightX);
    nl(1);
}

void CMercatoPDF::PdfMwStUndBrutto(double prozent, const CMoney& netto, const CMoney& mwst) {
    PdfSumme(MwStLabel(prozent), mwst);
    UseBlack();
    // After a VAT line at 200 Y is 188, the rule comes at 194 and the gross total at 176.
    Rule(RightX - totalsIndent, RightX, Y + LineHeight - ruleGap, 1);
    nl(1);
    PdfSumme("Gesamtbetrag", netto + mwst);
}

void CMercatoPDF::PdfUntertext(const std::string& text) {
    FlowText(text, LeftX, TextAreaWidth(), FontNormal, FontSize, ClosingBottomY);
    nl(1);
}

void CMercatoPDF::BlueRule(float left, float right, float y, float width) {
    Linie(left, y, right, y, width, houseColour);
}

void CMercatoPDF::PdfRule() {
    BlueRule(LeftX, RightX, Y + LineHeight - ruleGap, 2);
    nl(1);
}

void CMercatoPDF::PdfBand(float left, float right, float y) {
    constexpr float height = 16;
    BlueRule(left, right, y, height);
    // Only the short piece at the right gets round ends; its left one lies within the band. Butt
    // is set again because the cap holds for later lines too.
    PdfLib->setlinecap(Round);
    BlueRule(right, right + 10, y, height);
    PdfLib->setlinecap(Butt);
    Textfarbe("FFFFFF");
}

void CMercatoPDF::PdfFooterBand(float left, float right, int page) {
    PdfBand(left, right, 83);
    ShowLine(Format("- %d -", page), (left + right) / 2, 80, PDF_CENTER);
    // PdfBand left the text white.
    UseBlack();
    PdfPrintedBy(right, 60);
}
