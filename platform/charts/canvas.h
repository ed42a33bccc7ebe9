#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/charts/chart.h"
#include "platform/imaging/picture.h"

namespace charts {

struct Point {
    double x = 0, y = 0;
    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};
using Path = std::vector<Point>;

struct Font {
    double pixels = 0;
    bool bold = false;

    static Font OfPoints(double points, bool bold) { return {points * 96 / 72, bold}; }
    double LineHeight() const { return pixels * 1.15; }
};

enum class Align { Left, Centre, Right };

/// The colour in more (`light` above 1, white at 2) or less (below 1, black at 0) light.
Colour Shaded(Colour colour, double light);

/// True for a value that a chart can show: finite, and far from overflowing in a sum.
bool Drawable(double value);

std::vector<std::string> Split(std::string_view text, char separator);

/// A sheet being drawn on, with its background and title in place.
class Canvas {
public:
    /// False for a sheet without area or of a size that only a mistake asks for.
    static bool Supports(const Sheet& sheet);
    explicit Canvas(const Sheet& sheet);

    void Fill(const Path& polygon, Colour colour);
    /// A filled polygon with a fine darker edge.
    void Face(const Path& polygon, Colour colour);
    void Line(const Path& line, Colour colour, double width = 1);

    double TextWidth(const std::string& line, const Font& font);
    /// The font, made smaller if the line would not fit into `room` otherwise.
    Font Fitted(const std::string& line, Font font, double room);
    /// One line of text whose middle is at the height of `anchor`.
    void Text(const std::string& line, const Font& font, Point anchor, Align align);

    /// Empty when drawing or encoding failed.
    std::string Encode(ImageFormat format);

private:
    void PaintGold();
    void PaintTitle(const std::string& title);
    void Trace(const Path& path);
    void SetColour(Colour colour, double opacity = 1);
    void SetFont(const Font& font);
    std::string EncodePng();
    std::string EncodeJpeg();
    imaging::RawPixels Pixels();

    int width_, height_;
    /// The surface's pixels, white from the start; they outlive the surface that draws on them.
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace charts
