#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "shared/datum.h"
#include "shared/money.h"
#include "shared/numeric.h"

/// Tables of the values that callers of the C interface set by name:
///
///     constexpr NamedNumber<CImmobilie> numbers[] = {{"KaufTag", Member<&CImmobilie::Kauf, &CDatum::Tag>}};
namespace api {

/// A caller's number as an amount. One that is not finite counts as 0.
inline double Amount(double value) {
    return std::isfinite(value) ? value : 0;
}

/// The same as an integer, cut toward zero.
inline int Integer(double value) {
    return ToInt(Amount(value));
}

inline bool Store(CMoney& target, double value) {
    target = Amount(value);
    return true;
}
inline bool Store(int& target, double value) {
    target = Integer(value);
    return true;
}
inline bool Store(std::string& target, const std::string& text) {
    target = text;
    return true;
}
/// The empty text empties the date. Any other text must name a day (`CDatum::FromText`): one that does not is refused
/// with false, and the date keeps its value.
bool Store(CDatum& target, const std::string& text);

/// The parts of a date that a caller sets one by one.
enum class DatePart { Tag, Monat, Jahr };
/// Sets one part: a day from 1 to 31, a month from 1 to 12 or a year from 1700 to 2900. Any other number is refused
/// with false, and the date keeps its value. The other parts stay, so a day that the month lacks is kept until the
/// date is settled (`CImmobilie::TermineAbgleichen`).
bool StoreDatePart(CDatum& target, DatePart part, int value);
/// A month or a year of a loan's own dates, where 0 means none: 0, or the range of `StoreDatePart`.
bool StoreMonthOrNone(int& target, double value);
bool StoreYearOrNone(int& target, double value);

template <class Owner, class Value>
struct NamedValue {
    std::string_view name;
    /// False when the value is refused and nothing changed.
    bool (*set)(Owner& owner, const Value& value);
};
template <class Owner>
using NamedNumber = NamedValue<Owner, double>;
template <class Owner>
using NamedText = NamedValue<Owner, std::string>;

/// Stores into a member, or with a longer path into a member's member.
template <auto... path, class Owner, class Value>
bool Member(Owner& owner, const Value& value) {
    return Store((owner.*....*path), value);
}

/// One part of a date member, by `StoreDatePart`.
template <DatePart part, auto... path, class Owner>
bool PartOf(Owner& owner, const double& value) {
    return StoreDatePart((owner.*....*path), part, Integer(value));
}

/// Names are compared whole and with their case. One that is not in the table changes nothing and gives true.
template <class Owner, class Value, std::size_t size>
bool SetByName(const NamedValue<Owner, Value> (&table)[size], Owner& owner, std::string_view name, const Value& value) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.set(owner, value);
    return true;
}

}  // namespace api
