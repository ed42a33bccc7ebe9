#pragma once

#include <string>
#include <string_view>

class CListe;
class CRow;

enum class Align { Left = 0, Right = 1, Centre = 2 };

/// How a list shows a cell of the result.
enum class DisplayKind {
    Text = 0,
    Money = 1,
    Price = 3,        ///< Two decimals, and the further ones that it has, up to `decimals`.
    Date = 2,         ///< Empty for no date.
    Number = 6,       ///< Without trailing zeros; a text stays as it is.
    NumberOrOne = 7,  ///< Like `Number`, but "1" when the result lacks the column: each row is then one piece.
};

/// A list column that shows a column of the result.
struct ListColumn {
    const char* title;
    int width;  ///< In pixels; more when the title needs it.
    const char* field;
    Align align = Align::Left;
    DisplayKind display = DisplayKind::Text;
    int decimals = -1;  ///< Of money; -1 for the usual two.
};

/// Gives the text of a computed cell.
using CellCallback = std::string (*)(CListe& list, const CRow& row, int parameter);

/// The cell `field` of `row` as German text.
std::string CellText(const CRow& row, std::string_view field, DisplayKind display, int decimals = -1);
