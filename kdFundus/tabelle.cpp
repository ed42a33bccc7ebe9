// The record base: binding, statements and reading.
#include "kdFundus/tabelle.h"

#include "kdFundus/column_sql.h"
#include "kdFundus/read_watch.h"
#include "kdFundus/transaction.h"
#include "platform/desktop/files.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

// Appends "ID" as the last sort key, so that rows equal in all else still have a definite order:
// "Art=1 ORDER BY Datum" ends in "ORDER BY Datum, ID", and "Art=1" in "ORDER BY ID". The condition
// must not be empty, and its ORDER BY is recognised only in capitals with single blanks.
std::string SelectStatement(const char* table, const std::string& condition) {
    // An "ORDER BY" inside a quoted value must not count, so quoted parts and brackets are skipped.
    bool ordered = false;
    bool quoted = false;
    int depth = 0;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        const char c = condition[i];
        // Skips the character after a backslash, so that the escaped quote in 'O\'Neil' does not
        // end the quoted part. A doubled quote needs no care, as it switches `quoted` twice.
        if (c == '\\') ++i;
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        depth += (c == '(') - (c == ')');
        ordered = ordered || (depth == 0 && c == 'O' && condition.compare(i, 9, "ORDER BY ") == 0);
    }
    return Format("SELECT * FROM %s WHERE %s%s ID", table, condition.c_str(), ordered ? "," : " ORDER BY");
}

// Quotes a field only where a reader would otherwise split it, and doubles the quotes inside: a"b
// becomes "a""b".
std::string FileField(std::string_view cell, std::string_view separator) {
    if (cell.find(separator) == cell.npos && cell.find_first_of("\"\r\n") == cell.npos) return std::string(cell);
    return '"' + Replaced(std::string(cell), "\"", "\"\"") + '"';
}

}  // namespace

// Binding waits for the first call because a base constructor cannot reach the subclass's
// `BindColumns`. `boundAs` is set before that call, so a `BindColumns` that comes back here finds
// the record bound and does not start over.
CFeldListe& CTabelle::Columns() {
    // The type changes when a base class's constructor has already used the record.
    if (binding_.boundAs != &typeid(*this)) {
        binding_.boundAs = &typeid(*this);
        binding_.columns.clear();
        BindColumns(binding_.columns);
    }
    return binding_.columns;
}

int CTabelle::GetFieldIndex(std::string_view name) {
    const CFeldListe& columns = Columns();
    for (int i = 0; i < std::ssize(columns); ++i)
        if (CompareNoCase(columns[i].name, name) == 0) return i;
    return -1;
}

CFeld* CTabelle::GetFeld(std::string_view name) {
    const int index = GetFieldIndex(name);
    return index < 0 ? nullptr : &Columns()[index];
}

std::string CTabelle::AsStored(std::string_view column, std::string_view text) {
    const CFeld* feld = GetFeld(column);
    return std::string(feld ? CutToWidth(*feld, text) : text);
}

// With width 5, "abcdefgh" gives "abcdef%", which no value of at most five characters matches.
std::string CTabelle::BeginningWith(std::string_view column, std::string_view text) {
    const CFeld* feld = GetFeld(column);
    // What the column cannot hold whole, it holds cut, and the cut text with one more character begins no value.
    if (feld && CutToWidth(*feld, text).size() < text.size()) text = text.substr(0, feld->width + 1);
    return EscapeLike(text) + "%";
}

CDatenbank* CTabelle::GetDatabase() const {
    return binding_.database ? binding_.database : DefaultDatabase();
}

void CTabelle::FailTransaction() const {
    if (const CDatenbank* database = GetDatabase())
        if (const auto connection = database->OpenConnection()) connection->FailTransaction();
}

void CTabelle::Blank() {
    Forget();
    for (const CFeld& column : Columns()) ReadColumn(column, {});
}

void CTabelle::SetID(unsigned id) {
    Columns().SetID(id);
}

// `previous` must be taken after `FollowTransaction` has settled an ended transaction and before
// `Forget` clears the values. Members whose columns the row lacks keep what they held.
void CTabelle::GetData(const CRow& row) {
    FollowTransaction();
    const Known previous = known_;
    Forget();
    if (!row) return Blank();
    ColumnValues read;
    for (const CFeld& column : Columns())
        if (const int index = row.GetFieldIndex(column.name); index >= 0) {
            ReadColumn(column, row.Cell(index));
            // Notes the literal made from the member, not the cell, whose spelling may differ: an
            // unchanged member then yields the same text when its literal is formed again.
            if (const auto value = ColumnLiteral(column); value && !column.IsKey())
                read.emplace_back(column.name, *value);
        }
    // A row without its key may be any row.
    if (row.GetFieldIndex("ID") < 0) return;
    // Comes after the loop, since `Remember` takes the row's key from the member that the loop has
    // just set.
    Remember(read, true);
    if (known_.transaction) known_.before = KnownAfterRollback(previous);
}

// Starts from what was just read and corrects the columns that the record wrote in this
// transaction. If it knew 10 before, wrote 12 and now reads 12, it is to know 10 after a rollback,
// so that the member's 12 counts as changed and is written again. A written column of which
// nothing was known before is dropped, with the same effect.
std::shared_ptr<const CTabelle::Known> CTabelle::KnownAfterRollback(const Known& previous) const {
    auto after = std::make_shared<Known>();
    after->type = known_.type;
    after->id = known_.id;
    // Shares the map with `known_`. `Own` copies it before the first change, so the corrections
    // below do not reach `known_`.
    after->values = known_.values;
    const auto sameRow = [&](const Known* other) {
        return other && other->type == after->type && other->id == after->id;
    };
    if (!sameRow(&previous) || !previous.values) return after;
    // A column that the record wrote in the transaction holds there what the record knew before the write. The row
    // stays locked by this transaction once written, so what a read shows of it since is the transaction's own.
    const Known* before = sameRow(previous.before.get()) ? previous.before.get() : nullptr;
    for (const auto& [column, value] : *previous.values) {
        const std::string* was = before ? before->Find(column) : nullptr;
        // Known alike before and since, so the record did not change it there and what was just
        // read stands.
        if (was && *was == value) continue;
        if (was)
            after->Own()[column] = *was;
        else if (after->Find(column))
            after->Own().erase(column);
    }
    return after;
}

void CTabelle::MarkChanged(std::string_view column) {
    const CFeld* feld = GetFeld(column);
    if (!feld) return;
    // Uses the bound name, because `GetFeld` ignores case and the map does not. `Find` goes first
    // so that a shared map is not copied for nothing.
    if (known_.Find(feld->name)) known_.Own().erase(feld->name);
    // A rollback must not bring back what the column held before, or a retry would not write it either.
    if (known_.before && known_.before->Find(feld->name)) {
        // `before` is const and may be shared with copies of this record, so a changed copy takes
        // its place.
        auto before = std::make_shared<Known>(*known_.before);
        before->Own().erase(feld->name);
        known_.before = std::move(before);
    }
}

const std::string* CTabelle::Known::Find(const std::string& column) const {
    if (!values) return nullptr;
    const auto found = values->find(column);
    return found != values->end() ? &found->second : nullptr;
}

// Every change to the map must go through here: writing to `values` directly would also alter what
// other records and `before` know.
std::map<std::string, std::string>& CTabelle::Known::Own() {
    if (!values)
        values = std::make_shared<std::map<std::string, std::string>>();
    else if (values.use_count() > 1)
        values = std::make_shared<std::map<std::string, std::string>>(*values);
    return *values;
}

void CTabelle::Remember(const ColumnValues& values, bool fresh) {
    FollowTransaction();
    if (fresh) {
        known_.type = &typeid(*this);
        known_.id = GetID();
        // Lets go of the map instead of clearing it, as others may still share it.
        known_.values = nullptr;
    }
    if (values.empty()) return;
    auto& known = known_.Own();
    for (const auto& [column, value] : values) known[column] = value;
}

void CTabelle::Forget() {
    FollowTransaction();
    known_.type = nullptr;
    known_.id = 0;
    known_.values = nullptr;
}

// `transaction` and `before` are set together, so whoever finds the first may follow the second.
// The loop is needed because the state that a rollback brings back can carry a transaction of its
// own that has ended too.
void CTabelle::FollowTransaction() {
    while (known_.transaction && known_.transaction->ended)
        if (known_.transaction->committed) {
            known_.transaction = nullptr;
            known_.before = nullptr;
        } else {
            // Copied into a temporary first: assigning from `*known_.before` directly could free
            // that object while it is being read.
            known_ = Known(*known_.before);
        }
    auto open = CTransaction::Open(GetDatabase());
    // Within the same transaction `before` must stay, or it would take in what was learnt there.
    if (!open || open == known_.transaction) return;
    known_.before = std::make_shared<const Known>(known_);
    known_.transaction = std::move(open);
}

// A key changed by hand makes this false: what was noted for row 5 says nothing about row 7.
bool CTabelle::KnowsRow() {
    FollowTransaction();
    return known_.type == &typeid(*this) && known_.id != 0 && known_.id == GetID();
}

// Key 0 asks the database nothing. As after any miss, the other members keep their old values, so
// callers must test the key.
unsigned CTabelle::Seek(unsigned id) {
    if (id) return SeekWhere("ID=%u", id);
    Columns().SetID(0);
    return 0;
}

unsigned CTabelle::SeekWhere(const char* condition, ...) {
    std::va_list arguments;
    va_start(arguments, condition);
    const std::string where = FormatList(condition, arguments);
    va_end(arguments);

    // No row and a failed SELECT look alike here; a `CReadWatch` made before the call tells them
    // apart.
    if (const CRow row = Query(SelectStatement(GetFullTableName(), where) + " LIMIT 1").FetchRow())
        GetData(row);
    else
        Columns().SetID(0);
    return GetID();
}

CResult CTabelle::SelectWhere(const char* condition, ...) {
    std::va_list arguments;
    va_start(arguments, condition);
    const std::string where = FormatList(condition, arguments);
    va_end(arguments);
    return Query(SelectStatement(GetFullTableName(), where));
}

CResult CTabelle::Query(std::string_view statement) {
    CDatenbank* database = GetDatabase();
    if (!database) return {};
    const CResult result = database->Query(statement);
    // A null result is normal for a statement that writes, so only those beginning with "SELECT ",
    // in capitals, count as failed reads.
    if (!result && statement.starts_with("SELECT ")) CReadWatch::NoteFailure();
    return result;
}

CResult CTabelle::NewQuery(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string statement = FormatList(format, arguments);
    va_end(arguments);
    return Query(statement);
}

CResult CTabelle::LockingQuery(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string statement = FormatList(format, arguments);
    va_end(arguments);
    // The clause is simply appended, so the statement must not end in a semicolon.
    return Query(statement + " FOR UPDATE");
}

bool CTabelle::Execute(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string statement = FormatList(format, arguments);
    va_end(arguments);
    return Run(statement);
}

// The result is null for a successful write too, so `Success` has to answer, read before another
// statement runs on the database.
bool CTabelle::Run(std::string_view statement) {
    Query(statement);
    return GetDatabase() && GetDatabase()->Success;
}

int CTabelle::QueryInFile(std::string_view statement, const std::string& path, std::string_view separator,
                          std::string_view lineEnd) {
    const CResult result = Query(statement);
    // Returns before the file is touched, so a failed query leaves an existing file as it was.
    if (!result) return 0;
    std::string text;
    for (const CRow& row : result) {
        for (int i = 0; i < result.GetNumFields(); ++i)
            text.append(i ? separator : "").append(FileField(row.Cell(i), separator));
        text += lineEnd;
    }
    return desktop::WriteFile(path, text);
}
