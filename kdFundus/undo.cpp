/*
 * Keeps the statements that take writes back, and a stack of the open scopes. All scopes share one
 * journal, and each is marked by the size at which its own entries begin, so undoing works from
 * the end back to the innermost mark.
 */
#include "kdFundus/undo.h"

#include <vector>

#include "kdFundus/tabelle.h"
#include "platform/desktop/desktop.h"
#include "shared/datenbank.h"

namespace {

struct Entry {
    CDatenbank database;
    std::string statement;
    std::string leftover;
};

std::vector<Entry> journal;
/// For each open scope, outermost first: the size the journal had where its own entries begin.
std::vector<std::size_t> scopeStarts;

}  // namespace

CUndoScope::CUndoScope() {
    scopeStarts.push_back(journal.size());
}

CUndoScope::~CUndoScope() {
    // This must run before the pop, as it tells by the number of open scopes whether the entries
    // are dropped or handed outwards.
    CTabelle::ClearUndoList();
    scopeStarts.pop_back();
}

bool undo::IsRecording() {
    return !scopeStarts.empty();
}

std::size_t undo::Size() {
    return journal.size();
}

void undo::Forget(std::size_t size) {
    if (size < journal.size()) journal.erase(journal.begin() + static_cast<std::ptrdiff_t>(size), journal.end());
}

void undo::Record(const CDatenbank& database, std::string statement, std::string leftover) {
    journal.push_back({database, std::move(statement), std::move(leftover)});
}

bool CTabelle::UndoChanges(bool ask) {
    if (scopeStarts.empty() || journal.size() == scopeStarts.back()) return true;
    if (ask && !desktop::AskYesNo("Sollen die Änderungen verworfen werden?")) return false;

    bool restored = true;
    // The newest write is taken back first, since it may build on older ones. An entry that fails
    // is dropped too, and the rest are still tried.
    for (; journal.size() > scopeStarts.back(); journal.pop_back()) {
        Entry& entry = journal.back();
        entry.database.Query(entry.statement);
        bool done = entry.database.Success;
        // No row changed can mean that there was nothing left to revert. Only if the second
        // statement still finds a row did the revert fail.
        if (done && !entry.leftover.empty() && entry.database.GetAffectedRows() == 0) {
            const CResult rest = entry.database.Query(entry.leftover);
            done = rest && rest.GetNumRows() == 0;
        }
        restored = restored && done;
    }
    return restored;
}

void CTabelle::ClearUndoList() {
    // With starts 0 and 3 and five entries, the inner start moves to 5, and entries 3 and 4 now
    // belong to the outer scope. With a single scope nobody is left to revert them.
    if (scopeStarts.size() == 1) journal.clear();
    if (!scopeStarts.empty()) scopeStarts.back() = journal.size();
}
