#pragma once

#include <string>
#include <utility>

/// Text as it comes from an input field. A type of its own because some values read it differently from other text.
class CString {
public:
    CString() = default;
    explicit CString(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    bool operator==(const CString&) const = default;

private:
    std::string text_;
};
