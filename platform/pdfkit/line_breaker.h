#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pdfkit {

/// The width of every character of a font in thousandths of its size.
struct CharacterWidths : std::array<int, 256> {
    long Of(std::string_view text) const;
};

/// Cuts a text into the lines of a box.
class LineBreaker {
public:
    struct Line {
        std::string_view text;  ///< Without its closing blanks.
        bool wrapped;           ///< The paragraph goes on in the next line.
    };

    LineBreaker(std::string_view text, const CharacterWidths& widths, double fontSize, double boxWidth);

    /// The number of bytes that are not in a line yet.
    std::size_t Rest() const { return rest_.size(); }
    /// Takes at least one byte, however narrow the box is.
    Line Next();

private:
    std::size_t FittingLength() const;
    bool SkipLineEnd();

    std::string_view rest_;
    const CharacterWidths& widths_;
    double room_;
};

}  // namespace pdfkit
