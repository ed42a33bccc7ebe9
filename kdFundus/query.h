#pragma once

#include <utility>

#include "kdFundus/tabelle.h"

/// Walks through a result, reading its rows into a record:
///
///     CQuery query(satz, satz.SelectWhere("IDDarlehen=%u", id));
///     while (query.GetRowData()) ...
class CQuery {
public:
    CQuery(CTabelle& record, CResult result) : record_(record), result_(std::move(result)) {}

    /// False when the statement failed.
    explicit operator bool() const { return static_cast<bool>(result_); }

    /// Moves to the next row without touching the record; false at the end.
    bool GetRow();
    /// Reads the next row into the record and returns 1. At the end it returns 0 and zeroes only the key.
    int GetRowData();
    /// The row moved to last.
    const CRow& Row() const { return row_; }
    int RowCount() const { return result_.GetNumRows(); }
    void FreeResult();

private:
    CTabelle& record_;
    CResult result_;
    CRow row_;
};
