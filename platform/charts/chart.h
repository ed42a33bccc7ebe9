#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Business charts as pictures. Lengths are pixels from the top left corner; texts are Windows-1252, and a line
/// feed in them breaks the line.
namespace charts {

/// 0xRRGGBB
using Colour = int;

enum class ImageFormat { Png, Jpeg };

/// The picture that a chart is drawn on.
struct Sheet {
    int width = 0;
    int height = 0;
    bool gold = false;  ///< A raised golden gradient in place of white.
    std::string title;

    bool operator==(const Sheet&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
};

struct Series {
    std::vector<double> values;
    Colour colour = 0;
    std::optional<Colour> negativeColour;  ///< For bars below the axis.
    double lineWidth = 1;                  ///< For lines.

    bool operator==(const Series&) const = default;
};

/// Series over positions numbered from 1, against a scale that is chosen to fit them.
struct XYChart {
    enum class Kind {
        Bars,          ///< The series side by side.
        Areas,         ///< The first series at the back.
        StackedAreas,  ///< The first series at the bottom.
        Lines,
    };

    Sheet sheet;
    Rect plot;  ///< Holds the whole body, its depth included; the axis labels lie outside.
    Kind kind = Kind::Bars;
    std::optional<double> depth;  ///< Of one layer; without it, a depth that suits the plot.
    std::vector<Series> series;

    bool operator==(const XYChart&) const = default;
};

struct Sector {
    double value = 0;  ///< Left out unless above 0.
    std::string label;
    Colour colour = 0;
    double explode = 0;  ///< How far it is pulled out of the pie.

    bool operator==(const Sector&) const = default;
};

/// A tilted pie in the middle of its sheet, its sectors clockwise from twelve o'clock.
struct PieChart {
    Sheet sheet;
    double radius = 0;
    std::optional<double> depth;  ///< Without it, a depth that suits the radius.
    double labelPoints = 10;
    std::vector<Sector> sectors;

    bool operator==(const PieChart&) const = default;
};

/// The bytes of the image file; empty when the sheet has no sensible size.
/// A chart whose values are all 0, or not all finite, is drawn without data.
std::string Render(const XYChart& chart, ImageFormat format);
std::string Render(const PieChart& chart, ImageFormat format);

/// A chart and the kind of file to draw it as. It holds copies of all it shows, so it may be drawn on any thread.
struct Drawing {
    std::variant<std::monostate, XYChart, PieChart> chart;  ///< Nothing, for a chart that is not to be drawn.
    ImageFormat format = ImageFormat::Png;

    /// Equal drawings give equal files. A value that is not a number equals nothing, not even itself.
    bool operator==(const Drawing&) const = default;
};

/// The bytes of the drawing's file; empty for nothing and where `Render` of its chart gives nothing.
std::string Render(const Drawing& drawing);

}  // namespace charts
