#pragma once

#include <string>

#include "shared/money.h"

class PDFBlock;

enum PDFROW_TYPE : unsigned {
    PDFROW_TITLE = 0,       ///< Bold and underlined.
    PDFROW_TITLE_LINE = 1,  ///< Bold, with a rule across the text width.
    PDFROW_TEXT = 2,        ///< Wrapped over the text width.
    // The value 3 prints like PDFROW_BOLD_MONEY.
    PDFROW_MONEY_WRAP = 4,          ///< A wrapped label with amount and unit.
    PDFROW_BOLD_MONEY = 5,          ///< Label, amount and unit in bold.
    PDFROW_BOLD_MONEY_SUB = 6,      ///< The same with a smaller text behind the label.
    PDFROW_MONEY_SUB = 7,           ///< The same in the normal font.
    PDFROW_TIGHT = 8,               ///< Indented, its amount to the left of the amount column.
    PDFROW_LINE = 9,                ///< A rule across the text width, under the row before it.
    PDFROW_MONEY_LINE = 10,         ///< One under the amount column.
    PDFROW_MONEY_DOUBLE_LINE = 11,  ///< A double one.
    PDFROW_BLANK = 12,
};

enum PDFROW_SHOW_TYPE {
    PDFROW_HIDE_ZERO = 0,  ///< A row with the amount 0 is left out.
    PDFROW_SHOW_ZERO = 1,  ///< It prints "0,--".
};

/// One row of a `PDFBlock`.
class PDFRow {
public:
    /// A pointer to a block that is copied with its row, but stays when another row is assigned.
    class Owner {
    public:
        Owner() = default;
        Owner(const Owner&) = default;
        Owner& operator=(const Owner&) { return *this; }
        Owner& operator=(PDFBlock* block) {
            block_ = block;
            return *this;
        }
        operator PDFBlock*() const { return block_; }
        PDFBlock* operator->() const { return block_; }

    private:
        PDFBlock* block_ = nullptr;
    };

    PDFROW_TYPE Type = PDFROW_BLANK;
    PDFROW_SHOW_TYPE ShowType = PDFROW_HIDE_ZERO;
    CMoney Amount;
    std::string Text;
    std::string SubText;
    std::string Align = "left";  ///< Of a text row, as for `CPDF::ShowBoxed`.
    float HeightFactor = 1;      ///< The lines of a blank row.
    float FontSize = 0;          ///< Of a text row; 0 for the page's.
    float Advance = 0;           ///< From the cursor to the first baseline; 0 for the page's line height.
    bool Bold = false;           ///< Of a text row.
    Owner Block;                 ///< The block it was added to, which gives it its page and unit.
    /// Of the amount and of a marker line in the right margin: red + 256 * green + 65536 * blue, 0 for none.
    unsigned long Color = 0;

    /// At the page's current line height. Wrapped rows are measured in the normal font.
    float Height() const;
    /// Moves the cursor down to the row and prints it.
    void Print() const;

    // These do nothing for a row without a colour.
    void SetPrintColorOn() const;
    void SetPrintColorOff() const;
    /// Draws the marker line and notes its place in the block.
    void PrintClipLine() const;

private:
    std::string AmountText() const;
    float TextFontSize() const;
    float FirstLineHeight() const;
    float WrapWidth() const;
    void PrintTitle() const;
    void PrintText() const;
    void PrintWrappedMoney() const;
    void PrintBoldMoney() const;
    void PrintTight() const;
    void PrintLabelWithSubText() const;
    void PrintMarkedAmount() const;
};
