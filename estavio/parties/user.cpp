#include "estavio/parties/user.h"

#include "estavio/parties/lookup.h"
#include "estavio/parties/secrets.h"
#include "estavio/parties/wording.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/numeric.h"

using namespace parties;

namespace {

constexpr int passwordWidth = 255;

std::string NewPassword() {
    return Format("%X%X", RandomNumber(1000, 9999), RandomNumber(1000, 9999));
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
    if (typed.empty()) return Password.empty() ? static_cast<int>(ID) : PasswordMissing;
    if (!PasswordMatches(Password, typed)) return PasswordWrong;
    if (!IsPasswordHash(Password)) StorePassword(typed);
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
    Password = drawn = NewPassword();
    return drawn.c_str();
}

const char* CUser::GetPasswordByEmail(std::string_view email) {
    const CResult found = SelectWhere("%s", KeyIs(*this, "Email", email).c_str());
    if (!found.GetNumRows()) return "";
    LoadIfFound(*this, found);
    issuedPassword_ = NewPassword();
    return StorePassword(issuedPassword_) ? issuedPassword_.c_str() : "";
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
    }
    return WidenPasswordColumn();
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
