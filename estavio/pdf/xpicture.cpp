#include "estavio/pdf/xpicture.h"

#include <unistd.h>

#include <algorithm>

#include "kdFundus/query.h"
#include "platform/desktop/files.h"
#include "shared/numeric.h"

using imaging::Picture;

imaging::Size CXPicture::ImportPicture(const std::string& path) {
    return FindByPath(path) ? GetPictureSize(ID) : ImportFile(path);
}

imaging::Size CXPicture::ImportFile(const std::string& path) {
    const std::string file = Normalised(path);
    Picture picture = Picture::Load(file);
    return Store(picture, file);
}

imaging::Size CXPicture::ImportImage(Picture& picture) {
    return Store(picture, Path);
}

imaging::Size CXPicture::Store(Picture& picture, const std::string& path) {
    if (picture.BitsPerPixel() > 24 && !picture.ConvertTo24Bits()) return {};
    const imaging::Size size = ScaleToFit(picture, LargestSize.width, LargestSize.height);
    const std::string jpeg = size == imaging::Size() ? "" : picture.EncodeJpeg();
    if (jpeg.empty()) return {};
    BinData.SetData(jpeg.data(), static_cast<unsigned>(jpeg.size()));
    Size = BinData.GetLength();
    Extension = "JPG";
    Path = path;
    return QuickSave() ? size : imaging::Size();
}

CXPicture CXPicture::SecondRecord() const {
    CXPicture record;
    record.SetDatabase(GetDatabase());
    return record;
}

void CXPicture::Refresh(unsigned id) {
    CXPicture record = SecondRecord();
    CQuery query(record, NewQuery("SELECT ID, Path, Size, Extension FROM %s WHERE ID=%u", GetFullTableName(), id));
    if (query.GetRowData()) record.ImportFile(record.Path);
}

void CXPicture::RefreshAll() {
    CQuery query(*this, NewQuery("SELECT ID, Path, Size, Extension FROM %s ", GetFullTableName()));
    while (query.GetRowData()) ImportFile(Path);
}

std::optional<std::string> CXPicture::ReadJpeg(unsigned id) {
    constexpr std::size_t lengthPrefix = 10;
    const CRow row = SelectWhere("ID=%u", id).FetchRow();
    if (!row) return std::nullopt;
    Size = row.GetIntField("Size");
    // The column `Size` is not trusted to agree with the cell.
    const std::string_view cell = row.Cell("BinData");
    return std::string(cell.substr(std::min(lengthPrefix, cell.size()), std::max(Size, 0)));
}

imaging::Size CXPicture::GetPictureSize(unsigned id) {
    return imaging::ReadFileHeader(ReadJpeg(id).value_or("")).value_or(imaging::FileHeader()).size;
}

bool CXPicture::ExportJpeg(const char* folder, int maxWidth, int maxHeight, unsigned id, bool overwrite) {
    const std::string path = Format("%s%u.jpg", folder ? folder : "", id);
    if (!overwrite && access(path.c_str(), F_OK) == 0) return false;
    Picture picture = Picture::Decode(SecondRecord().ReadJpeg(id).value_or(""));
    if (ScaleToFit(picture, maxWidth, maxHeight) == imaging::Size()) return false;
    const std::string jpeg = picture.EncodeJpeg();
    return !jpeg.empty() && desktop::WriteFile(path, jpeg);
}

imaging::Size CXPicture::ScaleToFit(Picture& picture, int maxWidth, int maxHeight) {
    const auto [width, height] = picture.GetSize();
    if (!picture || (width <= maxWidth && height <= maxHeight)) return picture.GetSize();
    const double ratio = std::min(static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height);
    const imaging::Size size{std::max(ToInt(width * ratio), 1), std::max(ToInt(height * ratio), 1)};
    const bool resized = picture.BitsPerPixel() >= 24 ? picture.ResizeSmooth(size) : picture.ResizePlain(size);
    return resized ? size : imaging::Size();
}
