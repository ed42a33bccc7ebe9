#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/imaging/file_header.h"

struct gdImageStruct;

/// Decodes, scales and encodes pictures.
namespace imaging {

/// Pixels that someone else owns, row by row from the top.
struct RawPixels {
    enum Layout {
        Rgb,     ///< Three bytes.
        Rgba,    ///< Four bytes; alpha 255 is opaque and is not multiplied in.
        Xrgb32,  ///< One 32-bit word 0x..RRGGBB, as drawing surfaces keep them.
    };

    const unsigned char* data = nullptr;
    Size size;
    Layout layout = Rgb;
    std::size_t stride = 0;  ///< Bytes from one row to the next; 0 when no gap lies between them.

    std::size_t PixelLength() const { return layout == Rgb ? 3 : 4; }
    /// Bytes from one row to the next, gap or none.
    std::size_t RowStride() const { return stride ? stride : PixelLength() * static_cast<std::size_t>(size.width); }
    /// Row `y` of `Xrgb32` pixels as red, green and blue bytes, three a pixel, into `rgb`.
    void XrgbRowToRgb(int y, unsigned char* rgb) const;
};

/// A picture in memory. Every way of making one gives the empty picture on failure.
class Picture {
public:
    static constexpr int DefaultQuality = 85;
    /// Keeps thin lines and lettering free of coloured fringes.
    static constexpr int DrawingQuality = 95;

    Picture() = default;
    /// From the bytes of a JPEG, PNG, GIF, BMP or TIFF file.
    static Picture Decode(std::string_view file);
    static Picture Load(const std::string& path);
    static Picture FromPixels(const RawPixels& pixels);

    explicit operator bool() const { return image_ != nullptr; }
    Size GetSize() const;
    /// 8 with a palette, 32 with transparent pixels, else 24; 0 when empty.
    int BitsPerPixel() const;

    // These three return false, and leave the picture as it was, when it is empty or the memory runs out.

    /// What was transparent becomes white.
    bool ConvertTo24Bits();
    /// Averages the pixels; the result has 24 bits.
    bool ResizeSmooth(Size size);
    /// Takes the nearest pixel; the result has 24 bits.
    bool ResizePlain(Size size);

    /// A JPEG file of 72 dpi, transparent parts on white. Empty on failure.
    std::string EncodeJpeg(int quality = DefaultQuality) const;
    /// The same file as `FromPixels(pixels).EncodeJpeg(quality)`, encoded from the pixels where they are.
    static std::string EncodeJpeg(const RawPixels& pixels, int quality = DefaultQuality);
    /// A PNG file of the pixels as they are, quickly rather than at the least size, for pictures that are drawn.
    /// Empty on failure.
    static std::string EncodePng(const RawPixels& pixels);

    struct Planes {
        std::string rgb;    ///< Three bytes a pixel, row by row from the top.
        std::string alpha;  ///< One byte a pixel, 255 for opaque; empty when all are.
    };
    Planes GetPlanes() const;

private:
    struct Destroy {
        void operator()(gdImageStruct* image) const;
    };

    explicit Picture(gdImageStruct* image, bool opaque = false) : image_(image), opaque_(opaque) {}
    static Picture White(Size size);
    Picture OnWhite() const;
    bool Take(Picture other);

    std::unique_ptr<gdImageStruct, Destroy> image_;
    /// Known to hold no transparent pixel, so that it needs no white behind it. False may still be opaque.
    bool opaque_ = false;
};

}  // namespace imaging
