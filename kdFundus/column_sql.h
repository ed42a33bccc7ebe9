#pragma once

#include <optional>
#include <string>
#include <string_view>

class CFeld;
struct CIndex;

// How a bound member looks in the database.

/// The column with its type and default, for CREATE TABLE and ADD COLUMN.
std::string ColumnDefinition(const CFeld& column);
/// The column's index; empty when it has none.
std::string IndexDefinition(const CFeld& column);
/// A named index over several columns, for CREATE TABLE and ADD.
std::string IndexDefinition(const CIndex& index);

/// The member's value as SQL. Texts are cut to the column's width and a date or time that the column cannot hold
/// is written as empty. Nothing for an amount that is not finite.
std::optional<std::string> ColumnLiteral(const CFeld& column);
/// Sets the member from a cell in the database's form; the empty cell gives 0 or empty.
void ReadColumn(const CFeld& column, std::string_view cell);

/// The digits before the comma that an amount's column holds.
unsigned WholeDigits(const CFeld& column);

std::string_view CutToWidth(const CFeld& column, std::string_view text);
