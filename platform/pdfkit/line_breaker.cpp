#include "platform/pdfkit/line_breaker.h"

#include <algorithm>

namespace pdfkit {
namespace {

constexpr std::string_view blanks = " \t\r";

bool IsBlank(char c) {
    return blanks.find(c) != blanks.npos;
}

std::string_view WithoutClosingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

long CharacterWidths::Of(std::string_view text) const {
    long width = 0;
    for (unsigned char c : text) width += (*this)[c];
    return width;
}

// Half a unit of slack lets a text fit a box of exactly its own width, whatever rounding did to either.
LineBreaker::LineBreaker(std::string_view text, const CharacterWidths& widths, double fontSize, double boxWidth)
    : rest_(text), widths_(widths), room_(boxWidth * 1000 / fontSize + 0.5) {}

std::size_t LineBreaker::FittingLength() const {
    long width = 0;
    std::size_t length = 0;
    for (; length < rest_.size() && rest_[length] != '\n'; ++length) {
        width += widths_[static_cast<unsigned char>(rest_[length])];
        if (width > room_ && length > 0) break;
    }
    return length;
}

/// Drops the blanks at a break, and the line feed behind them. True when the paragraph ends there.
bool LineBreaker::SkipLineEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
    if (!rest_.starts_with('\n')) return rest_.empty();
    rest_.remove_prefix(1);
    return true;
}

LineBreaker::Line LineBreaker::Next() {
    std::string_view line = rest_.substr(0, FittingLength());
    const bool insideWord = line.size() < rest_.size() && rest_[line.size()] != '\n' && !IsBlank(rest_[line.size()]);
    if (const std::size_t lastBlank = line.find_last_of(blanks); insideWord && lastBlank != line.npos)
        line = line.substr(0, lastBlank + 1);
    rest_.remove_prefix(line.size());
    return {WithoutClosingBlanks(line), !SkipLineEnd()};
}

}  // namespace pdfkit
