#include "estavio/api/named_values.h"

#include <algorithm>

namespace api {

namespace {

constexpr int ersterTag = 1, letzterTag = 31;
constexpr int ersterMonat = 1, letzterMonat = 12;

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

bool IsDigits(std::string_view text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsDateText(std::string_view text) {
    const std::size_t first = text.find('.');
    if (first == text.npos) return false;
    const std::size_t second = text.find('.', first + 1);
    if (second == text.npos) return false;
    return IsDigits(text.substr(0, first), 1, 2) && IsDigits(text.substr(first + 1, second - first - 1), 1, 2) &&
           IsDigits(text.substr(second + 1), 4, 4);
}

bool Store(CDatum& target, const std::string& text) {
    if (text.empty()) {
        target = CDatum();
        return true;
    }
    CDatum datum;
    datum.SetDatumByString(text);
    if (!IsDateText(text) || !datum.IsValid()) return false;
    target = datum;
    return true;
}

bool StoreDatePart(CDatum& target, DatePart part, int value) {
    switch (part) {
        case DatePart::Tag:
            if (!InRange(value, ersterTag, letzterTag)) return false;
            target.Tag = value;
            return true;
        case DatePart::Monat:
            if (!InRange(value, ersterMonat, letzterMonat)) return false;
            target.Monat = value;
            return true;
        case DatePart::Jahr:
            if (!InRange(value, CDatum::ErstesJahr, CDatum::LetztesJahr)) return false;
            target.Jahr = value;
            return true;
    }
    return false;
}

bool StoreMonthOrNone(int& target, double value) {
    const int monat = Integer(value);
    if (monat != 0 && !InRange(monat, ersterMonat, letzterMonat)) return false;
    target = monat;
    return true;
}

bool StoreYearOrNone(int& target, double value) {
    const int jahr = Integer(value);
    if (jahr != 0 && !InRange(jahr, CDatum::ErstesJahr, CDatum::LetztesJahr)) return false;
    target = jahr;
    return true;
}

}  // namespace api
