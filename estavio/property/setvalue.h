#pragma once

#include <string>

class CImmobilie;

/// A column of the property that a user may set in the host's input form, with its caption there.
class CSetValue {
public:
    std::string FieldName;
    std::string Caption;
    int LongText = 0;  ///< 1 for a text of several lines.

    /// The caption, or without one the column's name.
    std::string GetName() const { return Caption.empty() ? FieldName : Caption; }
    /// The column's `CFeld::Type`; a blank when the property has no such column.
    char GetType() const;

    /// The column's value in `immobilie`. Each gives 0 or the empty text unless the column is of its own type.
    long GetDatumLong(CImmobilie* immobilie) const;
    std::string GetString(CImmobilie* immobilie) const;
    std::string GetMoneyString(CImmobilie* immobilie) const;
    std::string GetIntString(CImmobilie* immobilie) const;

    /// Prints an input element, with an amount in its full German form; nothing when there is no such column.
    void PrintInputfield(const std::string& cssClass, const std::string& name, const std::string& value) const;
};
