#pragma once

#include <string>

class CDatenbank;

/// While a scope is open, every insert, update and delete of a record leaves a before-image in one journal.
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
/// Notes the statement that reverts a write.
void Record(const CDatenbank& database, std::string statement);

}  // namespace undo
