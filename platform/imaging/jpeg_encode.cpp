// Encoding pixels that someone else holds as JPEG, without a picture in between.
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// This needs <cstdio>.
#include <jpeglib.h>

#include "platform/imaging/picture.h"

namespace imaging {
namespace {

constexpr unsigned dpi = 72;
/// From this quality on colour is not subsampled, as `Picture::EncodeJpeg` does it.
constexpr int fullColourFrom = 90;

[[noreturn]] void GiveUp(j_common_ptr encoder) {
    std::longjmp(*static_cast<std::jmp_buf*>(encoder->client_data), 1);
}

/// Whether the encoder reads a row of 32-bit words 0x..RRGGBB as it lies in memory.
constexpr bool readsWords =
#ifdef JCS_EXTENSIONS
    std::endian::native == std::endian::little;
#else
    false;
#endif

/// Row `y` as three bytes a pixel.
void ToRgb(const RawPixels& pixels, int y, std::vector<JSAMPLE>& rgb) {
    if (pixels.layout == RawPixels::Xrgb32) return pixels.XrgbRowToRgb(y, rgb.data());
    std::memcpy(rgb.data(), pixels.data + static_cast<std::size_t>(y) * pixels.RowStride(), rgb.size());
}

/// Holds nothing that needs a destructor, because an error jumps out of it; `file` is the encoder's to free.
bool Compress(jpeg_compress_struct& encoder, const RawPixels& pixels, int quality, unsigned char*& file,
              unsigned long& length, std::vector<JSAMPLE>& rgb) {
    std::jmp_buf onError;
    encoder.client_data = &onError;
    if (setjmp(onError)) return false;

    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &file, &length);
    encoder.image_width = static_cast<JDIMENSION>(pixels.size.width);
    encoder.image_height = static_cast<JDIMENSION>(pixels.size.height);
    const bool words = readsWords && pixels.layout == RawPixels::Xrgb32;
    encoder.input_components = words ? 4 : 3;
#ifdef JCS_EXTENSIONS
    // Blue, green, red and a byte that is not read: the word 0x..RRGGBB, lowest byte first.
    encoder.in_color_space = words ? JCS_EXT_BGRX : JCS_RGB;
#else
    encoder.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&encoder);
    encoder.density_unit = 1;
    encoder.X_density = encoder.Y_density = dpi;
    jpeg_set_quality(&encoder, quality, TRUE);
    if (quality >= fullColourFrom) encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);

    // The files name their maker as those of `Picture::EncodeJpeg` do, so that both give the same bytes.
    char comment[100];
    std::snprintf(comment, sizeof comment, "CREATOR: gd-jpeg v1.0 (using IJG JPEG v%d), quality = %d\n",
                  JPEG_LIB_VERSION, quality);
    jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>(comment),
                      static_cast<unsigned>(std::strlen(comment)));

    const std::size_t stride = pixels.RowStride();
    for (int y = 0; y < pixels.size.height; ++y) {
        // The encoder only reads the row, though its declaration does not say so.
        JSAMPROW row = const_cast<JSAMPLE*>(pixels.data + y * stride);
        if (!words) {
            ToRgb(pixels, y, rgb);
            row = rgb.data();
        }
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    return true;
}

}  // namespace

std::string Picture::EncodeJpeg(const RawPixels& pixels, int quality) {
    if (!pixels.data || pixels.layout == RawPixels::Rgba || !IsReasonable(pixels.size))
        return FromPixels(pixels).EncodeJpeg(quality);

    jpeg_error_mgr errors;
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    errors.error_exit = GiveUp;
    unsigned char* file = nullptr;
    unsigned long length = 0;
    std::vector<JSAMPLE> rgb(3 * static_cast<std::size_t>(pixels.size.width));
    const bool encoded = Compress(encoder, pixels, quality, file, length, rgb);
    jpeg_destroy_compress(&encoder);
    std::string jpeg = encoded && file ? std::string(reinterpret_cast<const char*>(file), length) : std::string();
    std::free(file);
    return jpeg;
}

}  // namespace imaging
