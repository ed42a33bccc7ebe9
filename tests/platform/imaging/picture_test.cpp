/*
 * Checks loading, resizing and encoding of pictures with small sample files and hand-made pixel
 * buffers. Results are read back through GetPlanes, which gives colours and transparency
 * separately, or by decoding the encoded bytes again. JPEG colours are compared with a tolerance,
 * PNG pixels exactly. Damaged files and missing pixels must yield an empty result.
 */
#include "platform/imaging/picture.h"

#include <gmock/gmock.h>

#include <vector>

#include "platform/desktop/files.h"
#include "tests/support/pictures.h"

using imaging::Picture;
using imaging::RawPixels;
using imaging::Size;

namespace {

// Each sample is 8 by 6 pixels, red at the left edge and blue at the right.
const char* const samples[] = {"red_blue.jpg", "red_blue.png", "red_blue.gif", "red_blue.bmp", "red_blue.tif"};

/// Whether a pixel of the first row has about this colour.
testing::AssertionResult HasColour(const Picture& picture, int x, unsigned colour) {
    // The colour plane has three bytes per pixel without gaps, so pixel 7 starts at byte 21.
    const std::string rgb = picture.GetPlanes().rgb.substr(3 * x, 3);
    // The shifts 16, 8 and 0 pick red, green and blue out of the colour. A channel may be off by
    // up to 24, since JPEG doesn't keep exact values.
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<unsigned char>(rgb.at(i)) - static_cast<int>(colour >> (16 - 8 * i) & 0xFF)) > 24)
            return testing::AssertionFailure()
                   << testing::PrintToString(std::vector<unsigned char>(rgb.begin(), rgb.end()));
    return testing::AssertionSuccess();
}

TEST(Picture, DecodesEveryFormat) {
    for (const char* name : samples) {
        SCOPED_TRACE(name);
        const Picture picture = Picture::Load(SamplePicture(name));
        ASSERT_EQ(picture.GetSize(), (Size{8, 6}));
        EXPECT_TRUE(HasColour(picture, 0, 0xFF0000));
        EXPECT_TRUE(HasColour(picture, 7, 0x0000FF));
        // A picture without transparency has an empty alpha plane rather than one full of 255.
        EXPECT_EQ(picture.GetPlanes().alpha, "");
    }
}

TEST(Picture, RefusesFilesThatAreCutOff) {
    for (const char* name : samples) {
        const std::string file = desktop::ReadFile(SamplePicture(name)).value();
        // The lengths reach from an empty file and a broken signature to files whose header is
        // whole but whose pixels are incomplete.
        for (std::size_t length : {std::size_t{0}, std::size_t{5}, file.size() / 2, file.size() * 2 / 3})
            EXPECT_FALSE(Picture::Decode(file.substr(0, length))) << name << " cut to " << length;
    }
    const std::string jpeg = desktop::ReadFile(SamplePicture("red_blue.jpg")).value();
    // Four bytes take away the two-byte end marker and the last two bytes before it, a loss that
    // is easy to overlook as nearly all pixels are there.
    EXPECT_FALSE(Picture::Decode(jpeg.substr(0, jpeg.size() - 4)));
}

TEST(Picture, RefusesAbsurdSizesBeforeDecoding) {
    std::string jpeg = desktop::ReadFile(SamplePicture("red_blue.jpg")).value();
    // In the frame header the marker, the length and the precision take five bytes. Height and
    // width follow with two bytes each, and 0x9C40 is 40,000.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x9C\x40\x9C\x40");  // 40,000 by 40,000
    EXPECT_FALSE(imaging::ReadFileHeader(jpeg));
    EXPECT_FALSE(Picture::Decode(jpeg));
}

TEST(Picture, TransparencyBecomesWhiteInAJpeg) {
    const Picture picture = Picture::Load(SamplePicture("red_clear.png"));
    EXPECT_EQ(picture.BitsPerPixel(), 32);
    const Picture jpeg = Picture::Decode(picture.EncodeJpeg(Picture::DrawingQuality));
    EXPECT_TRUE(HasColour(jpeg, 0, 0xFF0000));
    EXPECT_TRUE(HasColour(jpeg, 7, 0xFFFFFF));
}

TEST(Picture, ClearRawPixelsBecomeWhiteInAJpeg) {
    // Red, then a clear black pixel.
    const unsigned char redAndClear[] = {255, 0, 0, 255, 0, 0, 0, 0};
    // The clear pixel is stored as black, so merely dropping its opacity would leave it black in
    // the JPEG.
    const Picture picture = Picture::FromPixels({redAndClear, {2, 1}, RawPixels::Rgba});
    const Picture jpeg = Picture::Decode(picture.EncodeJpeg(Picture::DrawingQuality));
    EXPECT_TRUE(HasColour(jpeg, 0, 0xFF0000));
    EXPECT_TRUE(HasColour(jpeg, 1, 0xFFFFFF));
}

TEST(Picture, SmoothResizeAveragesAndPlainResizePicks) {
    const unsigned char blackAndWhite[] = {0, 0, 0, 255, 255, 255};
    Picture smooth = Picture::FromPixels({blackAndWhite, {2, 1}});
    Picture plain = Picture::FromPixels({blackAndWhite, {2, 1}});
    ASSERT_TRUE(smooth.ResizeSmooth({1, 1}) && plain.ResizePlain({1, 1}));
    // The mean of 0 and 255 is about 128, or 0x80. The plain method must return one of the two
    // pixels, and either will do.
    EXPECT_TRUE(HasColour(smooth, 0, 0x808080));
    EXPECT_TRUE(HasColour(plain, 0, 0x000000) || HasColour(plain, 0, 0xFFFFFF));
}

TEST(Picture, EncodesRawPixelsOfEveryLayoutAt72Dpi) {
    // One pixel wide and two high, with a gap between the rows.
    const unsigned char bytes[] = {200, 100, 50, 255, 9, 9, 9, 9, 200, 100, 50, 255};
    // The word in the middle is the gap. The two pixels differ in their top byte, which this
    // layout must ignore.
    const unsigned words[] = {0x00C86432, 0, 0xFFC86432};
    for (const RawPixels& pixels :
         {RawPixels{bytes, {1, 2}, RawPixels::Rgb, 8}, RawPixels{bytes, {1, 2}, RawPixels::Rgba, 8},
          RawPixels{reinterpret_cast<const unsigned char*>(words), {1, 2}, RawPixels::Xrgb32, 8}}) {
        const Picture picture = Picture::FromPixels(pixels);
        // Nines or zeros from the gap would show up here if the row distance of 8 bytes were not
        // respected.
        EXPECT_EQ(picture.GetPlanes().rgb, "\xC8\x64\x32\xC8\x64\x32");
        const std::string jpeg = picture.EncodeJpeg();
        // In the JFIF header, byte 13 holds the unit, 1 for dots per inch, followed by both
        // densities as two-byte numbers, 0x0048 being 72. The length is given because the string
        // contains zero bytes.
        EXPECT_EQ(jpeg.substr(13, 5), std::string("\1\0\x48\0\x48", 5));
        EXPECT_TRUE(HasColour(Picture::Decode(jpeg), 0, 0xC86432));
    }
}

TEST(Picture, RawPixelsGiveTheSameJpegWithoutAPictureInBetween) {
    // A drawing of 37 by 23 pixels, so that neither side is a multiple of a block, with a gap behind each row.
    constexpr int width = 37, height = 23, stride = width + 3;
    // Rows are 40 pixels apart though 37 wide, which makes 160 bytes per row for the words and 120
    // for the bytes.
    std::vector<unsigned> words(stride * height);
    std::vector<unsigned char> bytes(3 * stride * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned colour = (x * 7 % 256) << 16 | (y * 11 % 256) << 8 | ((x + y) * 5 % 256);
            words[y * stride + x] = 0xFF000000 | colour;
            for (int i = 0; i < 3; ++i) bytes[3 * (y * stride + x) + i] = colour >> (16 - 8 * i) & 0xFF;
        }
    for (const RawPixels& pixels :
         {RawPixels{
              reinterpret_cast<const unsigned char*>(words.data()), {width, height}, RawPixels::Xrgb32, 4 * stride},
          RawPixels{bytes.data(), {width, height}, RawPixels::Rgb, 3 * stride}})
        for (int quality : {Picture::DefaultQuality, Picture::DrawingQuality}) {
            SCOPED_TRACE(quality);
            const std::string jpeg = Picture::EncodeJpeg(pixels, quality);
            // Two empty results would be equal too, so the size is checked first.
            EXPECT_GT(jpeg.size(), 300u);
            EXPECT_EQ(jpeg, Picture::FromPixels(pixels).EncodeJpeg(quality));
        }
    EXPECT_EQ(Picture::EncodeJpeg(RawPixels{nullptr, {width, height}, RawPixels::Xrgb32}), "");
}

TEST(Picture, APngHoldsTheVeryPixelsOfEveryLayout) {
    // Rows that repeat, rows that differ from the one above in every byte, and a gap behind each row.
    constexpr int width = 37, height = 23, stride = width + 3;
    std::vector<unsigned> words(stride * height);
    std::vector<unsigned char> rgb(3 * stride * height), rgba(4 * stride * height);
    std::string expected, alpha;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned colour = y < 8 ? 0xF0E0D0 : (x * 7 % 256) << 16 | (y * 11 % 256) << 8 | ((x + y) * 5 % 256);
            // Every third pixel along a row is clear, beginning with the one in the corner.
            const unsigned char opacity = (x + y) % 3 ? 255 : 0;
            // The unused top byte gets an odd value, which must neither change a colour nor turn
            // up as transparency.
            words[y * stride + x] = 0xAB000000 | colour;
            for (int i = 0; i < 3; ++i) {
                const auto channel = static_cast<unsigned char>(colour >> (16 - 8 * i) & 0xFF);
                rgb[3 * (y * stride + x) + i] = rgba[4 * (y * stride + x) + i] = channel;
                // Collected without the gaps, as the planes of a decoded picture are.
                expected += static_cast<char>(channel);
            }
            rgba[4 * (y * stride + x) + 3] = opacity;
            alpha += static_cast<char>(opacity);
        }
    const struct {
        RawPixels pixels;
        std::string alpha;
    } cases[] = {
        {{reinterpret_cast<const unsigned char*>(words.data()), {width, height}, RawPixels::Xrgb32, 4 * stride}, ""},
        {{rgb.data(), {width, height}, RawPixels::Rgb, 3 * stride}, ""},
        {{rgba.data(), {width, height}, RawPixels::Rgba, 4 * stride}, alpha},
    };
    for (const auto& [pixels, alphaPlane] : cases) {
        SCOPED_TRACE(pixels.layout);
        const std::string png = Picture::EncodePng(pixels);
        ASSERT_EQ(imaging::ReadFileHeader(png).value().format, imaging::FileFormat::Png);
        const Picture decoded = Picture::Decode(png);
        ASSERT_EQ(decoded.GetSize(), (Size{width, height}));
        const Picture::Planes planes = decoded.GetPlanes();
        // Clear pixels must keep their colour as well, so the file holds more than what can be
        // seen.
        EXPECT_EQ(planes.rgb, expected);
        EXPECT_EQ(planes.alpha, alphaPlane);
    }
    // Missing pixels give an empty string instead of being read.
    EXPECT_EQ(Picture::EncodePng(RawPixels{nullptr, {width, height}, RawPixels::Xrgb32}), "");
}

}  // namespace
