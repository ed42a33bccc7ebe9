/*
 * Measures and prints a single row of a block, on the page and with the unit that it reaches
 * through Block, which therefore has to be set first. Print moves the cursor down to the first
 * baseline and hands over to a method for the row's type; Height works out the same distance
 * beforehand, so that rows can be shared out over sheets. Both rely on the numeric order of the
 * types: those up to PDFROW_TIGHT take a line, the rules after them take no height. Rows expect
 * the normal font and leave it set.
 */
#include "estavio/pdf/pdf_row.h"

#include <algorithm>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/pdf_block.h"

namespace {

constexpr auto secondBoldMoney = static_cast<PDFROW_TYPE>(3);
/// How far rules lie under the baseline.
constexpr float ruleDrop = 3;

}  // namespace

float PDFRow::TextFontSize() const {
    return FontSize != 0 ? FontSize : Block->Page->FontSize;
}

float PDFRow::FirstLineHeight() const {
    return Advance != 0 ? Advance : Block->Page->LineHeight;
}

float PDFRow::WrapWidth() const {
    return Block->Page->RightX - Block->Page->LeftX - (Type == PDFROW_MONEY_WRAP ? 80 : 0);
}

std::string PDFRow::AmountText() const {
    return Amount.Text(ShowType == PDFROW_SHOW_ZERO ? CMoney::DashesWithZero : CMoney::Dashes);
}

float PDFRow::Height() const {
    CEstavioPDF& page = *Block->Page;
    if (Type == PDFROW_BLANK) return page.LineHeight * HeightFactor;
    // Blank rows are dealt with before this, as their type is also above PDFROW_TIGHT but they do
    // have a height.
    if (Type > PDFROW_TIGHT) return 0;
    if (Type != PDFROW_TEXT && Type != PDFROW_MONEY_WRAP) return FirstLineHeight();

    page.UseFont(page.FontNormal, TextFontSize());
    // The kit counts lines in its current font, hence the switch around this call. An empty text
    // counts as one line, or the unsigned lines - 1 below would wrap around.
    const std::size_t lines = std::max<std::size_t>(page.PdfLib->count_lines(Text, WrapWidth()), 1);
    page.UseFont(page.FontNormal);
    // With a line height of 14 and a 10 pt font, three lines take 14 + 2 * 10 = 34.
    return FirstLineHeight() + (lines - 1) * TextFontSize();
}

void PDFRow::Print() const {
    CEstavioPDF& page = *Block->Page;
    if (Type <= PDFROW_TIGHT) page.Y -= FirstLineHeight();
    switch (Type == secondBoldMoney ? PDFROW_BOLD_MONEY : Type) {
        case PDFROW_TITLE:
        case PDFROW_TITLE_LINE: return PrintTitle();
        case PDFROW_TEXT: return PrintText();
        case PDFROW_MONEY_WRAP: return PrintWrappedMoney();
        case PDFROW_BOLD_MONEY:
        case PDFROW_BOLD_MONEY_SUB: return PrintBoldMoney();
        case PDFROW_MONEY_SUB:
            PrintLabelWithSubText();
            page.UseFont(page.FontNormal);
            return PrintMarkedAmount();
        case PDFROW_TIGHT: return PrintTight();
        case PDFROW_LINE: return page.Rule(page.LeftX, page.RightX, page.Y - ruleDrop, 1);
        // Naming the class binds the call to CEstavioPDF's own method, even where a derived page
        // overrides it.
        case PDFROW_MONEY_LINE: return page.CEstavioPDF::LineMoney();
        case PDFROW_MONEY_DOUBLE_LINE: return page.CEstavioPDF::LineDoubleMoney();
        case PDFROW_BLANK: page.nl(HeightFactor);
    }
}

void PDFRow::PrintTitle() const {
    CEstavioPDF& page = *Block->Page;
    page.UseFont(page.FontBold);
    page.ShowLeft(Text, page.X);
    const float y = page.Y - ruleDrop;
    // A plain title with SchmaleTitellinien is underlined as far as its text reaches, so the kit's
    // text position has to be read after the title is shown and before any other text.
    if (Type == PDFROW_TITLE_LINE)
        page.Rule(page.LeftX, page.RightX, y, page.SchmaleTitellinien ? 0.5 : 1.5);
    else if (page.SchmaleTitellinien)
        page.Rule(page.LeftX, static_cast<float>(page.PdfLib->get_value("textx")), y, 1);
    else
        page.Rule(page.LeftX, page.LeftX + 330, y, 1.5);
    page.UseFont(page.FontNormal);
}

void PDFRow::PrintText() const {
    CEstavioPDF& page = *Block->Page;
    page.UseFont(Bold ? page.FontBold : page.FontNormal, TextFontSize());
    page.ShowParagraph(Text, page.LeftX, WrapWidth(), Align.c_str());
    page.UseFont(page.FontNormal);
}

void PDFRow::PrintWrappedMoney() const {
    CEstavioPDF& page = *Block->Page;
    // The amount belongs beside the first line of the label, but the next row goes below the last
    // one. If the label runs from 686 to 666, the amount is printed at 686 and the cursor then
    // returns to 666.
    const float firstLine = page.Y;
    page.ShowParagraph(Text, page.LeftX, WrapWidth());
    const float lastLine = page.Y;
    page.Y = firstLine;
    PrintMarkedAmount();
    page.Y = lastLine;
}

void PDFRow::PrintBoldMoney() const {
    CEstavioPDF& page = *Block->Page;
    page.UseFont(page.FontBold);
    if (Type == PDFROW_BOLD_MONEY_SUB)
        PrintLabelWithSubText();
    else
        page.ShowLeft(Text, page.LeftX);
    // The smaller text behind the label has changed the font, so bold is set again for the amount.
    page.UseFont(page.FontBold);
    page.ShowAmount(AmountText(), Block->Unit);
    page.UseFont(page.FontNormal);
}

void PDFRow::PrintTight() const {
    CEstavioPDF& page = *Block->Page;
    // With LeftX 50 and RightX 550 the label starts at 60 and is shrunk to fit 320, the amount
    // ends at 440 and the unit at 470.
    page.ShowFitted(Text, page.LeftX + 10, page.Y, page.RightX - page.LeftX - 180);
    page.ShowRight(AmountText(), page.RightX - 110);
    page.ShowRight(Block->Unit, page.RightX - 80);
}

void PDFRow::PrintLabelWithSubText() const {
    CEstavioPDF& page = *Block->Page;
    page.ShowLeft(Text, page.LeftX);
    // The smaller font stays set on return; the callers choose the font for the amount.
    page.UseFont(page.FontNormal, page.FontSize - 2);
    page.PdfLib->show2(SubText);
}

void PDFRow::PrintMarkedAmount() const {
    SetPrintColorOn();
    Block->Page->ShowAmount(AmountText(), Block->Unit);
    // Drawn before the colour is reset, so that the marker line matches the amount.
    PrintClipLine();
    SetPrintColorOff();
}

void PDFRow::SetPrintColorOn() const {
    if (Color != 0) Block->Page->UseColor(Color);
}

void PDFRow::SetPrintColorOff() const {
    if (Color != 0) Block->Page->UseBlack();
}

void PDFRow::PrintClipLine() const {
    if (Color == 0) return;
    CEstavioPDF& page = *Block->Page;
    const float y = page.Y + 3;
    page.Rule(page.RightX + 6, page.RightX + 23, y, 0.5);
    // 0 means that no marker has been drawn yet. The first coloured row fixes the top and each
    // later one moves the bottom: baselines 686 and 644 give 689 and 647.
    if (Block->ClipLineTop == 0) Block->ClipLineTop = y;
    Block->ClipLineBottom = y;
}
