#pragma once

#include <string>
#include <string_view>

/// The bytes of a file, as the picture and attachment tables store them.
class CBinData {
public:
    void Clear() { bytes_ = {}; }
    int GetLength() const { return static_cast<int>(bytes_.size()); }
    /// Null when empty; otherwise a zero byte follows the data.
    const char* GetData() const { return bytes_.empty() ? nullptr : bytes_.c_str(); }
    std::string_view Bytes() const { return bytes_; }
    void SetData(const void* bytes, unsigned length);
    /// Hands out a copy that the caller releases with `delete[]`; null when there is no memory for it.
    void GetCopy(char** out, int* length) const;

    /// Both return the number of bytes, and 0 on failure.
    int LoadFromFile(const std::string& path);
    int SaveToFile(const std::string& path) const;

    /// The stored form: the length in ten digits, then the bytes.
    std::string GetText() const;
    /// Takes the stored form back; a malformed one gives no bytes.
    void SetFromText(std::string_view text) { bytes_ = BytesOfText(text); }
    /// The bytes inside a stored form, without a copy. Empty when the length is no number or exceeds what is there.
    static std::string_view BytesOfText(std::string_view text);

private:
    std::string bytes_;
};
