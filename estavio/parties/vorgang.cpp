/*
 * Saves contact-log entries and gives imported ones their links to addresses and users. An insert
 * writes what the members hold at that moment, so the record has to be filled first. Imported rows
 * name their address and user as text, from which the two setters fill `IDAdr` and `IDUser`.
 */
#include "estavio/parties/vorgang.h"

#include "estavio/parties/adresse.h"
#include "estavio/parties/lookup.h"
#include "estavio/parties/user.h"
#include "kdFundus/application.h"

using namespace parties;

void CVorgang::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 0, 0, Indexed);
    columns.Add("IDUser", IDUser, 0, 0, Indexed);
    columns.Add("Titel", Titel, 100, 0, Indexed);
    columns.Add("Datum", Datum, 0, 0, Indexed);
    columns.Add("Zeit", Zeit, 0, 0, Indexed);
    columns.Add("Wiedervorlagedatum", Wiedervorlagedatum, 0, 0, Indexed);
    columns.Add("Erledigt", Erledigt, 0, 0, Indexed);
    columns.Add("Text", Text);
    columns.Add("IDForeignAdr", IDForeignAdr, 10, 0, Indexed);
    columns.Add("User", User, 100, 0, Indexed);
}

unsigned CVorgang::Add() {
    // Passed in through `%s` below, so that a percent sign in the subject is not read as a format.
    const std::string titel = ColumnIs(*this, "Titel", Titel);
    return SeekWhere("%s AND Datum=%ld AND Zeit=%ld", titel.c_str(), Datum.Long(), Zeit.Long()) ? ID : Insert();
}

unsigned CVorgang::InsertUserVorgang(unsigned idAdr, const std::string& titel) {
    IDUser = CKdApp::Current().GetCurrentUserID();
    IDAdr = idAdr;
    Datum.Today();
    Zeit.Now();
    Titel = titel;
    Text.clear();
    return QuickInsert();
}

void CVorgang::SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr) {
    LinkByForeignKey(*this, IDAdr, key, idAdr);
}

void CVorgang::SetIDUserByUserName() {
    // One UPDATE for each user; entries whose name matches no user keep their `IDUser`.
    for (const CUser& user : ReadAll<CUser>(CUser().SelectWhere("1")))
        Execute("UPDATE %s SET IDUser=%u WHERE %s", GetFullTableName(), user.ID,
                KeyIs(*this, "User", user.Name).c_str());
}

std::string CVorgang::GetUser() const {
    return CUser().GetName(IDUser);
}

void CVorgang::DeleteUnuseables() {
    DeleteOrphans("IDAdr", CAdresse());
}
