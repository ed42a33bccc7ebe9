#include "kdFundus/transaction.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <thread>
#include <utility>

#include "kdFundus/tabelle.h"
#include "kdFundus/undo.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/encoding.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

std::shared_ptr<Connection> ConnectionOf(const CTabelle& record) {
    const CDatenbank* database = record.GetDatabase();
    return database ? database->OpenConnection() : nullptr;
}

/// How often a transaction of the library's own is run in all when deadlocks or lock wait timeouts fail it.
constexpr int lockConflictAttempts = 3;

/// The outermost transaction of each connection that has one open.
std::map<const Connection*, std::shared_ptr<TransactionOutcome>> openTransactions;

}  // namespace

void CTransaction::Begin(std::initializer_list<CTabelle*> records) {
    for (CTabelle* record : records) record->GetFullTableName();
    connection_ = ConnectionOf(**records.begin());
    if (!connection_) return;
    if (!connection_->InTransaction()) {
        openTransactions[connection_.get()] = std::make_shared<TransactionOutcome>();
        journalled_ = undo::Size();
    }
    connection_->BeginTransaction();
}

CTransaction::~CTransaction() {
    End(false);
}

bool CTransaction::Commit() {
    return End(true);
}

bool CTransaction::End(bool commit) {
    const auto connection = std::exchange(connection_, nullptr);
    if (!connection) return false;
    const bool done = connection->EndTransaction(commit);
    if (connection->InTransaction()) return done;
    if (!done && journalled_) undo::Forget(*journalled_);
    if (const auto found = openTransactions.find(connection.get()); found != openTransactions.end()) {
        *found->second = {.ended = true, .committed = done};
        openTransactions.erase(found);
    }
    return done;
}

bool CTransaction::RunRetried(std::initializer_list<CTabelle*> records, const std::function<bool()>& work,
                              const std::function<void()>& reset) {
    for (CTabelle* record : records) record->GetFullTableName();
    CTabelle& first = **records.begin();
    const auto connection = ConnectionOf(first);
    // Only a transaction of its own may be run again: a caller's has done more than `work` before.
    const bool own = connection && !connection->InTransaction();
    for (int attempt = 1;; ++attempt) {
        const bool last = !own || attempt == lockConflictAttempts;
        if (own) connection->QuietLockConflicts(!last);
        bool stored = false;
        {
            CTransaction transaction(first);
            stored = work() && transaction.Commit();
        }
        if (own) connection->QuietLockConflicts(false);
        if (stored || last || !connection->LostLockConflict()) return stored;
        if (reset) reset();
        // At random, so that two clerks who met do not meet again at once.
        static std::minstd_rand random(std::random_device{}());
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(10, 50)(random) * attempt));
    }
}

std::shared_ptr<const TransactionOutcome> CTransaction::Open(const CDatenbank* database) {
    // Asked at every read of a record, mostly outside any transaction.
    if (openTransactions.empty()) return nullptr;
    const auto connection = database ? database->OpenConnection() : nullptr;
    const auto found = connection ? openTransactions.find(connection.get()) : openTransactions.end();
    return found != openTransactions.end() ? found->second : nullptr;
}

CServerLock::CServerLock(CTabelle& record, std::string_view name, int seconds) {
    const auto connection = ConnectionOf(record);
    if (!connection) return;
    // Lock names are limited to 64 characters and shared by all databases of the server.
    name_ = Format("MD5('%s.%s')", Escape(record.GetDatabase()->Name).c_str(), Escape(name).c_str());
    auto answer = connection->Run(Format("SELECT GET_LOCK(%s, %d)", name_.c_str(), seconds));
    if (!answer) return;
    if (answer->FetchRow().Cell(0) == "1") {
        connection_ = connection;
        connection_->HoldLock();
        return;
    }
    // The server answers 0 when the wait timed out and NULL when it was interrupted; neither is an SQL error.
    desktop::ErrorLine(
        Format("kandora: the lock \"%s\" could not be had within %d s", std::string(name).c_str(), seconds));
    connection->FailTransaction();
}

CServerLock::~CServerLock() {
    // Released only once the outermost transaction has ended: what the lock guards is not seen by others before.
    if (connection_) connection_->ReleaseAfterTransaction(Format("DO RELEASE_LOCK(%s)", name_.c_str()));
}
