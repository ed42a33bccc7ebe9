#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "shared/datum.h"
#include "shared/money.h"

struct st_mysql_res;
struct ResultTable;

/// One row of a result, or no row. It keeps its result alive.
/// Columns are found by name, ignoring case; of two equal names the first wins. No row, an unknown column and NULL
/// all read as 0 or empty.
class CRow {
public:
    CRow() = default;
    explicit operator bool() const { return table_ != nullptr; }

    /// -1 for an unknown column.
    int GetFieldIndex(std::string_view name) const;
    /// The cell's bytes in the database's form ("1234.56", "2024-03-05"), valid while the row or its result lives.
    std::string_view Cell(int index) const;
    std::string_view Cell(std::string_view name) const { return Cell(GetFieldIndex(name)); }
    bool IsNull(std::string_view name) const;

    std::string GetField(std::string_view name) const { return std::string(Cell(name)); }
    int GetIntField(std::string_view name) const;
    /// A date gives yyyymmdd, a time hhmmss.
    long GetLongField(std::string_view name) const;
    double GetDoubleField(std::string_view name) const;
    /// `decimals` become the amount's own; -1 leaves them at 2.
    CMoney GetMoneyField(std::string_view name, int decimals = -1) const;
    CDatum GetDatumField(std::string_view name) const;

private:
    friend class CResult;
    std::shared_ptr<const ResultTable> table_;
    std::size_t index_ = 0;
};

/// The buffered rows of a statement. It needs no connection, so any number can be open at once.
/// Copies share the rows and have their own position.
class CResult {
public:
    /// The null result of a failed statement or of one that yields no rows by nature, such as an UPDATE.
    CResult() = default;
    /// Takes over a stored result of the client library.
    explicit CResult(st_mysql_res* stored);

    /// False for the null result; an empty selection is true.
    explicit operator bool() const { return table_ != nullptr; }
    int GetNumRows() const;
    int GetNumFields() const;
    const std::string& FieldName(int index) const;
    /// -1 for an unknown column.
    int GetFieldIndex(std::string_view name) const;

    /// The next row; no row at the end.
    CRow FetchRow() { return FetchRow(next_ < GetNumRows() ? next_++ : -1); }
    /// The row with this index, without moving the position.
    CRow FetchRow(int index) const;
    void DataSeek(int index) { next_ = index; }
    /// The name of the next column; null after the last.
    const char* FetchField() { return nextField_ < GetNumFields() ? FieldName(nextField_++).c_str() : nullptr; }
    void FreeResult() { *this = {}; }

    /// `for (const CRow& row : result)` visits all rows.
    struct Iterator {
        const CResult* result;
        int index;
        CRow operator*() const { return result->FetchRow(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, GetNumRows()}; }

private:
    std::shared_ptr<const ResultTable> table_;
    int next_ = 0;
    int nextField_ = 0;
};
