#pragma once

#include <string_view>

namespace imaging {

/// Whether a decoder gets to the end of this JPEG file. Far cheaper than decoding it, as no pixels are kept.
bool IsReadableJpeg(std::string_view file);

}  // namespace imaging
