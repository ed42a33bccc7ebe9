#pragma once

#include <string_view>

namespace pdfkit {

struct Point {
    double x = 0;
    double y = 0;
};

/// An option list such as "boxsize {180 135} position 50 fitmethod meet".
struct Options {
    Point boxsize;
    Point position;  ///< In percent; one number stands for both.
    std::string_view fitmethod;
    std::string_view fontstyle;

    /// Throws in the name of `operation` for an unknown key or a malformed value.
    static Options Parse(std::string_view list, const char* operation);
};

}  // namespace pdfkit
