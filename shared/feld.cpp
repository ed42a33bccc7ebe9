/*
 * Moves values between text, raw bytes and the record members that the columns point to. A
 * column's type code decides how its untyped `member` pointer is cast, so code and member must
 * agree; nothing checks this at run time. Columns are bound first with `Add`, and labelling, byte
 * output and ID access then work on what the list holds.
 */
#include "shared/feld.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "shared/bindata.h"
#include "shared/cstring.h"
#include "shared/datumzeit.h"
#include "shared/money.h"
#include "shared/number.h"
#include "shared/numeric.h"

// A null `text` or an unbound column changes nothing.
const char* CFeld::operator=(const char* text) {
    if (!member || !text) return text;
    switch (type) {
        case Date: As<CDatum>() = text; break;
        case Text: As<std::string>() = text; break;
        // Unlike a `Date` column, this one expects YYYY-MM-DD HH:MM:SS, and a shorter text empties
        // the member.
        case DateTime: As<CDatumZeit>() = text; break;
        case Time: As<CZeit>() = text; break;
        case Binary: As<CBinData>().SetFromText(text); break;
        case Double: As<double>() = ParseDouble(text); break;
        case Int: SetInt(ParseInt(text)); break;
        case Money: As<CMoney>() = text; break;
        case Number: As<CNumber>() = text; break;
        case UiText: As<CString>() = CString(text); break;
        // Parsed as long because the upper half of the unsigned range, such as 3000000000, does
        // not fit an int.
        case Unsigned: As<unsigned>() = static_cast<unsigned>(ParseLong(text)); break;
    }
    return text;
}

// The member may be an enum, which must not be accessed through an int.
int CFeld::GetInt() const {
    int value;
    std::memcpy(&value, member, sizeof value);
    return value;
}

void CFeld::SetInt(int value) const {
    std::memcpy(member, &value, sizeof value);
}

// Only the member's address is kept, so the record must neither move nor be destroyed while the
// list is in use.
void CFeldListe::Add(const char* name, void* member, char type, unsigned width, unsigned decimals, int index) {
    push_back({.name = name, .member = member, .type = type, .width = width, .decimals = decimals, .index = index});
}

void CFeldListe::AddIndex(const char* name, std::vector<std::string> columns) {
    indexes_.push_back({.name = name, .columns = std::move(columns)});
}

// Keeps the pointers without copying the characters, so the texts must outlive the list. Call it
// after `Add`: a name without a column is skipped.
void CFeldListe::StoreWhole(const char* refused, std::initializer_list<std::pair<const char*, const char*>> labels) {
    refused_ = refused;
    for (const auto& [name, label] : labels) {
        const auto column = std::ranges::find(*this, std::string_view(name), &CFeld::name);
        if (column != end()) column->label = label;
    }
}

namespace {

template <class Value>
void AppendBytes(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
// would otherwise give the same bytes.
void AppendText(std::string& bytes, const std::string& text) {
    AppendBytes(bytes, text.size());
    bytes += text;
}

// Written part by part, since the object also holds a text buffer that is no part of its value.
// `Long()` would not do: day 100 of month 1 and day 0 of month 2 give the same number.
void AppendDate(std::string& bytes, const CDatum& datum) {
    for (int part : {datum.Tag, datum.Monat, datum.Jahr}) AppendBytes(bytes, part);
}

void AppendTime(std::string& bytes, const CZeit& zeit) {
    for (int part : {zeit.Stunde, zeit.Minute, zeit.Sekunde}) AppendBytes(bytes, part);
}

}  // namespace

// Neither names nor type codes are written, so two results compare meaningfully only for the same
// columns bound in the same order.
void CFeldListe::AppendValues(std::string& bytes) const {
    for (const CFeld& column : *this) {
        if (!column.member) continue;
        switch (column.type) {
            case CFeld::Date: AppendDate(bytes, column.As<CDatum>()); break;
            case CFeld::Text: AppendText(bytes, column.As<std::string>()); break;
            case CFeld::DateTime:
                AppendDate(bytes, column.As<CDatumZeit>().Datum);
                AppendTime(bytes, column.As<CDatumZeit>().Zeit);
                break;
            case CFeld::Time: AppendTime(bytes, column.As<CZeit>()); break;
            case CFeld::Binary: AppendText(bytes, column.As<CBinData>().GetText()); break;
            case CFeld::Double: AppendBytes(bytes, column.As<double>()); break;
            case CFeld::Int: AppendBytes(bytes, column.GetInt()); break;
            case CFeld::Money: AppendBytes(bytes, column.As<CMoney>().Value()); break;
            case CFeld::Number: AppendBytes(bytes, column.As<CNumber>().Int()); break;
            case CFeld::UiText: AppendText(bytes, column.As<CString>().Text()); break;
            case CFeld::Unsigned: AppendBytes(bytes, column.As<unsigned>()); break;
        }
    }
}

unsigned CFeldListe::GetID() const {
    const auto key = std::find_if(begin(), end(), std::mem_fn(&CFeld::IsKey));
    // An ID above 2147483647 comes back from `GetInt` as a negative int, and the conversion to
    // unsigned restores it.
    return key == end() ? 0 : key->GetInt();
}

void CFeldListe::SetID(unsigned id) {
    const auto key = std::find_if(begin(), end(), std::mem_fn(&CFeld::IsKey));
    if (key != end()) key->SetInt(static_cast<int>(id));
}
