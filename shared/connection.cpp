#include "shared/connection.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "shared/datenbank.h"
#include "shared/read_cache.h"

namespace {

// Strict, so that an amount that does not fit fails. What is absent matters too: zero dates, loose GROUP BY and
// backslash escapes stay allowed.
constexpr char sqlMode[] = "SET SESSION sql_mode='STRICT_ALL_TABLES,ALLOW_INVALID_DATES,NO_ENGINE_SUBSTITUTION'";
// Each statement of a transaction sees what others have committed, and a locking read locks the rows that it finds,
// not the gaps beside them: clerks who book different pieces never wait for or deadlock with each other.
constexpr char isolation[] = "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED";

/// The errors that tell that the server has dropped the connection or is gone.
bool IsLoss(unsigned error) {
    return error == CR_SERVER_GONE_ERROR || error == CR_SERVER_LOST || error == ER_CONNECTION_KILLED;
}

/// True for a statement that may be sent again after a lost connection, since running it twice changes nothing.
bool Repeatable(std::string_view statement) {
    for (const std::string_view start : {"SELECT ", "SHOW ", "SET SESSION ", "START TRANSACTION"})
        if (statement.starts_with(start)) return true;
    return false;
}

/// Every server takes a statement of this many bytes: the least that MariaDB and MySQL allow for max_allowed_packet,
/// less the command's code.
constexpr std::size_t takenByAll = 1023;

std::vector<std::weak_ptr<Connection>> connections;
SqlObserver sqlObserver;

/// The handles that were closed, until their address is in use again: another owner may still ask to close one.
/// Never destroyed, since static server objects close their connections when the process ends.
std::set<MYSQL*>& ClosedHandles() {
    static auto& handles = *new std::set<MYSQL*>;
    return handles;
}

std::shared_ptr<Connection> Find(MYSQL* handle) {
    std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
    for (const auto& known : connections)
        if (auto connection = known.lock(); connection->Handle() == handle) return connection;
    return nullptr;
}

}  // namespace

void SetSqlObserver(SqlObserver observer) {
    sqlObserver = std::move(observer);
}

Connection::Connection(MYSQL* handle) : handle_(handle), session_(mysql_thread_id(handle)) {}

std::shared_ptr<Connection> Connection::Of(MYSQL* handle) {
    if (!handle) return nullptr;
    if (const auto known = Find(handle)) {
        if (known->session_ == mysql_thread_id(handle)) return known;
        known->handle_ = nullptr;
    }
    ClosedHandles().erase(handle);

    const auto connection = std::make_shared<Connection>(handle);
    connections.push_back(connection);
    mysql_set_character_set(handle, "latin1");
    connection->SendSessionSettings();
    return connection;
}

void Connection::Close(MYSQL* handle) {
    if (!handle || ClosedHandles().contains(handle)) return;
    if (const auto known = Find(handle))
        known->Close();
    else
        Connection(handle).Close();
}

void Connection::Close() {
    if (!handle_) return;
    ClosedHandles().insert(handle_);
    mysql_close(std::exchange(handle_, nullptr));
}

std::optional<CResult> Connection::Run(std::string_view statement) {
    // The server may have rolled back by itself; what followed would then be committed piece by piece.
    if (transactionFailed_) return {};
    auto result = Send(statement);
    if (!result) FailTransaction();
    return result;
}

std::optional<CResult> Connection::Execute(std::string_view statement, unsigned& error) {
    const bool sent = mysql_real_query(handle_, statement.data(), statement.size()) == 0;
    const CResult result(sent ? mysql_store_result(handle_) : nullptr);
    error = mysql_errno(handle_);
    if (!error && !sent) error = CR_UNKNOWN_ERROR;
    if (sqlObserver) sqlObserver(statement, error, mysql_error(handle_));
    if (error) return {};
    return result;
}

std::optional<CResult> Connection::Send(std::string_view statement) {
    if (!handle_) return {};
    // A transaction that lost its connection has ended on the server; it may not go on on a new one.
    const bool held = (InTransaction() && !starting_) || ending_ || locksHeld_ > 0;
    if (lost_ && (held || lostWhileHeld_ || !TakeUp())) return {};
    // Only after a lost connection is settled: nothing read before the loss answers a statement after it.
    if (auto cached = CReadCache::Find(*this, statement)) return cached;
    // Asked of a connection that is up, so that the server's own limit counts.
    if (const std::size_t longest = statement.size() > takenByAll ? LongestStatement() : takenByAll;
        statement.size() > longest) {
        // The server would answer by dropping the connection, and every later call would fail.
        const std::string why = Format("a statement of %zu bytes is longer than the server takes (%zu); it is not sent",
                                       statement.size(), longest);
        if (sqlObserver) sqlObserver(statement, ER_NET_PACKET_TOO_LARGE, why.c_str());
        desktop::ErrorLine("kandora: " + why);
        return {};
    }
    unsigned error = 0;
    auto result = Execute(statement, error);
    if (IsLoss(error)) {
        lost_ = true;
        lostWhileHeld_ = held;
        // A statement that was sent may have run before the connection broke, and its answer was lost: a write on its
        // own, or a commit, may then be stored. Sending it again could store it twice; the caller must look first.
        const bool maybeRun = error != CR_SERVER_GONE_ERROR;
        if (held) {
            // Under a named lock alone, a write is sent on its own, as outside one.
            const bool loneWrite = !InTransaction() && !ending_ && !Repeatable(statement);
            ReportOutage(!maybeRun ? "the connection to the database server was lost"
                         : ending_ && statement == "COMMIT"
                             ? "the connection to the database server was lost while a transaction was committed; "
                               "it may have been stored, so check what is stored before it is repeated"
                         : loneWrite ? "the connection to the database server was lost while a statement that writes "
                                       "was sent; the write may have been stored, so check what is stored before it "
                                       "is repeated"
                                     : "the connection to the database server was lost");
            return {};
        }
        if (!TakeUp()) return {};
        if (maybeRun && !Repeatable(statement)) {
            desktop::ErrorLine(
                "kandora: the connection to the database server was lost while a statement that writes was sent; it "
                "was made again, but the write may have been stored, so check what is stored before it is repeated");
            return {};
        }
        result = Execute(statement, error);
    }
    if (!error) {
        CReadCache::Keep(*this, statement, *result);
        return result;
    }

    const bool lockConflict = error == ER_LOCK_DEADLOCK || error == ER_LOCK_WAIT_TIMEOUT;
    lockConflict_ = lockConflict_ || (lockConflict && InTransaction());
    if (lockConflict && quietLockConflicts_) return {};
    // Never the statement: it holds customers' data. The server's message may quote a value, so the line is cut.
    desktop::ErrorLine(Format("kandora: SQL error %u: %s", error, mysql_error(handle_)));
    if (error == ER_NO_SUCH_TABLE) ForgetTables();
    return {};
}

std::size_t Connection::LongestStatement() {
    if (longestStatement_) return *longestStatement_;
    // Read past `Send`, so that it is neither observed nor counted as the caller's statement.
    constexpr std::string_view ask = "SELECT @@max_allowed_packet";
    std::size_t packet = 0;
    if (mysql_real_query(handle_, ask.data(), ask.size()) == 0)
        if (CResult answer(mysql_store_result(handle_)); answer)
            packet = std::strtoull(std::string(answer.FetchRow().Cell(0)).c_str(), nullptr, 10);
    // Not known while the server cannot be asked: the least that every server takes, until it can.
    if (packet == 0) return takenByAll;
    // A packet holds the command's code and the statement, and the server refuses one that reaches its limit.
    longestStatement_ = packet > takenByAll + 2 ? packet - 2 : takenByAll;
    return *longestStatement_;
}

void Connection::BeginTransaction() {
    if (transactionDepth_++ > 0) return;
    lockConflict_ = false;
    reportedInTransaction_ = false;
    starting_ = true;
    Run("START TRANSACTION");
    starting_ = false;
}

bool Connection::EndTransaction(bool commit) {
    if (!commit) transactionFailed_ = true;
    if (--transactionDepth_ > 0) return !transactionFailed_;
    ending_ = true;
    // A commit is never sent again: after a lost connection it may have been made, or the server rolled back.
    const bool committed = !std::exchange(transactionFailed_, false) && Send("COMMIT");
    if (!committed) Send("ROLLBACK");
    ending_ = false;
    if (!committed && (lost_ || lostWhileHeld_) && !std::exchange(reportedInTransaction_, false))
        desktop::ErrorLine("kandora: a transaction failed: the database server cannot be reached");
    for (std::string& statement : std::exchange(afterTransaction_, {})) ReleaseAfterTransaction(std::move(statement));
    SettleLoss();
    return committed;
}

bool Connection::TakeUp() {
    // The client library connects again under the same handle, with what the first connect was given; it may do so
    // only while reconnecting is allowed, which stays off, so that it never does it unseen in the middle of a
    // transaction.
    my_bool allow = 1;
    mysql_options(handle_, MYSQL_OPT_RECONNECT, &allow);
    handle_->server_status &= ~SERVER_STATUS_IN_TRANS;
    const bool back = mariadb_reconnect(handle_) == 0;
    allow = 0;
    mysql_options(handle_, MYSQL_OPT_RECONNECT, &allow);
    if (!back) {
        ReportOutage("the database server cannot be reached");
        return false;
    }
    lost_ = false;
    outageReported_ = false;
    session_ = mysql_thread_id(handle_);
    SendSessionSettings();
    return true;
}

void Connection::SendSessionSettings() {
    Send(sqlMode);
    Send(isolation);
}

void Connection::ReportOutage(const char* what) {
    if (!what || std::exchange(outageReported_, true)) return;
    reportedInTransaction_ = InTransaction() || ending_;
    desktop::ErrorLine(Format("kandora: %s: %s", what, mysql_error(handle_)));
}

void Connection::ReleaseAfterTransaction(std::string statement) {
    if (InTransaction()) return afterTransaction_.push_back(std::move(statement));
    if (!lost_ && !lostWhileHeld_) Send(statement);
    --locksHeld_;
    SettleLoss();
}

void Connection::SettleLoss() {
    if (!InTransaction() && locksHeld_ == 0) lostWhileHeld_ = false;
}

std::set<std::string>* Connection::Tables(const std::string& database) {
    if (const auto known = tables_.find(database); known != tables_.end()) return &known->second;
    const auto listed = Run(database.empty() ? "SHOW TABLES" : "SHOW TABLES FROM " + QuoteName(database));
    if (!listed) return nullptr;
    auto& tables = tables_[database];
    for (const CRow& row : *listed) tables.emplace(row.Cell(0));
    return &tables;
}
