#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"

namespace parties {

/// The condition that `column` holds `text`. The text is compared as the column would store it, so that a value
/// that was cut when it was saved is found again.
std::string ColumnIs(CTabelle& record, const char* column, std::string_view text);

/// `ColumnIs` byte for byte: letter case and closing blanks count, which the table's collation ignores.
std::string ColumnIsExactly(CTabelle& record, const char* column, std::string_view text);

/// `ColumnIs` for a text that identifies someone: rows that leave the column empty never match. The server ignores
/// closing blanks, so a text of blanks would otherwise name all of them.
std::string KeyIs(CTabelle& record, const char* column, std::string_view key);

/// Loads the first of `rows` and returns the record's key. Without a row the record stays as it is, key included.
unsigned LoadIfFound(CTabelle& record, const CResult& rows);

/// Sets only the record's key: to that of the first row that meets `condition`, or to 0. Returns it.
unsigned FindID(CTabelle& record, const std::string& condition);

/// The number of rows that meet `condition`.
unsigned CountWhere(CTabelle& record, const std::string& condition);

/// Sets `member` of the record to `idAdr` in every row whose `column` holds `key`. The record holds the last of these
/// rows afterwards. As for `KeyIs`, the empty key names nobody.
void LinkByForeignKey(CTabelle& record, unsigned& member, std::string_view key, unsigned idAdr,
                      const char* column = "IDForeignAdr");

}  // namespace parties
