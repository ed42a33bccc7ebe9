/*
 * Paints a pie chart seen at a slant, with labels in a column on either side. The constructor
 * turns the sector values into slices, each with its angles and its own apex; `Paint` then draws
 * the walls, the tops over them and the labels last. Points on the rim are an apex plus
 * `Direction` times the radius, so the tilt enters in one place, and `down_` moves a top edge to
 * the bottom. Without slices the sheet keeps just its background and title.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/charts/canvas.h"
#include "platform/charts/chart.h"
#include "shared/numeric.h"

namespace charts {
namespace {

// Angles run clockwise from twelve o'clock, so the viewer sits at `pi`.
using std::numbers::pi;

/// The height of the tilted pie's top over its width.
constexpr double tilt = 0.68;
constexpr double sheetMargin = 10;
constexpr Colour leaderColour = 0x505050;

// Screen y grows downwards, hence the minus: 0 gives (0, -0.68), the back, pi / 2 gives (1, 0) and
// pi gives (0, 0.68), the front.
Point Direction(double angle) {
    return {std::sin(angle), -std::cos(angle) * tilt};
}

/// A sector in its place.
struct Slice {
    const Sector* sector;
    double from, to;
    Point apex;

    double Middle() const { return (from + to) / 2; }
    // 0 for a slice that holds `pi`, else the distance of its nearer edge: a slice from 0 to pi /
    // 2 gives pi / 2.
    double AngleFromViewer() const { return std::max({from - pi, pi - to, 0.0}); }
};

struct Label {
    std::vector<std::string> lines;
    Point rim;     ///< Where its leader touches the slice.
    Point anchor;  ///< The middle of its edge towards the pie.
    double height = 0;
};

// Values 1 and 3 give slices from 0 to pi / 2 and from there to 2 * pi. One undrawable value
// empties the whole pie; with no value above 0 the list is empty too, and nothing is divided by
// the total.
std::vector<Slice> Slices(const std::vector<Sector>& sectors, Point centre) {
    double total = 0;
    for (const Sector& sector : sectors) {
        if (!Drawable(sector.value)) return {};
        total += std::max(sector.value, 0.0);
    }
    std::vector<Slice> slices;
    double angle = 0;
    for (const Sector& sector : sectors) {
        if (sector.value <= 0) continue;
        Slice slice{&sector, angle, angle + 2 * pi * (sector.value / total)};
        slice.apex = centre + Direction(slice.Middle()) * sector.explode;
        slices.push_back(slice);
        angle = slice.to;
    }
    return slices;
}

/// Moves labels, given from top to bottom, apart until none covers another, and keeps them on the sheet.
void Spread(std::vector<Label>& labels, double sheetHeight) {
    constexpr double gap = 4;
    // Walks from the bottom label up. With a limit of 100, two labels 20 high at 95 end at 90 and
    // 66: the first leaves 76 as the limit for the next.
    const auto pushUp = [&](double limit, double onlyAbove) {
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            if (label->anchor.y > onlyAbove) continue;
            label->anchor.y = std::min(label->anchor.y, limit - label->height / 2);
            limit = label->anchor.y - label->height / 2 - gap;
        }
    };
    // Each half gives way outwards, so that no leader has to cross the pie.
    pushUp(sheetHeight, sheetHeight / 2);
    double limit = sheetMargin;
    for (Label& label : labels) {
        label.anchor.y = std::max(label.anchor.y, limit + label.height / 2);
        limit = label.anchor.y + label.height / 2 + gap;
    }
    // `limit` now lies below all labels, so each takes part. Those that the loop above pushed off
    // the bottom come back; more than the sheet can hold run off the top.
    pushUp(sheetHeight - sheetMargin, limit);
}

class PiePainter {
public:
    // `centre_` needs `down_`, and `slices_` needs `centre_`, so the order of the fields matters.
    // Top and wall are centred together: on a sheet 200 high with depth 20, the top's centre is at
    // 90.
    PiePainter(Canvas& canvas, const PieChart& chart)
        : canvas_(canvas),
          chart_(chart),
          down_{0, chart.depth.value_or(chart.radius / 5)},
          centre_{chart.sheet.width / 2.0, (chart.sheet.height - down_.y) / 2},
          font_(Font::OfPoints(chart.labelPoints, true)),
          slices_(Slices(chart.sectors, centre_)) {}

    void Paint();

private:
    void PaintWalls(const Slice& slice);
    void PaintWall(const Path& topEdge, Colour colour);
    void PaintTop(const Slice& slice);
    void PaintLabels(Align align);
    std::vector<Label> PlaceLabels(double side);
    std::vector<std::string> Wrapped(const std::string& text, double room);
    Path Arc(const Slice& slice, double from, double to) const;

    Canvas& canvas_;
    const PieChart& chart_;
    Point down_;  ///< From the top of the pie to its bottom.
    Point centre_;
    Font font_;
    std::vector<Slice> slices_;
};

void PiePainter::Paint() {
    // Walls hide each other from back to front; nothing hides a top.
    std::vector<Slice> backToFront = slices_;
    std::ranges::stable_sort(backToFront, std::greater{}, &Slice::AngleFromViewer);
    for (const Slice& slice : backToFront) PaintWalls(slice);
    for (const Slice& slice : backToFront) PaintTop(slice);
    PaintLabels(Align::Left);
    PaintLabels(Align::Right);
}

Path PiePainter::Arc(const Slice& slice, double from, double to) const {
    const int steps = ToInt((to - from) * 180 / pi / 2) + 1;
    Path arc;
    for (int step = 0; step <= steps; ++step)
        arc.push_back(slice.apex + Direction(from + (to - from) * step / steps) * chart_.radius);
    return arc;
}

void PiePainter::PaintWalls(const Slice& slice) {
    const auto paintCut = [&](double angle) {
        PaintWall({slice.apex, slice.apex + Direction(angle) * chart_.radius}, Shaded(slice.sector->colour, 0.62));
    };
    // A cut shows only when it faces the viewer: a start in the left half, an end in the right
    // half.
    if (slice.from > pi) paintCut(slice.from);
    if (slice.to < pi) paintCut(slice.to);

    const double from = std::max(slice.from, pi / 2), to = std::min(slice.to, 3 * pi / 2);
    if (from < to) PaintWall(Arc(slice, from, to), Shaded(slice.sector->colour, 0.76));
}

void PiePainter::PaintWall(const Path& topEdge, Colour colour) {
    Path wall = topEdge;
    // Back along the bottom in reverse, or the outline would cross itself.
    for (auto point = topEdge.rbegin(); point != topEdge.rend(); ++point) wall.push_back(*point + down_);
    canvas_.Face(wall, colour);
}

void PiePainter::PaintTop(const Slice& slice) {
    Path top = Arc(slice, slice.from, slice.to);
    // A lone slice is the full ellipse; its apex would add a line to the middle.
    if (slices_.size() > 1) top.push_back(slice.apex);
    canvas_.Face(top, slice.sector->colour);
}

// Breaks only at spaces and line feeds: a word wider than `room` gets a line of its own, which
// `PaintLabels` later shrinks.
std::vector<std::string> PiePainter::Wrapped(const std::string& text, double room) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : Split(text, '\n')) {
        lines.emplace_back();
        for (const std::string& word : Split(paragraph, ' ')) {
            if (lines.back().empty())
                lines.back() = word;
            else if (canvas_.TextWidth(lines.back() + " " + word, font_) <= room)
                lines.back() += " " + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

/// The labels right (`side` 1) or left (-1) of the pie, in a column that clears even the slice pulled out farthest.
std::vector<Label> PiePainter::PlaceLabels(double side) {
    constexpr double clearance = 14;
    double reach = 0;
    for (const Slice& slice : slices_)
        for (const Point& point : Arc(slice, slice.from, slice.to))
            reach = std::max(reach, side * (point.x - centre_.x));
    const double column = reach + clearance;

    std::vector<Label> labels;
    for (const Slice& slice : slices_) {
        if ((slice.Middle() <= pi) != (side > 0) || slice.sector->label.empty()) continue;
        const Point direction = Direction(slice.Middle());
        // The pie is centred, so this room holds for both sides: a sheet 400 wide with the column
        // at 114 leaves 200 - 114 - 10 = 76.
        Label label{Wrapped(slice.sector->label, centre_.x - column - sheetMargin)};
        label.height = font_.LineHeight() * static_cast<double>(label.lines.size());
        label.rim = slice.apex + direction * chart_.radius + down_ * (direction.y > 0 ? 1 : 0);
        label.anchor = {centre_.x + side * column, label.rim.y + direction.y * 2 * clearance};
        labels.push_back(label);
    }
    // Clockwise runs upwards on the left, but `Spread` needs the labels from top to bottom.
    if (side < 0) std::ranges::reverse(labels);
    Spread(labels, chart_.sheet.height);
    return labels;
}

void PiePainter::PaintLabels(Align align) {
    const double side = align == Align::Left ? 1 : -1;
    for (const Label& label : PlaceLabels(side)) {
        const Point end{label.anchor.x - side * 4, std::floor(label.anchor.y) + 0.5};
        canvas_.Line({label.rim, {end.x - side * 6, end.y}, end}, leaderColour, 0.8);

        const double room = centre_.x - side * (label.anchor.x - centre_.x) - sheetMargin;
        Font font = font_;
        // Handing the font on gives the whole label the size of its tightest line.
        for (const std::string& line : label.lines) font = canvas_.Fitted(line, font, room);
        // The label's anchor is the middle of the block: three lines of 12 begin 12 above it.
        Point anchor{label.anchor.x, label.anchor.y - (label.height - font_.LineHeight()) / 2};
        for (const std::string& line : label.lines) {
            canvas_.Text(line, font, anchor, align);
            anchor.y += font_.LineHeight();
        }
    }
}

}  // namespace

std::string Render(const PieChart& chart, ImageFormat format) {
    if (!Canvas::Supports(chart.sheet)) return {};
    Canvas canvas(chart.sheet);
    PiePainter(canvas, chart).Paint();
    return canvas.Encode(format);
}

}  // namespace charts
