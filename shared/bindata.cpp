/*
 * Keeps a block of bytes in one string and moves it between memory, files and a text form that
 * starts with its length in zero-padded digits. GetText writes that prefix and BytesOfText reads
 * it with the same width.
 */
#include "shared/bindata.h"

#include <fmt/format.h>

#include <new>

#include "platform/desktop/files.h"
#include "shared/numeric.h"

namespace {

constexpr std::size_t lengthDigits = 10;

}  // namespace

void CBinData::SetData(const void* bytes, unsigned length) {
    bytes_ = bytes ? std::string(static_cast<const char*>(bytes), length) : std::string();
}

void CBinData::GetCopy(char** out, int* length) const {
    *out = new (std::nothrow) char[bytes_.size()];
    if (*out) *length = static_cast<int>(bytes_.copy(*out, bytes_.size()));
}

int CBinData::LoadFromFile(const std::string& path) {
    bytes_ = desktop::ReadFile(path).value_or("");
    return GetLength();
}

int CBinData::SaveToFile(const std::string& path) const {
    return desktop::WriteFile(path, bytes_) ? GetLength() : 0;
}

std::string CBinData::GetText() const {
    return fmt::format("{:0{}}", bytes_.size(), lengthDigits) + bytes_;
}

std::string_view CBinData::BytesOfText(std::string_view text) {
    const std::string_view digits = text.substr(0, lengthDigits);
    // The size test also keeps the subtraction below from wrapping around. "0000000003abcd" gives
    // "abc": bytes beyond the stated length are ignored.
    if (digits.size() < lengthDigits || digits.find_first_not_of("0123456789") != digits.npos) return {};
    const std::size_t length = ParseLong(digits);
    return length <= text.size() - lengthDigits ? text.substr(lengthDigits, length) : std::string_view();
}
