#pragma once

#include <compare>
#include <concepts>
#include <string>

#include "shared/cstring.h"

/// An amount, rate, percentage or area with its German text form. Arithmetic is plain double arithmetic, gives a
/// double and never rounds; comparisons are exact.
class CMoney {
public:
    /// Values of `decimals` that are not a count of decimal places.
    static constexpr int OwnDecimals = -1;
    static constexpr int Dashes = 0;            ///< "12,--"
    static constexpr int Whole = -2;            ///< "12"
    static constexpr int WholeWithZero = -20;   ///< "12", and "0" for zero
    static constexpr int DashesWithZero = -21;  ///< "12,--", and "0,--" for zero, a figure that is always shown

    CMoney() = default;
    CMoney(double value) : value_(value) {}
    /// German text: points are dropped and the comma is the decimal point, so "1.5" is 15.
    explicit CMoney(const std::string& text);
    explicit CMoney(const CString& text) : CMoney(text.Text()) {}

    // The text buffer belongs to its object and is not copied.
    CMoney(const CMoney& other) : value_(other.value_), decimals_(other.decimals_) {}
    CMoney& operator=(const CMoney& other) {
        value_ = other.value_;
        decimals_ = other.decimals_;
        return *this;
    }

    /// These set the value and keep the decimals.
    template <class Number>
    requires std::integral<Number> || std::floating_point<Number> CMoney& operator=(Number value) {
        value_ = static_cast<double>(value);
        return *this;
    }
    CMoney& operator=(const char* text);
    CMoney& operator=(const CString& text) { return *this = text.Text().c_str(); }

    double Value() const { return value_; }
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals) { decimals_ = decimals; }

    /// "1.234,56". Zero gives the empty text unless `zeroShown`; NaN and infinity count as zero.
    /// The pointer is the object's own buffer: it lives until the next `Str`, `Short` or `StrHTML`.
    const char* Str(int decimals = OwnDecimals, bool zeroShown = false) const;
    /// `Str` without trailing zeros and without a bare comma.
    const char* Short(int decimals = OwnDecimals, bool zeroShown = false) const;
    /// `Str`, but "&nbsp;" for zero.
    const char* StrHTML(int decimals = OwnDecimals) const;

    /// `Str` and `Short` as texts of their own, safe to keep and to join with "+".
    std::string Text(int decimals = OwnDecimals, bool zeroShown = false) const;
    std::string ShortText(int decimals = OwnDecimals, bool zeroShown = false) const;
    /// `ShortText`, but with two decimals at least: "12,50", "0,0125" with up to four.
    std::string PriceText(int decimals, bool zeroShown = false) const;

    double operator-() const { return -value_; }
    CMoney& operator+=(const CMoney& other) { return *this = value_ + other.value_; }
    CMoney& operator-=(const CMoney& other) { return *this = value_ - other.value_; }
    CMoney& operator*=(const CMoney& other) { return *this = value_ * other.value_; }
    CMoney& operator/=(const CMoney& other) { return *this = value_ / other.value_; }

    // A number on either side converts.
    friend double operator+(const CMoney& a, const CMoney& b) { return a.value_ + b.value_; }
    friend double operator-(const CMoney& a, const CMoney& b) { return a.value_ - b.value_; }
    friend double operator*(const CMoney& a, const CMoney& b) { return a.value_ * b.value_; }
    friend double operator/(const CMoney& a, const CMoney& b) { return a.value_ / b.value_; }
    friend bool operator==(const CMoney& a, const CMoney& b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(const CMoney& a, const CMoney& b) { return a.value_ <=> b.value_; }
    friend double& operator+=(double& a, const CMoney& b) { return a += b.value_; }
    friend double& operator-=(double& a, const CMoney& b) { return a -= b.value_; }
    friend double& operator*=(double& a, const CMoney& b) { return a *= b.value_; }
    friend double& operator/=(double& a, const CMoney& b) { return a /= b.value_; }

private:
    double value_ = 0;
    int decimals_ = 2;
    mutable std::string text_;
};
