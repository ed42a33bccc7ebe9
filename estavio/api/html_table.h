#pragma once

#include <deque>
#include <string>

#include "estavio/api/html_element.h"

class CHtmlTable : public CHtmlElement {
public:
    std::string Width;
    std::string Height;
    std::string Align;
    std::string VAlign;
    double Border = 0;
    double CellSpacing = 0;
    double CellPadding = 0;

    void Write(std::string& html) override;
};

class CHtmlRow : public CHtmlElement {
public:
    std::string RowSpan;
    std::string Height;

    void Write(std::string& html) override;
};

/// An empty cell holds a non-breaking space; a hidden one writes nothing.
class CHtmlCell : public CHtmlElement {
public:
    bool Hidden = false;
    int ColSpan = 0;
    int RowSpan = 0;
    std::string Align;
    std::string VAlign;
    std::string Height;
    std::string Width;
    std::string BgColor;

    void Write(std::string& html) override;
};

/// A table that makes its own rows and cells. They are counted from 1; a number outside the grid throws.
class CHtmlGrid : public CHtmlTable {
public:
    CHtmlGrid(unsigned rows, int columns);
    CHtmlGrid(const CHtmlGrid&) = delete;

    std::size_t RowCount() const { return rows_.size(); }
    std::size_t ColumnCount() const { return rows_.empty() ? 0 : cells_.size() / rows_.size(); }
    CHtmlRow& Row(std::size_t number) { return rows_.at(number - 1); }
    /// Cells are numbered row by row.
    CHtmlCell& CellAt(std::size_t number) { return cells_.at(number - 1); }
    CHtmlCell& Cell(std::size_t row, std::size_t column) { return CellAt((row - 1) * ColumnCount() + column); }

    /// A span hides the cells straight to the right of its cell and straight below it, but none in between.
    void Write(std::string& html) override;

private:
    void HideSpanned(std::size_t first, int span, std::size_t step);

    std::deque<CHtmlRow> rows_;
    std::deque<CHtmlCell> cells_;
};
