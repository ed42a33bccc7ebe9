#pragma once

#include <string>

#include "kdFundus/query.h"

/// Gives the address `idAdr` to all rows of the record's table that were imported under `foreignKey`.
/// The empty key names nobody: every row that was not imported has it.
template <class Record>
void LinkToAddress(Record& record, const std::string& foreignKey, unsigned idAdr) {
    if (foreignKey.empty()) return;
    CQuery query(record, record.SelectWhere("IDAdrForeign='%s'", Escape(foreignKey).c_str()));
    while (query.GetRowData()) {
        record.IDAdr = idAdr;
        record.QuickUpdate();
    }
}
