#include "estavio/pdf/pdf_strip.h"

#include <algorithm>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/pdf_block.h"

namespace {

/// The height from `first` through the next strip that can begin a sheet, when that one ends the chain: a chain never
/// leaves its last line alone on a sheet. 0 when another follows or the chain ends at `first`.
float WithLastOfChain(const PDFStrips& strips, std::size_t first) {
    float height = strips[first].Height;
    for (std::size_t i = first; strips[i].KeepWithNext && i + 1 < strips.size(); ++i) {
        height += strips[i + 1].Height;
        if (strips[i + 1].CanBeginSheet()) return strips[i + 1].KeepWithNext ? 0 : height;
    }
    return 0;
}

/// The room that the strip `first` asks for: with those it is kept with, if a sheet can take them all.
float NeededHeight(const PDFStrips& strips, std::size_t first, float room) {
    if (first > 0 && strips[first - 1].KeepWithNext) {
        const float withLast = WithLastOfChain(strips, first);
        return withLast <= room ? std::max(withLast, strips[first].Height) : strips[first].Height;
    }
    float height = strips[first].Height;
    for (std::size_t i = first; strips[i].KeepWithNext && i + 1 < strips.size(); ++i) height += strips[i + 1].Height;
    return height <= room ? height : strips[first].Height;
}

}  // namespace

float StripsHeight(const PDFStrips& strips) {
    float height = 0;
    for (const PDFStrip& strip : strips) height += strip.Height;
    return height;
}

void PrintStrips(CPDF& page, const PDFStrips& strips) {
    for (const PDFStrip& strip : strips) {
        page.Y -= strip.Height;
        if (strip.Print) strip.Print();
    }
    page.UseFont(page.FontNormal);
}

std::vector<PDFStrips> Paginate(const PDFStrips& strips, float room, float firstUsed) {
    std::vector<PDFStrips> sheets(1);
    float used = firstUsed;
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const PDFStrip& strip = strips[i];
        if (strip.CanBeginSheet() && used > 0 && used + NeededHeight(strips, i, room) > room) {
            sheets.push_back(strip.Heading ? PDFStrips{*strip.Heading} : PDFStrips());
            used = StripsHeight(sheets.back());
        }
        sheets.back().push_back(strip);
        used += strip.Height;
    }
    return sheets;
}

PDFStrips RowStrips(const PDFBlock& block) {
    PDFStrips strips;
    for (const PDFRow& row : block.Rows) {
        const float height = row.Height();
        strips.push_back({.Height = height, .KeepWithNext = &row != &block.Rows.back()});
        if (row.Type == PDFROW_BLANK) continue;
        strips.back().Print = [&row, height, page = block.Page] {
            // A row moves the cursor down itself, and expects the normal font.
            page->Y += height;
            page->UseFont(page->FontNormal);
            row.Print();
        };
    }
    return strips;
}

PDFStrips TextStrips(CPDF& page, std::string_view text, float fontsize, float width) {
    page.UseFont(page.FontNormal, fontsize);
    PDFStrips strips;
    for (const std::string& line : WrapLines(page, text, width)) {
        strips.push_back({.Height = fontsize});
        if (line.empty()) continue;
        strips.back().Print = [&page, line, fontsize] {
            page.UseFont(page.FontNormal, fontsize);
            page.ShowLeft(line, page.LeftX);
        };
    }
    page.UseFont(page.FontNormal);
    return strips;
}

std::vector<std::string> WrapLines(CPDF& page, std::string_view text, float width) {
    if (text.empty()) return {};
    return CPDF::WrapLines(*page.PdfLib, text, width);
}
