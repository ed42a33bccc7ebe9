/*
 * Reads a PDF that qpdf has laid out as text into pages of operations, and writes these pages
 * again with libharu calls. Read finds the objects by searching for fixed markers and has Parse
 * split each page's content into operations; Write has Replay carry them out. Parse and Replay
 * share the table of operators: Parse turns down what the table does not list, so Replay can look
 * up and call without a check. Pictures are matched to pages by their order alone.
 */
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

/// The text between two markers, from `from` on; empty when either is missing.
std::string_view Between(std::string_view text, std::string_view begin, std::string_view end, std::size_t from = 0) {
    const std::size_t start = text.find(begin, from);
    if (start == std::string_view::npos) return {};
    // Searched from behind the first marker, whose own last character could match: between
    // "/Contents " and " " in "/Contents 12 0 R" lies "12".
    const std::size_t stop = text.find(end, start + begin.size());
    return stop == std::string_view::npos ? std::string_view()
                                          : text.substr(start + begin.size(), stop - start - begin.size());
}

/// The bodies of the objects by number, each up to its "endobj".
std::map<int, std::string_view> Objects(std::string_view file) {
    // The views point into `file`, which has to outlive the map.
    std::map<int, std::string_view> objects;
    for (std::size_t at = 0; (at = file.find(" 0 obj\n", at)) != std::string_view::npos; at += 7) {
        // The number stands before the marker: in "12 0 obj" the search stops at the first space,
        // and the loop walks back over both digits.
        std::size_t begin = at;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(file[begin - 1]))) --begin;
        const std::size_t end = file.find("\nendobj", at);
        if (begin == at || end == std::string_view::npos) continue;
        // The view has no terminator, but atoi stops at the space after the digits. A number that
        // occurs again replaces the earlier body.
        objects[std::atoi(file.substr(begin, at - begin).data())] = file.substr(at + 7, end - at - 7);
    }
    return objects;
}

// The object number of a reference, 12 for "12 0 R". Text without a leading number gives 0, which
// PDF assigns to no object, so the lookup that follows fails.
int Reference(std::string_view text) {
    return std::atoi(std::string(text).c_str());
}

/// The content of a stream object, which qpdf has decompressed.
std::string_view StreamData(std::string_view object) {
    const std::size_t begin = object.find("stream\n");
    // The last end marker counts, as the content may hold the same words. In "stream\nendstream"
    // both markers share the line break, and the last test below keeps the length from wrapping
    // around.
    const std::size_t end = object.rfind("\nendstream");
    return begin == std::string_view::npos || end == std::string_view::npos || end < begin + 7
               ? std::string_view()
               : object.substr(begin + 7, end - begin - 7);
}

/// A literal string from after its "(": escapes resolved, nested brackets kept.
std::string LiteralString(std::string_view content, std::size_t& at) {
    // `at` moves along and ends behind the closing bracket, where Parse goes on. Without one, the
    // text runs to the end of the content.
    std::string text;
    for (int depth = 1; at < content.size(); ++at) {
        const char c = content[at];
        if (c == '\\' && at + 1 < content.size()) {
            const char next = content[++at];
            if (next >= '0' && next <= '7') {
                // Up to three octal digits: "\101" is 1 * 64 + 0 * 8 + 1 = 65, an "A".
                int value = 0;
                for (int digits = 0; digits < 3 && at < content.size() && content[at] >= '0' && content[at] <= '7';
                     ++digits, ++at)
                    value = value * 8 + content[at] - '0';
                // The digit loop stops one past the last digit, and the outer loop steps on once
                // more.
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
        // "a(b)c)" gives "a(b)c": the first closing bracket only lowers the depth to 1 and is
        // kept.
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
    // PDF takes a missing last digit for 0, so "414" becomes the bytes 41 and 40.
    if (digits.size() % 2) digits += '0';
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        text += static_cast<char>(std::strtol(digits.substr(i, 2).c_str(), nullptr, 16));
    return text;
}

// libharu calls this on an error, with the pointer given to HPDF_New. It only notes the failure,
// which Write reports at its end.
void OnError(HPDF_STATUS, HPDF_STATUS, void* failed) {
    *static_cast<bool*>(failed) = true;
}

/// What an operator works on while a page is written.
struct Writing {
    HPDF_Doc pdf;
    HPDF_Page page;
    const Page& source;
    const std::vector<HPDF_Image>& images;
    // Refers to the counter in Write, so that the next page goes on with the next picture.
    std::size_t& picture;
};

struct Operator {
    // Counts numbers only; a name or a string comes in `text`. Hence 1 for Tf, which takes a name
    // and a size.
    std::size_t operands;
    void (*write)(Writing& w, const std::vector<HPDF_REAL>& n, const std::string& text);
};

/// The operators that the library's pages use, with the number of their operands and the call that writes each.
const std::map<std::string, Operator, std::less<>> operators = {
    {"q", {0, [](Writing& w, auto&, auto&) { HPDF_Page_GSave(w.page); }}},
    {"Q", {0, [](Writing& w, auto&, auto&) { HPDF_Page_GRestore(w.page); }}},
    {"BT", {0, [](Writing& w, auto&, auto&) { HPDF_Page_BeginText(w.page); }}},
    {"ET", {0, [](Writing& w, auto&, auto&) { HPDF_Page_EndText(w.page); }}},
    {"Tf",
     {1,
      [](Writing& w, auto& n, auto& name) {
          const auto font = w.source.fonts.find(name);
          if (font != w.source.fonts.end())
              HPDF_Page_SetFontAndSize(w.page, HPDF_GetFont(w.pdf, font->second.c_str(), "WinAnsiEncoding"), n[0]);
      }}},
    {"Td", {2, [](Writing& w, auto& n, auto&) { HPDF_Page_MoveTextPos(w.page, n[0], n[1]); }}},
    {"Tm",
     {6, [](Writing& w, auto& n, auto&) { HPDF_Page_SetTextMatrix(w.page, n[0], n[1], n[2], n[3], n[4], n[5]); }}},
    {"Tj", {0, [](Writing& w, auto&, auto& text) { HPDF_Page_ShowText(w.page, text.c_str()); }}},
    {"TL", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetTextLeading(w.page, n[0]); }}},
    {"Tc", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetCharSpace(w.page, n[0]); }}},
    {"Tw", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetWordSpace(w.page, n[0]); }}},
    {"Tz", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetHorizontalScalling(w.page, n[0]); }}},
    {"T*", {0, [](Writing& w, auto&, auto&) { HPDF_Page_MoveToNextLine(w.page); }}},
    {"m", {2, [](Writing& w, auto& n, auto&) { HPDF_Page_MoveTo(w.page, n[0], n[1]); }}},
    {"l", {2, [](Writing& w, auto& n, auto&) { HPDF_Page_LineTo(w.page, n[0], n[1]); }}},
    {"c", {6, [](Writing& w, auto& n, auto&) { HPDF_Page_CurveTo(w.page, n[0], n[1], n[2], n[3], n[4], n[5]); }}},
    {"h", {0, [](Writing& w, auto&, auto&) { HPDF_Page_ClosePath(w.page); }}},
    {"re", {4, [](Writing& w, auto& n, auto&) { HPDF_Page_Rectangle(w.page, n[0], n[1], n[2], n[3]); }}},
    {"S", {0, [](Writing& w, auto&, auto&) { HPDF_Page_Stroke(w.page); }}},
    {"s", {0, [](Writing& w, auto&, auto&) { HPDF_Page_ClosePathStroke(w.page); }}},
    {"f", {0, [](Writing& w, auto&, auto&) { HPDF_Page_Fill(w.page); }}},
    {"F", {0, [](Writing& w, auto&, auto&) { HPDF_Page_Fill(w.page); }}},
    {"B", {0, [](Writing& w, auto&, auto&) { HPDF_Page_FillStroke(w.page); }}},
    {"b", {0, [](Writing& w, auto&, auto&) { HPDF_Page_ClosePathFillStroke(w.page); }}},
    {"n", {0, [](Writing& w, auto&, auto&) { HPDF_Page_EndPath(w.page); }}},
    {"W", {0, [](Writing& w, auto&, auto&) { HPDF_Page_Clip(w.page); }}},
    {"w", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetLineWidth(w.page, n[0]); }}},
    {"J", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetLineCap(w.page, static_cast<HPDF_LineCap>(n[0])); }}},
    {"j", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetLineJoin(w.page, static_cast<HPDF_LineJoin>(n[0])); }}},
    {"RG", {3, [](Writing& w, auto& n, auto&) { HPDF_Page_SetRGBStroke(w.page, n[0], n[1], n[2]); }}},
    {"rg", {3, [](Writing& w, auto& n, auto&) { HPDF_Page_SetRGBFill(w.page, n[0], n[1], n[2]); }}},
    {"G", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetGrayStroke(w.page, n[0]); }}},
    {"g", {1, [](Writing& w, auto& n, auto&) { HPDF_Page_SetGrayFill(w.page, n[0]); }}},
    {"cm", {6, [](Writing& w, auto& n, auto&) { HPDF_Page_Concat(w.page, n[0], n[1], n[2], n[3], n[4], n[5]); }}},
    {"Do",
     {0,
      [](Writing& w, auto&, auto&) {
          // The name is not used: each call takes the next picture, and draws nothing once they
          // run out. The pictures must therefore come in the order in which the pages draw them.
          if (w.picture < w.images.size()) HPDF_Page_ExecuteXObject(w.page, w.images[w.picture++]);
      }}},
};

void Replay(Writing& writing) {
    std::vector<HPDF_REAL> numbers;
    for (const Operation& o : writing.source.operations) {
        numbers.assign(o.numbers.begin(), o.numbers.end());
        operators.find(o.op)->second.write(writing, numbers, o.text);
    }
}

std::optional<std::vector<Operation>> Parse(std::string_view content) {
    std::vector<Operation> operations;
    // Operands come before their operator in PDF, so `next` gathers them until the operator
    // completes it: "/F1 9 Tf" becomes the text F1, the number 9 and the operator Tf.
    Operation next;
    for (std::size_t at = 0; at < content.size();) {
        const char c = content[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == '%') {
            // A comment runs to the end of its line. Without a line break `at` becomes npos, which
            // ends the loop, as it does in the branches below.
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
            // The bracket of an array ends up here too: it is a delimiter itself, so the operator
            // is empty, which the table does not hold. The whole content is then refused, and the
            // loop cannot stand still.
            if (known == operators.end() || next.numbers.size() != known->second.operands) return {};
            operations.push_back(std::move(next));
            next = {};
            at = end;
        }
    }
    return operations;
}

}  // namespace

std::optional<Pages> Read(const std::string& qdf, std::vector<std::string> pictures) {
    std::ifstream stream(qdf, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const std::map<int, std::string_view> objects = Objects(file);

    Pages pages{.pictures = std::move(pictures)};
    // qpdf writes such a comment before each page object, in the order of the pages; the object
    // wanted is the next one after it.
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
        // An entry looks like "/F1 12 0 R": the name runs from the slash to the space, and the
        // object number follows.
        for (std::size_t i = 0; (i = fonts.find('/', i)) != std::string_view::npos; ++i) {
            const std::size_t space = fonts.find(' ', i);
            const auto font = objects.find(Reference(fonts.substr(space + 1)));
            if (font == objects.end()) return {};
            const std::string_view base = Between(font->second, "/BaseFont /", "\n");
            page.fonts[std::string(fonts.substr(i + 1, space - i - 1))] = base;
        }

        // One stream is expected. For an array the text begins with a bracket, which reads as 0,
        // and no object is found.
        const auto contents = objects.find(Reference(Between(object, "/Contents ", " ")));
        if (contents == objects.end()) return {};
        auto operations = Parse(StreamData(contents->second));
        // A single unknown operator rejects the file, so that no page is written with operators
        // left out.
        if (!operations) return {};
        page.operations = std::move(*operations);
        pages.pages.push_back(std::move(page));
    }
    if (pages.pages.empty()) return {};
    return pages;
}

bool Write(const Pages& pages, const std::string& path) {
    // libharu keeps the address, so the flag has to live as long as the document.
    bool failed = false;
    const HPDF_Doc pdf = HPDF_New(OnError, &failed);
    if (!pdf) return false;
    pdf->pdf_version = HPDF_VER_14;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_SetCurrentEncoder(pdf, "CP1252");

    std::vector<HPDF_Image> images;
    // A picture that fails to load still takes its place, which keeps the later ones matched; the
    // error makes Write return false.
    for (const std::string& jpeg : pages.pictures)
        images.push_back(HPDF_LoadJpegImageFromMem(pdf, reinterpret_cast<const HPDF_BYTE*>(jpeg.data()),
                                                   static_cast<HPDF_UINT>(jpeg.size())));
    // Counts over all pages: if the first draws two pictures, the second begins with index 2.
    std::size_t picture = 0;
    for (const Page& source : pages.pages) {
        const HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(source.width));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(source.height));
        Writing writing{pdf, page, source, images, picture};
        Replay(writing);
    }

    // The pieces that the PDF library holds go to the file as they are.
    HPDF_SaveToStream(pdf);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (HPDF_UINT index = 0; index < HPDF_MemStream_GetBufCount(pdf->stream); ++index) {
        HPDF_UINT length = 0;
        const HPDF_BYTE* piece = HPDF_MemStream_GetBufPtr(pdf->stream, index, &length);
        out.write(reinterpret_cast<const char*>(piece), piece ? static_cast<std::streamsize>(length) : 0);
    }
    // Freed only after the copying, as the pieces belong to the document.
    HPDF_Free(pdf);
    // Closing writes out what is still buffered, so it has to come before the test for failure.
    out.close();
    return !failed && !out.fail();
}

}  // namespace floor_pdf
