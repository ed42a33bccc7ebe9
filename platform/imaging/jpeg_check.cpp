#include "platform/imaging/jpeg_check.h"

#include <csetjmp>
#include <cstdio>

// These two need <cstdio>, and the second the first.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace imaging {
namespace {

[[noreturn]] void GiveUp(j_common_ptr decoder) {
    std::longjmp(*static_cast<std::jmp_buf*>(decoder->client_data), 1);
}

/// Viewers put up with every flaw that the decoder only warns of, but for a file that ends too early.
void OnWarning(j_common_ptr decoder, int /*level*/) {
    if (decoder->err->msg_code == JWRN_JPEG_EOF) GiveUp(decoder);
}

/// Holds nothing that needs a destructor, because an error jumps out of it.
bool ReadToTheEnd(jpeg_decompress_struct& decoder, std::string_view file) {
    std::jmp_buf onError;
    decoder.client_data = &onError;
    if (setjmp(onError)) return false;

    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&decoder, TRUE);
    decoder.scale_denom = 8;
    jpeg_start_decompress(&decoder);
    const JSAMPARRAY row = decoder.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                     decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height) jpeg_read_scanlines(&decoder, row, 1);
    return jpeg_finish_decompress(&decoder);
}

}  // namespace

bool IsReadableJpeg(std::string_view file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
    errors.error_exit = GiveUp;
    errors.emit_message = OnWarning;
    const bool readable = ReadToTheEnd(decoder, file);
    jpeg_destroy_decompress(&decoder);
    return readable;
}

}  // namespace imaging
