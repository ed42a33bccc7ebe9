/*
 * Reads German amount text and formats amounts back into it. `Text` does the formatting, which
 * `ShortText` and `PriceText` rework; the pointer-returning methods share the one buffer `text_`,
 * so a later call replaces the text behind an earlier pointer.
 */
#include "shared/money.h"

#include <algorithm>
#include <cmath>

#include "shared/numeric.h"

CMoney::CMoney(const std::string& text) {
    *this = text.c_str();
}

CMoney& CMoney::operator=(const char* text) {
    std::string number = text ? text : "";
    // "1.234,56" becomes "1234,56", then "1234.56". The points must go first, or the new decimal
    // point would be erased too; "12.50" therefore reads as 1250.
    std::erase(number, '.');
    std::ranges::replace(number, ',', '.');
    return *this = ParseDouble(number);
}

std::string CMoney::Text(int decimals, bool zeroShown) const {
    if (decimals == OwnDecimals) decimals = decimals_;
    if (decimals == DashesWithZero) return value_ == 0 ? "0,--" : Text(Dashes, zeroShown);
    const bool zero = value_ == 0 || !std::isfinite(value_);
    if (zero && !zeroShown && decimals != WholeWithZero) return {};

    const std::string digits = FixedText(std::abs(value_), decimals);
    const std::size_t point = digits.find('.');
    // The sign is that of the value, not of its rounded text: -0.4 prints "-0,--".
    std::string text = !zero && value_ < 0 ? "-" : "";
    text += GroupDigits(digits.substr(0, point));
    if (point != std::string::npos)
        text.append(",").append(digits, point + 1);
    else if (decimals == Dashes && !zero)
        text += ",--";
    return text;
}

std::string CMoney::ShortText(int decimals, bool zeroShown) const {
    std::string text = Text(decimals, zeroShown);
    if (text.find(',') != std::string::npos) {
        // "12,50" becomes "12,5", and "12,00" becomes "12," and then "12". Without the test for a
        // comma, "100" would shrink to "1".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',') text.pop_back();
    }
    return text;
}

std::string CMoney::PriceText(int decimals, bool zeroShown) const {
    std::string exact = ShortText(decimals, zeroShown);
    std::string cents = Text(2, zeroShown);
    // At least two decimals remain: with four asked for, 12.5 gives "12,50" because "12,5" is
    // shorter, while 0.1234 stays "0,1234".
    return exact.size() < cents.size() ? cents : exact;
}

const char* CMoney::Str(int decimals, bool zeroShown) const {
    text_ = Text(decimals, zeroShown);
    return text_.c_str();
}

const char* CMoney::Short(int decimals, bool zeroShown) const {
    text_ = ShortText(decimals, zeroShown);
    return text_.c_str();
}

const char* CMoney::StrHTML(int decimals) const {
    return value_ == 0 || !std::isfinite(value_) ? "&nbsp;" : Str(decimals, false);
}
