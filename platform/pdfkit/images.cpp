/*
 * Turns image files into libharu images and places them on the page. Loading takes the bytes from
 * a virtual file, from disk or from the caller, reads their header, and embeds them unless equal
 * bytes are already in the document. The handle is an index into `images`, which these methods
 * never shorten. Placing derives a scale from the stored header and the options, then draws.
 */
#include <algorithm>

#include "platform/desktop/files.h"
#include "platform/imaging/jpeg_check.h"
#include "platform/imaging/picture.h"
#include "platform/pdfkit/document.h"

using namespace pdfkit;
using imaging::FileFormat;

namespace {

const HPDF_BYTE* AsBytes(const std::string& bytes) {
    return reinterpret_cast<const HPDF_BYTE*>(bytes.data());
}

bool IsOfType(FileFormat format, std::string_view type, const char* operation) {
    if (type == "auto") return true;
    if (type == "jpeg") return format == FileFormat::Jpeg;
    if (type == "png") return format == FileFormat::Png;
    if (type == "tiff") return format == FileFormat::Tiff;
    ThrowBadArgument(type, operation);
}

// Null when the picture did not decode or its mask fails: an image with transparency is refused
// rather than embedded without it.
HPDF_Image EmbedPixels(HPDF_Doc pdf, const imaging::Picture& picture) {
    if (!picture) return nullptr;
    const auto [width, height] = picture.GetSize();
    const auto [rgb, alpha] = picture.GetPlanes();
    const HPDF_Image image = HPDF_LoadRawImageFromMem(pdf, AsBytes(rgb), width, height, HPDF_CS_DEVICE_RGB, 8);
    if (!image || alpha.empty()) return image;
    const HPDF_Image mask = HPDF_LoadRawImageFromMem(pdf, AsBytes(alpha), width, height, HPDF_CS_DEVICE_GRAY, 8);
    return mask && HPDF_Image_AddSMask(image, mask) == HPDF_OK ? image : nullptr;
}

/// JPEG data goes into the document as it is, unless `check` finds it damaged; everything else is decoded first.
HPDF_Image Embed(HPDF_Doc pdf, const std::string& file, FileFormat format, bool check) {
    if (format == FileFormat::Jpeg) {
        if (check && !imaging::IsReadableJpeg(file)) return nullptr;
        if (const HPDF_Image image = HPDF_LoadJpegImageFromMem(pdf, AsBytes(file), file.size())) return image;
        // The failed attempt leaves its error in the document, where the next `Check` would report
        // it, though decoding to pixels may still succeed.
        HPDF_ResetError(pdf);
    }
    return EmbedPixels(pdf, imaging::Picture::Decode(file));
}

// Gives the edge of one pixel in points. For 400 x 100 pixels at 144 dpi, natural = 72 / 144 =
// 0.5; a box of 100 x 100 gives meet = min(0.25, 1) = 0.25, so "meet" and "auto" both choose 0.25.
// Without a fitmethod the scale ignores the box and stays 0.5.
double PointsPerPixel(const imaging::FileHeader& header, const Options& options) {
    const double natural = 72 / header.dpi;
    const double meet = std::min(options.boxsize.x / header.size.width, options.boxsize.y / header.size.height);
    if (options.fitmethod == "meet") return meet;
    if (options.fitmethod == "auto") return std::min(natural, meet);
    return options.fitmethod == "clip" ? 1 : natural;
}

}  // namespace

int PDFlib::load_image(std::string_view type, const std::string& file, std::string_view options) {
    Options::Parse(options, __func__);
    // A virtual file wins over a real one of the same name.
    const auto inMemory = document_->virtualFiles.find(file);
    std::string bytes =
        inMemory != document_->virtualFiles.end() ? inMemory->second : desktop::ReadFile(file).value_or("");
    return LoadBytes(std::move(bytes), type, file, true, __func__);
}

int PDFlib::load_encoded_jpeg(std::string_view bytes, const std::string& name) {
    return LoadBytes(std::string(bytes), "jpeg", name, false, __func__);
}

int PDFlib::LoadBytes(std::string bytes, std::string_view type, const std::string& name, bool check,
                      const char* operation) {
    const HPDF_Doc pdf = document_->Open(operation);
    const std::optional<imaging::FileHeader> header = imaging::ReadFileHeader(bytes);
    const std::string failure = "Das Bild konnte nicht geladen werden: " + name;
    if (!header || !IsOfType(header->format, type, operation)) return document_->Refuse(failure);
    // The type is tested before this search, so a JPEG already embedded is still refused when
    // asked for as "png".
    if (const auto known = document_->imageOfBytes.find(bytes); known != document_->imageOfBytes.end())
        return known->second;

    const HPDF_Image image = Embed(pdf, bytes, header->format, check);
    if (!image) return document_->Refuse(failure);
    document_->images.push_back({image, *header});
    return document_->imageOfBytes[std::move(bytes)] = static_cast<int>(document_->images.size()) - 1;
}

void PDFlib::fit_image(int image, double x, double y, std::string_view options) {
    const HPDF_Page page = document_->Page(__func__);
    const auto& [embedded, header] = Lookup(document_->images, image, __func__);
    const Options fit = Options::Parse(options, __func__);
    RequireFinite({x, y}, __func__);
    if (document_->blind) return;
    const double scale = PointsPerPixel(header, fit);
    const double width = header.size.width * scale;
    const double height = header.size.height * scale;

    // Within one graphics state a clip can only get narrower, so restoring the state saved here is
    // what frees later drawing from the box.
    HPDF_Page_GSave(page);
    document_->Check(__func__);
    if (fit.fitmethod == "clip") {
        HPDF_Page_Rectangle(page, x, y, fit.boxsize.x, fit.boxsize.y);
        HPDF_Page_Clip(page);
        HPDF_Page_EndPath(page);
    }
    // Spare room is shared out by percent: an image 100 wide in a box 200 wide moves right by 50
    // at position 50. A larger image gives a negative shift: 300 wide in a box of 100, it starts
    // 100 left of the box.
    HPDF_Page_DrawImage(page, embedded, x + (fit.boxsize.x - width) * fit.position.x / 100,
                        y + (fit.boxsize.y - height) * fit.position.y / 100, width, height);
    HPDF_Page_GRestore(page);
    document_->Check(__func__);
}

// The image stays with the document, so that loading it again costs nothing.
void PDFlib::close_image(int image) {
    Lookup(document_->images, image, __func__);
}

void PDFlib::create_pvf(const std::string& name, const void* bytes, std::size_t length, std::string_view options) {
    Options::Parse(options, __func__);
    // A null pointer makes an empty file whatever `length` says; a name already in use gets the
    // new bytes.
    document_->virtualFiles[name] = bytes ? std::string(static_cast<const char*>(bytes), length) : std::string();
}

void PDFlib::delete_pvf(const std::string& name) {
    document_->virtualFiles.erase(name);
}
