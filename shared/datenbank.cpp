/*
 * Opens and closes MySQL connections and runs statements for one database on them. Server and
 * database objects hold the same shared Connection, whose handle turns null on closing, so every
 * access goes through that handle and sees a close made elsewhere. Statements pass through Query
 * to Connection::Run, which keeps the transaction state, and Success tells how the last one ended.
 */
#include "shared/datenbank.h"

#include <errmsg.h>
#include <mysql.h>

#include <filesystem>
#include <system_error>

#include "kdFundus/application.h"
#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "shared/connection.h"

namespace {

constexpr unsigned connectTimeoutSeconds = 10;

// Not owned. The destructor of the registered object clears it, so it does not dangle; destroying
// a copy of that object leaves it alone.
CDatenbank* defaultDatabase = nullptr;

const char* ShutDownText(unsigned error) {
    switch (error) {
        case 0: return "Der Datenbankserver wurde heruntergefahren.";
        case CR_UNKNOWN_ERROR: return "An unknown error occurred";
        case CR_SERVER_GONE_ERROR: return "The MySQL server has gone away";
        case CR_SERVER_LOST: return "The connection to the server was lost during the query";
        case CR_COMMANDS_OUT_OF_SYNC: return "Commands were executed in an improper order";
        default:
            return "Ein unbekannter Fehler ist beim Herunterfahren des Datenbankservers aufgetreten.\n"
                   "Möglicherweise war der Datenbankserver bereits nicht mehr aktiv.";
    }
}

// A plain text comparison that respects case, so only statements with upper-case keywords are
// recognised.
bool IsUpdateOfAllRows(std::string_view statement) {
    return statement.starts_with("UPDATE ") && statement.find("WHERE") == statement.npos;
}

// Null in two cases: no connection was ever set, or the shared object is still there but its
// handle has been closed.
MYSQL* HandleOf(const std::shared_ptr<Connection>& connection) {
    return connection ? connection->Handle() : nullptr;
}

}  // namespace

CDataServer g_DataServer;

MYSQL* CDataServer::Connect(const char* host, const char* user, const char* password, unsigned port,
                            const char* database, const char* certificate) {
    // The former connection goes first, so a failed attempt leaves this object unconnected rather
    // than on the old server.
    CloseConnection();
    MYSQL* handle = mysql_init(nullptr);
    if (!handle) return nullptr;

    // Options take effect only when they are set between mysql_init and mysql_real_connect.
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeoutSeconds);
    mysql_options(handle, MYSQL_SET_CHARSET_NAME, "latin1");
    if (certificate && *certificate) {
        // The key and the authority that signed the server's certificate lie beside the client's certificate;
        // without an authority there, the system's store decides. A server that fails is refused.
        const std::string folder = GetFilepath(certificate);
        const std::string key = folder + "client-key.pem", authority = folder + "ca-cert.pem";
        std::error_code error;
        // The overload with an error code does not throw; a folder that cannot be read counts as
        // one without an authority.
        const bool ownAuthority = std::filesystem::exists(authority, error);
        mysql_ssl_set(handle, key.c_str(), certificate, ownAuthority ? authority.c_str() : nullptr, nullptr, nullptr);
        const my_bool verify = 1;
        mysql_options(handle, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
    }
    if (!mysql_real_connect(handle, host, user, password, database, port, nullptr, 0)) {
        // The message belongs to the handle, so it has to be copied before mysql_close frees it.
        CClipboard::SetText(CString(mysql_error(handle)));
        mysql_close(handle);
        return nullptr;
    }
    // Registers the handle, so that a database object adopting it later through SetMySql shares
    // this Connection and its transaction.
    connection_ = Connection::Of(handle);
    return handle;
}

void CDataServer::CloseConnection() {
    if (connection_) connection_->Close();
    connection_.reset();
}

const char* CDataServer::GetServerInfo() {
    MYSQL* handle = HandleOf(connection_);
    // Kept in a member so that the returned pointer outlives the connection; it holds until the
    // next call.
    message_ = handle ? mysql_get_server_info(handle) : "Konnte nicht an Server konnektieren.";
    return message_.c_str();
}

const char* CDataServer::ShutDown() {
    MYSQL* handle = HandleOf(connection_);
    if (!handle) return "Keine Verbindung zum Server.";
    // 0 stands for success here, and the error number is read only after a failed call.
    return ShutDownText(mysql_shutdown(handle, SHUTDOWN_DEFAULT) == 0 ? 0 : mysql_errno(handle));
}

void CloseMySql(MYSQL* connection) {
    Connection::Close(connection);
}

CDatenbank::~CDatenbank() {
    if (defaultDatabase == this) defaultDatabase = nullptr;
}

int CDatenbank::OpenDatabase(MYSQL* connection) {
    if (!connection) return 0;
    SetMySql(connection);
    const auto select = [&] { return mysql_select_db(connection, Name.c_str()) == 0; };
    // An empty name needs no selection and succeeds. Otherwise the database is created only after
    // a first selection fails, and then selected again. CreateDatabase runs through Query, which
    // is why the connection is adopted above.
    return Name.empty() || select() || (CreateDatabase(Name) && select());
}

int CDatenbank::CreateDatabase(const std::string& name) {
    // Another process may be creating it at the same moment.
    Query("CREATE DATABASE IF NOT EXISTS " + QuoteName(name) + " CHARACTER SET latin1 COLLATE latin1_general_ci");
    // Table lists read before may no longer fit, so the next look asks the server again.
    if (Success) connection_->ForgetTables();
    return Success;
}

MYSQL* CDatenbank::GetMySQL() const {
    return HandleOf(connection_);
}

void CDatenbank::SetMySql(MYSQL* connection) {
    connection_ = Connection::Of(connection);
}

CResult CDatenbank::Query(std::string_view statement) {
    Success = 0;
    if (!GetMySQL()) return {};
    if (IsUpdateOfAllRows(statement) &&
        !desktop::AskYesNo("Ein Update-Befehl soll ohne Where-Klausel ausgeführt werden.\n\nWollen Sie fortfahren?")) {
        // A refused update dooms the open transaction, so that its other statements are not
        // committed without it. Outside a transaction this has no effect.
        connection_->FailTransaction();
        return {};
    }
    const auto result = connection_->Run(statement);
    Success = result.has_value();
    // A statement without rows and a failed one both give a null result; only Success tells them
    // apart.
    return result.value_or(CResult());
}

unsigned CDatenbank::GetInsertID() const {
    return GetMySQL() ? static_cast<unsigned>(mysql_insert_id(GetMySQL())) : 0;
}

unsigned CDatenbank::GetAffectedRows() const {
    // After a failed statement the client library reports -1, which would become 4294967295 here,
    // hence the look at Success.
    return GetMySQL() && Success ? static_cast<unsigned>(mysql_affected_rows(GetMySQL())) : 0;
}

CResult CDatenbank::ListDatabases() {
    return Query("SHOW DATABASES");
}

CResult CDatenbank::ListTables() {
    // SHOW TABLES lists the database selected in the session, and another object on the same
    // connection may have selected a different one.
    if (GetMySQL() && !Name.empty() && mysql_select_db(GetMySQL(), Name.c_str()) != 0) return {};
    return Query("SHOW TABLES");
}

CResult CDatenbank::ListFields(const std::string& table) {
    return Query("SELECT * FROM " + QualifiedName(table) + " LIMIT 0");
}

std::string CDatenbank::QualifiedName(std::string_view table) const {
    // Both parts are quoted separately, so the dot between them stays a separator.
    return Name.empty() ? QuoteName(table) : QuoteName(Name) + '.' + QuoteName(table);
}

std::shared_ptr<Connection> CDatenbank::OpenConnection() const {
    return GetMySQL() ? connection_ : nullptr;
}

CDatenbank* DefaultDatabase() {
    return defaultDatabase;
}

void SetDefaultDatabase(CDatenbank* database) {
    defaultDatabase = database;
}
