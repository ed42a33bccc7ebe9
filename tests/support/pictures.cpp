/*
 * Gives the paths of sample pictures and assembles uncompressed 24-bit BMP files in memory.
 */
#include "tests/support/pictures.h"

std::string SamplePicture(const std::string& name) {
    return SAMPLE_PICTURES + name;
}

std::string PlainBitmap(int width, int height, unsigned colour) {
    const auto number = [](unsigned value, int length) {
        std::string bytes;
        for (; length > 0; --length, value >>= 8) bytes += static_cast<char>(value);
        return bytes;
    };
    std::string row;
    for (int x = 0; x < width; ++x) row += number(colour, 3);
    // BMP rows fill whole groups of four bytes: three pixels take 9 bytes and are padded to 12.
    row.resize((row.size() + 3) / 4 * 4);

    constexpr unsigned headerLength = 54;
    // Eight bytes cover the file size and the four reserved zero bytes behind it.
    std::string file = "BM" + number(headerLength + row.size() * height, 8) + number(headerLength, 4) + number(40, 4) +
                       number(width, 4) + number(height, 4) + number(1, 2) + number(24, 2);
    file.resize(headerLength);
    for (int y = 0; y < height; ++y) file += row;
    return file;
}
