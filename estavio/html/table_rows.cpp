/*
 * Builds the markup of table cells as strings and writes finished rows to the output. Cells are
 * nested calls, with `table_cell` adding indentation and a line end around what `flat_cell` wraps,
 * and nothing is printed until a row function receives them.
 */
#include "estavio/html/table_rows.h"

#include "platform/desktop/output.h"
#include "shared/money.h"

std::string Bold(std::string_view html) {
    return "<b>" + std::string(html) + "</b>";
}

std::string WholeEuros(const CMoney& betrag) {
    return betrag.Text(CMoney::Dashes);
}

std::string WholeEurosOrZero(const CMoney& betrag) {
    return betrag.Text(CMoney::DashesWithZero);
}

std::string flat_cell(std::string_view attributes, std::string_view text) {
    const std::string tag = attributes.empty() ? "<td>" : "<td " + std::string(attributes) + ">";
    return "\t\t" + tag + "\n" + std::string(text) + "\t\t</td>\n";
}

std::string table_cell(std::string_view attributes, std::string_view text) {
    return flat_cell(attributes, "\t\t\t" + std::string(text) + "\n");
}

void row_of_cells(const std::string& cells) {
    output::Write("\t<tr>\n" + cells + "\t</tr>\n");
}

void aligned_row(const std::string& valign, const std::string& cells) {
    output::Write("\t<tr valign=\"" + valign + "\">\n" + cells + "\t</tr>\n");
}

// The widths of each shape add up to 600: 180 + 420 for two cells, 420 + 150 + 30 for three. Texts
// beyond `cells` are ignored.
void table_row(std::string_view a, std::string_view b, std::string_view c, int cells) {
    switch (cells) {
        case 1: return row_of_cells(table_cell("width=600 colspan=3 valign=\"top\"", a));
        case 2:
            return row_of_cells(table_cell("width=180 valign=\"top\"", a) + table_cell("width=420 valign=\"top\"", b));
        case 3:
            return row_of_cells(table_cell("width=420", a) + table_cell("width=150 align=\"right\"", b) +
                                table_cell("width=30 align=\"right\"", c));
    }
}

// The empty first cell keeps the rule out of the label column, and the second spans the amount and
// its unit.
void line_row(int) {
    output::Write("\t<tr height=1>\n\t\t<td width=75&#x25;>\n\t\t</td>\n" +
                  table_cell(" colspan=2 width=25&#x25; align=\"right\"", "<hr noshade size=1>") + "\t</tr>\n");
}
