#pragma once

#include <hpdf.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imaging/file_header.h"
#include "platform/pdfkit/line_breaker.h"
#include "platform/pdfkit/options.h"
#include "platform/pdfkit/pdfkit.h"

// The inside of the kit, for its own source files only.
namespace pdfkit {

struct Font {
    HPDF_Font font;
    CharacterWidths widths;
    bool thickened;
};

struct Image {
    HPDF_Image image;
    imaging::FileHeader header;
};

/// libharu gets no error handler, since an exception must not pass through its C frames. It keeps the error instead,
/// and each operation ends by asking for it with `Check`.
struct Document {
    Document() = default;
    Document(const Document&) = delete;
    ~Document() { HPDF_Free(pdf); }

    /// These throw when there is no open document, no open page or no font.
    HPDF_Doc Open(const char* operation) const;
    HPDF_Page Page(const char* operation) const;
    const Font& CurrentFont(const char* operation) const;
    void Check(const char* operation) const;
    /// Notes why an operation failed, lets the document go on, and returns -1.
    int Refuse(std::string reason);

    HPDF_Doc pdf = nullptr;
    HPDF_Page page = nullptr;
    bool blind = false;  ///< Texts and lines leave nothing on the page.
    std::string path;
    /// The closed document in the pieces that libharu holds; empty until it is closed.
    std::vector<std::string_view> pieces;
    std::string bytes;  ///< The pieces joined, once they are asked for in one.
    std::string refusal;

    std::string searchPath;
    std::map<std::string, std::string> fontFiles;
    bool fontErrorsThrow = true;
    std::vector<Font> fonts;
    int font = -1;
    double fontSize = 0;
    Point textPosition;

    std::map<std::string, std::string> virtualFiles;
    std::vector<Image> images;
    std::map<std::string, int> imageOfBytes;

    double linkBorder = 1;
    std::vector<HPDF_Outline> bookmarks;
};

/// Throws for NaN and infinity, which a page cannot hold.
void RequireFinite(std::initializer_list<double> numbers, const char* operation);
[[noreturn]] void ThrowBadArgument(std::string_view argument, const char* operation);

/// The entry that `handle` stands for; throws when there is none.
template <class Entry>
const Entry& Lookup(const std::vector<Entry>& entries, long handle, const char* operation) {
    if (handle < 0 || handle >= std::ssize(entries))
        throw PDFlib::Exception(BadHandle, "Unbekanntes Handle", operation);
    return entries[handle];
}

/// The text as it is printed: blanks for control characters, and no longer than a PDF string may be.
std::string Printable(std::string_view text);

}  // namespace pdfkit
