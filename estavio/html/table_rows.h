#pragma once

#include <string>
#include <string_view>

class CMoney;

// Rows of the report's tables, which are 600 pixels wide. The texts are markup and are printed as they are.

/// Prints a row of `cells` cells: 1 spans the table, 2 are a label and a text, 3 a label, an amount and its unit.
/// Any other number prints nothing.
void table_row(std::string_view a, std::string_view b, std::string_view c, int cells);

/// Prints a rule under the amounts and units of a table of three columns.
void line_row(int = 0);

/// `html` in bold type.
std::string Bold(std::string_view html);
/// "1.234,--"; empty for 0.
std::string WholeEuros(const CMoney& betrag);
/// The same, but 0 is written "0,--", as the report writes a figure that it always shows.
std::string WholeEurosOrZero(const CMoney& betrag);

/// The markup of one cell, for rows of any other shape. `attributes` may be empty.
std::string table_cell(std::string_view attributes, std::string_view text);
/// The same with the text neither indented nor followed by a line end.
std::string flat_cell(std::string_view attributes, std::string_view text);
/// Prints a row of such cells.
void row_of_cells(const std::string& cells);
/// The same with the cells' contents at the "top" or the "bottom".
void aligned_row(const std::string& valign, const std::string& cells);
