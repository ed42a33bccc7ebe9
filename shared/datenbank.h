#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "shared/result.h"

struct st_mysql;
class Connection;

/// One connection to a MySQL or MariaDB server. Copies share it; it is closed once, by whoever closes it first.
class CDataServer {
public:
    ~CDataServer() { CloseConnection(); }

    /// Null on failure, with the error text on the clipboard. With a `certificate` the connection uses TLS and
    /// the key "client-key.pem" from the certificate's folder, and the server's certificate must be valid for
    /// `host`: signed by "ca-cert.pem" from that folder, or without that file by an authority the system trusts.
    st_mysql* Connect(const char* host, const char* user, const char* password, unsigned port, const char* database,
                      const char* certificate);
    void CloseConnection();

    /// The server's version, or a German sentence when not connected.
    const char* GetServerInfo();
    /// Asks the server to shut down and describes the outcome.
    const char* ShutDown();

private:
    std::shared_ptr<Connection> connection_;
    std::string message_;
};

/// The server object of the calling interface.
extern CDataServer g_DataServer;

/// Closes a connection, made here or adopted. Server and database objects that use it are left unconnected.
void CloseMySql(st_mysql* connection);

/// One database on a connection, which it does not own.
class CDatenbank {
public:
    std::string Name;
    /// 1 after a `Query` that ran, 0 after one that failed or was refused.
    int Success = 0;

    explicit CDatenbank(std::string name = {}) : Name(std::move(name)) {}
    CDatenbank(const CDatenbank&) = default;
    CDatenbank& operator=(const CDatenbank&) = default;
    /// Stops being the default database.
    ~CDatenbank();

    /// Selects the database, creating it when it is missing. 1 on success.
    int OpenDatabase(st_mysql* connection);
    int CreateDatabase(const std::string& name);
    /// Null once the connection is closed.
    st_mysql* GetMySQL() const;
    /// Adopts a connection and gives it the character set and SQL mode that our statements assume.
    void SetMySql(st_mysql* connection);

    /// Runs a statement. An "UPDATE " without "WHERE" runs only when the user confirms it.
    CResult Query(std::string_view statement);
    CRow FetchRow(CResult& result) { return result.FetchRow(); }
    const char* FetchFields(CResult& result) { return result.FetchField(); }
    void FreeResult(CResult& result) { result.FreeResult(); }
    void DataSeek(CResult& result, unsigned row) { result.DataSeek(static_cast<int>(row)); }
    unsigned GetInsertID() const;
    unsigned GetAffectedRows() const;

    /// One row for each name.
    CResult ListDatabases();
    CResult ListTables();
    /// No rows; the result's fields are the table's columns.
    CResult ListFields(const std::string& table);

    /// The table's name, quoted and qualified by this database.
    std::string QualifiedName(std::string_view table) const;
    /// Null when there is none or it is closed.
    std::shared_ptr<Connection> OpenConnection() const;

private:
    std::shared_ptr<Connection> connection_;
};

/// The database of all records that were given none; may be null. The caller keeps the object.
CDatenbank* DefaultDatabase();
void SetDefaultDatabase(CDatenbank* database);

/// Learns of every statement sent to a server, with its error number (0: it ran) and text. Empty by default.
using SqlObserver = std::function<void(std::string_view statement, unsigned error, std::string_view message)>;
void SetSqlObserver(SqlObserver observer);
