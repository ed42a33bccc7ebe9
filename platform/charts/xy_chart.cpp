#include <algorithm>
#include <cmath>

#include "platform/charts/canvas.h"
#include "platform/charts/chart.h"
#include "platform/charts/scale.h"
#include "shared/numeric.h"

namespace charts {
namespace {

using Kind = XYChart::Kind;
using Values = std::vector<double>;

constexpr Colour axisColour = 0x404040;
constexpr Colour gridColour = 0xC0C0C0;
constexpr Font axisFont{11};
constexpr double tickLength = 4;
constexpr double topLight = 1.3;
constexpr double sideLight = 0.72;
constexpr double slotFilled = 0.76;  ///< The share of its room that the bars of one position take.

/// The middle of a pixel, where a thin line is sharp.
double Sharp(double coordinate) {
    return std::floor(coordinate) + 0.5;
}

/// What is drawn of the chart's series: nothing when they cannot be shown, and a stack as its running sums.
std::vector<Series> Layers(const XYChart& chart) {
    bool anything = false;
    for (const Series& series : chart.series) {
        if (!std::ranges::all_of(series.values, Drawable)) return {};
        anything |= std::ranges::any_of(series.values, [](double value) { return value != 0; });
    }
    if (!anything) return {};

    std::vector<Series> layers = chart.series;
    if (chart.kind == Kind::StackedAreas)
        for (std::size_t layer = 1; layer < layers.size(); ++layer) {
            const Values& below = layers[layer - 1].values;
            Values& values = layers[layer].values;
            values.resize(std::min(values.size(), below.size()));
            for (std::size_t i = 0; i < values.size(); ++i) values[i] += below[i];
        }
    return layers;
}

Scale ScaleOf(const std::vector<Series>& layers, double height) {
    constexpr double gridSpacing = 24;
    double smallest = 0, largest = 0;
    for (const Series& layer : layers)
        for (double value : layer.values) {
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
    return FitScale(smallest, largest, std::min(height / gridSpacing, 10.0));
}

/// The body between two outlines over the same positions.
struct Band {
    Path lower, upper;
    Colour colour;
};

/// Draws in oblique projection: what lies deeper moves up and to the right.
class XYPainter {
public:
    XYPainter(Canvas& canvas, const XYChart& chart);
    void Paint();

private:
    void PaintWalls();
    void PaintValueAxis();
    void PaintPositionAxis();
    void PaintBars();
    void PaintBar(double left, double right, double value, Colour colour);
    void PaintAreas();
    void PaintStack();
    void PaintBands(const std::vector<Band>& bands);
    void PaintDepth(const Band& band);
    void PaintLines();

    double X(double position) const;
    double Y(double value) const;
    Path Outline(const Values& values, Point shift = {}) const;
    /// The axis under an outline of so many values.
    Path Ground(std::size_t count, Point shift = {}) const { return Outline(Values(count), shift); }

    Canvas& canvas_;
    Kind kind_;
    std::vector<Series> layers_;
    std::size_t positions_ = 0;
    Point layerDepth_;  ///< From the front of a layer to its back.
    Point wallDepth_;   ///< From the front of the plot to its back wall.
    Rect front_;
    Scale scale_;
};

XYPainter::XYPainter(Canvas& canvas, const XYChart& chart)
    : canvas_(canvas), kind_(chart.kind), layers_(Layers(chart)) {
    for (const Series& layer : layers_) positions_ = std::max(positions_, layer.values.size());

    double depth = chart.depth.value_or(std::round(chart.plot.width / 45));
    if (kind_ == Kind::Bars && positions_ > 0) {
        // Bars that are deeper than wide would merge into one wall of their sides.
        const double barWidth = slotFilled * chart.plot.width / static_cast<double>(positions_ * layers_.size());
        depth = std::min(depth, std::round(0.6 * barWidth));
    }
    layerDepth_ = {depth, -depth};
    wallDepth_ = layerDepth_ * (kind_ == Kind::Areas ? static_cast<double>(chart.series.size()) : 1);
    front_ = {chart.plot.x, chart.plot.y - wallDepth_.y, chart.plot.width - wallDepth_.x,
              chart.plot.height + wallDepth_.y};
    scale_ = ScaleOf(layers_, front_.height);
}

void XYPainter::Paint() {
    if (front_.width <= 0 || front_.height <= 0) return;
    PaintWalls();
    switch (kind_) {
        case Kind::Bars: PaintBars(); break;
        case Kind::Areas: PaintAreas(); break;
        case Kind::StackedAreas: PaintStack(); break;
        case Kind::Lines: PaintLines(); break;
    }
    PaintValueAxis();
    PaintPositionAxis();
}

/// Bars stand in the middle of a slot each; areas and lines run from edge to edge.
double XYPainter::X(double position) const {
    const double count = static_cast<double>(positions_);
    const bool slots = kind_ == Kind::Bars || positions_ == 1;
    return front_.x + front_.width * (slots ? (position + 0.5) / count : position / (count - 1));
}

double XYPainter::Y(double value) const {
    return front_.y + front_.height * (scale_.high - value) / (scale_.high - scale_.low);
}

Path XYPainter::Outline(const Values& values, Point shift) const {
    // A single value is held over the whole width, or it would have no area.
    if (positions_ == 1 && values.size() == 1)
        return {Point{X(-0.5), Y(values[0])} + shift, Point{X(0.5), Y(values[0])} + shift};
    Path outline;
    for (double value : values) outline.push_back(Point{X(static_cast<double>(outline.size())), Y(value)} + shift);
    return outline;
}

void XYPainter::PaintWalls() {
    const double left = Sharp(front_.x), right = Sharp(front_.x + front_.width);
    for (int tick = 0; tick <= scale_.Intervals(); ++tick) {
        const double y = Sharp(Y(scale_.Tick(tick)));
        canvas_.Line({{left, y}, Point{left, y} + wallDepth_, Point{right, y} + wallDepth_}, gridColour);
    }
    const double top = Sharp(front_.y), bottom = Sharp(front_.y + front_.height);
    for (double x : {left, right})
        canvas_.Line({Point{x, top} + wallDepth_, Point{x, bottom} + wallDepth_}, gridColour);
    for (double y : {bottom, Sharp(Y(0))}) canvas_.Line({{right, y}, Point{right, y} + wallDepth_}, gridColour);
}

void XYPainter::PaintValueAxis() {
    const double x = Sharp(front_.x);
    canvas_.Line({{x, front_.y}, {x, front_.y + front_.height + 1}}, axisColour);
    if (layers_.empty()) return;

    constexpr double sheetMargin = 4;
    const double labelsEnd = front_.x - tickLength - 2;
    Font font = axisFont;
    for (int tick = 0; tick <= scale_.Intervals(); ++tick)
        font = canvas_.Fitted(scale_.Label(scale_.Tick(tick)), font, labelsEnd - sheetMargin);
    for (int tick = 0; tick <= scale_.Intervals(); ++tick) {
        const double y = Sharp(Y(scale_.Tick(tick)));
        canvas_.Line({{x - tickLength, y}, {x, y}}, axisColour);
        canvas_.Text(scale_.Label(scale_.Tick(tick)), font, {labelsEnd, y}, Align::Right);
    }
}

void XYPainter::PaintPositionAxis() {
    const double bottom = Sharp(front_.y + front_.height);
    for (double y : {Sharp(Y(0)), bottom}) canvas_.Line({{front_.x, y}, {front_.x + front_.width + 1, y}}, axisColour);

    const double labelRoom = canvas_.TextWidth(std::to_string(positions_), axisFont) + 8;
    const std::size_t every = ToInt(RoundStep(labelRoom * static_cast<double>(positions_) / front_.width));
    for (std::size_t number = every; number <= positions_; number += every) {
        const double x = Sharp(X(static_cast<double>(number - 1)));
        canvas_.Line({{x, bottom}, {x, bottom + tickLength}}, axisColour);
        canvas_.Text(std::to_string(number), axisFont, {x, bottom + tickLength + 7}, Align::Centre);
    }
}

/// From left to right, so that each bar hides the side of its neighbour.
void XYPainter::PaintBars() {
    for (std::size_t position = 0; position < positions_; ++position) {
        const double width = slotFilled / static_cast<double>(layers_.size());
        double left = static_cast<double>(position) - slotFilled / 2;
        for (const Series& layer : layers_) {
            if (position < layer.values.size()) {
                const double value = layer.values[position];
                PaintBar(X(left), X(left + width), value,
                         value < 0 ? layer.negativeColour.value_or(layer.colour) : layer.colour);
            }
            left += width;
        }
    }
}

void XYPainter::PaintBar(double left, double right, double value, Colour colour) {
    const Band bar{{{left, Y(0)}, {right, Y(0)}}, {{left, Y(value)}, {right, Y(value)}}, colour};
    PaintBands({bar});
}

void XYPainter::PaintAreas() {
    std::vector<Path> outlines;
    for (const Series& layer : layers_) {
        const Point shift = layerDepth_ * static_cast<double>(layers_.size() - 1 - outlines.size());
        outlines.push_back(Outline(layer.values, shift));
        PaintBands({{Ground(layer.values.size(), shift), outlines.back(), layer.colour}});
    }
    // Where an area disappears behind a higher one, its edge shows through.
    for (std::size_t i = 0; i + 1 < layers_.size(); ++i) canvas_.Line(outlines[i], layers_[i].colour, 1.5);
}

void XYPainter::PaintStack() {
    std::vector<Band> bands;
    Path lower = Ground(positions_);
    for (const Series& layer : layers_) {
        const Path upper = Outline(layer.values);
        lower.resize(upper.size());
        bands.push_back({lower, upper, layer.colour});
        lower = upper;
    }
    PaintBands(bands);
}

/// Bands that lie in one plane. Their fronts come last and cover what of the depth is inside the body.
void XYPainter::PaintBands(const std::vector<Band>& bands) {
    for (const Band& band : bands) PaintDepth(band);
    for (const Band& band : bands) {
        Path front = band.upper;
        front.insert(front.end(), band.lower.rbegin(), band.lower.rend());
        canvas_.Face(front, band.colour);
    }
}

/// The roof and the right side.
void XYPainter::PaintDepth(const Band& band) {
    if (band.upper.size() < 2) return;
    const auto recede = [&](Point a, Point b) { return Path{a, b, b + layerDepth_, a + layerDepth_}; };
    const auto empty = [&](std::size_t i) { return band.upper[i].y == band.lower[i].y; };
    // For negative values the outlines change places.
    const auto top = [&](std::size_t i) { return Point{band.upper[i].x, std::min(band.upper[i].y, band.lower[i].y)}; };

    for (std::size_t i = 1; i < band.upper.size(); ++i) {
        if (empty(i - 1) && empty(i)) continue;
        const Path roof = recede(top(i - 1), top(i));
        const bool steepFall = roof[1].y - roof[0].y > roof[1].x - roof[0].x;
        const Colour shade = Shaded(band.colour, steepFall ? sideLight : topLight);
        canvas_.Fill(roof, shade);
        canvas_.Line({roof[3], roof[0]}, shade);  // Closes the seam to the piece before.
        canvas_.Line({roof[3], roof[2]}, Shaded(band.colour, 0.6), 0.6);
    }
    if (!empty(band.upper.size() - 1))
        canvas_.Face(recede(band.lower.back(), band.upper.back()), Shaded(band.colour, sideLight));
}

void XYPainter::PaintLines() {
    for (const Series& layer : layers_) canvas_.Line(Outline(layer.values), layer.colour, layer.lineWidth);
}

}  // namespace

std::string Render(const XYChart& chart, ImageFormat format) {
    if (!Canvas::Supports(chart.sheet)) return {};
    Canvas canvas(chart.sheet);
    XYPainter(canvas, chart).Paint();
    return canvas.Encode(format);
}

}  // namespace charts
