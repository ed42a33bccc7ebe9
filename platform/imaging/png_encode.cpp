// Encoding pixels that someone else holds as PNG, quickly, without a picture in between.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/imaging/picture.h"

namespace imaging {
namespace {

/// Pictures that are drawn, not photographed, are best told row from row above: the filter "up" for every row. The
/// fastest levels of deflate find the runs that such rows are made of; the slower levels, and trying every filter on
/// every row, save about a quarter of the size at four times the time.
constexpr int compressionLevel = 2;
constexpr unsigned char filterUp = 2;

void AppendNumber(std::string& file, std::uint32_t number) {
    for (int shift : {24, 16, 8, 0}) file += static_cast<char>((number >> shift) & 0xFF);
}

/// Closes the chunk whose length field begins at `start`: its length and its check.
void EndChunk(std::string& file, std::size_t start) {
    const std::size_t length = file.size() - start - 8;
    for (int i = 0; i < 4; ++i) file[start + i] = static_cast<char>((length >> (24 - 8 * i)) & 0xFF);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(file.data() + start + 4);
    AppendNumber(file, static_cast<std::uint32_t>(crc32(0, typeAndData, static_cast<uInt>(length + 4))));
}

void Chunk(std::string& file, const char* type, const std::string& data) {
    const std::size_t start = file.size();
    AppendNumber(file, 0);
    file.append(type, 4);
    file += data;
    EndChunk(file, start);
}

/// Row `y` as the file holds it: its pixels as red, green, blue (and alpha) bytes in `current`, and in `filtered` the
/// filter's byte followed by their difference to the row above, `previous`.
void FilterRow(const RawPixels& pixels, int y, std::vector<unsigned char>& current,
               const std::vector<unsigned char>& previous, std::vector<unsigned char>& filtered) {
    if (pixels.layout == RawPixels::Xrgb32)
        pixels.XrgbRowToRgb(y, current.data());
    else
        std::memcpy(current.data(), pixels.data + static_cast<std::size_t>(y) * pixels.RowStride(), current.size());
    filtered[0] = filterUp;
    for (std::size_t i = 0; i < current.size(); ++i)
        filtered[i + 1] = static_cast<unsigned char>(current[i] - previous[i]);
}

/// Appends the compressed rows to `file`. False when the compressor fails.
bool Compress(const RawPixels& pixels, std::string& file) {
    const std::size_t bytesPerPixel = pixels.layout == RawPixels::Rgba ? 4 : 3;
    const std::size_t rowBytes = bytesPerPixel * static_cast<std::size_t>(pixels.size.width);

    z_stream stream{};
    if (deflateInit(&stream, compressionLevel) != Z_OK) return false;
    const std::size_t start = file.size();
    file.resize(start + 8 + deflateBound(&stream, static_cast<uLong>((rowBytes + 1) * pixels.size.height)));
    std::memcpy(file.data() + start + 4, "IDAT", 4);
    std::size_t written = start + 8;

    std::vector<unsigned char> current(rowBytes), previous(rowBytes), filtered(rowBytes + 1);
    int status = Z_OK;
    for (int y = 0; y < pixels.size.height && status == Z_OK; ++y) {
        FilterRow(pixels, y, current, previous, filtered);
        std::swap(current, previous);
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        const int flush = y + 1 == pixels.size.height ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (written == file.size()) file.resize(2 * file.size());
            stream.next_out = reinterpret_cast<Bytef*>(file.data() + written);
            stream.avail_out = static_cast<uInt>(file.size() - written);
            status = deflate(&stream, flush);
            written = file.size() - stream.avail_out;
        } while (status == Z_OK && (stream.avail_in > 0 || (flush == Z_FINISH && stream.avail_out == 0)));
    }
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return false;
    file.resize(written);
    EndChunk(file, start);
    return true;
}

}  // namespace

std::string Picture::EncodePng(const RawPixels& pixels) {
    if (!pixels.data || !IsReasonable(pixels.size)) return {};
    std::string file("\x89PNG\r\n\x1A\n", 8);

    std::string header;
    AppendNumber(header, static_cast<std::uint32_t>(pixels.size.width));
    AppendNumber(header, static_cast<std::uint32_t>(pixels.size.height));
    constexpr char rgb = 2, rgba = 6;
    // Eight bits a channel; deflate, the filters of each row, no interlacing.
    header += {8, pixels.layout == RawPixels::Rgba ? rgba : rgb, 0, 0, 0};
    Chunk(file, "IHDR", header);
    // A viewer that shows transparency shows white behind the picture.
    Chunk(file, "bKGD", std::string("\0\xFF\0\xFF\0\xFF", 6));

    if (!Compress(pixels, file)) return {};
    Chunk(file, "IEND", {});
    return file;
}

}  // namespace imaging
