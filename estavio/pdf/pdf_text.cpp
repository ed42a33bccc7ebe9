#include <algorithm>

#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/pdf.h"

namespace {

/// Shrinks the kit's font in steps of 0.1 pt, while it lives, until a text is no wider than it may be, or the font
/// reaches `smallest`.
class ShrunkFont {
public:
    ShrunkFont(PDFlib& kit, double textWidth, double width, double smallest = CPDF::SmallestSize)
        : kit_(kit), font_(static_cast<int>(kit.get_value("font"))), entrySize_(kit.get_value("fontsize")) {
        constexpr double step = 0.1, slack = 1e-5;
        size_ = entrySize_;
        while (textWidth * size_ / entrySize_ > width * (1 + slack) && size_ > smallest)
            size_ = std::max<double>(size_ - step, smallest);
        kit_.setfont(font_, size_);
    }
    ShrunkFont(const ShrunkFont&) = delete;
    ~ShrunkFont() { kit_.setfont(font_, entrySize_); }

    double Size() const { return size_; }

private:
    PDFlib& kit_;
    int font_;
    double entrySize_;
    double size_;
};

double WidestWord(const PDFlib& kit, std::string_view text) {
    double widest = 0;
    do {
        const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n"));
        widest = std::max(widest, kit.stringwidth(word));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    } while (!text.empty());
    return widest;
}

bool IsSeparator(char c) {
    return std::string_view(" \t\r\n").find(c) != std::string_view::npos;
}

/// Even an empty text takes one line.
double BoxHeight(const PDFlib& kit, std::string_view text, double width) {
    return std::max<std::size_t>(kit.count_lines(text, width), 1) * kit.get_value("fontsize");
}

/// A closing line break of an edited text stands for an empty last line, which the kit sets only if it holds a blank.
std::string WithLastLine(std::string_view text) {
    return std::string(text) + (text.ends_with("\r\n") ? " " : "");
}

/// A paragraph as a box prints it, with the kit's font set for it while this lives. The font shrinks until the
/// widest word fits, but not below `CPDF::SmallestReadableSize` (nor below the size it has, if that is smaller); a
/// word that is still too wide is broken at the box's edge with a hyphen, as `CPDF::WrapLines` breaks it, each piece
/// on a line of its own.
class BoxedText {
public:
    BoxedText(PDFlib& kit, std::string_view text, double width)
        : font_(kit, WidestWord(kit, text), width,
                std::min<double>(CPDF::SmallestReadableSize, kit.get_value("fontsize"))) {
        while (!text.empty()) {
            const std::size_t length = IsSeparator(text.front()) ? 1 : std::min(text.size(), Separator(text));
            const std::string_view word = text.substr(0, length);
            text.remove_prefix(length);
            if (length == 1 || kit.stringwidth(word) <= width) {
                text_ += word;
                continue;
            }
            const std::vector<std::string> pieces = CPDF::WrapLines(kit, word, width);
            for (std::size_t piece = 0; piece < pieces.size(); ++piece)
                text_ += (piece == 0 ? "" : "\n") + pieces[piece];
        }
    }

    const std::string& Text() const { return text_; }
    double Size() const { return font_.Size(); }

private:
    static std::size_t Separator(std::string_view text) {
        return static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsSeparator) - text.begin());
    }

    ShrunkFont font_;
    std::string text_;
};

}  // namespace

std::string CPDF::Printable(std::string_view text, bool line) const {
    std::string printable = HtmlMarken ? PdfText(std::string(text)) : std::string(text);
    if (line && HtmlMarken) std::replace(printable.begin(), printable.end(), '\n', ' ');
    return printable;
}

float CPDF::CurrentFontSize() const {
    return static_cast<float>(PdfLib->get_value("fontsize"));
}

void CPDF::ShowLine(std::string_view text, float x, float y, int align) {
    const char* position = align == PDF_RIGHT    ? "position {100 0}"
                           : align == PDF_CENTER ? "position {50 0}"
                                                 : "position {0 0}";
    PdfLib->fit_textline(Printable(text, true), x, y, position);
}

void CPDF::ShowFitted(std::string_view text, float x, float y, float width, int align) {
    const ShrunkFont font(*PdfLib, PdfLib->stringwidth(Printable(text, true)), width);
    ShowLine(text, x, y, align);
}

std::vector<std::string> CPDF::WrapLines(const PDFlib& kit, std::string_view text, double width) {
    constexpr std::string_view blanks = " \t\r";
    // A line feed that closes the text opens no further line.
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<std::string> lines;
    std::string line;
    bool blankBefore = false, afterLineFeed = false;
    const auto endLine = [&] {
        lines.push_back(std::move(line));
        line.clear();
        blankBefore = false;
    };
    while (!text.empty()) {
        if (text.front() == '\n') {
            endLine();
            text.remove_prefix(1);
            afterLineFeed = true;
            continue;
        }
        if (blanks.find(text.front()) != blanks.npos) {
            blankBefore = true;
            text.remove_prefix(1);
            continue;
        }
        const std::size_t hyphen = text.find('-');
        const std::string_view part =
            text.substr(0, std::min(text.find_first_of(" \t\r\n"), hyphen == text.npos ? hyphen : hyphen + 1));
        text.remove_prefix(part.size());
        afterLineFeed = false;
        std::string longer = line + (line.empty() || !blankBefore ? "" : " ") + std::string(part);
        blankBefore = false;
        if (!line.empty() && kit.stringwidth(longer) > width) {
            lines.push_back(std::move(line));
            longer = part;
        }
        // A word that no line can hold is broken at the edge, each piece but the last with a hyphen.
        while (longer.size() > 1 && kit.stringwidth(longer) > width) {
            std::size_t head = 1;
            while (head + 1 < longer.size() && kit.stringwidth(longer.substr(0, head + 1) + "-") <= width) ++head;
            // A last piece of a letter or two reads as a slip: it takes a little more of the word along.
            constexpr std::size_t shortestTail = 3;
            if (longer.size() > shortestTail && longer.size() - head < shortestTail)
                head = longer.size() - shortestTail;
            lines.push_back(longer.substr(0, head) + (longer[head - 1] == '-' ? "" : "-"));
            longer.erase(0, head);
        }
        line = std::move(longer);
    }
    if (!line.empty() || lines.empty() || afterLineFeed) lines.push_back(std::move(line));
    return lines;
}

CPDF::Umbruch CPDF::Umbrechen(std::string_view given, float width, float smallest) const {
    constexpr double step = 0.1;
    const std::string text = Printable(given, true);
    const double size = PdfLib->get_value("fontsize");
    // Widths grow with the size, so a text wraps at a smaller size as it would at this one in a wider box.
    const auto linesAt = [&](double smaller) { return WrapLines(*PdfLib, text, width * size / smaller); };
    // The fewest lines that need no size below `smallest`, at the largest size that keeps to that count. A word that
    // no line can hold even at `smallest` is broken. Each size is wrapped once, from the largest down, and a single
    // line ends the search: a long text would otherwise be wrapped again at every size for every count of lines.
    Umbruch umbruch{.lines = linesAt(size), .size = size};
    for (double smaller = size; umbruch.lines.size() > 1 && smaller - step >= smallest - 1e-6;) {
        smaller -= step;
        if (std::vector<std::string> fewer = linesAt(smaller); fewer.size() < umbruch.lines.size()) {
            umbruch.lines = std::move(fewer);
            umbruch.size = smaller;
        }
    }
    // Lines never come closer than their font's size, or they would touch.
    umbruch.distance = static_cast<float>(std::max<double>(LineHeight, size) * umbruch.size / size);
    return umbruch;
}

float CPDF::DepthWhenWrapped(std::string_view text, float width, float smallest) const {
    const Umbruch umbruch = Umbrechen(text, width, smallest);
    return static_cast<float>(umbruch.lines.size() - 1) * umbruch.distance;
}

float CPDF::ShowWrapped(std::string_view text, float x, float y, float width, float smallest, int align) {
    const Umbruch umbruch = Umbrechen(text, width, smallest);
    const int font = static_cast<int>(PdfLib->get_value("font"));
    const double size = PdfLib->get_value("fontsize");
    PdfLib->setfont(font, umbruch.size);
    // The lines are converted already.
    const char* position = align == PDF_RIGHT ? "position {100 0}" : "position {0 0}";
    for (std::size_t line = 0; line < umbruch.lines.size(); ++line) {
        const ShrunkFont shrunk(*PdfLib, PdfLib->stringwidth(umbruch.lines[line]), width);
        PdfLib->fit_textline(umbruch.lines[line], x, y - static_cast<float>(line) * umbruch.distance, position);
    }
    PdfLib->setfont(font, size);
    return static_cast<float>(umbruch.lines.size() - 1) * umbruch.distance;
}

/// Returns the last baseline.
float CPDF::PrintBox(std::string_view text, float x, float y, float width, const char* align, const char* mode) {
    const BoxedText boxed(*PdfLib, text, width);
    const double height = BoxHeight(*PdfLib, boxed.Text(), width);
    const double bottom = y - height + boxed.Size();
    PdfLib->show_boxed(boxed.Text(), x, bottom, width, height, align, mode);
    SetLowestY(static_cast<float>(bottom));
    return static_cast<float>(bottom);
}

void CPDF::ShowBoxed(std::string_view text, float x, float y, float width, const char* align, const char* mode) {
    PrintBox(WithLastLine(Printable(text)), x, y, width, align, mode);
}

void CPDF::ShowParagraph(std::string_view text, float x, float width, const char* align) {
    Y = PrintBox(WithLastLine(Printable(text)), x, Y, width, align, "");
}

std::string CPDF::ShowBoxed(std::string_view given, float x, float y, float width, float height, const char* align,
                            const char* mode) {
    // The rest that is returned is converted and broken too; doing either again changes nothing.
    const BoxedText boxed(*PdfLib, Printable(given), width);
    const std::string_view text = boxed.Text();
    if (text.empty()) return {};
    // Callers add pages while a rest remains, so even the lowest box takes a line.
    const float room = std::max(CurrentFontSize(), height);
    const std::size_t length = text.size() - PdfLib->show_boxed(text, x, y, width, room, align, "blind");
    const std::string_view part = text.substr(0, length);
    const bool lastLineFits = length == text.size() && BoxHeight(*PdfLib, WithLastLine(part), width) <= room;
    PrintBox(lastLineFits ? WithLastLine(part) : std::string(part), x, y, width, align, mode);
    return std::string(text.substr(length));
}

float CPDF::GetHeightWhenShowBoxed(std::string_view given, float, float, float width, const char*) {
    const BoxedText boxed(*PdfLib, WithLastLine(Printable(given)), width);
    return static_cast<float>(BoxHeight(*PdfLib, boxed.Text(), width));
}

std::string CPDF::ClipText(std::string_view given, float x, float y, float width, float height, const char* align,
                           const char* mode) {
    const std::string printable = Printable(given);
    const std::string_view text = printable;
    const auto unplaced = [&](std::string_view part) {
        return PdfLib->show_boxed(part, x, y, width, height, align, "blind");
    };
    // The whole words that fit, then what the last line can still take of the next one.
    std::size_t length = text.size() - unplaced(text);
    while (length < text.size() && unplaced(text.substr(0, length + 1)) == 0) ++length;
    PrintBox(text.substr(0, length), x, y, width, align, mode);
    return std::string(text.substr(length));
}

std::string CPDF::ExtractTextBetweenS1AndS2(std::string_view text, std::string_view s1, std::string_view s2, int& pos) {
    const std::size_t opening = text.find(s1, pos);
    if (opening == text.npos) return {};
    const std::size_t start = opening + s1.size();
    const std::size_t end = text.find(s2, start);
    if (end == text.npos) return {};
    pos = static_cast<int>(end);
    return std::string(text.substr(start, end - start));
}

void CPDF::SetLowestY(float y) {
    LowestY = std::min(LowestY, y);
}
