/*
 * `GetRow` and `GetRowData` advance the same position, so a row taken by one is not met by the
 * other.
 */
#include "kdFundus/query.h"

bool CQuery::GetRow() {
    row_ = result_.FetchRow();
    return static_cast<bool>(row_);
}

int CQuery::GetRowData() {
    if (!GetRow()) {
        record_.Columns().SetID(0);
        return 0;
    }
    record_.GetData(row_);
    return 1;
}

void CQuery::FreeResult() {
    result_.FreeResult();
    row_ = {};
}
