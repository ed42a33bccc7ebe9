#pragma once

#include <optional>
#include <string_view>

namespace imaging {

/// In pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

enum class FileFormat { Jpeg, Png, Gif, Bmp, Tiff };

/// What a picture file says about itself.
struct FileHeader {
    FileFormat format = FileFormat::Jpeg;
    Size size;
    double dpi = 72;  ///< Read from JPEG files only.
};

/// True for a size that is neither empty nor so large that holding its pixels would exhaust the memory.
bool IsReasonable(Size size);

/// Looks at the bytes of a picture file without decoding them. Nothing for an unknown format, an unreasonable size,
/// and for a JPEG or GIF file that is cut off, which their decoders would fill up silently.
std::optional<FileHeader> ReadFileHeader(std::string_view file);

}  // namespace imaging
