/*
 * Reads the format and pixel size of an image, and the resolution of a JPEG, from its header
 * fields without decoding pixels. ReadFileHeader picks a parser by the first bytes, the parser
 * fetches numbers through Reader, and IsReasonable has the last word on the size. Parsers can
 * therefore let fields beyond the end of the file read as 0: a side of 0 is refused there.
 */
#include "platform/imaging/file_header.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace imaging {
namespace {

using namespace std::string_view_literals;

enum class ByteOrder { Big, Little };

/// Reads numbers at any offset of a file; what lies outside reads as 0.
struct Reader {
    std::string_view file;
    ByteOrder order;

    // A number that lies only partly inside the file is 0 as a whole. The bytes 01 02 give 258 in
    // big and 513 in little order; `length` may be 4 at most.
    std::uint32_t Number(std::size_t offset, std::size_t length) const {
        if (offset + length > file.size()) return 0;
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < length; ++i)
            number = number << 8 | Byte(offset + (order == ByteOrder::Big ? i : length - 1 - i));
        return number;
    }
    unsigned Byte(std::size_t offset) const {
        return offset < file.size() ? static_cast<unsigned char>(file[offset]) : 0;
    }
    // Capped so that a huge value does not turn negative: 0xFFFFFFFF becomes INT_MAX, which
    // IsReasonable then refuses.
    int Pixels(std::size_t offset, std::size_t length) const {
        return static_cast<int>(std::min<std::uint32_t>(Number(offset, length), INT_MAX));
    }
};

// `segment` is the offset of the 0xFF that starts the marker. A density of 118 per centimetre
// gives 299.72 per inch; a density of 0 or another unit leaves the default.
double JfifResolution(const Reader& in, std::size_t segment) {
    constexpr unsigned perInch = 1, perCentimetre = 2;
    const unsigned unit = in.Byte(segment + 11);
    const double density = in.Number(segment + 12, 2);
    if (density == 0 || (unit != perInch && unit != perCentimetre)) return FileHeader().dpi;
    return unit == perInch ? density : density * 2.54;
}

std::optional<FileHeader> JpegHeader(std::string_view file) {
    constexpr unsigned padding = 0xFF, startOfScan = 0xDA, jfif = 0xE0;
    // Baseline, extended and progressive; lossless and arithmetic coding are not for PDF readers.
    constexpr unsigned firstFrame = 0xC0, lastFrame = 0xC2;
    const Reader in{file, ByteOrder::Big};
    FileHeader header{FileFormat::Jpeg};
    // Starts behind the two signature bytes. Past the end Byte returns 0, which ends the loop.
    for (std::size_t at = 2; in.Byte(at) == 0xFF;) {
        const unsigned marker = in.Byte(at + 1);
        // The frame and resolution come before the scan, so the walk can stop here. A file without
        // an end marker behind this point is taken as cut off.
        if (marker == startOfScan) return file.find("\xFF\xD9", at) != file.npos ? std::optional(header) : std::nullopt;
        // The frame stores the height in front of the width.
        if (marker >= firstFrame && marker <= lastFrame) header.size = {in.Pixels(at + 7, 2), in.Pixels(at + 5, 2)};
        if (marker == jfif && in.Number(at + 4, 4) == 0x4A464946) header.dpi = JfifResolution(in, at);
        // The stored length counts its own two bytes but not the marker: 16 moves on by 18. Even a
        // length of 0 advances by 2, so the loop cannot stall.
        at += marker == padding ? 1 : 2 + in.Number(at + 2, 2);
    }
    return std::nullopt;
}

std::optional<FileHeader> PngHeader(std::string_view file) {
    const Reader in{file, ByteOrder::Big};
    // The signature takes 8 bytes and the length and type of the first chunk 8 more, so the width
    // starts at 16.
    return FileHeader{FileFormat::Png, {in.Pixels(16, 4), in.Pixels(20, 4)}};
}

std::optional<FileHeader> GifHeader(std::string_view file) {
    constexpr unsigned extension = 0x21, image = 0x2C;
    const Reader in{file, ByteOrder::Little};
    // Three bytes per colour: flags of 0x87 mean 256 colours, 6 << 7 = 768 bytes.
    const auto paletteLength = [](unsigned flags) -> std::size_t { return flags & 0x80 ? 6u << (flags & 7) : 0; };
    // Each sub-block is a length byte and that many bytes, and a length of 0 ends the chain. In a
    // truncated file the 0 read past the end stops the loop, and the result then exceeds the file
    // size.
    const auto behindSubBlocks = [&](std::size_t at) {
        while (in.Byte(at) != 0) at += 1 + in.Byte(at);
        return at + 1;
    };
    std::size_t at = 13 + paletteLength(in.Byte(10));
    while (in.Byte(at) == extension) at = behindSubBlocks(at + 2);
    // Behind the image marker come 9 descriptor bytes, the optional palette and one byte for the
    // code size, hence 11. Data that runs past the end of the file is refused.
    if (in.Byte(at) != image || behindSubBlocks(at + 11 + paletteLength(in.Byte(at + 9))) > file.size())
        return std::nullopt;
    return FileHeader{FileFormat::Gif, {in.Pixels(at + 5, 2), in.Pixels(at + 7, 2)}};
}

std::optional<FileHeader> BmpHeader(std::string_view file) {
    constexpr unsigned oldHeaderLength = 12;
    const Reader in{file, ByteOrder::Little};
    // The old header holds 16-bit sides, the later ones 32-bit sides.
    if (in.Number(14, 4) == oldHeaderLength) return FileHeader{FileFormat::Bmp, {in.Pixels(18, 2), in.Pixels(20, 2)}};
    // A negative height means that the rows are stored from the top.
    const int height = std::abs(std::max(static_cast<int>(in.Number(22, 4)), -INT_MAX));
    // The limit of -INT_MAX above keeps `abs` defined, as INT_MIN has no positive counterpart. A
    // stored height of -480 gives 480.
    return FileHeader{FileFormat::Bmp, {in.Pixels(18, 4), height}};
}

std::optional<FileHeader> TiffHeader(std::string_view file) {
    constexpr unsigned widthTag = 256, heightTag = 257, shortType = 3;
    const Reader in{file, file[0] == 'M' ? ByteOrder::Big : ByteOrder::Little};
    FileHeader header{FileFormat::Tiff};
    const std::size_t directory = in.Number(4, 4);
    // Entries of 12 bytes follow the two-byte count: with the directory at 8, the second starts at
    // 22. A directory outside the file has a count of 0.
    for (std::size_t i = 0; i < in.Number(directory, 2); ++i) {
        const std::size_t entry = directory + 2 + 12 * i;
        // A short value fills only the first two bytes of its field. Read as four in big order,
        // 640 would become 41943040.
        const int value = in.Pixels(entry + 8, in.Number(entry + 2, 2) == shortType ? 2 : 4);
        if (in.Number(entry, 2) == widthTag) header.size.width = std::max(header.size.width, value);
        if (in.Number(entry, 2) == heightTag) header.size.height = std::max(header.size.height, value);
    }
    return header;
}

struct Signature {
    std::string_view start;
    std::optional<FileHeader> (*read)(std::string_view file);
};

// The `sv` suffix keeps the zero bytes in the TIFF signatures; a plain literal would end at the
// first one.
constexpr Signature signatures[] = {{"\xFF\xD8"sv, JpegHeader}, {"\x89PNG"sv, PngHeader}, {"GIF8"sv, GifHeader},
                                    {"BM"sv, BmpHeader},        {"II*\0"sv, TiffHeader},  {"MM\0*"sv, TiffHeader}};

}  // namespace

// Both limits apply: 12000 x 10000 passes with 120 million pixels, 12000 x 11000 does not. The
// product is taken in `long` because two permitted sides can exceed an `int`.
bool IsReasonable(Size size) {
    constexpr int longestSide = 65'500;  // All that JPEG can hold.
    constexpr long mostPixels = 128'000'000;
    return size.width > 0 && size.height > 0 && std::max(size.width, size.height) <= longestSide &&
           static_cast<long>(size.width) * size.height <= mostPixels;
}

std::optional<FileHeader> ReadFileHeader(std::string_view file) {
    for (const auto& [start, read] : signatures) {
        if (!file.starts_with(start)) continue;
        const std::optional<FileHeader> header = read(file);
        if (header && IsReasonable(header->size)) return header;
    }
    return std::nullopt;
}

}  // namespace imaging
