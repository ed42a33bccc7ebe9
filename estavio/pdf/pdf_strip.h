#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPDF;
class PDFBlock;

/// A piece of a page that is never split. Content that may outgrow its sheet is cut into strips, which can be
/// shared out over sheets, and these counted, before anything is drawn.
struct PDFStrip {
    float Height = 0;
    /// Draws with the cursor on the strip's lower edge. Empty for spare room, which never begins a sheet.
    std::function<void()> Print{};
    bool KeepWithNext = false;                  ///< Holds as far as the strips so joined fit on one sheet.
    std::shared_ptr<const PDFStrip> Heading{};  ///< Repeated above this strip when it begins a sheet.

    /// Neither spare room nor a rule, which has no height and belongs under the row before it.
    bool CanBeginSheet() const { return Print && Height > 0; }
};

using PDFStrips = std::vector<PDFStrip>;

float StripsHeight(const PDFStrips& strips);
/// Prints from the cursor down, and returns to the normal font.
void PrintStrips(CPDF& page, const PDFStrips& strips);
/// The strips of each sheet, when a sheet takes a height of `room` and `firstUsed` of the first is taken already.
/// There is always one sheet; the first is empty when nothing more fits on it. Strips that are kept together and do
/// not fit on one sheet break anywhere, but never before their last line alone.
std::vector<PDFStrips> Paginate(const PDFStrips& strips, float room, float firstUsed = 0);

/// The rows of a block, which must outlive them, at its page's line height and kept together.
PDFStrips RowStrips(const PDFBlock& block);
/// The lines of a text in the page's normal font, one font size apart.
PDFStrips TextStrips(CPDF& page, std::string_view text, float fontsize, float width);
/// The lines into which a text wraps in the page's current font, as `CPDF::WrapLines` breaks them; none for an empty
/// text.
std::vector<std::string> WrapLines(CPDF& page, std::string_view text, float width);
