#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// `SeekWhere`, but a record that finds no row is blanked instead of keeping the values of the row before.
inline unsigned LoadFirst(CTabelle& record, const std::string& condition) {
    if (!record.SeekWhere("%s", condition.c_str())) record.Blank();
    return record.ID;
}
