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
    /// Sends `statement` like `Send` once the outermost transaction has ended, after its commit or rollback; outside a
    /// transaction at once.
    void SendAfterTransaction(std::string statement);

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
    /// In bytes; the server's limit is read when a statement first passes the least that every server takes.
    std::size_t LongestStatement();

    st_mysql* handle_;
    /// The server's number for this session; it tells a new handle from an old one at the same address.
    unsigned long session_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    std::optional<std::size_t> longestStatement_;
    std::vector<std::string> afterTransaction_;
    std::map<std::string, std::set<std::string>> tables_;
    std::set<std::string> looked_;
};
