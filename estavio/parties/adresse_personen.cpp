#include "estavio/parties/adresse.h"
#include "estavio/parties/lookup.h"
#include "estavio/parties/paz.h"
#include "estavio/parties/wording.h"

using namespace parties;

CPerson& CAdresse::LoadCurrentPerson(CPerson& person) const {
    if (IDPerson)
        person.GetPerson(IDPerson);
    else
        person.Get(ID);
    return person;
}

CResult CAdresse::SelectPersonen(const char* order) {
    // Persons without an address have the address key 0; they do not belong to an address that is not stored yet.
    return Person.SelectWhere("IDAdr AND IDAdr=%u ORDER BY %s", ID, order);
}

unsigned CAdresse::GetIDFirstPerson(CPerson& person) {
    PersonenListe.rows = SelectPersonen();
    return GetIDNextPerson(person);
}

unsigned CAdresse::GetIDNextPerson(CPerson& person) {
    person.GetData(PersonenListe.rows.FetchRow());
    return person.ID;
}

void CAdresse::ClosePersonList(CPerson& /*person*/) {
    PersonenListe.rows.FreeResult();
}

unsigned CAdresse::GetAnzahlPersonen() {
    CPAZ links;
    return CountWhere(links, Format("IDAdr=%u", ID));
}

CPerson CAdresse::GetPerson() {
    return LoadCurrentPerson(Person2);
}

unsigned CAdresse::GetIDPerson() {
    return IDPerson || IsFirma() ? IDPerson : CurrentPerson().ID;
}

unsigned CAdresse::GetLebenspartner() {
    return SelectPersonen().FetchRow(1).GetLongField("ID");
}

void CAdresse::SetFamilie(const CPerson& a, const CPerson& b) {
    const bool inOrder = a.Anrede == "Frau" || a.Anrede == b.Anrede;
    const CPerson& first = inOrder ? a : b;
    const CPerson& second = inOrder ? b : a;

    if (first.Name != second.Name) {
        FirmenName =
            JoinWords({first.Titel, first.Vorname, first.Name, "und", second.Titel, second.Vorname, second.Name});
        Suchbegriff =
            JoinWords({first.Name, first.Titel, first.Vorname, "und", second.Name, second.Titel, second.Vorname});
    } else {
        const std::string both = first.Vorname.empty() || second.Vorname.empty()
                                     ? JoinWords({first.Titel, second.Titel})
                                     : JoinWords({first.Titel, first.Vorname, "und", second.Titel, second.Vorname});
        FirmenName = JoinWords({both, first.Name});
        Suchbegriff = JoinWords({first.Name, both});
    }
    if (FirmenAnrede != "Eheleute" && FirmenAnrede != "Familie") FirmenAnrede = first.Anrede + " und " + second.Anrede;
    FirmenAnsprache = first.GetAnsprache();
    FirmenAnsprache2 = second.GetAnsprache();
}
