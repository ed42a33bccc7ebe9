#include "kdFundus/transaction.h"

#include <utility>

#include "kdFundus/tabelle.h"
#include "kdFundus/undo.h"
#include "shared/connection.h"
#include "shared/datenbank.h"

namespace {

std::shared_ptr<Connection> ConnectionOf(const CTabelle& record) {
    const CDatenbank* database = record.GetDatabase();
    return database ? database->OpenConnection() : nullptr;
}

}  // namespace

void CTransaction::Begin(std::initializer_list<CTabelle*> records) {
    for (CTabelle* record : records) record->GetFullTableName();
    connection_ = ConnectionOf(**records.begin());
    if (connection_) connection_->BeginTransaction();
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
    if (connection->EndTransaction(commit)) return true;
    undo::NoteRollback();
    return false;
}

CServerLock::CServerLock(CTabelle& record, std::string_view name, int seconds) {
    const auto connection = ConnectionOf(record);
    if (!connection) return;
    // Lock names are limited to 64 characters and shared by all databases of the server.
    name_ = Format("MD5('%s.%s')", Escape(record.GetDatabase()->Name).c_str(), Escape(name).c_str());
    auto answer = connection->Run(Format("SELECT GET_LOCK(%s, %d)", name_.c_str(), seconds));
    if (answer && answer->FetchRow().Cell(0) == "1") connection_ = connection;
}

CServerLock::~CServerLock() {
    if (connection_) connection_->Send(Format("DO RELEASE_LOCK(%s)", name_.c_str()));
}
