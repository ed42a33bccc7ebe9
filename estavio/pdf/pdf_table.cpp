/*
 * Prints tables whose columns are bound to variables of the caller. AddCol fills in the shared Col
 * and appends it to Cols, so settings such as position and alignment carry over to the next column
 * until they are changed. Just the address of a variable is kept: the caller changes the values
 * and calls PdfTableRow for each row, and the variables must live until the last one. Titles and
 * rows start at Y and move it down, with LowestY recording how deep the wrapped cells of a row
 * reach.
 */
#include "estavio/pdf/pdf.h"
#include "shared/datum.h"
#include "shared/money.h"

namespace {

/// Frees the column being defined of the variable that the one before it was bound to.
PDFCol& Unbound(PDFCol& column) {
    // CellText takes the first pointer that is set, so one left over from the previous column
    // could hide the new value.
    column.MoneyValue = nullptr;
    column.DateValue = nullptr;
    column.IntValue = nullptr;
    column.TextValue = nullptr;
    return column;
}

bool Wraps(const PDFCol& column) {
    return column.TextValue && column.Width != 0 && !column.MoneyValue && !column.DateValue;
}

const char* BoxAlignment(int align) {
    return align == PDF_RIGHT ? "right" : align == PDF_CENTER ? "center" : "left";
}

std::string CellText(const PDFCol& column) {
    if (column.MoneyValue)
        return column.MoneyStyle == PDFCol::ShortMoney ? column.MoneyValue->ShortText(column.Decimals, column.ZeroShown)
                                                       : column.MoneyValue->Text(column.Decimals, column.ZeroShown);
    if (column.DateValue) return column.DateValue->Text();
    if (column.TextValue) return *column.TextValue;
    if (column.IntValue) return std::to_string(*column.IntValue);
    return column.FixedText;
}

}  // namespace

void CPDF::AddCol(const char* text) {
    // A null text becomes an empty one, as a string cannot be built from a null pointer.
    Unbound(Col).FixedText = text ? text : "";
    Cols.push_back(Col);
}

void CPDF::AddCol(CMoney& value) {
    Unbound(Col).MoneyValue = &value;
    Cols.push_back(Col);
}

void CPDF::AddCol(CDatum& value) {
    Unbound(Col).DateValue = &value;
    Cols.push_back(Col);
}

void CPDF::AddCol(std::string& value) {
    Unbound(Col).TextValue = &value;
    Cols.push_back(Col);
}

void CPDF::AddCol(int& value) {
    Unbound(Col).IntValue = &value;
    Cols.push_back(Col);
}

void CPDF::PdfTableTitle(float linewidth, int) {
    for (const PDFCol& column : Cols) ShowLine(column.Title, column.X, Y, column.Align);
    if (linewidth != 0) {
        // With a line height of 12 and Y at 700 the rule lies at 697 and the first row at 685;
        // without a rule that row is at 688.
        Y -= LineHeight / 4;
        if (!Cols.empty()) Rule(Cols.front().X, Cols.back().X, Y, linewidth);
    }
    Y -= LineHeight;
}

float CPDF::PdfTableRowHeight() {
    LowestY = Y;
    // In blind mode nothing is drawn, but LowestY still drops to the last baseline. From Y 700
    // with a line height of 12, a cell ending at 680 gives 700 - (680 - 12) = 32, just what
    // PdfTableRow will move down.
    for (const PDFCol& column : Cols)
        if (Wraps(column)) ShowBoxed(*column.TextValue, column.X, Y, column.Width, "left", "blind");
    const float height = Y - (LowestY - LineHeight);
    LowestY = Y;
    return height;
}

void CPDF::PdfTableRow() {
    // SetLowestY can only lower the value, so it has to start at this row's baseline. Single-line
    // cells leave it there, and the row is then one line high.
    LowestY = Y;
    for (const PDFCol& column : Cols) PrintCell(column);
    Y = LowestY - LineHeight;
}

void CPDF::PrintCell(const PDFCol& column) {
    if (Wraps(column))
        ShowBoxed(*column.TextValue, column.X, Y, column.Width, BoxAlignment(column.Align), "");
    else
        ShowLine(CellText(column), column.X, Y, column.Align);
}

void CPDF::PrintTableCell(std::string_view text, float width, float height, float inset, std::string_view align,
                          std::string_view fill, std::string_view border, std::string_view textcolour) {
    if (!fill.empty()) {
        Linienfarbe(border);
        Textfarbe(fill);
        FillBox(X, Y, width, height);
        // The box was filled with the text colour, so without this the text would vanish into its
        // background.
        UseBlack();
    }
    if (!textcolour.empty()) Textfarbe(textcolour);
    // With an inset of 3, left-aligned text starts 6 from the left edge and right-aligned text
    // ends 6 before the right one.
    const float boxX = align == "left" ? X + 2 * inset : X;
    const float boxWidth = align == "right" ? width - 2 * inset : width;
    PdfLib->show_boxed(Printable(text), boxX, Y, boxWidth, height - inset, align, "");
    UseBlack();
    // The next call continues with the cell to the right; moving Y to a new row is up to the
    // caller.
    X += width;
}
