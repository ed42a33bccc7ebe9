// The C interface: the connection, the table check, calculation numbers and the access log.
#include <memory>

#include "estavio/api/entry.h"
#include "estavio/api/estavio_cxx.h"
#include "estavio/financing/darlehen.h"
#include "estavio/financing/darlehenskondition.h"
#include "estavio/parties/adresse.h"
#include "estavio/parties/eigenschaft.h"
#include "estavio/parties/person.h"
#include "estavio/parties/reservierung.h"
#include "estavio/parties/user.h"
#include "estavio/parties/vermittler.h"
#include "estavio/parties/zugriff.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/steuerdaten.h"
#include "estavio/tax/werbungskosten.h"
#include "kdFundus/transaction.h"
#include "kdFundus/wertauswahl.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/global.h"
#include "shared/numeric.h"

// The connection can be null while the databases are still set: a lost connection is closed
// without deleting them, and the next connect reopens them.
st_mysql* g_Connection = nullptr;
CDatenbank* g_Datenbank = nullptr;
CDatenbank* g_PlzDatenbank = nullptr;

namespace {

constexpr unsigned serverPort = 3306;
constexpr char lastNumberKey[] = "ESTAVIO Letzte Berechnungsnummer";
// Stands in for a setting that is not stored yet; it is raised by 1 before use, so the first
// number drawn is 151.
constexpr int numberBeforeTheFirst = 150;

// The globals take ownership only once the database is open. On failure the unique_ptr deletes the
// object and g_Datenbank stays null, so the next attempt starts afresh.
bool OpenMainDatabase(const std::string& name) {
    auto database = std::make_unique<CDatenbank>(name.empty() ? "kandora" : name);
    if (!database->OpenDatabase(g_Connection)) return false;
    SetDatabasePointers(g_Connection, database.release(), g_PlzDatenbank);
    return true;
}

void CloseServerConnection() {
    CloseMySql(g_Connection);
    g_Connection = nullptr;
}

/// Closes a connection that the server no longer answers. The database objects stay, as records may point to them.
void CloseLostConnection() {
    // The statement yields no rows, so its success only shows that the server still answers.
    if (g_Connection && !Connection::Of(g_Connection)->Send("DO 0")) CloseServerConnection();
}

/// Gives a database that has lost its connection the present one.
bool Reopen(CDatenbank& database) {
    return database.GetMySQL() || database.OpenDatabase(g_Connection);
}

// The fold checks the types from left to right, each through a temporary record; a failure that is
// merely returned does not stop the rest.
template <class... Records>
void CreateTables(int check) {
    (Records().Exists(check), ...);
}

/// `check` as `CTabelle::Exists` takes it.
void CheckTables(int check) {
    // One guard spans the whole list, so an exception from one table leaves those after it
    // unchecked.
    api::Guard([check] {
        CreateTables<CAdresse>(check);
        // Needs its table name from Init before the check, so it cannot go through CreateTables,
        // which only default-constructs its records.
        CEigenschaft eigenschaft;
        eigenschaft.Init("adreigenschaft");
        eigenschaft.Exists(check);
        eigenschaft.EigenschaftText.Exists(check);
        CreateTables<CPerson, CUser, CVermittler, CGlobal, CImmobilie, CMietJahr, CWerbungskosten, CDarlehen,
                     CReservierung, CEinkommen, CSteuerdaten, CDarlehenskondition, CWertauswahl, CZinssatz>(check);
    });
}

}  // namespace

void InitGlobalValues() {
    SetDatabasePointers(nullptr, nullptr, nullptr);
}

void SetDatabasePointers(st_mysql* connection, CDatenbank* database, CDatenbank* plzDatabase) {
    // A default database that the host chose without this interface is not ours to take away.
    if (database || DefaultDatabase() == g_Datenbank) SetDefaultDatabase(database);
    // Assigned after the test above, which compares the default database with the old g_Datenbank.
    // The old objects are not deleted here; a caller that owns them must keep hold of them first.
    g_Connection = connection;
    g_Datenbank = database;
    g_PlzDatenbank = plzDatabase;
}

int ConnectToKandoraDatabase(const char* Host, const char* User, const char* Password, const char* /*Unused*/,
                             const char* Database) {
    return api::Guard([&] {
        CloseLostConnection();
        // Tells a connection made by this call from one that was open before: on failure only the
        // new one is closed.
        const bool wasConnected = g_Connection != nullptr;
        if (!wasConnected) g_Connection = g_DataServer.Connect(Host, User, Password, serverPort, "", "");
        if (!g_Connection) return false;
        if (!(g_Datenbank ? Reopen(*g_Datenbank) : OpenMainDatabase(api::Text(Database)))) {
            // The next attempt may come with another account.
            if (!wasConnected) CloseServerConnection();
            return false;
        }
        if (!g_PlzDatenbank) g_PlzDatenbank = new CDatenbank("plz");
        // The result is not checked, as the main database alone decides whether connecting
        // succeeded.
        Reopen(*g_PlzDatenbank);
        return true;
    });
}

int CloseKandoraDatabaseConnection() {
    api::Guard([] {
        CloseServerConnection();
        const std::unique_ptr<CDatenbank> database(g_Datenbank);
        // Both globals may name one object, which must not be deleted twice. The two owners delete
        // at the end of the lambda, after InitGlobalValues has cleared the globals.
        const std::unique_ptr<CDatenbank> plzDatabase(g_PlzDatenbank != g_Datenbank ? g_PlzDatenbank : nullptr);
        InitGlobalValues();
    });
    return 1;
}

void TablesExists() {
    CheckEstavioTables();
}

void CheckEstavioTables() {
    CheckTables(1);
}

void CheckEstavioTablesAndWait() {
    CheckTables(CTabelle::waitForOthers);
}

std::string GetNewBerechnungsnummer() {
    CGlobal settings;
    // A lock on the row would not do: the first number is drawn before there is one.
    const CServerLock lock(settings, lastNumberKey);
    if (!lock) return {};
    int number = 0;
    const bool drawn = CTransaction::Retried(
        [&] {
            // Read inside the body, so that a repeated run starts from the stored number and not
            // from the one computed before.
            number = ToInt(settings.GetZahl(lastNumberKey, numberBeforeTheFirst) + 1.0);
            settings.Set(lastNumberKey, number);
            return true;
        },
        {}, settings);
    // The year is cut to two digits with a leading zero: number 151 drawn in 2005 gives 151/05.
    return drawn ? Format("%d/%02d", number, CDatum::Heute().Jahr % 100) : "";
}

const char* GetNewBerechnungsnummer_c() {
    return api::GuardText(GetNewBerechnungsnummer);
}

int SaveZugriff(const char* VermittlerVorname, const char* VermittlerName, const char* IPAdresse,
                unsigned VermittlerNummer, unsigned IDImmobilie, unsigned IDAdr) {
    return api::Guard([&] {
        return CZugriff().Add(api::Text(VermittlerVorname), api::Text(VermittlerName), api::Text(IPAdresse),
                              VermittlerNummer, IDImmobilie, IDAdr);
    });
}
