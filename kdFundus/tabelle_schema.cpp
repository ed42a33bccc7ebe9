// The record base: creating and extending the table.
#include <fmt/format.h>

#include "kdFundus/column_sql.h"
#include "kdFundus/tabelle.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

/// Appends the definitions of the column and of its index, each behind `prefix`.
void Define(const CFeld& column, const std::string& prefix, std::vector<std::string>& definitions) {
    definitions.push_back(prefix + ColumnDefinition(column));
    if (const std::string index = IndexDefinition(column); !index.empty()) definitions.push_back(prefix + index);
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
    if (tables->contains(table)) return true;
    // Creating it would commit. If it is really missing, the statement that uses it fails the transaction.
    if (connection->InTransaction()) return false;

    std::vector<std::string> definitions;
    for (const CFeld& column : Columns()) Define(column, "", definitions);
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

    const CResult existing = EnsureTable(*database) ? database->ListFields(TableName()) : CResult();
    if (!existing) return 0;
    std::vector<std::string> additions;
    for (const CFeld& column : Columns())
        if (existing.GetFieldIndex(column.name) < 0) Define(column, "ADD ", additions);
    if (additions.empty()) return 1;
    return !connection->InTransaction() &&
           Run(fmt::format("ALTER TABLE {} {}", GetFullTableName(), fmt::join(additions, ", ")));
}

int CTabelle::Optimize() {
    // It would commit the open transaction.
    const auto connection = GetDatabase() ? GetDatabase()->OpenConnection() : nullptr;
    if (connection && connection->InTransaction()) return 0;
    return Execute("OPTIMIZE TABLE %s", GetFullTableName());
}
