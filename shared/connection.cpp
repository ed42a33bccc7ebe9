#include "shared/connection.h"

#include <mysql.h>
#include <mysqld_error.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "kdFundus/text.h"
#include "platform/desktop/encoding.h"
#include "shared/datenbank.h"
#include "shared/read_cache.h"

namespace {

// Strict, so that an amount that does not fit fails. What is absent matters too: zero dates, loose GROUP BY and
// backslash escapes stay allowed.
constexpr char sqlMode[] = "SET SESSION sql_mode='STRICT_ALL_TABLES,ALLOW_INVALID_DATES,NO_ENGINE_SUBSTITUTION'";
// Each statement of a transaction sees what others have committed, and a locking read locks the rows that it finds,
// not the gaps beside them: clerks who book different pieces never wait for or deadlock with each other.
constexpr char isolation[] = "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED";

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
    connection->Send(sqlMode);
    connection->Send(isolation);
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

std::optional<CResult> Connection::Send(std::string_view statement) {
    if (!handle_) return {};
    CResult* const cached = CReadCache::PlaceFor(*this, statement);
    if (cached && *cached) return *cached;

    const bool sent = mysql_real_query(handle_, statement.data(), statement.size()) == 0;
    const CResult result(sent ? mysql_store_result(handle_) : nullptr);
    const unsigned error = mysql_errno(handle_);
    if (cached) *cached = result;
    if (sqlObserver) sqlObserver(statement, error, mysql_error(handle_));
    if (sent && !error) return result;

    const bool lockConflict = error == ER_LOCK_DEADLOCK || error == ER_LOCK_WAIT_TIMEOUT;
    lockConflict_ = lockConflict_ || (lockConflict && InTransaction());
    if (lockConflict && quietLockConflicts_) return {};
    // Never the statement: it holds customers' data.
    std::fprintf(stderr, "kandora: SQL error %u: %s\n", error,
                 ToUtf8(Replaced(mysql_error(handle_), "\n", " ")).c_str());
    if (error == ER_NO_SUCH_TABLE) ForgetTables();
    return {};
}

void Connection::BeginTransaction() {
    if (transactionDepth_++ > 0) return;
    lockConflict_ = false;
    Run("START TRANSACTION");
}

bool Connection::EndTransaction(bool commit) {
    if (!commit) transactionFailed_ = true;
    if (--transactionDepth_ > 0) return !transactionFailed_;
    const bool committed = !std::exchange(transactionFailed_, false) && Send("COMMIT");
    if (!committed) Send("ROLLBACK");
    for (const std::string& statement : std::exchange(afterTransaction_, {})) Send(statement);
    return committed;
}

void Connection::SendAfterTransaction(std::string statement) {
    if (InTransaction())
        afterTransaction_.push_back(std::move(statement));
    else
        Send(statement);
}

std::set<std::string>* Connection::Tables(const std::string& database) {
    if (const auto known = tables_.find(database); known != tables_.end()) return &known->second;
    const auto listed = Run(database.empty() ? "SHOW TABLES" : "SHOW TABLES FROM " + QuoteName(database));
    if (!listed) return nullptr;
    auto& tables = tables_[database];
    for (const CRow& row : *listed) tables.emplace(row.Cell(0));
    return &tables;
}
