#include "shared/feld.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "shared/bindata.h"
#include "shared/datumzeit.h"
#include "shared/money.h"
#include "shared/number.h"
#include "shared/numeric.h"

const char* CFeld::operator=(const char* text) {
    if (!member || !text) return text;
    switch (type) {
        case Date: As<CDatum>() = text; break;
        case Text: As<std::string>() = text; break;
        case DateTime: As<CDatumZeit>() = text; break;
        case Time: As<CZeit>() = text; break;
        case Binary: As<CBinData>().SetFromText(text); break;
        case Double: As<double>() = ParseDouble(text); break;
        case Int: SetInt(ParseInt(text)); break;
        case Money: As<CMoney>() = text; break;
        case Number: As<CNumber>() = text; break;
        case UiText: As<CString>() = CString(text); break;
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

void CFeldListe::Add(const char* name, void* member, char type, unsigned width, unsigned decimals, int index) {
    push_back({.name = name, .member = member, .type = type, .width = width, .decimals = decimals, .index = index});
}

void CFeldListe::AddIndex(const char* name, std::vector<std::string> columns) {
    indexes_.push_back({.name = name, .columns = std::move(columns)});
}

unsigned CFeldListe::GetID() const {
    const auto key = std::find_if(begin(), end(), std::mem_fn(&CFeld::IsKey));
    return key == end() ? 0 : key->GetInt();
}

void CFeldListe::SetID(unsigned id) {
    const auto key = std::find_if(begin(), end(), std::mem_fn(&CFeld::IsKey));
    if (key != end()) key->SetInt(static_cast<int>(id));
}
