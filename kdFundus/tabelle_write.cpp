// The record base: writing rows.
#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "kdFundus/column_sql.h"
#include "kdFundus/tabelle.h"
#include "kdFundus/undo.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

/// "`a`=1, `b`='x'" for the record's members. An amount that is not finite fails like a statement.
std::optional<std::string> Assignments(CTabelle& record, bool withKey) {
    std::string list;
    for (const CFeld& column : record.Columns()) {
        if (column.IsKey() && !withKey) continue;
        const auto value = ColumnLiteral(column);
        if (!value) {
            std::fprintf(stderr, "kandora: %s.%s is not a finite number\n", record.TableName().c_str(),
                         column.name.c_str());
            if (const CDatenbank* database = record.GetDatabase(); database && database->OpenConnection())
                database->OpenConnection()->FailTransaction();
            return {};
        }
        list.append(list.empty() ? "" : ", ").append(QuoteName(column.name)).append("=").append(*value);
    }
    return list;
}

/// The statement that puts a row of `rows` back into `table` exactly as it was read.
std::string RestoreStatement(const std::string& table, const CResult& rows, const CRow& row) {
    std::vector<std::string> assignments;
    for (int i = 0; i < rows.GetNumFields(); ++i) {
        const std::string& name = rows.FieldName(i);
        assignments.push_back(QuoteName(name) + '=' + (row.IsNull(name) ? "NULL" : '\'' + Escape(row.Cell(i)) + '\''));
    }
    return fmt::format("REPLACE INTO {} SET {}", table, fmt::join(assignments, ", "));
}

/// Runs an update or delete of the rows that meet `condition`, leaving their before-images in the undo journal.
bool ChangeRows(CTabelle& record, const std::string& change, const std::string& condition) {
    CResult before;
    if (undo::IsRecording()) {
        before = record.NewQuery("SELECT * FROM %s WHERE %s", record.GetFullTableName(), condition.c_str());
        if (!before) return false;
    }
    if (!record.Execute("%s WHERE %s", change.c_str(), condition.c_str())) return false;
    for (const CRow& row : before)
        undo::Record(*record.GetDatabase(), RestoreStatement(record.GetFullTableName(), before, row));
    return true;
}

}  // namespace

unsigned CTabelle::Save() {
    if (GetID() == 0) return Insert();
    return Update() ? GetID() : 0;
}

unsigned CTabelle::QuickSave() {
    if (GetID() == 0) return QuickInsert();
    return QuickUpdate() ? GetID() : 0;
}

unsigned CTabelle::Insert() {
    return CTabelle::QuickInsert();
}

int CTabelle::Update(const char* where) {
    return UpdateRows(where);
}

int CTabelle::Delete(const char* where) {
    return CTabelle::QuickDelete(where);
}

unsigned CTabelle::QuickInsert(bool keepKey) {
    const auto assignments = Assignments(*this, keepKey);
    const bool inserted = assignments && Execute("INSERT INTO %s SET %s", GetFullTableName(), assignments->c_str());
    const unsigned id = inserted ? GetDatabase()->GetInsertID() : 0;
    Columns().SetID(id);
    if (inserted && undo::IsRecording())
        undo::Record(*GetDatabase(), Format("DELETE FROM %s WHERE ID=%u", GetFullTableName(), id));
    return id;
}

int CTabelle::QuickUpdate() {
    return UpdateRows("");
}

int CTabelle::QuickDelete(const char* where) {
    const std::string condition = RowCondition(where);
    return !condition.empty() && ChangeRows(*this, Format("DELETE FROM %s", GetFullTableName()), condition);
}

int CTabelle::UpdateRows(const char* where) {
    const std::string condition = RowCondition(where);
    if (condition.empty()) return 0;
    const auto assignments = Assignments(*this, false);
    return assignments &&
           ChangeRows(*this, Format("UPDATE %s SET %s", GetFullTableName(), assignments->c_str()), condition);
}

/// Empty when there is neither a condition nor a key.
std::string CTabelle::RowCondition(const char* where) {
    if (where && *where) return where;
    return GetID() ? Format("ID=%u", GetID()) : "";
}

int CTabelle::Export(CDatenbank* target) {
    const CResult rows = SelectWhere("1");
    if (!rows || !target || !EnsureTable(*target)) return 0;
    for (const CRow& row : rows) {
        target->Query(RestoreStatement(target->QualifiedName(TableName()), rows, row));
        if (!target->Success) return 0;
    }
    return 1;
}

bool CTabelle::DeleteOrphans(const char* column, CTabelle&& parent) {
    parent.SetDatabase(binding_.database);
    const CResult orphans = NewQuery("SELECT c.ID FROM %s c LEFT JOIN %s p ON p.ID=c.%s WHERE p.ID IS NULL",
                                     GetFullTableName(), parent.GetFullTableName(), QuoteName(column).c_str());
    std::vector<std::string_view> ids;
    for (const CRow& row : orphans) ids.push_back(row.Cell(0));
    return orphans && (ids.empty() || CTabelle::QuickDelete(fmt::format("ID IN ({})", fmt::join(ids, ",")).c_str()));
}
