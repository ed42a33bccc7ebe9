/*
 * Turns a result cell into the text that a list shows for its display kind.
 */
#include "kdFundus/ui/list_column.h"

#include <algorithm>

#include "kdFundus/text.h"
#include "shared/result.h"

namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "2.500000" gives "2,5". Whole numbers get no thousands points, since document numbers are among them.
std::string NumberText(std::string_view cell) {
    std::string whole, fraction;
    ParseInBeforeAndBehind(cell, ".", whole, fraction);
    // The minus is skipped for the check alone. An empty part fails it too, so "12." and ".5" come
    // back unchanged.
    if (!IsDigits(std::string_view(whole).substr(whole.starts_with('-'))) || !IsDigits(fraction))
        return std::string(cell);
    // The last branch relies on TrimRight shortening fraction in place: "3.000" gives "3" and
    // "-0.050" gives "-0,05".
    return TrimRight(fraction, '0').empty() ? whole : whole + "," + fraction;
}

}  // namespace

std::string CellText(const CRow& row, std::string_view field, DisplayKind display, int decimals) {
    // Tested first, so the cases below read only columns that the result has.
    if (row.GetFieldIndex(field) < 0) return display == DisplayKind::NumberOrOne ? "1" : "";
    switch (display) {
        // NULL stays blank, which keeps it apart from a stored amount of 0.
        case DisplayKind::Money: return row.IsNull(field) ? "" : row.GetMoneyField(field).Text(decimals, true);
        case DisplayKind::Price: return row.IsNull(field) ? "" : row.GetMoneyField(field).PriceText(decimals, true);
        case DisplayKind::Date: return row.GetDatumField(field).Text();
        case DisplayKind::Number:
        case DisplayKind::NumberOrOne: return NumberText(row.Cell(field));
        case DisplayKind::Text: break;
    }
    return row.GetField(field);
}
