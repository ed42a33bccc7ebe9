/*
 * Collects report rows in blocks and lays the blocks out down a page. The functions that add rows
 * convert their texts on the way in, so later steps work on printable text. `PDFPrintBlock::Print`
 * first measures its blocks, then gives each one a total height, and only then lets them print,
 * each starting where the cursor was left by the one before.
 */
#include "estavio/pdf/pdf_block.h"

#include <algorithm>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/html_marks.h"
#include "kdFundus/text.h"

PDFBlock::PDFBlock(PDFBlock&& other) noexcept {
    TakeFrom(other);
}

// Taking `other` by value serves copying and moving alike. After a move its rows point to the
// parameter and are redirected here; after a copy they still point to the source block and stay
// that way.
PDFBlock& PDFBlock::operator=(PDFBlock other) noexcept {
    TakeFrom(other);
    return *this;
}

void PDFBlock::TakeFrom(PDFBlock& other) noexcept {
    Page = other.Page;
    Unit = std::move(other.Unit);
    Orientation = other.Orientation;
    FixedHeight = other.FixedHeight;
    ClipLineTop = other.ClipLineTop;
    ClipLineBottom = other.ClipLineBottom;
    PrintFunction = std::move(other.PrintFunction);
    HeightFunction = std::move(other.HeightFunction);
    Rows = std::move(other.Rows);
    TotalHeight = other.TotalHeight;
    // Only rows that belonged to `other` itself change their owner; those of a copied block keep
    // the block they were added to.
    for (PDFRow& row : Rows)
        if (row.Block == &other) row.Block = this;
}

PDFRow& PDFBlock::Add(PDFROW_TYPE type, const std::string& text) {
    // The reference holds only until the next row is added, which may reallocate `Rows`.
    PDFRow& row = Rows.emplace_back();
    row.Block = this;
    row.Type = type;
    row.Text = PdfText(text);
    return row;
}

float PDFBlock::AddMoney(PDFROW_TYPE type, const std::string& label, CMoney amount, const std::string& sub,
                         PDFROW_SHOW_TYPE show, unsigned long color) {
    if (amount == 0 && show == PDFROW_HIDE_ZERO) return 0;
    PDFRow& row = Add(type, label);
    row.Amount = amount;
    row.SubText = PdfText(sub);
    row.ShowType = show;
    row.Color = color;
    return Page->LineHeight;
}

void PDFBlock::AddTitle(const std::string& text, PDFROW_TYPE type) {
    Add(type, text);
}

void PDFBlock::AddRow(const std::string& text, bool bold, float fontsize, const char* align) {
    // Line feeds must go before `Add` turns "<br>" into new ones: "a\nb<br>c" prints as "ab" and
    // "c".
    PDFRow& row = Add(PDFROW_TEXT, Replaced(text, "\n", ""));
    row.Bold = bold;
    row.FontSize = fontsize;
    row.Align = align;
}

void PDFBlock::AddFixedRow(const std::string& text, float advance, float fontsize, const char* align) {
    AddRow(text, false, fontsize, align);
    Rows.back().Advance = advance;
}

float PDFBlock::AddRow(const std::string& label, CMoney amount, PDFROW_SHOW_TYPE show, unsigned long color) {
    return AddMoney(PDFROW_MONEY_WRAP, label, amount, "", show, color);
}

float PDFBlock::AddRow(const std::string& label, CMoney amount, const std::string& sub, PDFROW_SHOW_TYPE show,
                       unsigned long color) {
    return AddMoney(PDFROW_MONEY_SUB, label, amount, sub, show, color);
}

float PDFBlock::AddBoldRow(const std::string& label, CMoney amount, const std::string& sub, PDFROW_SHOW_TYPE show) {
    // Converting first makes a `sub` of marks alone, such as "<b></b>", count as empty.
    return AddMoney(PdfText(sub).empty() ? PDFROW_BOLD_MONEY : PDFROW_BOLD_MONEY_SUB, label, amount, sub, show, 0);
}

float PDFBlock::AddTightRow(const std::string& label, CMoney amount, PDFROW_SHOW_TYPE show) {
    return AddMoney(PDFROW_TIGHT, label, amount, "", show, 0);
}

float PDFBlock::Height() {
    if (HeightFunction) return HeightFunction(this);
    if (PrintFunction) return FixedHeight;
    float height = 0;
    for (const PDFRow& row : Rows) height += row.Height();
    return height;
}

void PDFBlock::Print() {
    // With a total of 120 and a height of 90, the spare 30 goes below the rows for top, 15 above
    // and 15 below for centre, and all above for bottom. A `PrintFunction` must move the cursor by
    // `Height()` itself for this to add up.
    const float spare = Orientation <= PDFBLOCK_BOTTOM ? TotalHeight - Height() : 0;
    const float above = Orientation == PDFBLOCK_TOP ? 0 : Orientation == PDFBLOCK_CENTER ? spare / 2 : spare;
    Page->Y -= above;
    if (PrintFunction)
        PrintFunction(this);
    else
        for (const PDFRow& row : Rows) row.Print();
    Page->Y -= spare - above;
}

void PDFPrintBlock::AddBlock(PDFBlock& block, PDFBLOCK_ORIENTATION orientation) {
    block.Orientation = orientation;
    // The copy is a plain `PDFBlock`, so an overridden `Height` does not come along, but a
    // `HeightFunction` does. Rows added to `block` later are not in it.
    Blocks.push_back(block);
}

void PDFPrintBlock::Print() {
    if (Blocks.empty()) return;
    CEstavioPDF& page = *Blocks.front().Page;
    const float available = page.Y - BottomY;
    const auto measure = [this] {
        float sum = 0;
        for (PDFBlock& block : Blocks) sum += block.Height();
        return sum;
    };

    float sum = measure();
    // The lower limit ends the loop even when heights do not depend on the line height, as with
    // `FixedHeight`.
    while (sum > available && page.LineHeight > CPDF::SmallestSize) {
        page.LineHeight = std::max(page.LineHeight - 0.5f, CPDF::SmallestSize);
        sum = measure();
    }
    // Blocks that still do not fit keep their own heights; with less they would be printed over each other.
    const bool spread = sum > 0 && sum < available;
    // Heights of 200 and 100 with 450 available become 300 and 150.
    for (PDFBlock& block : Blocks) block.SetTotalHeight(spread ? block.Height() / sum * available : block.Height());
    for (PDFBlock& block : Blocks) block.Print();
}
