/*
 * Implements the document side of the `PDFlib` interface on libharu: opening, pages, links,
 * bookmarks, settings and output. Calls follow an order that the state in `Document` enforces:
 * `open_file`, then `begin_page` and `end_page` for each page, then `close`, and `get_buffer`
 * last. Libharu is given no error handler, so its failures stay in the document until `Check`
 * turns them into exceptions. `open_file` instead reports an unwritable path or lack of memory by
 * returning -1, with the reason left for `get_errmsg`.
 */
#include "platform/pdfkit/document.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "platform/desktop/files.h"

namespace pdfkit {

HPDF_Doc Document::Open(const char* operation) const {
    // Pieces exist from `close` on, so a finished document counts as not open and can no longer be
    // changed or saved again.
    if (!pdf || !pieces.empty()) throw PDFlib::Exception(WrongOrder, "Es ist kein Dokument geöffnet", operation);
    return pdf;
}

HPDF_Page Document::Page(const char* operation) const {
    if (!page) throw PDFlib::Exception(WrongOrder, "Es ist keine Seite begonnen", operation);
    return page;
}

const Font& Document::CurrentFont(const char* operation) const {
    if (font < 0) throw PDFlib::Exception(WrongOrder, "Es ist keine Schrift gewählt", operation);
    return fonts[font];
}

void Document::Check(const char* operation) const {
    const HPDF_STATUS error = HPDF_GetError(pdf);
    if (error == HPDF_OK) return;
    // Libharu keeps an error until it is reset. Without this, the next `Check` would report the
    // same failure for an operation that had nothing to do with it.
    HPDF_ResetError(pdf);
    throw PDFlib::Exception(static_cast<int>(error), fmt::format("PDF-Fehler {:#x} in {}", error, operation),
                            operation);
}

int Document::Refuse(std::string reason) {
    // There may be no document yet, as when `open_file` refuses a path.
    if (pdf) HPDF_ResetError(pdf);
    refusal = std::move(reason);
    return -1;
}

void RequireFinite(std::initializer_list<double> numbers, const char* operation) {
    // NaN compares false with everything, so it would slip through a range test such as the one in
    // `add_weblink`.
    for (double number : numbers)
        if (!std::isfinite(number)) ThrowBadArgument(fmt::format("{}", number), operation);
}

void ThrowBadArgument(std::string_view argument, const char* operation) {
    throw PDFlib::Exception(BadArgument, fmt::format("Ungültiger Wert in {}: {}", operation, argument), operation);
}

std::string Printable(std::string_view text) {
    constexpr std::size_t longestString = 32'767;
    constexpr unsigned char deleteCharacter = 0x7F, noBreakSpace = 0xA0, softHyphen = 0xAD;
    // The text has one byte a character, so cutting at a byte cannot split one.
    std::string printable(text.substr(0, longestString));
    for (char& c : printable) {
        // Where char is signed, letters from 0x80 up would be negative, count as less than a space
        // and be blanked.
        const auto code = static_cast<unsigned char>(c);
        // Zero bytes become spaces too; callers pass the result on as a C string, which would
        // otherwise end there. Line breaks and tabs also turn into spaces.
        if (code < ' ' || code == deleteCharacter || code == noBreakSpace) c = ' ';
        if (code == softHyphen) c = '-';
    }
    return printable;
}

bool CanWrite(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) == 0) return !S_ISDIR(status.st_mode) && access(path.c_str(), W_OK) == 0;
    // Only a missing file may still be created; any other error, such as a folder that may not be
    // searched, means no.
    if (errno != ENOENT) return false;
    // "out/a.pdf" gives "out/.", and a bare "a.pdf" gives ".", because `npos` + 1 wraps to 0.
    // Creating a file needs both write and search permission on the folder.
    const std::string folder = path.substr(0, path.rfind('/') + 1) + ".";
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace pdfkit

using namespace pdfkit;

namespace {

/// The finished document as libharu holds it in memory, in the pieces that it wrote it into. They stay valid until
/// the document is freed.
std::vector<std::string_view> Serialise(const Document& document, const char* operation) {
    HPDF_SaveToStream(document.Open(operation));
    document.Check(operation);
    const HPDF_Stream stream = document.pdf->stream;
    std::vector<std::string_view> pieces;
    std::size_t length = 0;
    for (HPDF_UINT index = 0; index < HPDF_MemStream_GetBufCount(stream); ++index) {
        HPDF_UINT size = 0;
        const HPDF_BYTE* piece = HPDF_MemStream_GetBufPtr(stream, index, &size);
        // A null piece counts as empty, so the shortfall shows up in the checks after the loop.
        pieces.emplace_back(reinterpret_cast<const char*>(piece), piece ? size : 0);
        length += pieces.back().size();
    }
    document.Check(operation);
    // Compares the sum of the pieces with the size libharu reports, so that a document with a gap
    // is not passed on as finished.
    if (length != HPDF_GetStreamSize(document.pdf))
        throw PDFlib::Exception(WriteFailed, "Das Dokument ist unvollständig", operation);
    return pieces;
}

}  // namespace

PDFlib::PDFlib() : document_(std::make_unique<Document>()) {}

// Stands where `Document` is a complete type, which deleting it requires.
PDFlib::~PDFlib() = default;

int PDFlib::open_file(const std::string& path) {
    if (document_->pdf) throw Exception(WrongOrder, "Das Dokument wurde bereits geöffnet", __func__);
    // An empty path means that the document stays in memory for `get_buffer`. The check comes
    // first, so a bad path is reported before any page is drawn, and `open_file` can be called
    // again with another.
    if (!path.empty() && !CanWrite(path)) return document_->Refuse("Die Datei kann nicht geschrieben werden: " + path);
    document_->pdf = HPDF_New(nullptr, nullptr);
    if (!document_->pdf) return document_->Refuse("Nicht genug Speicher");
    document_->path = path;
    document_->pdf->pdf_version = HPDF_VER_14;  // The first that knows transparent images.
    HPDF_SetCompressionMode(document_->pdf, HPDF_COMP_ALL);
    // With an encoder, the document information and the bookmarks are written as Unicode.
    HPDF_SetCurrentEncoder(document_->pdf, "CP1252");
    document_->Check(__func__);
    return 1;
}

void PDFlib::close() {
    if (document_->page) throw Exception(WrongOrder, "Die letzte Seite wurde nicht beendet", __func__);
    // Libharu still knows its last page after `end_page` has cleared ours, so null here means that
    // no page was ever added.
    if (!HPDF_GetCurrentPage(document_->Open(__func__)))
        throw Exception(NoPages, "Das Dokument enthält keine Seiten", __func__);
    // Stored before the file is written: if writing fails, the document is closed all the same,
    // and `get_buffer` can still deliver it.
    document_->pieces = Serialise(*document_, __func__);
    // A file gets the pieces as they are: writing it whole or not at all needs no copy of the document beside them.
    if (!document_->path.empty() && !desktop::WriteFile(document_->path, document_->pieces))
        throw Exception(
            WriteFailed,
            "Die Datei konnte nicht geschrieben werden: " + document_->path + ": " + desktop::WriteFailureCause(),
            __func__);
}

std::string_view PDFlib::get_buffer() const {
    if (document_->pieces.empty()) throw Exception(WrongOrder, "Das Dokument ist nicht abgeschlossen", __func__);
    // The pieces are joined on the first call only, and later calls return the same bytes. The
    // view lasts as long as this object keeps its document.
    if (document_->bytes.empty())
        for (std::string_view piece : document_->pieces) document_->bytes += piece;
    return document_->bytes;
}

std::string PDFlib::get_errmsg() const {
    return document_->refusal;
}

void PDFlib::set_info2(std::string_view key, std::string_view value) {
    constexpr std::pair<std::string_view, HPDF_InfoType> keys[] = {{"Creator", HPDF_INFO_CREATOR},
                                                                   {"Author", HPDF_INFO_AUTHOR},
                                                                   {"Title", HPDF_INFO_TITLE},
                                                                   {"Subject", HPDF_INFO_SUBJECT},
                                                                   {"Keywords", HPDF_INFO_KEYWORDS}};
    // Keys must match exactly, including case; others are refused before the document is touched.
    const auto entry = std::ranges::find_if(keys, [key](const auto& known) { return known.first == key; });
    if (entry == std::end(keys)) ThrowBadArgument(key, __func__);
    HPDF_SetInfoAttr(document_->Open(__func__), entry->second, Printable(value).c_str());
    document_->Check(__func__);
}

void PDFlib::set_parameter(std::string_view key, std::string_view value) {
    // Splits at the first equals sign, so a path may contain more of them: "Name=/a=b.ttf" gives
    // "Name" and "/a=b.ttf". A "FontOutline" without one is refused like an unknown key.
    const std::size_t equals = value.find('=');
    if (key == "SearchPath")
        document_->searchPath = value;
    else if (key == "fontwarning")
        document_->fontErrorsThrow = value != "false";
    else if (key == "blind")
        document_->blind = value == "true";
    else if (key == "FontOutline" && equals != value.npos)
        document_->fontFiles[std::string(value.substr(0, equals))] = value.substr(equals + 1);
    else
        ThrowBadArgument(key, __func__);
}

double PDFlib::get_value(std::string_view key, int handle) const {
    // `handle` counts only for the two image keys; the others read the current state.
    if (key == "font") return document_->font;
    if (key == "fontsize") return document_->fontSize;
    if (key == "textx") return document_->textPosition.x;
    if (key == "texty") return document_->textPosition.y;
    if (key == "imagewidth") return Lookup(document_->images, handle, __func__).header.size.width;
    if (key == "imageheight") return Lookup(document_->images, handle, __func__).header.size.height;
    ThrowBadArgument(key, __func__);
}

void PDFlib::begin_page(double width, double height) {
    if (document_->page) throw Exception(WrongOrder, "Die vorige Seite wurde nicht beendet", __func__);
    // Checked before the page is added, so that a bad number leaves no stray page in the document.
    RequireFinite({width, height}, __func__);
    const HPDF_Page page = HPDF_AddPage(document_->Open(__func__));
    document_->Check(__func__);
    HPDF_Page_SetWidth(page, width);
    HPDF_Page_SetHeight(page, height);
    document_->Check(__func__);
    // Set only once libharu has accepted the size; until then the drawing methods find no page
    // begun.
    document_->page = page;
    document_->textPosition = {};
}

void PDFlib::end_page() {
    // Libharu leaves this mode while a path or a text block is unfinished, and the page must not
    // end inside one.
    if (HPDF_Page_GetGMode(document_->Page(__func__)) != HPDF_GMODE_PAGE_DESCRIPTION)
        throw Exception(WrongOrder, "Ein Pfad wurde nicht gezeichnet", __func__);
    document_->page = nullptr;
}

void PDFlib::set_border_style(std::string_view style, double width) {
    if (style != "solid") ThrowBadArgument(style, __func__);
    RequireFinite({width}, __func__);
    // Applies to links added from now on; those already on a page keep their border.
    document_->linkBorder = width;
}

void PDFlib::add_weblink(double left, double bottom, double right, double top, const std::string& url) {
    RequireFinite({left, bottom, right, top}, __func__);
    // A document cannot hold such coordinates, and nobody could click that far off the paper.
    if (std::min({left, bottom, right, top}) < HPDF_LIMIT_MIN_REAL ||
        std::max({left, bottom, right, top}) > HPDF_LIMIT_MAX_REAL)
        return;
    // Narrowing to libharu's smaller type is only sound after the range test above.
    const HPDF_Rect area{HPDF_REAL(left), HPDF_REAL(bottom), HPDF_REAL(right), HPDF_REAL(top)};
    const HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(document_->Page(__func__), area, Printable(url).c_str());
    // The link is null on failure, which the check below reports. Zeros for the dash lengths give
    // a solid line.
    if (link) HPDF_LinkAnnot_SetBorderStyle(link, document_->linkBorder, 0, 0);
    document_->Check(__func__);
}

int PDFlib::add_bookmark2(std::string_view text, int parent, int open) {
    // Handles count from 1, so that 0 can stand for the top level: parent 1 is the bookmark at
    // index 0.
    const HPDF_Outline above = parent == 0 ? nullptr : Lookup(document_->bookmarks, parent - 1L, __func__);
    const HPDF_Destination target = HPDF_Page_CreateDestination(document_->Page(__func__));
    const HPDF_Outline bookmark =
        HPDF_CreateOutline(document_->pdf, above, Printable(text).c_str(), HPDF_GetCurrentEncoder(document_->pdf));
    // Must come before the bookmark is used, as it is null when creating it failed.
    document_->Check(__func__);
    HPDF_Outline_SetDestination(bookmark, target);
    HPDF_Outline_SetOpened(bookmark, open != 0);
    // Makes viewers show the bookmarks when they open the document; repeating it for each bookmark
    // changes nothing.
    HPDF_SetPageMode(document_->pdf, HPDF_PAGE_MODE_USE_OUTLINE);
    document_->Check(__func__);
    // Added only after the last check, so a failed bookmark takes up no handle. The new size is
    // the handle: the first bookmark gets 1.
    document_->bookmarks.push_back(bookmark);
    return static_cast<int>(document_->bookmarks.size());
}
