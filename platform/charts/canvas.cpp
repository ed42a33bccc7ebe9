/*
 * Draws shapes and text through a cairo context into a pixel buffer that the canvas owns, then has
 * that buffer encoded as an image. The constructor lays down background and title, so what callers
 * draw lands on top. Each shape starts a fresh path and sets its own colour, while the font stays
 * in the context until the next text call changes it. No drawing call checks for errors: cairo
 * remembers a failure in the context, and `Encode` looks there once at the end.
 */
#include "platform/charts/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/encoding.h"
#include "platform/imaging/picture.h"
#include "shared/numeric.h"

namespace charts {
namespace {

constexpr Colour white = 0xFFFFFF;
constexpr Colour black = 0x000000;
constexpr Colour ink = 0x202020;

double Channel(Colour colour, int shift) {
    return ((colour >> shift) & 0xFF) / 255.0;
}

}  // namespace

Colour Shaded(Colour colour, double light) {
    Colour shaded = 0;
    for (int shift : {16, 8, 0}) {
        const double own = Channel(colour, shift);
        const double lit = light <= 1 ? own * light : own + (1 - own) * (light - 1);
        shaded |= ToInt(std::round(255 * std::clamp(lit, 0.0, 1.0))) << shift;
    }
    return shaded;
}

// Comparing with NaN gives false, so this one test turns away NaN, infinities and huge values.
bool Drawable(double value) {
    return std::abs(value) < 1e15;
}

// Empty pieces stay: splitting "a,,b" at commas gives three, and an empty text gives one empty
// piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

// To be asked before a canvas is made: the constructor turns both sides into unsigned sizes
// unchecked.
bool Canvas::Supports(const Sheet& sheet) {
    constexpr int largestSide = 4096;
    return std::min(sheet.width, sheet.height) > 0 && std::max(sheet.width, sheet.height) <= largestSide;
}

Canvas::Canvas(const Sheet& sheet)
    : width_(sheet.width),
      height_(sheet.height),
      // Rows of 32-bit pixels need no padding, so the stride is the width.
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFFFF),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_RGB24,
                                                   width_, height_, width_ * static_cast<int>(sizeof(std::uint32_t))),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // Whatever the desktop prefers for its screen, coloured fringes have no place on paper.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unrounded advances keep text widths nearly proportional to the font size, which `Fitted`
    // counts on.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    cairo_set_line_join(context_.get(), CAIRO_LINE_JOIN_ROUND);

    // The sheet is white already: painting it would only write every pixel once more.
    if (sheet.gold) PaintGold();
    PaintTitle(sheet.title);
}

void Canvas::PaintGold() {
    constexpr struct {
        double position;
        Colour colour;
    } stops[] = {{0, 0xFFE743}, {0x60 / 256.0, 0xFFFFE0}, {0xB0 / 256.0, 0xFFF0B0}, {1, 0xFFE743}};
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height_);
    for (const auto& [position, colour] : stops)
        cairo_pattern_add_color_stop_rgb(gradient, position, Channel(colour, 16), Channel(colour, 8),
                                         Channel(colour, 0));
    cairo_set_source(context_.get(), gradient);
    cairo_paint(context_.get());
    // The context still holds its own reference to the gradient; this gives up ours.
    cairo_pattern_destroy(gradient);

    // A rim that catches the light at the top left makes the sheet look raised.
    constexpr double rim = 6;
    const double right = width_, bottom = height_;
    // An L-shaped strip from the bottom left corner to the top right one: there by the outer
    // corner, back by the inner one.
    const auto paintRim = [&](Point outerCorner, Point innerCorner, Colour colour, double opacity) {
        Trace({{0, bottom}, outerCorner, {right, 0}, {right - rim, rim}, innerCorner, {rim, bottom - rim}});
        SetColour(colour, opacity);
        cairo_fill(context_.get());
    };
    paintRim({0, 0}, {rim, rim}, white, 0.55);
    paintRim({right, bottom}, {right - rim, bottom - rim}, black, 0.2);
    // The stroke is centred on the sheet's edge, so half of it falls outside and one pixel shows.
    Line({{0, 0}, {right, 0}, {right, bottom}, {0, bottom}, {0, 0}}, Shaded(stops[0].colour, 0.7), 2);
}

void Canvas::PaintTitle(const std::string& title) {
    constexpr double margin = 12;
    const Font font = Font::OfPoints(12, true);
    double y = margin + 2;
    for (const std::string& line : Split(title, '\n')) {
        if (y > height_) break;
        Text(line, Fitted(line, font, width_ - 2 * margin), {width_ / 2.0, y}, Align::Centre);
        // 12 points are 16 pixels, so lines sit 18.4 apart, at 14, 32.4 and so on, even where
        // `Fitted` shrank one.
        y += font.LineHeight();
    }
}

void Canvas::Fill(const Path& polygon, Colour colour) {
    Trace(polygon);
    SetColour(colour);
    cairo_fill(context_.get());
}

void Canvas::Face(const Path& polygon, Colour colour) {
    Trace(polygon);
    // Filling closes a path by itself, stroking does not: without this the last edge would be
    // missing.
    cairo_close_path(context_.get());
    SetColour(colour);
    cairo_fill_preserve(context_.get());
    SetColour(Shaded(colour, 0.6));
    cairo_set_line_width(context_.get(), 0.6);
    cairo_stroke(context_.get());
}

void Canvas::Line(const Path& line, Colour colour, double width) {
    Trace(line);
    SetColour(colour);
    cairo_set_line_width(context_.get(), width);
    cairo_stroke(context_.get());
}

double Canvas::TextWidth(const std::string& line, const Font& font) {
    SetFont(font);
    cairo_text_extents_t extents{};
    cairo_text_extents(context_.get(), ToUtf8(line).c_str(), &extents);
    return extents.x_advance;
}

Font Canvas::Fitted(const std::string& line, Font font, double room) {
    constexpr double smallestLegible = 6;
    const double width = TextWidth(line, font);
    if (width > room && width > 0) font.pixels = std::max(font.pixels * room / width, smallestLegible);
    return font;
}

void Canvas::Text(const std::string& line, const Font& font, Point anchor, Align align) {
    if (line.empty()) return;
    // Measuring also selects the font that `cairo_show_text` uses below.
    const double width = TextWidth(line, font);
    const double left = anchor.x - (align == Align::Left ? 0 : align == Align::Centre ? width / 2 : width);
    const double capitalHeight = 0.7 * font.pixels;
    // `min` moves a line left that would pass the right edge. Cairo wants the baseline, here half
    // a capital's height below the anchor: 5.6 at 16 pixels, before rounding.
    cairo_move_to(context_.get(), std::round(std::min(left, width_ - width - 1)),
                  std::round(anchor.y + capitalHeight / 2));
    SetColour(ink);
    cairo_show_text(context_.get(), ToUtf8(line).c_str());
}

void Canvas::Trace(const Path& path) {
    cairo_new_path(context_.get());
    // After `cairo_new_path` there is no current point, so the first `cairo_line_to` acts as a
    // move.
    for (const Point& point : path) cairo_line_to(context_.get(), point.x, point.y);
}

void Canvas::SetColour(Colour colour, double opacity) {
    cairo_set_source_rgba(context_.get(), Channel(colour, 16), Channel(colour, 8), Channel(colour, 0), opacity);
}

void Canvas::SetFont(const Font& font) {
    cairo_select_font_face(context_.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context_.get(), font.pixels);
}

std::string Canvas::Encode(ImageFormat format) {
    if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) return {};
    // The encoders read the pixels directly, so cairo must finish pending drawing first.
    cairo_surface_flush(surface_.get());
    return format == ImageFormat::Png ? EncodePng() : EncodeJpeg();
}

std::string Canvas::EncodePng() {
    return imaging::Picture::EncodePng(Pixels());
}

std::string Canvas::EncodeJpeg() {
    return imaging::Picture::EncodeJpeg(Pixels(), imaging::Picture::DrawingQuality);
}

// Borrowed memory: the result must not be used after the canvas is gone.
imaging::RawPixels Canvas::Pixels() {
    return {.data = cairo_image_surface_get_data(surface_.get()),
            .size = {width_, height_},
            .layout = imaging::RawPixels::Xrgb32,
            .stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get()))};
}

}  // namespace charts
