#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shared/result.h"

struct st_mysql;

/// What all users of one client handle share: whether it is still open, its transaction and the tables it has seen.
class Connection {
public:
    /// The object of this handle. A handle that is new here gets our character set and SQL mode.
    static std::shared_ptr<Connection> Of(st_mysql* handle);
    /// Closes the handle unless that was done before.
    static void Close(st_mysql* handle);

    explicit Connection(st_mysql* handle);

    /// Null once closed.
    st_mysql* Handle() const { return handle_; }
    void Close();

    /// Nothing on failure, which is reported on standard error; the null result for a statement without rows.
    /// Inside a transaction that has failed, nothing is sent.
    ///
    /// A connection that the server has dropped is made again on the next statement outside a transaction, or on the
    /// first of one, with the same server, account and database; that statement is sent again only when it cannot
    /// have run before (it was not sent, or it reads). A write sent on its own, or a commit, whose answer was lost
    /// fails with a line that says it may have been stored; nothing sends it again. Inside a transaction the loss fails
    /// the transaction, and only the next one connects again; while a named lock is held, nothing connects again before
    /// it is released. An outage is reported on standard error when it is found, and then once for each transaction
    /// that it fails, not at every statement.
    std::optional<CResult> Run(std::string_view statement);
    /// `Run` for what must reach the server whatever became of the transaction. A statement longer than the server
    /// takes is refused before it is sent, like a statement that fails, and the connection stays usable.
    std::optional<CResult> Send(std::string_view statement);

    /// Transactions nest; only the outermost one talks to the server.
    void BeginTransaction();
    /// True when `commit` was asked for and nothing has failed.
    bool EndTransaction(bool commit);
    bool InTransaction() const { return transactionDepth_ > 0; }
    /// Dooms the open transaction, if there is one.
    void FailTransaction() { transactionFailed_ = InTransaction(); }
    /// True after the server dropped the connection, until it is made again.
    bool Lost() const { return lost_; }
    /// True when a deadlock or a lock wait timeout has failed the open or the last outermost transaction.
    bool LostLockConflict() const { return lockConflict_; }
    /// While set, such a failure is not reported on standard error: the transaction is about to be run again.
    void QuietLockConflicts(bool quiet) { quietLockConflicts_ = quiet; }
    /// Notes that the session holds a named lock. A connection lost meanwhile counts as lost inside a transaction: it
    /// is not made again until the lock is released, for what the lock guards is no longer guarded.
    void HoldLock() { ++locksHeld_; }
    /// Sends `statement`, which releases a lock held, like `Send` once the outermost transaction has ended, after its
    /// commit or rollback; outside a transaction at once. After a lost connection it is not sent: the server has let go
    /// of the lock with the session.
    void ReleaseAfterTransaction(std::string statement);

    /// The tables of a database, read once and kept up to date by whoever creates one. Null when unreadable.
    std::set<std::string>* Tables(const std::string& database);
    void ForgetTables() {
        tables_.clear();
        looked_.clear();
    }
    /// True the first time this is asked with the name since the tables were last forgotten: for a check of a table
    /// that is worth one query for each connection.
    bool FirstLook(const std::string& table) { return looked_.insert(table).second; }

private:
    /// Sends the statement once and tells the observer; `error` is 0 when it ran.
    std::optional<CResult> Execute(std::string_view statement, unsigned& error);
    /// Makes a lost connection again and gives it our settings. False when the server cannot be reached.
    bool TakeUp();
    /// What every session of ours runs with, on its first connect and on each connect again.
    void SendSessionSettings();
    /// Reports an outage on standard error, unless it was reported already.
    void ReportOutage(const char* what);
    /// Lets the next statement connect again once no transaction is open and no lock held.
    void SettleLoss();
    /// In bytes; the server's limit is read when a statement first passes the least that every server takes.
    std::size_t LongestStatement();

    st_mysql* handle_;
    /// The server's number for this session; it tells a new handle from an old one at the same address.
    unsigned long session_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    bool lockConflict_ = false;
    bool lost_ = false;
    /// The connection was lost inside the open transaction or while a lock was held; it is made again once neither is.
    bool lostWhileHeld_ = false;
    int locksHeld_ = 0;
    bool outageReported_ = false;
    /// The outage was reported inside the open transaction.
    bool reportedInTransaction_ = false;
    /// While the transaction's first statement or its end is sent.
    bool starting_ = false, ending_ = false;
    bool quietLockConflicts_ = false;
    std::optional<std::size_t> longestStatement_;
    std::vector<std::string> afterTransaction_;
    std::map<std::string, std::set<std::string>> tables_;
    std::set<std::string> looked_;
};
