#include "bench/floor/floor.h"

#include <hpdf.h>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string_view>

namespace floor_pdf {
namespace {

/// The operators that the library's pages use, with the number of operands of each.
const std::map<std::string, std::size_t, std::less<>> operators = {
    {"q", 0},  {"Q", 0},  {"BT", 0}, {"ET", 0}, {"Tf", 1}, {"Td", 2}, {"Tm", 6}, {"Tj", 0}, {"TL", 1},
    {"Tc", 1}, {"Tw", 1}, {"Tz", 1}, {"T*", 0}, {"m", 2},  {"l", 2},  {"c", 6},  {"h", 0},  {"re", 4},
    {"S", 0},  {"s", 0},  {"f", 0},  {"F", 0},  {"B", 0},  {"b", 0},  {"n", 0},  {"W", 0},  {"w", 1},
    {"J", 1},  {"j", 1},  {"RG", 3}, {"rg", 3}, {"G", 1},  {"g", 1},  {"cm", 6}, {"Do", 0},
};

/// The text between two markers, from `from` on; empty when either is missing.
std::string_view Between(std::string_view text, std::string_view begin, std::string_view end, std::size_t from = 0) {
    const std::size_t start = text.find(begin, from);
    if (start == std::string_view::npos) return {};
    const std::size_t stop = text.find(end, start + begin.size());
    return stop == std::string_view::npos ? std::string_view()
                                          : text.substr(start + begin.size(), stop - start - begin.size());
}

/// The bodies of the objects by number, each up to its "endobj".
std::map<int, std::string_view> Objects(std::string_view file) {
    std::map<int, std::string_view> objects;
    for (std::size_t at = 0; (at = file.find(" 0 obj\n", at)) != std::string_view::npos; at += 7) {
        std::size_t begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(file[begin - 1]))) --begin;
        const std::size_t end = file.find("\nendobj", at);
        if (begin == at || end == std::string_view::npos) continue;
        objects[std::atoi(file.substr(begin, at - begin).data())] = file.substr(at + 7, end - at - 7);
    }
    return objects;
}

int Reference(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

/// The content of a stream object, which qpdf has decompressed.
std::string_view StreamData(std::string_view object) {
    const std::size_t begin = object.find("stream\n");
    const std::size_t end = object.rfind("\nendstream");
    return begin == std::string_view::npos || end == std::string_view::npos || end < begin + 7
               ? std::string_view()
               : object.substr(begin + 7, end - begin - 7);
}

/// A literal string from after its "(": escapes resolved, nested brackets kept.
std::string LiteralString(std::string_view content, std::size_t& at) {
    std::string text;
    for (int depth = 1; at < content.size(); ++at) {
        const char c = content[at];
        if (c == '\\' && at + 1 < content.size()) {
            const char next = content[++at];
            if (next >= '0' && next <= '7') {
                int value = 0;
                for (int digits = 0; digits < 3 && at < content.size() && content[at] >= '0' && content[at] <= '7';
                     ++digits, ++at)
                    value = value * 8 + content[at] - '0';
                --at;
                text += static_cast<char>(value);
                continue;
            }
            constexpr std::string_view from = "nrtbf", to = "\n\r\t\b\f";
            const std::size_t escape = from.find(next);
            text += escape == std::string_view::npos ? next : to[escape];
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) {
            ++at;
            return text;
        }
        text += c;
    }
    return text;
}

std::string HexString(std::string_view content, std::size_t& at) {
    std::string digits;
    for (; at < content.size() && content[at] != '>'; ++at)
        if (std::isxdigit(static_cast<unsigned char>(content[at]))) digits += content[at];
    ++at;
    if (digits.size() % 2) digits += '0';
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        text += static_cast<char>(std::strtol(digits.substr(i, 2).c_str(), nullptr, 16));
    return text;
}

std::optional<std::vector<Operation>> Parse(std::string_view content) {
    std::vector<Operation> operations;
    Operation next;
    for (std::size_t at = 0; at < content.size();) {
        const char c = content[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == '%') {
            at = content.find('\n', at);
        } else if (c == '(') {
            next.text = LiteralString(content, ++at);
        } else if (c == '<') {
            next.text = HexString(content, ++at);
        } else if (c == '/') {
            const std::size_t end = content.find_first_of(" \t\r\n/[]()<>", at + 1);
            next.text = content.substr(at + 1, end - at - 1);
            at = end;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
            const std::size_t end = content.find_first_of(" \t\r\n/[]()<>", at);
            next.numbers.push_back(std::strtod(std::string(content.substr(at, end - at)).c_str(), nullptr));
            at = end;
        } else {
            const std::size_t end = content.find_first_of(" \t\r\n/[]()<>", at);
            next.op = content.substr(at, end - at);
            const auto known = operators.find(next.op);
            if (known == operators.end() || next.numbers.size() != known->second) return {};
            operations.push_back(std::move(next));
            next = {};
            at = end;
        }
    }
    return operations;
}

void OnError(HPDF_STATUS, HPDF_STATUS, void* failed) {
    *static_cast<bool*>(failed) = true;
}

void Replay(HPDF_Doc pdf, HPDF_Page page, const Page& source, const std::vector<HPDF_Image>& images,
            std::size_t& picture) {
    for (const Operation& o : source.operations) {
        const std::vector<double>& n = o.numbers;
        const auto f = [&](std::size_t i) { return static_cast<HPDF_REAL>(n[i]); };
        const std::string& op = o.op;
        if (op == "q")
            HPDF_Page_GSave(page);
        else if (op == "Q")
            HPDF_Page_GRestore(page);
        else if (op == "BT")
            HPDF_Page_BeginText(page);
        else if (op == "ET")
            HPDF_Page_EndText(page);
        else if (op == "Tf") {
            const auto font = source.fonts.find(o.text);
            if (font != source.fonts.end())
                HPDF_Page_SetFontAndSize(page, HPDF_GetFont(pdf, font->second.c_str(), "WinAnsiEncoding"), f(0));
        } else if (op == "Td")
            HPDF_Page_MoveTextPos(page, f(0), f(1));
        else if (op == "Tm")
            HPDF_Page_SetTextMatrix(page, f(0), f(1), f(2), f(3), f(4), f(5));
        else if (op == "Tj")
            HPDF_Page_ShowText(page, o.text.c_str());
        else if (op == "TL")
            HPDF_Page_SetTextLeading(page, f(0));
        else if (op == "Tc")
            HPDF_Page_SetCharSpace(page, f(0));
        else if (op == "Tw")
            HPDF_Page_SetWordSpace(page, f(0));
        else if (op == "Tz")
            HPDF_Page_SetHorizontalScalling(page, f(0));
        else if (op == "T*")
            HPDF_Page_MoveToNextLine(page);
        else if (op == "m")
            HPDF_Page_MoveTo(page, f(0), f(1));
        else if (op == "l")
            HPDF_Page_LineTo(page, f(0), f(1));
        else if (op == "c")
            HPDF_Page_CurveTo(page, f(0), f(1), f(2), f(3), f(4), f(5));
        else if (op == "h")
            HPDF_Page_ClosePath(page);
        else if (op == "re")
            HPDF_Page_Rectangle(page, f(0), f(1), f(2), f(3));
        else if (op == "S")
            HPDF_Page_Stroke(page);
        else if (op == "s")
            HPDF_Page_ClosePathStroke(page);
        else if (op == "f" || op == "F")
            HPDF_Page_Fill(page);
        else if (op == "B")
            HPDF_Page_FillStroke(page);
        else if (op == "b")
            HPDF_Page_ClosePathFillStroke(page);
        else if (op == "n")
            HPDF_Page_EndPath(page);
        else if (op == "W")
            HPDF_Page_Clip(page);
        else if (op == "w")
            HPDF_Page_SetLineWidth(page, f(0));
        else if (op == "J")
            HPDF_Page_SetLineCap(page, static_cast<HPDF_LineCap>(n[0]));
        else if (op == "j")
            HPDF_Page_SetLineJoin(page, static_cast<HPDF_LineJoin>(n[0]));
        else if (op == "RG")
            HPDF_Page_SetRGBStroke(page, f(0), f(1), f(2));
        else if (op == "rg")
            HPDF_Page_SetRGBFill(page, f(0), f(1), f(2));
        else if (op == "G")
            HPDF_Page_SetGrayStroke(page, f(0));
        else if (op == "g")
            HPDF_Page_SetGrayFill(page, f(0));
        else if (op == "cm")
            HPDF_Page_Concat(page, f(0), f(1), f(2), f(3), f(4), f(5));
        else if (op == "Do" && picture < images.size())
            HPDF_Page_ExecuteXObject(page, images[picture++]);
    }
}

}  // namespace

std::optional<Pages> Read(const std::string& qdf, std::vector<std::string> pictures) {
    std::ifstream stream(qdf, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::map<int, std::string_view> objects = Objects(file);

    Pages pages{.pictures = std::move(pictures)};
    for (std::size_t at = 0; (at = file.find("%% Page ", at)) != std::string::npos; ++at) {
        const std::string_view object = Between(file, " 0 obj\n", "\nendobj", at);
        Page page;
        const std::string_view box = Between(object, "/MediaBox [", "]");
        std::vector<double> corners;
        for (std::size_t i = 0; i < box.size();) {
            const std::size_t begin = box.find_first_not_of(" \n", i);
            if (begin == std::string_view::npos) break;
            const std::size_t end = box.find_first_of(" \n", begin);
            corners.push_back(std::strtod(std::string(box.substr(begin, end - begin)).c_str(), nullptr));
            i = end;
        }
        if (corners.size() != 4) return {};
        page.width = corners[2] - corners[0];
        page.height = corners[3] - corners[1];

        const std::string_view fonts = Between(object, "/Font <<", ">>");
        for (std::size_t i = 0; (i = fonts.find('/', i)) != std::string_view::npos; ++i) {
            const std::size_t space = fonts.find(' ', i);
            const auto font = objects.find(Reference(fonts.substr(space + 1)));
            if (font == objects.end()) return {};
            const std::string_view base = Between(font->second, "/BaseFont /", "\n");
            page.fonts[std::string(fonts.substr(i + 1, space - i - 1))] = base;
        }

        const auto contents = objects.find(Reference(Between(object, "/Contents ", " ")));
        if (contents == objects.end()) return {};
        auto operations = Parse(StreamData(contents->second));
        if (!operations) return {};
        page.operations = std::move(*operations);
        pages.pages.push_back(std::move(page));
    }
    if (pages.pages.empty()) return {};
    return pages;
}

bool Write(const Pages& pages, const std::string& path) {
    bool failed = false;
    const HPDF_Doc pdf = HPDF_New(OnError, &failed);
    if (!pdf) return false;
    pdf->pdf_version = HPDF_VER_14;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetCurrentEncoder(pdf, "CP1252");

    std::vector<HPDF_Image> images;
    for (const std::string& jpeg : pages.pictures)
        images.push_back(HPDF_LoadJpegImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE*>(jpeg.data()),
                                                   static_cast<HPDF_UINT>(jpeg.size())));
    std::size_t picture = 0;
    for (const Page& source : pages.pages) {
        const HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(source.width));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(source.height));
        Replay(pdf, page, source, images, picture);
    }

    HPDF_SaveToStream(pdf);
    HPDF_UINT32 length = HPDF_GetStreamSize(pdf);
    std::string bytes(length, '\0');
    HPDF_ResetStream(pdf);
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &length);
    HPDF_Free(pdf);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !failed && !out.fail();
}

}  // namespace floor_pdf
