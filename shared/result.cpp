/*
 * Indexes a stored MySQL result once, row by row, into one flat list of views, and answers reads
 * by column name from it. Results and rows share that table, so the library's buffer is freed when
 * the last of them goes. An unknown column, a missing row and NULL all end in an empty cell, which
 * the number getters parse to 0.
 */
#include "shared/result.h"

#include <mysql.h>

#include <algorithm>
#include <vector>

#include "kdFundus/text.h"
#include "shared/numeric.h"

/// The client library's buffer, with an index over its cells.
struct ResultTable {
    explicit ResultTable(MYSQL_RES* stored) : buffer(stored, mysql_free_result) {
        while (const MYSQL_FIELD* field = mysql_fetch_field(stored)) names.emplace_back(field->name);
        cells.reserve(names.size() * mysql_num_rows(stored));
        for (; const MYSQL_ROW row = mysql_fetch_row(stored); ++rows) {
            const unsigned long* lengths = mysql_fetch_lengths(stored);
            for (std::size_t i = 0; i < names.size(); ++i) cells.emplace_back(row[i], row[i] ? lengths[i] : 0);
        }
    }

    int IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].size() == name.size() && CompareNoCase(names[i], name) == 0) return static_cast<int>(i);
        return -1;
    }

    // Owns the bytes that the cells point into, so it must live as long as they do.
    std::unique_ptr<MYSQL_RES, void (*)(MYSQL_RES*)> buffer;
    std::vector<std::string> names;
    std::vector<std::string_view> cells;  ///< Row by row; NULL has no data pointer.
    int rows = 0;
};

int CRow::GetFieldIndex(std::string_view name) const {
    return table_ ? table_->IndexOf(name) : -1;
}

std::string_view CRow::Cell(int index) const {
    if (!table_ || index < 0 || index >= std::ssize(table_->names)) return {};
    // With 4 columns, column 1 of row 2 is cell 2 * 4 + 1 = 9.
    return table_->cells[index_ * table_->names.size() + index];
}

bool CRow::IsNull(std::string_view name) const {
    // Also true for an unknown column and for no row; an empty text has a data pointer and gives
    // false.
    return Cell(name).data() == nullptr;
}

int CRow::GetIntField(std::string_view name) const {
    return ParseInt(Cell(name));
}

long CRow::GetLongField(std::string_view name) const {
    std::string cell = GetField(name);
    // "2024-03-05" has its dash at 4 and becomes 20240305; "07:05:09" has its colon at 2 and
    // becomes 70509. The size is tested first, so that both positions exist.
    const bool dateOrTime = cell.size() >= 8 && (cell[4] == '-' || cell[2] == ':');
    if (dateOrTime) std::erase_if(cell, [](char c) { return c == '-' || c == ':'; });
    return ParseLong(cell);
}

double CRow::GetDoubleField(std::string_view name) const {
    return ParseDouble(Cell(name));
}

CMoney CRow::GetMoneyField(std::string_view name, int decimals) const {
    CMoney betrag = GetDoubleField(name);
    if (decimals != CMoney::OwnDecimals) betrag.SetDecimals(decimals);
    return betrag;
}

CDatum CRow::GetDatumField(std::string_view name) const {
    CDatum datum;
    // Cuts a date with a time behind it to the date.
    datum.SetDatumByJJJJMMTT(Cell(name).substr(0, 10));
    return datum;
}

CResult::CResult(MYSQL_RES* stored) : table_(stored ? std::make_shared<ResultTable>(stored) : nullptr) {}

int CResult::GetNumRows() const {
    return table_ ? table_->rows : 0;
}

int CResult::GetNumFields() const {
    return table_ ? static_cast<int>(table_->names.size()) : 0;
}

const std::string& CResult::FieldName(int index) const {
    return table_->names[index];
}

int CResult::GetFieldIndex(std::string_view name) const {
    return table_ ? table_->IndexOf(name) : -1;
}

CRow CResult::FetchRow(int index) const {
    CRow row;
    if (index >= 0 && index < GetNumRows()) {
        row.table_ = table_;
        row.index_ = index;
    }
    return row;
}
