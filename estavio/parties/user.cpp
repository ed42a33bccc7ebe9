#include "estavio/parties/user.h"

#include <utility>

#include "estavio/parties/lookup.h"
#include "estavio/parties/secrets.h"
#include "estavio/parties/wording.h"
#include "kdFundus/transaction.h"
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
    columns.Add("Name", Name, 50, 0, Indexed);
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
    if (!SeekWhere("%s", KeyIs(*this, "Email", email).c_str())) {
        ID = static_cast<unsigned>(EmailUnknown);
        return EmailUnknown;
    }
    // A user stored without a password has none to log in with.
    if (typed.empty()) return PasswordMissing;
    if (PasswordMatches(Password, typed)) {
        if (!IsPasswordHash(Password)) StorePassword(typed);
    } else if (NewPassword.empty() || !PasswordMatches(NewPassword, typed) || !TakeNewPassword()) {
        return PasswordWrong;
    }
    return static_cast<int>(ID);
}

unsigned CUser::Add() {
    return GetUserID(Name) ? ID : Insert();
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
    if (!found.GetNumRows()) return "";
    LoadIfFound(*this, found);
    // The first login with it moves it into `Password`, which must be wide enough to take it.
    if (!WidenPasswordColumn()) return "";
    const std::string issued = DrawPassword();
    const std::string hash = HashPassword(issued);
    // An older table lacks the column; adding it would commit the caller's transaction, which the check refuses.
    if (hash.empty() || !CTabelle::Exists(1) ||
        !Execute("UPDATE %s SET NewPassword='%s' WHERE ID=%u", GetFullTableName(), Escape(hash).c_str(), ID))
        return "";
    NewPassword = hash;
    issuedPassword_ = issued;
    return issuedPassword_.c_str();
}

int CUser::Exists(int create) {
    // Before the table check, which widens the column too but keeps the old index on it.
    if (create && !WidenPasswordColumn()) return 0;
    const int exists = CTabelle::Exists(create);
    return exists && create ? HashClearPasswords() : exists;
}

unsigned CUser::Insert() {
    return ProtectPassword() ? CTabelle::Insert() : ID = 0;
}

int CUser::Update(const char* where) {
    return ProtectPassword() && CTabelle::Update(where);
}

unsigned CUser::QuickInsert(bool keepKey) {
    return ProtectPassword() ? CTabelle::QuickInsert(keepKey) : ID = 0;
}

int CUser::QuickUpdate() {
    return ProtectPassword() && CTabelle::QuickUpdate();
}

/// Readies `Password` and its column for a write. False when the write must not happen.
bool CUser::ProtectPassword() {
    if (Password.empty()) return true;
    if (!IsPasswordHash(Password)) {
        const std::string hash = HashPassword(Password);
        if (hash.empty()) return false;
        Password = hash;
        // A password that the user has set voids one issued before, whatever the record read.
        NewPassword.clear();
        MarkChanged("NewPassword");
    }
    return WidenPasswordColumn();
}

/// Makes the issued password the user's own, unless another request has replaced it meanwhile.
bool CUser::TakeNewPassword() {
    if (!WidenPasswordColumn() ||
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
        CTransaction transaction(*this);
        const std::string now = LockingQuery("SELECT Password FROM %s WHERE ID=%ld", GetFullTableName(), id)
                                    .FetchRow()
                                    .GetField("Password");
        if (now == clear)
            Execute("UPDATE %s SET Password='%s' WHERE ID=%ld", GetFullTableName(), Escape(hash).c_str(), id);
        if (!transaction.Commit()) return false;
    }
    return true;
}

/// Writes this one column, so that a login never undoes what someone else has just changed in the row.
bool CUser::StorePassword(std::string_view password) {
    const std::string hash = HashPassword(password);
    if (hash.empty() || !WidenPasswordColumn() ||
        !Execute("UPDATE %s SET Password='%s' WHERE ID=%u", GetFullTableName(), Escape(hash).c_str(), ID))
        return false;
    Password = hash;
    return true;
}

/// Older tables have a short, indexed column. It would cut the hash and so lock the user out.
bool CUser::WidenPasswordColumn() {
    const std::string table = GetFullTableName();
    const std::string type =
        NewQuery("SHOW COLUMNS FROM %s LIKE 'Password'", table.c_str()).FetchRow().GetField("Type");
    const int width = ParseInt(GetAfterLast(type, "("));
    if (width == 0 || width >= passwordWidth) return true;
    // Altering a table would commit what the caller's transaction has written so far.
    if (const auto connection = GetDatabase()->OpenConnection(); !connection || connection->InTransaction())
        return false;

    std::string changes = Format("MODIFY Password VARCHAR(%d) NOT NULL DEFAULT ''", passwordWidth);
    for (const CRow& index :
         NewQuery("SHOW INDEX FROM %s WHERE Column_name='Password' AND Seq_in_index=1", table.c_str()))
        changes += ", DROP INDEX " + QuoteName(index.Cell("Key_name"));
    return Execute("ALTER TABLE %s %s", table.c_str(), changes.c_str());
}
