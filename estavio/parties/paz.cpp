#include "estavio/parties/paz.h"

#include "estavio/parties/lookup.h"
#include "estavio/parties/person.h"

void CPAZ::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDPerson", IDPerson, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Adressart", Adressart, 50, 50, Indexed);
}

void CPAZ::FillIfEmpty() {
    Exists(1);
    CPerson personen;
    const std::string links = GetFullTableName();
    Execute(
        "INSERT INTO %s (IDPerson, IDAdr, Adressart) SELECT P.ID, P.IDAdr, '' FROM %s P "
        "LEFT JOIN %s PAZ ON PAZ.IDAdr=P.IDAdr AND PAZ.IDPerson=P.ID WHERE PAZ.ID IS NULL ORDER BY P.ID",
        links.c_str(), personen.GetFullTableName(), links.c_str());
}

std::string CPAZ::OfKind(std::string_view adressart) {
    return adressart.empty() ? "" : " AND " + parties::ColumnIs(*this, "Adressart", adressart);
}

unsigned CPAZ::Get(unsigned idPerson, unsigned idAdr, std::string_view adressart) {
    return SeekWhere("IDPerson=%u AND IDAdr=%u%s", idPerson, idAdr, OfKind(adressart).c_str());
}

unsigned CPAZ::Add(const CPerson& person, unsigned idAdr, const std::string& adressart, bool quick) {
    if (!person.ID || !idAdr) return 0;
    if (Get(person.ID, idAdr, adressart)) return ID;
    IDPerson = person.ID;
    IDAdr = idAdr;
    Adressart = adressart;
    return quick ? QuickInsert() : Insert();
}

void CPAZ::Remove(const CPerson& person, unsigned idAdr) {
    Delete(Format("IDPerson=%u AND IDAdr=%u", person.ID, idAdr).c_str());
}

unsigned CPAZ::GetIDAdr(const CPerson& person, std::string_view adressart) {
    SeekWhere("IDPerson=%u%s", person.ID, OfKind(adressart).c_str());
    return IDAdr;
}
