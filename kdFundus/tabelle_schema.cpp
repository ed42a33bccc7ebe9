// The record base: creating and extending the table.
#include <fmt/format.h>

#include <mysql.h>
#include <mysqld_error.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <thread>

#include "kdFundus/column_sql.h"
#include "kdFundus/tabelle.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/encoding.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/numeric.h"

namespace {

/// Appends the definitions of the column and of its index, each behind `prefix`.
void Define(const CFeld& column, const std::string& prefix, std::vector<std::string>& definitions) {
    definitions.push_back(prefix + ColumnDefinition(column));
    if (const std::string index = IndexDefinition(column); !index.empty()) definitions.push_back(prefix + index);
}

/// The names of the table's indexes; nothing when they cannot be read.
std::optional<std::set<std::string>> IndexNames(CDatenbank& database, const std::string& table) {
    const CResult listed = database.Query("SHOW INDEX FROM " + database.QualifiedName(table));
    if (!listed) return {};
    std::set<std::string> names;
    for (const CRow& row : listed) names.insert(ToUpper(row.Cell("Key_name")));
    return names;
}

/// Appends behind "ADD " the named indexes that the table lacks, of those whose columns it has or gets.
bool AddMissingIndexes(CDatenbank& database, const std::string& table, const CFeldListe& columns,
                       const std::set<std::string>& columnNames, std::vector<std::string>& additions) {
    if (columns.Indexes().empty()) return true;
    const auto existing = IndexNames(database, table);
    if (!existing) return false;
    for (const CIndex& index : columns.Indexes())
        if (!existing->contains(ToUpper(index.name)) &&
            std::ranges::all_of(index.columns,
                                [&](const std::string& column) { return columnNames.contains(ToUpper(column)); }))
            additions.push_back("ADD " + IndexDefinition(index));
    return true;
}

/// The definition that gives a column the room it is declared with, where the table holds it narrower: a text of
/// fewer characters, an amount of fewer digits before or after the comma. Empty where it is wide enough: a column
/// is never narrowed, so what is stored stays whole.
std::string Widened(const CFeld& column, std::string type) {
    type = ToUpper(type);
    const std::string_view inner = std::string_view(type).substr(std::min(type.find('(') + 1, type.size()));
    const unsigned size = ParseInt(inner);
    if (column.type == CFeld::Money && type.starts_with("DECIMAL(")) {
        const unsigned decimals = ParseInt(inner.substr(std::min(inner.find(',') + 1, inner.size())));
        CFeld wider = column;
        wider.width = std::max(WholeDigits(column), size - std::min(decimals, size));
        wider.decimals = std::max(column.decimals, decimals);
        return wider.width + wider.decimals > size || wider.decimals > decimals ? ColumnDefinition(wider) : "";
    }
    const bool text = column.type == CFeld::Text || column.type == CFeld::UiText;
    return text && type.starts_with("VARCHAR(") && column.width > size ? ColumnDefinition(column) : "";
}

/// Appends behind "MODIFY " the columns that the table holds narrower than declared.
bool WidenColumns(CDatenbank& database, const std::string& table, const CFeldListe& columns,
                  std::vector<std::string>& changes) {
    const CResult existing = database.Query("SHOW COLUMNS FROM " + database.QualifiedName(table));
    if (!existing) return false;
    for (const CRow& row : existing)
        for (const CFeld& column : columns)
            if (CompareNoCase(column.name, row.Cell("Field")) == 0)
                if (const std::string definition = Widened(column, std::string(row.Cell("Type"))); !definition.empty())
                    changes.push_back("MODIFY " + definition);
    return true;
}

/// How an alteration of a table that others may be using takes its turn.
enum class Turn {
    /// Waits for every open transaction on the table, as an installation's table check may.
    Wait,
    /// Gives up at once when another connection holds the table, and says so. Waiting would queue every later
    /// statement on the table behind the alteration, so that one open transaction stalls all readers.
    Never,
    /// As `Never`, and built beside the readers and writers, which never wait for it: for what may be left out, as
    /// an index is at a first use.
    Beside,
};

/// Alters the table; `why` is the line to write when it gives up.
bool Alter(CDatenbank& database, const std::string& table, std::string_view changes, Turn turn,
           const std::string& why) {
    const auto connection = database.OpenConnection();
    // Altering a table commits the open transaction.
    if (!connection || connection->InTransaction()) return false;
    if (turn == Turn::Wait) {
        database.Query(fmt::format("ALTER TABLE {} {}", database.QualifiedName(table), changes));
        return database.Success;
    }
    // It needs the table to itself to begin and to end, and gives up there rather than wait. Only that wait is given
    // up: the server's own dictionary rows, which another connection's CREATE or DROP of any table holds for a moment,
    // are waited for as usual. Built beside the others, it needs the table only then; otherwise the server chooses,
    // and a copy that it makes lets the others read meanwhile.
    // The server's own background work, such as the statistics of a table just changed, holds it for a moment too:
    // a few tries a little apart pass that by, and nobody queues behind a try that gives up at once.
    constexpr int tries = 5;
    const std::string statement =
        fmt::format("SET STATEMENT lock_wait_timeout=0 FOR ALTER TABLE {} {}{}", database.QualifiedName(table), changes,
                    turn == Turn::Beside ? ", ALGORITHM=INPLACE, LOCK=NONE" : "");
    bool given = false, held = false;
    connection->QuietLockConflicts(true);
    for (int attempt = 1; attempt <= tries && !given; ++attempt) {
        if (attempt > 1) std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
        database.Query(statement);
        given = database.Success != 0;
        // Only a table held is worth another try; any other failure has written its own line.
        held = !given && connection->Handle() && mysql_errno(connection->Handle()) == ER_LOCK_WAIT_TIMEOUT;
        if (!held) break;
    }
    connection->QuietLockConflicts(false);
    if (held) desktop::ErrorLine("kandora: " + why);
    return given;
}

/// Adds to an existing table the named indexes it lacks and, with `columnsToo`, the columns and the room that
/// they lack. None is dropped.
bool AddMissing(CDatenbank& database, const std::string& table, const CFeldListe& columns, bool columnsToo, Turn turn) {
    const CResult existing = database.ListFields(table);
    if (!existing) return false;
    std::set<std::string> columnNames;
    for (int i = 0; i < existing.GetNumFields(); ++i) columnNames.insert(ToUpper(existing.FieldName(i)));

    std::vector<std::string> additions;
    for (const CFeld& column : columns)
        if (columnsToo && !columnNames.contains(ToUpper(column.name))) {
            Define(column, "ADD ", additions);
            columnNames.insert(ToUpper(column.name));
        }
    if (columnsToo && !WidenColumns(database, table, columns, additions)) return false;
    if (!AddMissingIndexes(database, table, columns, columnNames, additions)) return false;
    if (additions.empty()) return true;
    return Alter(database, table, fmt::format("{}", fmt::join(additions, ", ")), turn,
                 columnsToo ? "the table check did not alter the table " + table +
                                  ", as others using it would have waited; the next check alters it"
                            : "the missing indexes of the table " + table +
                                  " were not added, as others would have waited for them; a later first use or the "
                                  "table check adds them");
}

}  // namespace

const char* CTabelle::GetFullTableName() {
    CDatenbank* database = GetDatabase();
    if (database) EnsureTable(*database);
    // Assigned only on a change: a pointer handed out earlier may be an argument of the same statement.
    const std::string name = database ? database->QualifiedName(TableName()) : QuoteName(TableName());
    if (binding_.fullName != name) binding_.fullName = name;
    return binding_.fullName.c_str();
}

bool CTabelle::EnsureTable(CDatenbank& database) {
    const auto connection = database.OpenConnection();
    std::set<std::string>* tables = connection ? connection->Tables(database.Name) : nullptr;
    if (!tables) return false;
    const std::string table = TableName();
    if (tables->contains(table)) {
        // A table made before an index was declared gets it when a connection first uses the table, outside a
        // transaction, which altering the table would commit, and only while no other connection is using it.
        if (!Columns().Indexes().empty() && !connection->InTransaction() &&
            connection->FirstLook(database.QualifiedName(table)))
            AddMissing(database, table, Columns(), false, Turn::Beside);
        return true;
    }
    // Creating it would commit. If it is really missing, the statement that uses it fails the transaction.
    if (connection->InTransaction()) return false;

    std::vector<std::string> definitions;
    for (const CFeld& column : Columns()) Define(column, "", definitions);
    for (const CIndex& index : Columns().Indexes()) definitions.push_back(IndexDefinition(index));
    database.Query(
        fmt::format("CREATE TABLE IF NOT EXISTS {} ({}) ENGINE=InnoDB CHARACTER SET latin1 COLLATE latin1_general_ci",
                    database.QualifiedName(table), fmt::join(definitions, ", ")));
    if (database.Success) tables->insert(table);
    return database.Success;
}

int CTabelle::Exists(int create) {
    CDatenbank* database = GetDatabase();
    const auto connection = database ? database->OpenConnection() : nullptr;
    if (!connection) return 0;

    connection->ForgetTables();
    if (!create) {
        const std::set<std::string>* tables = connection->Tables(database->Name);
        return tables && tables->contains(TableName());
    }

    return EnsureTable(*database) &&
           AddMissing(*database, TableName(), Columns(), true, create == waitForOthers ? Turn::Wait : Turn::Never);
}

bool CTabelle::AlterTable(const std::string& changes, bool wait, const std::string& why) {
    CDatenbank* database = GetDatabase();
    return database && Alter(*database, TableName(), changes, wait ? Turn::Wait : Turn::Never, why);
}

int CTabelle::Optimize() {
    // It would commit the open transaction.
    const auto connection = GetDatabase() ? GetDatabase()->OpenConnection() : nullptr;
    if (connection && connection->InTransaction()) return 0;
    return Execute("OPTIMIZE TABLE %s", GetFullTableName());
}
