#include "estavio/parties/vermittler.h"

#include "estavio/parties/lookup.h"
#include "estavio/parties/vorgang.h"
#include "estavio/parties/wording.h"
#include "kdFundus/transaction.h"

using namespace parties;

void CVermittler::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Name", Name, 30, 0, Indexed);
    columns.Add("Vorname", Vorname, 30, 0, Indexed);
}

unsigned CVermittler::GetID() {
    return FindID(*this, ColumnIs(*this, "Name", Name) + " AND " + ColumnIs(*this, "Vorname", Vorname));
}

unsigned CVermittler::GetID(const std::string& vorname, const std::string& name) {
    Vorname = vorname;
    Name = name;
    return GetID();
}

unsigned CVermittler::GetID(const std::string& fullname) {
    Name = fullname;
    return FindID(*this, "CONCAT(Vorname, ' ', Name)='" + Escape(fullname) + "'");
}

namespace {

/// Looks the agent up and stores it when `find` fails, as one step under the server's lock: callers adding the same
/// agent at once get one row.
template <class Find>
unsigned FindOrInsert(CVermittler& vermittler, Find find) {
    const CServerLock lock(vermittler, vermittler.TableName());
    if (!lock) return 0;
    return find() ? vermittler.ID : vermittler.Insert();
}

}  // namespace

unsigned CVermittler::Add() {
    return FindOrInsert(*this, [&] { return GetID(); });
}

unsigned CVermittler::Add(const std::string& vorname, const std::string& name) {
    return FindOrInsert(*this, [&] { return GetID(vorname, name); });
}

unsigned CVermittler::Add(const std::string& fullname) {
    // A new agent is stored with the whole text as surname, which only the lookup by both columns finds again.
    return FindOrInsert(*this, [&] { return GetID(fullname) || GetID(); });
}

unsigned CVermittler::GetByName(const std::string& name) {
    return SeekWhere("TRIM(CONCAT(Vorname, ' ', Name))='%s'", Escape(Trimmed(name)).c_str());
}

std::string CVermittler::GetVermittler(unsigned id) {
    return id && Seek(id) ? SingleBlanks(GetName()) : "";
}

std::string CVermittler::GetName() const {
    std::string name = Vorname + " " + Name;
    return TrimLeft(name);
}

std::string CVermittler::GetInitialien() const {
    return ToUpper(Trimmed(GetLeft(Vorname, 1) + GetLeft(Name, 1)));
}

unsigned CVermittler::InsertUserVorgang(unsigned idAdr, const std::string& titel) {
    return CVorgang().InsertUserVorgang(idAdr, titel);
}
