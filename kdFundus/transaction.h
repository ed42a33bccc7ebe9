#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CDatenbank;
class Connection;
class CTabelle;

/// What became of a transaction on the server.
struct TransactionOutcome {
    bool ended = false;
    bool committed = false;
};

/// Makes the statements of a scope one unit: they are rolled back unless `Commit` succeeds.
///
/// After one failure all further statements of the transaction fail without being sent, so the code inside may run
/// to its end and check only `Commit`. A transaction inside another is part of it, and its failure fails the whole.
class CTransaction {
public:
    /// Name one record of every table that the scope reads or writes, as in `CTransaction t(*this, CZinssatz())`.
    /// Creating a table would commit, so these are created now and a table found missing later is a failure.
    /// The first record decides the connection.
    template <class... Records>
    explicit CTransaction(CTabelle& first, Records&&... others) {
        Begin({&first, &others...});
    }
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    ~CTransaction();

    /// True when every statement ran and the changes are stored.
    [[nodiscard]] bool Commit();

    /// Runs `work` in a transaction over the tables of the records, as the constructor names them, and commits it;
    /// `work` fails it by answering false. True when everything is stored. When the transaction is the outermost one
    /// and a deadlock or a lock wait timeout failed it, `reset` puts back what `work` changed in memory and the whole
    /// is run again, a few times at most, each after a short random pause; only the last failure is reported on
    /// standard error. Inside a caller's transaction such a failure fails that transaction, as any other does.
    template <class... Records>
    static bool Retried(const std::function<bool()>& work, const std::function<void()>& reset, CTabelle& first,
                        Records&&... others) {
        return RunRetried({&first, &others...}, work, reset);
    }

    /// The outermost transaction open on the database's connection, which tells when it has ended and how; null
    /// outside one. What a record learns of its row inside it holds only once it is committed.
    static std::shared_ptr<const TransactionOutcome> Open(const CDatenbank* database);

private:
    static bool RunRetried(std::initializer_list<CTabelle*> records, const std::function<bool()>& work,
                           const std::function<void()>& reset);
    void Begin(std::initializer_list<CTabelle*> records);
    bool End(bool commit);

    std::shared_ptr<Connection> connection_;
    /// Where the undo list stood when the outermost transaction began: what it noted after that and then rolled back
    /// was never stored, so an undo must not take it back.
    std::optional<std::size_t> journalled_;
};

/// A named lock on the server, held for a scope. It keeps other processes out of a read-then-write step.
/// A lock whose scope ends inside a transaction is held until the outermost transaction has ended, also when a caller
/// wraps the step in a transaction of its own, so that the next holder sees what the step stored, also with plain
/// reads: a find-or-insert under the lock never inserts what another holder stored.
class CServerLock {
public:
    /// The name counts within the record's database. Waits up to `seconds` for another holder; a lock that cannot be
    /// had writes a line to standard error and fails the open transaction, like a statement that fails.
    CServerLock(CTabelle& record, std::string_view name, int seconds = 30);
    CServerLock(const CServerLock&) = delete;
    CServerLock& operator=(const CServerLock&) = delete;
    ~CServerLock();

    /// False when the lock could not be had.
    explicit operator bool() const { return connection_ != nullptr; }

private:
    std::shared_ptr<Connection> connection_;
    std::string name_;
};
