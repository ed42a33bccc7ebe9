/*
 * Lets a value through to a date, a month or a year only after testing it: each function writes
 * its target as the last step, so a refusal leaves the target untouched. The limits for days and
 * months stand here, those for years come from `CDatum`.
 */
#include "estavio/api/named_values.h"

#include <algorithm>

namespace api {

namespace {

constexpr int ersterTag = 1, letzterTag = 31;
constexpr int ersterMonat = 1, letzterMonat = 12;

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

bool Store(CDatum& target, const std::string& text) {
    if (text.empty()) {
        target = CDatum();
        return true;
    }
    const std::optional<CDatum> datum = CDatum::FromText(text);
    if (!datum) return false;
    target = *datum;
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
    // The fraction is cut before the test, so 12.9 is stored as month 12, and 0.5 becomes 0 and
    // counts as none.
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
