/*
 * Wraps libgd images so that pictures can be decoded, built from raw pixels, scaled and encoded.
 * `Decode` chooses gd's decoder by the file's header, while `FromPixels` and `White` allocate
 * true-colour images themselves. The conversions build a second picture and hand it to `Take`,
 * which replaces the old one only on success. The `opaque_` flag travels with the image and
 * decides whether `EncodeJpeg` must first lay it on white.
 */
#include "platform/imaging/picture.h"

#include <gd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/desktop/files.h"

namespace imaging {
namespace {

constexpr int opaque = 255;

// The library counts transparency from 0 to 127.
int Transparency(int alpha) {
    // Halving loses the lowest bit: 255 gives 0, 128 gives 63, and both 0 and 1 give 127.
    return gdAlphaMax - alpha / 2;
}
int Alpha(int transparency) {
    // Multiplies before dividing to keep the precision: 63 gives 64 * 255 / 127 = 128, and the
    // ends 0 and 127 give exactly 255 and 0.
    return (gdAlphaMax - transparency) * opaque / gdAlphaMax;
}

int ColourAt(const unsigned char* pixel, RawPixels::Layout layout) {
    if (layout == RawPixels::Xrgb32) {
        std::uint32_t word;
        std::memcpy(&word, pixel, sizeof word);
        // The top byte is undefined filler, and gd would take its bits for transparency, so it is
        // masked off.
        return static_cast<int>(word & 0xFFFFFF);
    }
    return gdTrueColorAlpha(pixel[0], pixel[1], pixel[2], layout == RawPixels::Rgba ? Transparency(pixel[3]) : 0);
}

auto DecoderOf(FileFormat format) -> gdImagePtr (*)(int, void*) {
    switch (format) {
        case FileFormat::Png: return gdImageCreateFromPngPtr;
        case FileFormat::Gif: return gdImageCreateFromGifPtr;
        case FileFormat::Bmp: return gdImageCreateFromBmpPtr;
        case FileFormat::Tiff: return gdImageCreateFromTiffPtr;
        default: return gdImageCreateFromJpegPtr;
    }
}

}  // namespace

void Picture::Destroy::operator()(gdImageStruct* image) const {
    gdImageDestroy(image);
}

Picture Picture::Decode(std::string_view file) {
    const std::optional<FileHeader> header = ReadFileHeader(file);
    // gd takes the length as an int, so a longer file is refused before the cast could change its
    // length.
    if (!header || file.size() > INT_MAX) return {};
    // The decoders only read the bytes, though their declarations do not say so.
    return Picture(DecoderOf(header->format)(static_cast<int>(file.size()), const_cast<char*>(file.data())));
}

Picture Picture::Load(const std::string& path) {
    return Decode(desktop::ReadFile(path).value_or(""));
}

void RawPixels::XrgbRowToRgb(int y, unsigned char* rgb) const {
    const unsigned char* row = data + static_cast<std::size_t>(y) * RowStride();
    for (int x = 0; x < size.width; ++x, rgb += 3) {
        std::uint32_t word;
        // Copying the word works at any alignment and keeps its native byte order, so the shifts
        // below hold on every machine: 0x00112233 gives 0x11, 0x22, 0x33. The caller provides
        // three bytes a pixel in `rgb`.
        std::memcpy(&word, row + 4 * static_cast<std::size_t>(x), sizeof word);
        rgb[0] = static_cast<unsigned char>(word >> 16);
        rgb[1] = static_cast<unsigned char>(word >> 8);
        rgb[2] = static_cast<unsigned char>(word);
    }
}

Picture Picture::FromPixels(const RawPixels& pixels) {
    // Every pixel is written, so the picture needs no white first.
    Picture picture(pixels.data && IsReasonable(pixels.size)
                        ? gdImageCreateTrueColor(pixels.size.width, pixels.size.height)
                        : nullptr);
    if (!picture) return picture;
    const std::size_t pixelLength = pixels.PixelLength(), stride = pixels.RowStride();
    for (int y = 0; y < pixels.size.height; ++y)
        for (int x = 0; x < pixels.size.width; ++x)
            picture.image_->tpixels[y][x] = ColourAt(pixels.data + y * stride + x * pixelLength, pixels.layout);
    // `ColourAt` gives transparency to `Rgba` pixels alone, so the other layouts can skip the copy
    // onto white later.
    picture.opaque_ = pixels.layout != RawPixels::Rgba;
    return picture;
}

Picture Picture::White(Size size) {
    Picture picture(IsReasonable(size) ? gdImageCreateTrueColor(size.width, size.height) : nullptr, true);
    // gd starts a true-colour image black. The height comes from the picture, not from `size`, so
    // that a failed allocation, whose height is 0, skips the loop.
    for (int y = 0; y < picture.GetSize().height; ++y)
        std::fill_n(picture.image_->tpixels[y], size.width, gdTrueColor(255, 255, 255));
    return picture;
}

Size Picture::GetSize() const {
    return image_ ? Size{image_->sx, image_->sy} : Size{};
}

int Picture::BitsPerPixel() const {
    if (!image_) return 0;
    if (!image_->trueColor) return 8;
    const auto isTransparent = [](int colour) { return gdTrueColorGetAlpha(colour) != gdAlphaOpaque; };
    // An opaque picture is scanned to its last pixel; a transparent one only as far as the first
    // row that shows it.
    for (int y = 0; y < image_->sy; ++y)
        if (std::any_of(image_->tpixels[y], image_->tpixels[y] + image_->sx, isTransparent)) return 32;
    return 24;
}

Picture Picture::OnWhite() const {
    Picture flat = White(GetSize());
    // gd blends onto a true-colour image by default, so half-transparent pixels mix with the
    // white. An empty picture has size 0 x 0, for which `White` gives nothing, so `image_` is not
    // touched.
    if (flat) gdImageCopy(flat.image_.get(), image_.get(), 0, 0, 0, 0, image_->sx, image_->sy);
    return flat;
}

bool Picture::Take(Picture other) {
    // Leaving before the assignment is what keeps the old picture when a conversion fails.
    if (!other) return false;
    image_ = std::move(other.image_);
    opaque_ = other.opaque_;
    return true;
}

bool Picture::ConvertTo24Bits() {
    return Take(OnWhite());
}

bool Picture::ResizeSmooth(Size size) {
    Picture resized = image_ ? White(size) : Picture();
    // `White` sets the flag, but the source's value replaces it: a picture not known to be opaque
    // stays so, at the price of one more copy when encoded.
    resized.opaque_ = opaque_;
    if (resized)
        gdImageCopyResampled(resized.image_.get(), image_.get(), 0, 0, 0, 0, size.width, size.height, image_->sx,
                             image_->sy);
    return Take(std::move(resized));
}

bool Picture::ResizePlain(Size size) {
    Picture resized = image_ ? White(size) : Picture();
    resized.opaque_ = opaque_;
    // Copies single source pixels without averaging neighbours, so hard edges stay hard.
    if (resized)
        gdImageCopyResized(resized.image_.get(), image_.get(), 0, 0, 0, 0, size.width, size.height, image_->sx,
                           image_->sy);
    return Take(std::move(resized));
}

std::string Picture::EncodeJpeg(int quality) const {
    constexpr unsigned dpi = 72;
    // An opaque picture is what its copy onto white would be; the encoder only needs the resolution set for a while.
    const Picture flat = opaque_ ? Picture() : OnWhite();
    gdImageStruct* const image = opaque_ ? image_.get() : flat.image_.get();
    if (!image) return {};
    // For an opaque picture this is the picture's own image, not a copy, so its resolution is
    // saved here and put back after encoding.
    const unsigned resolution[] = {image->res_x, image->res_y};
    gdImageSetResolution(image, dpi, dpi);
    int length = 0;
    const std::unique_ptr<void, void (*)(void*)> file(gdImageJpegPtr(image, &length, quality), gdFree);
    gdImageSetResolution(image, resolution[0], resolution[1]);
    return file ? std::string(static_cast<const char*>(file.get()), length) : std::string();
}

Picture::Planes Picture::GetPlanes() const {
    const Size size = GetSize();
    Planes planes;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int colour = gdImageGetTrueColorPixel(image_.get(), x, y);
            planes.rgb += static_cast<char>(gdTrueColorGetRed(colour));
            planes.rgb += static_cast<char>(gdTrueColorGetGreen(colour));
            planes.rgb += static_cast<char>(gdTrueColorGetBlue(colour));
            planes.alpha += static_cast<char>(Alpha(gdTrueColorGetAlpha(colour)));
        }
    }
    // The cast matches how the bytes were stored, as 255 may be negative in a char. One byte that
    // differs keeps the whole plane.
    if (planes.alpha.find_first_not_of(static_cast<char>(opaque)) == std::string::npos) planes.alpha.clear();
    return planes;
}

}  // namespace imaging
