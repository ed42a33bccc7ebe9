#pragma once

#include <cstdint>
#include <string_view>

class QColor;
class QFont;

/// A colour as 0xBBGGRR. Where a control lets 0 mean "none" or "the usual", black cannot be chosen.
using COLORREF = std::uint32_t;

constexpr COLORREF Rgb(unsigned red, unsigned green, unsigned blue) {
    return red | green << 8 | blue << 16;
}

QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

/// The font whose lines are `height` pixels high. The weight runs from 100 to 900; 400 is normal, 700 bold.
QFont FontOfHeight(std::string_view face, int height, int weight);
