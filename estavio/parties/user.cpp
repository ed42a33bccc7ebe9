#include "estavio/parties/user.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "estavio/parties/lookup.h"
#include "estavio/parties/secrets.h"
#include "estavio/parties/wording.h"
#include "kdFundus/transaction.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/encoding.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/numeric.h"

using namespace parties;

namespace {

constexpr int passwordWidth = 255;

/// 16 characters of 5 random bits each. Passwords are compared without regard to case, so the alphabet has one case,
/// and it leaves out the letters that look like digits (I, L, O, U).
std::string DrawPassword() {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::string password;
    for (int i = 0; i < 16; ++i) password += alphabet[RandomNumber(0, static_cast<unsigned>(alphabet.size()) - 1)];
    return password;
}

}  // namespace

void CUser::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDPerson", IDPerson, 10, 0, Indexed);
    // The name prints under "Bearbeiter:" on every letter and document, and is stored whole or refused.
    columns.Add("Name", Name, 100, 0, Indexed);
    columns.Add("Password", Password, passwordWidth);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Anrede", Anrede, 10);
    columns.Add("Titel", Titel, 50);
    columns.Add("Vorname", Vorname, 50, 0, Indexed);
    columns.Add("Nachname", Nachname, 50, 0, Indexed);
    columns.Add("Rights", Rights, 0, 0, Indexed);
    columns.Add("Email", Email, 100, 0, Indexed);
    columns.Add("FirstLogin", FirstLogin, 8, 0, Indexed);
    columns.Add("NewPassword", NewPassword, passwordWidth);
    columns.StoreWhole("Der Benutzer wurde nicht gespeichert", {{"Name", "Name"}});
}

void CSubUser::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDParent", IDParent, 10, 0, Indexed);
    columns.Add("Email", Email, 100, 0, Indexed);
}

unsigned CUser::GetUserID(std::string_view name) {
    return SeekWhere("%s", ColumnIs(*this, "Name", name).c_str());
}

int CUser::GetUserID(std::string_view email, std::string_view password) {
    if (email.empty()) return EmailEmpty;
    const std::string typed(password);  // It may be this record's `Password`, which loading overwrites.
    const bool known = SeekWhere("%s", KeyIs(*this, "Email", email).c_str());
    if (!known) ID = static_cast<unsigned>(EmailUnknown);
    // Neither answer costs any work, so they take the same time.
    if (typed.empty()) return known ? PasswordMissing : EmailUnknown;
    // A wrong password costs two checks, one against the user's password and one against a password issued for a
    // forgotten one, whether such a one is pending or not; an unknown e-mail costs the same two.
    if (!known) {
        PasswordMatches({}, typed);
        PasswordMatches({}, typed);
        return EmailUnknown;
    }
    if (PasswordMatches(Password, typed)) {
        // Inside the caller's transaction the write could fail it, or be taken back with it: a password in the clear
        // waits for a login outside one, or for the table check.
        if (!IsPasswordHash(Password) && !CTransaction::Open(GetDatabase())) StorePassword(typed);
    } else if (!PasswordMatches(NewPassword, typed) || NewPassword.empty() || !TakeNewPassword()) {
        return PasswordWrong;
    }
    return static_cast<int>(ID);
}

unsigned CUser::Add() {
    // Under the lock, so that two clerks adding users at once cannot both take one name.
    const CServerLock lock(*this, TableName());
    if (!lock) return ID = 0;
    if (GetUserID(Name)) return ID;
    return Insert();
}

std::string CUser::GetName(unsigned id) {
    LoadIfFound(*this, SelectWhere("ID=%u", id));
    return Name;
}

unsigned CUser::GetRights(std::string_view name) {
    const CResult found = SelectWhere("%s", ColumnIs(*this, "Name", name).c_str());
    LoadIfFound(*this, found);
    return found.GetNumRows() ? Rights : 0;
}

unsigned CUser::GetMaxRights() {
    return NewQuery("SELECT MAX(Rights) AS MaxRights FROM %s", GetFullTableName()).FetchRow().GetLongField("MaxRights");
}

std::string CUser::GetAnredeName() const {
    return JoinWords({Anrede, Titel, Vorname, Nachname});
}

const char* CUser::GetPassword() {
    static std::string drawn;
    Password = drawn = DrawPassword();
    return drawn.c_str();
}

const char* CUser::GetPasswordByEmail(std::string_view email) {
    const CResult found = SelectWhere("%s", KeyIs(*this, "Email", email).c_str());
    const std::string issued = DrawPassword();
    // Hashed for a known and an unknown e-mail alike, so that the time of the answer does not tell them apart.
    const std::string hash = HashPassword(issued);
    if (!found.GetNumRows()) return "";
    LoadIfFound(*this, found);
    // The first login with it moves it into `Password`, which must be wide enough to take it.
    if (!ReadyPasswordColumns(true)) return "";
    if (hash.empty()) {
        Refuse("no password could be issued for the user \"" + Name + "\": there is not enough memory to hash it");
        return "";
    }
    if (!Execute("UPDATE %s SET NewPassword='%s' WHERE ID=%u", GetFullTableName(), Escape(hash).c_str(), ID)) return "";
    NewPassword = hash;
    issuedPassword_ = issued;
    return issuedPassword_.c_str();
}

int CUser::Exists(int create) {
    // Before the table check, which widens the column too but keeps the old index on it.
    if (create && !ReadyPasswordColumns(false, create == waitForOthers)) return 0;
    const int exists = CTabelle::Exists(create);
    if (!exists || !create) return exists;
    ReportSharedEmails();
    return HashClearPasswords();
}

unsigned CUser::Insert() {
    return Write(nullptr, [&] { return CTabelle::Insert() != 0; }) ? ID : ID = 0;
}

int CUser::Update(const char* where) {
    return Write(where, [&] { return CTabelle::Update(where) != 0; });
}

unsigned CUser::QuickInsert(bool keepKey) {
    return Write(nullptr, [&] { return CTabelle::QuickInsert(keepKey) != 0; }) ? ID : ID = 0;
}

int CUser::QuickUpdate() {
    return Write("", [&] { return CTabelle::QuickUpdate() != 0; });
}

/// Every write of a user goes through here: the password is hashed first, and the e-mail address is checked under the
/// lock that `Add` takes, which lasts to the end of the outermost transaction, so that two clerks who give it to two
/// users at once cannot both store it.
bool CUser::Write(const char* where, const std::function<bool()>& write) {
    if (!ProtectPassword()) return false;
    if (Email.empty()) return write();
    const CServerLock lock(*this, TableName());
    return lock && EmailIsFree(where) && write();
}

/// The login and a forgotten password find a user by the e-mail address, as `KeyIs` compares it: a user who shared it
/// could do neither. So a write must not give it to a user who does not hold it yet while another does, nor to several.
/// Users of an older table who share one keep it, and their other columns can still be written. `where` chooses the
/// rows written as for `Update`; null stands for a new row.
bool CUser::EmailIsFree(const char* where) {
    std::set<std::string> written;
    if (where) {
        const std::string rows = *where ? where : Format("ID=%u", ID);
        for (const CRow& row : NewQuery("SELECT ID FROM %s WHERE %s", GetFullTableName(), rows.c_str()))
            written.emplace(row.Cell("ID"));
    }
    std::set<std::string> holders;
    const CResult found =
        LockingQuery("SELECT ID FROM %s WHERE %s", GetFullTableName(), KeyIs(*this, "Email", Email).c_str());
    if (!found) return false;
    for (const CRow& row : found) holders.emplace(row.Cell("ID"));
    // Rows that hold it already may be written again; else it may end up with one user at most.
    if (where && std::ranges::includes(holders, written)) return true;
    holders.merge(written);
    if (holders.size() + (where ? 0 : 1) <= 1) return true;
    return Refuse("the user \"" + Name + "\" is not stored: another user already has the same e-mail address");
}

/// Readies `Password` and its column for a write. False when the write must not happen.
bool CUser::ProtectPassword() {
    if (Password.empty()) return true;
    if (!IsPasswordHash(Password)) {
        const std::string hash = HashPassword(Password);
        if (hash.empty())
            return Refuse("the password of the user \"" + Name +
                          "\" is not stored: there is not enough memory to hash it");
        Password = hash;
        // A password that the user has set voids one issued before, whatever the record read.
        NewPassword.clear();
        MarkChanged("NewPassword");
    }
    return ReadyPasswordColumns(false);
}

/// Makes the issued password the user's own, unless another request has replaced it meanwhile.
bool CUser::TakeNewPassword() {
    if (!ReadyPasswordColumns(false) ||
        !Execute("UPDATE %s SET Password=NewPassword, NewPassword='' WHERE ID=%u AND BINARY NewPassword=BINARY '%s'",
                 GetFullTableName(), ID, Escape(NewPassword).c_str()) ||
        GetDatabase()->GetAffectedRows() != 1)
        return false;
    Password = std::exchange(NewPassword, {});
    return true;
}

/// Each row is changed only while it still holds the clear text that was read, so that a password that someone
/// sets meanwhile stands. The clear text is compared here, never in a statement, so that it reaches no log of the
/// server.
bool CUser::HashClearPasswords() {
    const CResult rows = NewQuery("SELECT ID, Password FROM %s WHERE Password!='' ORDER BY ID", GetFullTableName());
    if (!rows) return false;
    for (const CRow& row : rows) {
        const std::string clear = row.GetField("Password");
        if (IsPasswordHash(clear)) continue;
        const std::string hash = HashPassword(clear);
        if (hash.empty()) return false;
        const long id = row.GetLongField("ID");
        const auto hashed = [&] {
            const std::string now = LockingQuery("SELECT Password FROM %s WHERE ID=%ld", GetFullTableName(), id)
                                        .FetchRow()
                                        .GetField("Password");
            return now != clear ||
                   Execute("UPDATE %s SET Password='%s' WHERE ID=%ld", GetFullTableName(), Escape(hash).c_str(), id);
        };
        if (!CTransaction::Retried(hashed, nullptr, *this)) return false;
    }
    return true;
}

/// Writes this one column, so that a login never undoes what someone else has just changed in the row.
bool CUser::StorePassword(std::string_view password) {
    const std::string hash = HashPassword(password);
    if (hash.empty() || !ReadyPasswordColumns(false) ||
        !Execute("UPDATE %s SET Password='%s' WHERE ID=%u", GetFullTableName(), Escape(hash).c_str(), ID))
        return false;
    Password = hash;
    return true;
}

/// Older tables have a short, indexed password column, which would cut the hash and so lock the user out, and may
/// lack the column of an issued password. Altering the table would commit what the caller's transaction has written
/// so far: inside one, a table that needs it fails the transaction. Outside one it gives up while a colleague is using
/// the table, unless the installation's check waits: a login then goes on with the password as it stands, and a write
/// or a reset that needs the room is refused.
bool CUser::ReadyPasswordColumns(bool issuing, bool wait) {
    const std::string table = GetFullTableName();
    int width = 0;
    bool hasNewPassword = false;
    for (const CRow& column :
         NewQuery("SHOW COLUMNS FROM %s WHERE Field IN ('Password', 'NewPassword')", table.c_str())) {
        if (CompareNoCase(column.GetField("Field"), "NewPassword") == 0)
            hasNewPassword = true;
        else
            width = ParseInt(GetAfterLast(column.GetField("Type"), "("));
    }
    const bool widen = width != 0 && width < passwordWidth, add = issuing && !hasNewPassword;
    if (!widen && !add) return true;
    const auto connection = GetDatabase()->OpenConnection();
    if (!connection) return false;
    if (connection->InTransaction())
        return Refuse(
            Format("the table %s must be %s before it can take a password, which would commit the open "
                   "transaction: run the table check",
                   TableName().c_str(), widen ? "widened" : "extended"));
    if (add && !CTabelle::Exists(wait ? waitForOthers : 1)) return false;
    if (!widen) return true;

    std::string changes = Format("MODIFY Password VARCHAR(%d) NOT NULL DEFAULT ''", passwordWidth);
    for (const CRow& index :
         NewQuery("SHOW INDEX FROM %s WHERE Column_name='Password' AND Seq_in_index=1", table.c_str()))
        changes += ", DROP INDEX " + QuoteName(index.Cell("Key_name"));
    return AlterTable(changes, wait,
                      "the password column of the table " + TableName() +
                          " was not widened, as others using it would have waited, and takes no new password until "
                          "the next login or table check widens it");
}

/// Writes `why` to standard error and fails the open transaction, as a failed statement does. Always false.
bool CUser::Refuse(const std::string& why) {
    desktop::ErrorLine("kandora: " + why);
    FailTransaction();
    return false;
}

/// Users who share an e-mail address cannot log in by it; which of them should keep it is for people to decide.
void CUser::ReportSharedEmails() {
    for (const CRow& shared : NewQuery("SELECT MIN(Email) AS Email, GROUP_CONCAT(ID ORDER BY ID SEPARATOR ', ') AS IDs "
                                       "FROM %s WHERE Email<>'' GROUP BY Email HAVING COUNT(*)>1 ORDER BY MIN(ID)",
                                       GetFullTableName()))
        desktop::ErrorLine(Format("kandora: the users %s of the table %s share the e-mail address \"%s\"",
                                  shared.GetField("IDs").c_str(), TableName().c_str(),
                                  desktop::Excerpt(shared.GetField("Email"), 60).c_str()));
}
