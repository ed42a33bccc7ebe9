/*
 * Issues path, colour and line-style operators on the open page. The drawing methods go through
 * one helper, which refuses NaN and infinity, leaves the page alone while the document is blind,
 * and ends by asking libharu for its kept error. Operators land on the page in call order, so a
 * path must be built before it is painted.
 */
#include "platform/pdfkit/document.h"

using namespace pdfkit;

namespace {

/// Applies a drawing function of libharu to the open page.
template <class Function, class... Numbers>
void Draw(const Document& document, const char* operation, Function function, Numbers... numbers) {
    RequireFinite({static_cast<double>(numbers)...}, operation);
    // The numbers are tested first, so a trial run still throws for bad ones, but it returns
    // before `Page` and so needs no open page.
    if (document.blind) return;
    function(document.Page(operation), numbers...);
    document.Check(operation);
}

}  // namespace

void PDFlib::setcolor(std::string_view type, std::string_view space, double red, double green, double blue, double) {
    if (type != "fill" && type != "stroke" && type != "both") ThrowBadArgument(type, __func__);
    if (space != "rgb") ThrowBadArgument(space, __func__);
    // The tests are by exclusion, so "both" passes this one and the next and sets two colours.
    if (type != "stroke") Draw(*document_, __func__, HPDF_Page_SetRGBFill, red, green, blue);
    if (type != "fill") Draw(*document_, __func__, HPDF_Page_SetRGBStroke, red, green, blue);
}

void PDFlib::setlinewidth(double width) {
    Draw(*document_, __func__, HPDF_Page_SetLineWidth, width);
}

void PDFlib::setlinecap(int cap) {
    if (cap < HPDF_BUTT_END || cap >= HPDF_LINECAP_EOF) ThrowBadArgument(std::to_string(cap), __func__);
    Draw(*document_, __func__, HPDF_Page_SetLineCap, static_cast<HPDF_LineCap>(cap));
}

void PDFlib::moveto(double x, double y) {
    Draw(*document_, __func__, HPDF_Page_MoveTo, x, y);
}

void PDFlib::lineto(double x, double y) {
    Draw(*document_, __func__, HPDF_Page_LineTo, x, y);
}

void PDFlib::closepath() {
    Draw(*document_, __func__, HPDF_Page_ClosePath);
}

void PDFlib::rect(double x, double y, double width, double height) {
    Draw(*document_, __func__, HPDF_Page_Rectangle, x, y, width, height);
}

void PDFlib::stroke() {
    Draw(*document_, __func__, HPDF_Page_Stroke);
}

void PDFlib::fill() {
    Draw(*document_, __func__, HPDF_Page_Fill);
}

void PDFlib::fill_stroke() {
    Draw(*document_, __func__, HPDF_Page_FillStroke);
}
