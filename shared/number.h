#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "shared/cstring.h"

/// A 32-bit whole number with its German text form.
class CNumber {
public:
    CNumber(int value = 0) : value_(value) {}

    template <std::integral Integer>
    long operator=(Integer value) {
        return value_ = static_cast<int>(value);
    }
    /// The leading decimal integer: "1.234" gives 1.
    CNumber& operator=(const char* text);
    CNumber& operator=(const CString& text) { return *this = text.Text().c_str(); }

    long Long() const { return value_; }
    int Int() const { return value_; }

    int operator+(const CNumber& other) const { return static_cast<int>(Long() + other.Long()); }
    int operator-(const CNumber& other) const { return static_cast<int>(Long() - other.Long()); }
    /// Toward zero; 0 when dividing by 0.
    int operator/(const CNumber& other) const { return other.value_ ? static_cast<int>(Long() / other.Long()) : 0; }
    CNumber& operator+=(const CNumber& other) { return *this = CNumber(*this + other); }
    CNumber& operator-=(const CNumber& other) { return *this = CNumber(*this - other); }
    bool operator==(const CNumber& other) const { return value_ == other.value_; }
    std::strong_ordering operator<=>(const CNumber& other) const { return value_ <=> other.value_; }

    /// Empty for 0; `grouped` puts points between the thousands. The pointer is the object's own buffer.
    const char* Str(bool grouped = false) const;
    /// Prints the plain number, or "&nbsp;" for 0.
    void Print() const;

private:
    int value_;
    mutable std::string text_;
};

inline int operator+(int a, const CNumber& n) {
    return n + a;
}

/// Reversed, as callers expect it: the result is n - a.
inline int operator-(int a, const CNumber& n) {
    return n - a;
}
