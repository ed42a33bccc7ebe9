// The record base: writing rows.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "kdFundus/column_sql.h"
#include "kdFundus/tabelle.h"
#include "kdFundus/transaction.h"
#include "kdFundus/undo.h"
#include "platform/desktop/desktop.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/money.h"
#include "shared/numeric.h"

namespace {

using Values = CTabelle::ColumnValues;

/// The decimals of an amount that count: those before its trailing zeros, up to the eight that a field shows and to
/// the fifteen digits that a double holds for certain. So an amount worked out in binary, such as 0,1 + 0,2, has the
/// decimals that it was meant to have.
int Nachkommastellen(double betrag) {
    constexpr int shown = 8, certain = 15;
    const int whole = static_cast<int>(FixedText(std::abs(betrag), 0).size());
    const std::string text = FixedText(std::abs(betrag), std::clamp(certain - whole, 0, shown));
    const std::size_t last = text.find_last_not_of('0'), point = text.find('.');
    return point != text.npos && last > point ? static_cast<int>(last - point) : 0;
}

/// Why the value of `column` cannot be stored whole; empty when it can.
std::string WhyNotWhole(const CFeld& column) {
    if (column.type == CFeld::Text && column.width > 0)
        if (const std::string& text = column.As<std::string>(); text.size() > column.width)
            return Format("\"%s\" hat %zu Zeichen, es passen höchstens %u. Bitte kürzen Sie \"%s\".", column.label,
                          text.size(), column.width, desktop::Excerpt(text, 40).c_str());
    if (column.type == CFeld::Money)
        if (const CMoney& betrag = column.As<CMoney>(); std::isfinite(betrag.Value()))
            if (const int stellen = Nachkommastellen(betrag.Value()); stellen > static_cast<int>(column.decimals))
                return Format("\"%s\" hat %d Nachkommastellen (%s), es passen höchstens %u.", column.label, stellen,
                              betrag.ShortText(8).c_str(), column.decimals);
    return {};
}

/// The record's members as SQL values, by column. An amount that is not finite fails like a statement, and a value
/// that is stored whole and does not fit refuses the write.
std::optional<Values> Literals(CTabelle& record, bool withKey) {
    if (!record.StoresWhole()) return {};
    Values values;
    for (const CFeld& column : record.Columns()) {
        if (column.IsKey() && !withKey) continue;
        auto value = ColumnLiteral(column);
        if (!value) {
            desktop::ErrorLine(
                Format("kandora: %s.%s is not a finite number", record.TableName().c_str(), column.name.c_str()));
            record.FailTransaction();
            return {};
        }
        values.emplace_back(column.name, std::move(*value));
    }
    return values;
}

/// "`a`=1, `b`='x'".
std::string Assignments(const Values& values) {
    std::string list;
    for (const auto& [column, value] : values)
        list.append(list.empty() ? "" : ", ").append(QuoteName(column)).append("=").append(value);
    return list;
}

/// A cell as an SQL value.
std::string Literal(const CRow& row, int i, const std::string& name) {
    return row.IsNull(name) ? "NULL" : '\'' + Escape(row.Cell(i)) + '\'';
}

/// The statement that puts a row of `rows` back into `table` exactly as it was read; `verb` says what happens to a row
/// that holds its key.
std::string RestoreStatement(std::string_view verb, const std::string& table, const CResult& rows, const CRow& row) {
    std::vector<std::string> assignments;
    for (int i = 0; i < rows.GetNumFields(); ++i) {
        const std::string& name = rows.FieldName(i);
        assignments.push_back(QuoteName(name) + '=' + Literal(row, i, name));
    }
    return fmt::format("{} INTO {} SET {}", verb, table, fmt::join(assignments, ", "));
}

/// True while `column` holds exactly `literal`: byte for byte, so that a change of case or of the last digit counts.
std::string Holds(const std::string& column, const std::string& literal) {
    return literal == "NULL" ? column + " IS NULL" : "BINARY " + column + " <=> BINARY " + literal;
}

/// The statement that takes back a write of `row` from `before` to `after`: only the columns that it changed, and
/// each only while it still holds what was written, so that the work of other connections in between stands.
/// Empty when the write changed nothing.
std::string RevertStatement(const std::string& table, const CResult& rows, const CRow& before, const CRow& after) {
    std::vector<std::string> assignments;
    for (int i = 0; i < rows.GetNumFields(); ++i) {
        const std::string& name = rows.FieldName(i);
        const std::string was = Literal(before, i, name), is = Literal(after, i, name);
        if (before.IsNull(name) == after.IsNull(name) && before.Cell(i) == after.Cell(i)) continue;
        const std::string column = QuoteName(name);
        assignments.push_back(fmt::format("{0}=IF({1}, {2}, {0})", column, Holds(column, is), was));
    }
    if (assignments.empty()) return {};
    return fmt::format("UPDATE {} SET {} WHERE ID={}", table, fmt::join(assignments, ", "), after.Cell("ID"));
}

/// The statement that removes an inserted row while it is still as inserted.
std::string RemoveStatement(const std::string& table, const CResult& rows, const CRow& row) {
    std::vector<std::string> cells;
    for (int i = 0; i < rows.GetNumFields(); ++i) {
        const std::string& name = rows.FieldName(i);
        cells.push_back(Holds(QuoteName(name), Literal(row, i, name)));
    }
    return fmt::format("DELETE FROM {} WHERE {}", table, fmt::join(cells, " AND "));
}

/// The rows that `condition` finds; with `lock` they stay locked until the transaction ends.
CResult Image(CTabelle& record, const std::string& condition, bool lock) {
    if (lock) return record.LockingQuery("SELECT * FROM %s WHERE %s", record.GetFullTableName(), condition.c_str());
    return record.NewQuery("SELECT * FROM %s WHERE %s", record.GetFullTableName(), condition.c_str());
}

/// Runs an update or delete of the rows that meet `condition`, and leaves in `found` whether there was one. While an
/// undo scope is open, it notes how to take the change back; the rows are locked from the first read to the last, so
/// the images are exactly this write.
bool ChangeRows(CTabelle& record, const std::string& change, const std::string& condition, bool deletes, bool& found) {
    if (!undo::IsRecording()) {
        if (!record.Execute("%s WHERE %s", change.c_str(), condition.c_str())) return false;
        // The server counts only the rows that a statement changed, not those that held the values already.
        found = record.GetDatabase()->GetAffectedRows() > 0;
        if (found || deletes) return true;
        // A plain read would not wait for a delete that another transaction has not committed yet.
        const CResult any =
            record.LockingQuery("SELECT 1 FROM %s WHERE %s LIMIT 1", record.GetFullTableName(), condition.c_str());
        found = any && any.GetNumRows() > 0;
        return static_cast<bool>(any);
    }

    CResult before, after;
    const auto changeRows = [&] {
        before = Image(record, condition, true);
        if (!before || !record.Execute("%s WHERE %s", change.c_str(), condition.c_str())) return false;
        std::vector<std::string> keys;
        for (const CRow& row : before) keys.emplace_back(row.Cell("ID"));
        found = !keys.empty();
        after =
            deletes || keys.empty() ? CResult() : Image(record, fmt::format("ID IN ({})", fmt::join(keys, ",")), false);
        return deletes || keys.empty() || static_cast<bool>(after);
    };
    if (!CTransaction::Retried(changeRows, nullptr, record)) return false;

    const std::string table = record.GetFullTableName();
    for (const CRow& row : before) {
        if (deletes) {
            // A row that someone has put under the same key meanwhile is theirs.
            undo::Record(*record.GetDatabase(), RestoreStatement("INSERT IGNORE", table, before, row));
            continue;
        }
        for (const CRow& written : after)
            if (written.Cell("ID") == row.Cell("ID"))
                if (std::string revert = RevertStatement(table, before, row, written); !revert.empty())
                    undo::Record(*record.GetDatabase(), std::move(revert));
    }
    return true;
}

}  // namespace

bool CTabelle::StoresWhole() {
    for (const CFeld& column : Columns()) {
        if (!column.label) continue;
        if (const std::string why = WhyNotWhole(column); !why.empty()) {
            desktop::ShowMessage(Format("%s: %s", Columns().Refused(), why.c_str()), "Kandora 2000 - Fehlermeldung");
            FailTransaction();
            return false;
        }
    }
    return true;
}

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
    const auto values = Literals(*this, keepKey);
    if (!values) return 0;
    const std::string assignments = Assignments(*values);
    if (!undo::IsRecording()) {
        const bool inserted = Execute("INSERT INTO %s SET %s", GetFullTableName(), assignments.c_str());
        Columns().SetID(inserted ? GetDatabase()->GetInsertID() : 0);
        if (GetID()) Remember(*values, true);
        return GetID();
    }
    // The new row stays locked until its image is read, so the undo knows it exactly as written.
    unsigned id = 0;
    CResult row;
    const bool stored = CTransaction::Retried(
        [&] {
            const bool inserted = Execute("INSERT INTO %s SET %s", GetFullTableName(), assignments.c_str());
            id = inserted ? GetDatabase()->GetInsertID() : 0;
            row = inserted ? Image(*this, Format("ID=%u", id), false) : CResult();
            return row && row.GetNumRows() == 1;
        },
        nullptr, *this);
    Columns().SetID(stored ? id : 0);
    // Should someone have changed the new row meanwhile, it stays, and the undo says that it could not finish.
    if (stored) {
        undo::Record(*GetDatabase(), RemoveStatement(GetFullTableName(), row, row.FetchRow(0)),
                     Format("SELECT ID FROM %s WHERE ID=%u", GetFullTableName(), id));
        Remember(*values, true);
    }
    return GetID();
}

int CTabelle::QuickUpdate() {
    return UpdateRows("");
}

int CTabelle::QuickDelete(const char* where) {
    const std::string condition = RowCondition(where);
    bool found = false;
    return !condition.empty() &&
           ChangeRows(*this, Format("DELETE FROM %s", GetFullTableName()), condition, true, found);
}

int CTabelle::UpdateRows(const char* where) {
    const std::string condition = RowCondition(where);
    if (condition.empty()) return 0;
    auto values = Literals(*this, false);
    if (!values) return 0;
    const bool ownRow = !(where && *where);
    // The own row need not get again what it holds from the record: another user may have changed it since.
    const bool known = ownRow && KnowsRow();
    if (known)
        std::erase_if(*values, [&](const auto& value) {
            const std::string* found = known_.Find(value.first);
            return found && *found == value.second;
        });
    bool found = false;
    if (values->empty()) {
        // Nothing to write, but the row must still be there. The locking read holds it to the commit, so that a
        // colleague's delete waits for what this transaction stores beside it.
        const CResult row = LockingQuery("SELECT 1 FROM %s WHERE %s", GetFullTableName(), condition.c_str());
        if (!row) return 0;
        found = row.GetNumRows() > 0;
    } else if (!ChangeRows(*this, Format("UPDATE %s SET %s", GetFullTableName(), Assignments(*values).c_str()),
                           condition, false, found))
        return 0;
    // Another user may have deleted the row: the write then stored nothing, and fails like a statement.
    if (ownRow && !found) {
        desktop::ErrorLine(Format("kandora: %s has no row %u to write to", TableName().c_str(), GetID()));
        FailTransaction();
        return 0;
    }
    // Rows chosen by a condition need not include the own row.
    if (ownRow)
        Remember(*values, !known);
    else
        Forget();
    return 1;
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
        target->Query(RestoreStatement("REPLACE", target->QualifiedName(TableName()), rows, row));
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
