/*
 * Turns colours, lines, boxes and pictures into calls on the kit behind PdfLib. That pointer is
 * set just while CPDF::WriteDocument runs, so these methods need to be called from the document it
 * is printing. Colours and line widths stay set in the kit after a call, so a method that sets
 * none draws with what an earlier one left. Y grows upwards, and a rectangle or picture is placed
 * by its lower left corner.
 */
#include <algorithm>
#include <charconv>

#include "estavio/pdf/pdf.h"
#include "kdFundus/text.h"
#include "shared/installation.h"

namespace {

void SetColor(PDFlib& kit, const char* type, long r, long g, long b) {
    // Values out of range are clamped, so 300 gives 1.0 and -5 gives 0; the kit takes fractions
    // from 0 to 1.
    const auto fraction = [](long component) { return std::clamp(component, 0L, 255L) / 255.0; };
    kit.setcolor(type, "rgb", fraction(r), fraction(g), fraction(b));
}

/// Red and green count from the start of the text, blue from its end; what is no hexadecimal number is 0.
void SetColor(PDFlib& kit, const char* type, std::string_view rrggbb) {
    const auto component = [rrggbb](std::size_t start) {
        // substr throws when it starts beyond the end, so for a short text the start is moved to
        // its end, which leaves no digits and gives 0.
        const std::string_view digits = rrggbb.substr(std::min(start, rrggbb.size()), 2);
        unsigned value = 0;
        std::from_chars(digits.begin(), digits.end(), value, 16);
        return value;
    };
    // "FF8000" splits into FF, 80 and 00, which is 255, 128 and 0. The max keeps the subtraction
    // from wrapping below zero when the text has fewer than two characters.
    SetColor(kit, type, component(0), component(2), component(std::max<std::size_t>(rrggbb.size(), 2) - 2));
}

}  // namespace

void CPDF::Textfarbe(std::string_view rrggbb) {
    SetColor(*PdfLib, "fill", rrggbb);
}

void CPDF::SetTextfarbe(long r, long g, long b) {
    SetColor(*PdfLib, "fill", r, g, b);
}

void CPDF::Linienfarbe(std::string_view rrggbb) {
    SetColor(*PdfLib, "stroke", rrggbb);
}

void CPDF::Linienfarbe(long r, long g, long b) {
    SetColor(*PdfLib, "stroke", r, g, b);
}

void CPDF::UseColor(long r, long g, long b) {
    SetColor(*PdfLib, "both", r, g, b);
}

// The lowest byte is red, as in PDFRow::Color: 33023 is 255 + 256 * 128 and gives red 255, green
// 128 and blue 0.
void CPDF::UseColor(unsigned long color) {
    UseColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

void CPDF::StrokeLine(float x1, float y1, float x2, float y2) {
    PdfLib->moveto(x1, y1);
    PdfLib->lineto(x2, y2);
    PdfLib->stroke();
}

void CPDF::Rule(float x1, float x2, float y, float width) {
    PdfLib->setlinewidth(width);
    StrokeLine(x1, y, x2, y);
}

void CPDF::FillBox(float x, float y, float w, float h) {
    PdfLib->rect(x, y, w, h);
    PdfLib->fill_stroke();
}

void CPDF::Linie(float x1, float y1, float x2, float y2, float width, std::string_view colour) {
    PdfLib->setlinewidth(width);
    Linienfarbe(colour);
    StrokeLine(x1, y1, x2, y2);
}

void CPDF::LinieWaagrecht(float x1, float x2, float width, std::string_view colour) {
    const float y = Y - CurrentFontSize() / 2;
    Linie(x1, y, x2, y, width, colour);
}

void CPDF::Rechteck(float x, float y, float w, float h, float width, std::string_view colour) {
    PdfLib->setlinewidth(width);
    Linienfarbe(colour);
    PdfLib->rect(x, y, w, h);
    PdfLib->stroke();
}

void CPDF::Karos(int cols, int rows, std::string_view colour) {
    constexpr float side = 15, width = 0.5;
    // Both loops run one past the count to close the grid: 4 columns and 2 rows take 3 horizontal
    // and 5 vertical lines, 60 by 30 points in all. The cursor stays at the upper left corner.
    for (int row = 0; row <= rows; ++row) Linie(X, Y - side * row, X + side * cols, Y - side * row, width, colour);
    for (int col = 0; col <= cols; ++col) Linie(X + side * col, Y, X + side * col, Y - side * rows, width, colour);
}

void CPDF::Checkbox(float x, float y, std::string_view text, bool ticked, double linewidth) {
    // At 12 pt the box is 9 wide and the text starts 18 to the right of x.
    const float side = CurrentFontSize() * 3 / 4;
    PdfLib->setlinewidth(linewidth);
    PdfLib->rect(x, y, side, side);
    PdfLib->stroke();
    if (ticked) {
        StrokeLine(x, y, x + side, y + side);
        StrokeLine(x + side, y, x, y + side);
    }
    ShowLine(text, x + 2 * side, y, PDF_LEFT);
}

void CPDF::Checkbox(float x, float y) {
    const float side = CurrentFontSize();
    // A quarter of the box hangs below y: at 12 pt it reaches from y - 3 to y + 9.
    PdfLib->rect(x, y - side / 4, side, side);
    PdfLib->stroke();
}

int CPDF::LoadPicture(std::string_view bytes) {
    const std::string name = "vfile.JPG";
    PdfLib->create_pvf(name, bytes.data(), bytes.size());
    const int image = PdfLib->load_image("auto", name);
    // Removing the virtual file at once frees its fixed name for the next picture. The image
    // itself stays open, and closing it is left to the caller.
    PdfLib->delete_pvf(name);
    return image;
}

void CPDF::FitPicture(int image, float x, float y, float w, float h, int position) {
    PdfLib->fit_image(image, x, y, Format("boxsize {%f %f} position %d fitmethod meet", w, h, position));
}

void CPDF::PrintPagePicture(const std::string& file, const char* type) {
    const int image = PdfLib->load_image(type, file);
    if (image < 0) return;
    FitPicture(image, 0, 0, PageWidth, PageHeight);
    PdfLib->close_image(image);
}

void CPDF::PrintUnterschrift() {
    FitUnterschrift(X, Y, "");
}

void CPDF::PrintUnterschrift(float x, float y, float width, float height) {
    FitUnterschrift(x, y, Format("boxsize {%f %f} position 0 fitmethod auto", width, height));
}

void CPDF::FitUnterschrift(float x, float y, const std::string& options) {
    const int image =
        PdfLib->load_image("auto", Unterschriftsbild.empty() ? installation::signaturePicture : Unterschriftsbild);
    // A picture that cannot be loaded leaves the page without a signature, and there is no handle
    // to close.
    if (image < 0) return;
    PdfLib->fit_image(image, x, y, options);
    PdfLib->close_image(image);
}
