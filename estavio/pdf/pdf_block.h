#pragma once

#include <functional>
#include <string>
#include <vector>

#include "estavio/pdf/pdf_row.h"

class CEstavioPDF;

/// Where the rows of a block sit in the height that it is given.
enum PDFBLOCK_ORIENTATION : unsigned { PDFBLOCK_TOP = 0, PDFBLOCK_CENTER = 1, PDFBLOCK_BOTTOM = 2 };

/// Rows that print at the cursor of a report page. Their texts may carry the marks that `PdfText` converts.
///
/// The rows of a copy still belong to the block they were added to: it must outlive the copy, and it receives the
/// marker range. Moving a block takes its rows along, so a function can build one and return it.
class PDFBlock {
public:
    CEstavioPDF* Page;
    std::string Unit = "EUR";
    PDFBLOCK_ORIENTATION Orientation = PDFBLOCK_TOP;
    float FixedHeight = 0;     ///< The height of a block with a `PrintFunction` but no `HeightFunction`.
    float ClipLineTop = 0;     ///< The y of the first marker line printed; 0 before there is one.
    float ClipLineBottom = 0;  ///< That of the last.
    std::function<void(PDFBlock*)> PrintFunction;  ///< Prints the block in place of its rows.
    std::function<float(PDFBlock*)> HeightFunction;
    std::vector<PDFRow> Rows;
    float TotalHeight = 0;  ///< The height it is given, its spare room included.

    explicit PDFBlock(CEstavioPDF* page) : Page(page) {}
    PDFBlock(const PDFBlock&) = default;
    PDFBlock(PDFBlock&& other) noexcept;
    PDFBlock& operator=(PDFBlock other) noexcept;
    virtual ~PDFBlock() = default;

    void AddTitle(const std::string& text, PDFROW_TYPE type = PDFROW_TITLE);
    /// A wrapped text, broken only by "<br>" and not by its own line feeds. `fontsize` 0 is the page's.
    void AddRow(const std::string& text, bool bold, float fontsize, const char* align);
    /// Such a text in the normal font, which stays `advance` points below the row before it when the page's line
    /// height is lowered.
    void AddFixedRow(const std::string& text, float advance, float fontsize, const char* align = "left");

    // The money rows return the page's line height, or 0 when the row was left out for its amount of 0.
    float AddRow(const std::string& label, CMoney amount, PDFROW_SHOW_TYPE show = PDFROW_HIDE_ZERO,
                 unsigned long color = 0);
    float AddRow(const std::string& label, CMoney amount, const std::string& sub,
                 PDFROW_SHOW_TYPE show = PDFROW_HIDE_ZERO, unsigned long color = 0);
    float AddBoldRow(const std::string& label, CMoney amount, const std::string& sub = "",
                     PDFROW_SHOW_TYPE show = PDFROW_HIDE_ZERO);
    float AddTightRow(const std::string& label, CMoney amount, PDFROW_SHOW_TYPE show = PDFROW_HIDE_ZERO);

    void AddLine() { Add(PDFROW_LINE); }
    void AddMoneyLine() { Add(PDFROW_MONEY_LINE); }
    void AddMoneyDoubleLine() { Add(PDFROW_MONEY_DOUBLE_LINE); }
    /// A negative number of lines moves the next row up.
    void AddBlankRow(float lines) { Add(PDFROW_BLANK).HeightFactor = lines; }

    virtual float Height();
    void SetTotalHeight(float height) { TotalHeight = height; }
    /// Moves the cursor down by `TotalHeight`, so set that first.
    void Print();

private:
    PDFRow& Add(PDFROW_TYPE type, const std::string& text = "");
    float AddMoney(PDFROW_TYPE type, const std::string& label, CMoney amount, const std::string& sub,
                   PDFROW_SHOW_TYPE show, unsigned long color);
    void TakeFrom(PDFBlock& other) noexcept;
};

/// Spreads blocks over what is left of their page, from the cursor down to `BottomY`.
struct PDFPrintBlock {
    static constexpr float BottomY = 100;

    std::vector<PDFBlock> Blocks;

    /// Sets the orientation of `block` and appends a copy.
    void AddBlock(PDFBlock& block, PDFBLOCK_ORIENTATION orientation = PDFBLOCK_TOP);
    /// Lowers the page's line height, for good, until the blocks fit, and shares the spare room out by their heights.
    void Print();
};
