/*
 * Writes tables as nested tags: the table holds rows and the rows hold cells. The grid builds this
 * nesting itself in its constructor and, before writing, hides the cells that a span covers.
 */
#include "estavio/api/html_table.h"

#include <fmt/format.h>

namespace {

// Drops trailing zeros: 2.0 gives "2" and 0.5 gives "0.5".
std::string Number(double value) {
    return fmt::format("{:g}", value);
}

std::string Span(int span) {
    return span ? std::to_string(span) : "";
}

}  // namespace

void CHtmlTable::Write(std::string& html) {
    html += "<TABLE" + Attribute("width", Width) + Attribute("height", Height);
    // Padding and spacing are written even when 0, since browsers use a small gap if they are
    // missing; a missing border already means none.
    if (Border != 0) html += Attribute("border", Number(Border));
    html += Attribute("align", Align) + Attribute("valign", VAlign) + Attribute("cellpadding", Number(CellPadding)) +
            Attribute("cellspacing", Number(CellSpacing));
    WriteAround(html, ">\n", "</TABLE>\n");
}

void CHtmlRow::Write(std::string& html) {
    WriteAround(html, "<TR" + Attribute("rowspan", RowSpan) + Attribute("height", Height) + ">\n", "</TR>\n");
}

void CHtmlCell::Write(std::string& html) {
    if (Hidden) return;
    html += "<TD" + ClassAttribute(CellClass) + StyleAttribute() + Event("onClick", OnClick) +
            Attribute("colspan", Span(ColSpan)) + Attribute("rowspan", Span(RowSpan)) + Attribute("align", Align) +
            Attribute("valign", VAlign) + Attribute("width", Width) + Attribute("height", Height) +
            Attribute("bgcolor", BgColor) + ">\n";
    WriteAround(html, HasChildren() ? "" : "&nbsp;\n", "</TD>\n");
}

CHtmlGrid::CHtmlGrid(unsigned rows, int columns) : rows_(rows) {
    for (CHtmlRow& row : rows_) {
        CHtmlElement::Add(&row);
        for (int column = 0; column < columns; ++column) {
            // A deque keeps the cells in place while it grows, so those already added to a row
            // stay valid.
            CHtmlCell& cell = cells_.emplace_back();
            cell.VAlign = "top";
            row.Add(cell);
        }
    }
}

void CHtmlGrid::HideSpanned(std::size_t first, int span, std::size_t step) {
    // In a grid of 3 columns, "RowSpan" 2 at index 1 hides index 4, and "ColSpan" 2 there hides
    // index 2. Spans of 0 and 1 hide nothing. Only the end of the grid stops the loop, so a
    // "ColSpan" must fit into its row.
    for (std::size_t index = first + step; span > 1 && index < cells_.size(); index += step, --span)
        cells_[index].Hidden = true;
}

void CHtmlGrid::Write(std::string& html) {
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        HideSpanned(index, cells_[index].ColSpan, 1);
        HideSpanned(index, cells_[index].RowSpan, ColumnCount());
    }
    CHtmlTable::Write(html);
}
