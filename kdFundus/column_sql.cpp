/*
 * Translates between bound members and SQL, choosing the form by the column's type. The
 * definitions describe columns and indexes for making or altering a table, `ColumnLiteral` turns a
 * member's value into text for a statement, and `ReadColumn` sets the member from a cell. No state
 * is kept here: values are read and set through the `CFeld` that is bound to the member.
 */
#include "kdFundus/column_sql.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kdFundus/text.h"
#include "shared/bindata.h"
#include "shared/datumzeit.h"
#include "shared/feld.h"
#include "shared/money.h"
#include "shared/number.h"
#include "shared/numeric.h"

namespace {

constexpr unsigned defaultMoneyWidth = 14;
/// For the index of an unbounded text that names no prefix of its own.
constexpr unsigned defaultIndexPrefix = 100;

bool IsText(const CFeld& column) {
    return column.type == CFeld::Text || column.type == CFeld::UiText;
}

std::string TypeAndDefault(const CFeld& column) {
    // Tested before the type, because the key's definition is the same whatever type is bound to
    // it.
    if (column.IsKey()) return "INT NOT NULL AUTO_INCREMENT PRIMARY KEY";
    switch (column.type) {
        case CFeld::Date: return "DATE NOT NULL DEFAULT '0000-00-00'";
        case CFeld::DateTime: return "DATETIME NOT NULL DEFAULT '0000-00-00 00:00:00'";
        case CFeld::Time: return "TIME NOT NULL DEFAULT '00:00:00'";
        // MySQL takes a default for LONGBLOB and LONGTEXT only as an expression, hence the
        // brackets.
        case CFeld::Binary: return "LONGBLOB NOT NULL DEFAULT ('')";
        case CFeld::Double: return "DOUBLE NOT NULL DEFAULT 0";
        case CFeld::Int:
        case CFeld::Number: return "INT NOT NULL DEFAULT 0";
        case CFeld::Unsigned: return "INT UNSIGNED NOT NULL DEFAULT 0";
        case CFeld::Money:
            // The first number of DECIMAL counts all digits, so the decimals are added to the
            // whole ones: width 0 with 2 decimals gives DECIMAL(16,2), which leaves 14 digits
            // before the comma.
            return fmt::format("DECIMAL({},{}) NOT NULL DEFAULT 0", WholeDigits(column) + column.decimals,
                               column.decimals);
        default:
            return column.width ? fmt::format("VARCHAR({}) NOT NULL DEFAULT ''", column.width)
                                : "LONGTEXT NOT NULL DEFAULT ('')";
    }
}

bool Within(int value, int highest) {
    return value >= 0 && value <= highest;
}

// One part out of range empties the whole date: month 13 gives 0000-00-00. A part of 0 passes, so
// a date of zeros comes out as the empty date by itself.
std::string DateText(const CDatum& datum) {
    if (!Within(datum.Jahr, 9999) || !Within(datum.Monat, 12) || !Within(datum.Tag, 31)) return "0000-00-00";
    return fmt::format("{:04}-{:02}-{:02}", datum.Jahr, datum.Monat, datum.Tag);
}

std::string TimeText(const CZeit& zeit) {
    if (!Within(zeit.Stunde, 23) || !Within(zeit.Minute, 59) || !Within(zeit.Sekunde, 59)) return "00:00:00";
    return fmt::format("{:02}:{:02}:{:02}", zeit.Stunde, zeit.Minute, zeit.Sekunde);
}

std::string Quoted(std::string_view text) {
    return '\'' + Escape(text) + '\'';
}

}  // namespace

unsigned WholeDigits(const CFeld& column) {
    return column.width ? column.width : defaultMoneyWidth;
}

std::string ColumnDefinition(const CFeld& column) {
    return QuoteName(column.name) + ' ' + TypeAndDefault(column);
}

// The key gets no index here, since its PRIMARY KEY is one already.
std::string IndexDefinition(const CFeld& column) {
    if (!column.index || column.IsKey()) return {};
    const std::string name = QuoteName(column.name);
    if (!IsText(column) && column.type != CFeld::Binary) return fmt::format("INDEX ({})", name);

    // MySQL indexes such columns by a prefix. `decimals` holds its length here, limited to the
    // column's width: width 30 with decimals 10 indexes 10, with decimals 0 all 30. Where both are
    // 0 the prefix is 100.
    const unsigned longest = column.width ? column.width : defaultIndexPrefix;
    return fmt::format("INDEX ({}({}))", name, column.decimals ? std::min(column.decimals, longest) : longest);
}

std::string IndexDefinition(const CIndex& index) {
    std::vector<std::string> columns;
    for (const std::string& column : index.columns) columns.push_back(QuoteName(column));
    return fmt::format("{}INDEX {} ({})", index.unique ? "UNIQUE " : "", QuoteName(index.name),
                       fmt::join(columns, ", "));
}

// An empty optional means that the value has no SQL form, so a caller must test the answer before
// building a statement from it.
std::optional<std::string> ColumnLiteral(const CFeld& column) {
    switch (column.type) {
        case CFeld::Date: return Quoted(DateText(column.As<CDatum>()));
        case CFeld::Time: return Quoted(TimeText(column.As<CZeit>()));
        case CFeld::DateTime:
            return Quoted(DateText(column.As<CDatumZeit>().Datum) + ' ' + TimeText(column.As<CDatumZeit>().Zeit));
        // Cut first and escaped afterwards: a cut through the escaped text could split an escape
        // sequence, and the added backslashes would count as width.
        case CFeld::Text: return Quoted(CutToWidth(column, column.As<std::string>()));
        case CFeld::UiText: return Quoted(CutToWidth(column, column.As<CString>().Text()));
        // `_binary` keeps the server from taking the bytes as text in the connection's character
        // set.
        case CFeld::Binary: return "_binary" + Quoted(column.As<CBinData>().GetText());
        case CFeld::Int: return std::to_string(column.GetInt());
        case CFeld::Unsigned: return std::to_string(column.As<unsigned>());
        case CFeld::Number: return std::to_string(column.As<CNumber>().Int());
        case CFeld::Double:
            // `{}` writes the shortest form that reads back as the same double.
            if (const double value = column.As<double>(); std::isfinite(value)) return fmt::format("{}", value);
            break;
        case CFeld::Money:
            if (const double value = column.As<CMoney>().Value(); std::isfinite(value))
                return FixedText(value, static_cast<int>(column.decimals));
            break;
    }
    return {};
}

void ReadColumn(const CFeld& column, std::string_view cell) {
    switch (column.type) {
        // Ten characters are the date alone, should a time follow it. An empty cell gives an empty
        // piece here, for `substr` throws only when the start lies beyond the end.
        case CFeld::Date: column.As<CDatum>().SetDatumByJJJJMMTT(cell.substr(0, 10)); break;
        case CFeld::Time: column.As<CZeit>() = cell; break;
        case CFeld::DateTime: column.As<CDatumZeit>() = cell; break;
        case CFeld::Text: column.As<std::string>() = cell; break;
        case CFeld::UiText: column.As<CString>() = CString(std::string(cell)); break;
        case CFeld::Binary: column.As<CBinData>().SetFromText(cell); break;
        case CFeld::Int:
        case CFeld::Unsigned: column.SetInt(static_cast<int>(ParseLong(cell))); break;
        case CFeld::Number: column.As<CNumber>() = ParseInt(cell); break;
        case CFeld::Double: column.As<double>() = ParseDouble(cell); break;
        case CFeld::Money: column.As<CMoney>() = ParseDouble(cell); break;
    }
}

// The result is a view into the caller's `text`, which must outlive it. Other column types and
// texts of width 0 pass uncut.
std::string_view CutToWidth(const CFeld& column, std::string_view text) {
    return IsText(column) && column.width ? text.substr(0, column.width) : text;
}
