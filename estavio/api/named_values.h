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

inline void Store(CMoney& target, double value) {
    target = Amount(value);
}
inline void Store(int& target, double value) {
    target = Integer(value);
}
inline void Store(std::string& target, const std::string& text) {
    target = text;
}
/// The empty text empties the date. Any other text must name a real day (`IsValid`): one that does not is refused
/// with false, and the date keeps its value.
inline bool Store(CDatum& target, const std::string& text) {
    CDatum datum;
    datum.SetDatumByString(text);
    if (!text.empty() && !datum.IsValid()) return false;
    target = datum;
    return true;
}

template <class Owner, class Value>
struct NamedValue {
    std::string_view name;
    void (*set)(Owner& owner, const Value& value);
};
template <class Owner>
using NamedNumber = NamedValue<Owner, double>;
template <class Owner>
using NamedText = NamedValue<Owner, std::string>;

/// Stores into a member, or with a longer path into a member's member.
template <auto... path, class Owner, class Value>
void Member(Owner& owner, const Value& value) {
    Store((owner.*....*path), value);
}

/// Names are compared whole and with their case. One that is not in the table changes nothing.
template <class Owner, class Value, std::size_t size>
void SetByName(const NamedValue<Owner, Value> (&table)[size], Owner& owner, std::string_view name, const Value& value) {
    for (const auto& entry : table)
        if (entry.name == name) return entry.set(owner, value);
}

}  // namespace api
