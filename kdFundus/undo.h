#pragma once

#include <cstddef>
#include <string>

class CDatenbank;

/// While a scope is open, every insert, update and delete of a record leaves in one journal the statement that takes
/// it back: an update only in the columns that it changed, each only while the column still holds what was written;
/// an insert only while the row is still as inserted. What other connections wrote in between stands.
/// `CTabelle::UndoChanges` reverts the innermost scope; `CTabelle::ClearUndoList`, or the scope's end, hands its
/// entries to the enclosing scope. Statements written by hand (`Execute`) are not journalled.
class CUndoScope {
public:
    CUndoScope();
    CUndoScope(const CUndoScope&) = delete;
    CUndoScope& operator=(const CUndoScope&) = delete;
    ~CUndoScope();
};

/// The journal as the record base writes it.
namespace undo {

bool IsRecording();
/// Notes the statement that reverts a write. When it changes no row and `leftover` still selects one, the write could
/// not be taken back.
void Record(const CDatenbank& database, std::string statement, std::string leftover = {});
/// How many entries the journal holds; `Forget` drops those noted after, as for writes that were rolled back.
std::size_t Size();
void Forget(std::size_t size);

}  // namespace undo
