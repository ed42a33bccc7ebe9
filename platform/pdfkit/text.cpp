/*
 * Loads fonts, measures text and prints it line by line. A loaded font is kept with a table of its
 * character widths, so measuring and line breaking need neither libharu nor a page. The printing
 * methods work out a starting point for `PrintLine`, which draws and moves the text position that
 * `show2` continues from. A font must be loaded and then chosen with `setfont` before text is
 * measured or printed.
 */
#include <algorithm>

#include "platform/desktop/files.h"
#include "platform/pdfkit/document.h"

using namespace pdfkit;

namespace {

/// Whether the file holds all the tables that it lists. libharu crashes on one that ends too early.
bool IsTrueTypeFile(const std::string& path) {
    constexpr std::size_t headerLength = 12, entryLength = 16;
    const std::string file = desktop::ReadFile(path).value_or("");
    // Reads a big-endian number: the bytes 01 02 give 258. The size tests before its uses keep
    // `offset` inside the file, beyond which `substr` throws.
    const auto number = [&file](std::size_t offset, std::size_t length) {
        std::size_t value = 0;
        for (unsigned char byte : file.substr(offset, length)) value = value << 8 | byte;
        return value;
    };
    if (file.size() < headerLength || (number(0, 4) != 0x00010000 && !file.starts_with("true"))) return false;
    // With 10 tables the directory ends at 12 + 16 * 10 = 172. Each entry holds the offset of its
    // table at byte 8 and the length at byte 12.
    const std::size_t directoryEnd = headerLength + entryLength * number(4, 2);
    if (directoryEnd > file.size()) return false;
    for (std::size_t entry = headerLength; entry < directoryEnd; entry += entryLength)
        if (number(entry + 8, 4) + number(entry + 12, 4) > file.size()) return false;
    return directoryEnd > headerLength;
}

/// The TrueType file behind a font name; empty without one.
std::string FindFontFile(const Document& document, const std::string& name) {
    const auto named = document.fontFiles.find(name);
    const std::string& file = named == document.fontFiles.end() ? name : named->second;
    // The search folder comes first, with the name as given and then with ".ttf"; after that the
    // name alone is taken as a path.
    if (!document.searchPath.empty())
        for (const char* extension : {"", ".ttf"})
            if (std::string path = document.searchPath + "/" + file + extension; IsTrueTypeFile(path)) return path;
    return IsTrueTypeFile(file) ? file : "";
}

HPDF_Font OpenFont(const Document& document, const std::string& name) {
    if (const HPDF_Font standard = HPDF_GetFont(document.pdf, name.c_str(), "WinAnsiEncoding")) return standard;
    // The failed request for a standard font leaves an error behind, which must not spoil the
    // attempt with a file. A standard font thus wins over a file of the same name.
    HPDF_ResetError(document.pdf);
    const std::string file = FindFontFile(document, name);
    const char* face = file.empty() ? nullptr : HPDF_LoadTTFontFromFile(document.pdf, file.c_str(), HPDF_TRUE);
    return face ? HPDF_GetFont(document.pdf, face, "CP1252") : nullptr;
}

CharacterWidths MeasureCharacters(HPDF_Font font) {
    CharacterWidths widths;
    for (std::size_t code = 0; code < widths.size(); ++code) {
        // Control characters get the width of the blank they print as, so raw text can be measured
        // without converting it.
        const std::string printed = Printable(std::string(1, static_cast<char>(code)));
        widths[code] = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(printed.data()), 1).width;
    }
    return widths;
}

/// Makes a bold face of a normal one by also stroking the outlines in the colour of the text.
void Thicken(HPDF_Page page, double fontSize) {
    // The stroke is centred on the outline, so at size 12 the line of 0.4 adds 0.2 on each side.
    // Colour, width and mode stay set, so the caller must save the graphics state first.
    const HPDF_RGBColor colour = HPDF_Page_GetRGBFill(page);
    HPDF_Page_SetRGBStroke(page, colour.r, colour.g, colour.b);
    HPDF_Page_SetLineWidth(page, fontSize / 30);
    HPDF_Page_SetTextRenderingMode(page, HPDF_FILL_THEN_STROKE);
}

/// Prints one line, each blank wider by `wordSpacing`, and moves the text position to its end.
void PrintLine(Document& document, std::string_view text, Point start, double wordSpacing, const char* operation) {
    const HPDF_Page page = document.Page(operation);
    const Font& font = document.CurrentFont(operation);
    RequireFinite({start.x, start.y}, operation);
    const std::string printed = Printable(text);
    const double width =
        font.widths.Of(printed) * document.fontSize / 1000 + wordSpacing * std::ranges::count(printed, ' ');
    // Moved before the return below, so that `show2` continues correctly in a trial run too. At
    // size 12, 5000 units are 60 points; three blanks with a spacing of 2 add 6.
    document.textPosition = {start.x + width, start.y};
    if (printed.empty() || document.blind) return;

    // Thickening changes the stroke, which the graphics that follow must not inherit.
    if (font.thickened) {
        // Saving and restoring must stay outside the text object, where PDF does not allow them.
        HPDF_Page_GSave(page);
        document.Check(operation);
        Thicken(page, document.fontSize);
    }
    HPDF_Page_BeginText(page);
    // The font and the spacing stay in force from one line to the next; only what differs is set.
    if (HPDF_Page_GetCurrentFont(page) != font.font ||
        HPDF_Page_GetCurrentFontSize(page) != static_cast<HPDF_REAL>(document.fontSize))
        HPDF_Page_SetFontAndSize(page, font.font, static_cast<HPDF_REAL>(document.fontSize));
    // After a justified line this also sets the spacing back to 0, or its wide blanks would carry
    // over. The cast is needed because libharu keeps floats: a double such as 0.1 would never
    // compare equal.
    if (HPDF_Page_GetWordSpace(page) != static_cast<HPDF_REAL>(wordSpacing))
        HPDF_Page_SetWordSpace(page, static_cast<HPDF_REAL>(wordSpacing));
    HPDF_Page_TextOut(page, start.x, start.y, printed.c_str());
    HPDF_Page_EndText(page);
    if (font.thickened) HPDF_Page_GRestore(page);
    document.Check(operation);
}

/// The share of a line's spare width that lies to its left.
double LeftShare(std::string_view align, const char* operation) {
    if (align == "left" || align == "justify") return 0;
    if (align == "center") return 0.5;
    if (align == "right") return 1;
    ThrowBadArgument(align, operation);
}

double JustifyingSpacing(std::string_view line, double spare) {
    const auto gaps = std::ranges::count(Printable(line), ' ');
    // A spare width of 30 over 5 gaps gives 6. The clamp turns a spare just below zero, which the
    // slack in `LineBreaker` allows, into 0.
    return gaps == 0 ? 0 : std::clamp<double>(spare / gaps, 0, HPDF_MAX_WORDSPACE);
}

}  // namespace

int PDFlib::load_font(const std::string& name, std::string_view encoding, std::string_view options) {
    if (encoding != "host" && encoding != "auto") ThrowBadArgument(encoding, __func__);
    const bool thickened = Options::Parse(options, __func__).fontstyle == "bold";
    document_->Open(__func__);
    const HPDF_Font font = OpenFont(*document_, name);
    if (!font) {
        const int failure = document_->Refuse("Die Schrift konnte nicht geladen werden: " + name);
        if (document_->fontErrorsThrow) throw Exception(FontNotLoaded, get_errmsg(), __func__);
        return failure;
    }
    document_->fonts.push_back({font, MeasureCharacters(font), thickened});
    document_->Check(__func__);
    return static_cast<int>(document_->fonts.size()) - 1;
}

void PDFlib::setfont(int font, double size) {
    Lookup(document_->fonts, font, __func__);
    // Written as a negation so that NaN fails too. A size above zero also matters to `show_boxed`
    // and `LineBreaker`, which divide by it.
    if (!(size > 0 && size <= HPDF_MAX_FONTSIZE)) ThrowBadArgument("Schriftgröße", __func__);
    document_->font = font;
    document_->fontSize = size;
}

double PDFlib::stringwidth(std::string_view text) const {
    return document_->CurrentFont(__func__).widths.Of(text) * document_->fontSize / 1000;
}

void PDFlib::fit_textline(std::string_view text, double x, double y, std::string_view options) {
    const double shift = stringwidth(text) * Options::Parse(options, __func__).position.x / 100;
    PrintLine(*document_, text, {x - shift, y}, 0, __func__);
}

void PDFlib::show_xy2(std::string_view text, double x, double y) {
    PrintLine(*document_, text, {x, y}, 0, __func__);
}

void PDFlib::show2(std::string_view text) {
    PrintLine(*document_, text, document_->textPosition, 0, __func__);
}

void PDFlib::set_text_pos(double x, double y) {
    document_->textPosition = {x, y};
}

std::size_t PDFlib::count_lines(std::string_view text, double width) const {
    LineBreaker lines(text, document_->CurrentFont(__func__).widths, document_->fontSize, width);
    std::size_t count = 0;
    for (; lines.Rest() > 0; ++count) lines.Next();
    return count;
}

std::size_t PDFlib::show_boxed(std::string_view text, double x, double y, double width, double height,
                               std::string_view align, std::string_view mode) {
    if (!mode.empty() && mode != "blind") ThrowBadArgument(mode, __func__);
    const double leftShare = LeftShare(align, __func__);
    const double size = document_->fontSize;
    // The breaker refers to the widths inside `fonts`, so no font may be loaded while it is in
    // use.
    LineBreaker lines(text, document_->CurrentFont(__func__).widths, size, width);
    // The slack keeps a box of exactly n font sizes from losing its last line to rounding.
    const double room = height / size + 0.001;
    // A height of 30 at size 12 has room for 2.5, so two lines are set, with baselines at y + 18
    // and y + 6.
    for (long number = 1; lines.Rest() > 0 && number <= room; ++number) {
        const LineBreaker::Line line = lines.Next();
        // This mode needs no page and leaves the text position alone, unlike the document's own
        // blind state, which acts inside `PrintLine`.
        if (mode == "blind") continue;
        const double spare = width - stringwidth(line.text);
        const double wordSpacing = align == "justify" && line.wrapped ? JustifyingSpacing(line.text, spare) : 0;
        PrintLine(*document_, line.text, {x + leftShare * spare, y + height - number * size}, wordSpacing, __func__);
    }
    // What remains is the tail of `text`, so the caller can put its last bytes of this number into
    // another box.
    return lines.Rest();
}
