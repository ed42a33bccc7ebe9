/*
 * Stores an imported address, together with its person when the salutation is a personal one. Add
 * takes the server lock, looks for a stored twin inside a transaction, lays the imported values
 * over it and saves. Names then go either into the company fields or into a person linked through
 * CPAZ, never both.
 */
#include "estavio/parties/adresse_import.h"

#include "estavio/parties/adresse.h"
#include "estavio/parties/paz.h"
#include "estavio/parties/wording.h"
#include "kdFundus/transaction.h"

using namespace parties;

namespace {

void TakeIfSet(std::string& stored, const std::string& imported) {
    if (!imported.empty()) stored = imported;
}

void TakeContactData(CAdresse& adresse, const CAdresseImport& daten) {
    TakeIfSet(adresse.Land, daten.Land);
    TakeIfSet(adresse.Ort, daten.Ort);
    TakeIfSet(adresse.TelefonVorwahl, daten.TelefonVorwahl);
    TakeIfSet(adresse.Telefon, daten.Telefon);
    TakeIfSet(adresse.TelefaxVorwahl, daten.TelefaxVorwahl);
    TakeIfSet(adresse.Telefax, daten.Telefax);
    TakeIfSet(adresse.URL, daten.URL);
    TakeIfSet(adresse.Bemerkung, daten.Bemerkung);
}

void TakeCompany(CAdresse& adresse, const CAdresseImport& daten) {
    TakeIfSet(adresse.FirmenAnrede, daten.Anrede);
    // Replaced as a whole and not merged, since title, first name and surname together form one
    // name.
    adresse.FirmenName = JoinWords({daten.Titel, daten.Vorname, daten.Name});
    TakeIfSet(adresse.FirmenName2, daten.FirmenName2);
    TakeIfSet(adresse.FirmenEmail, daten.Email);
}

void StorePerson(unsigned idAdr, const CAdresseImport& daten) {
    CPerson person;
    person.AssignAdresse(idAdr);
    // The names are set before AlredyExists, which is given only the address key and has to take
    // them from the person.
    person.Vorname = daten.Vorname;
    person.Name = daten.Name;
    person.AlredyExists(idAdr);

    // Needs no test for empty: only a personal salutation leads here.
    person.Anrede = daten.Anrede;
    TakeIfSet(person.Titel, daten.Titel);
    TakeIfSet(person.MobilVorwahl, daten.MobilVorwahl);
    TakeIfSet(person.Mobiltelefon, daten.Mobiltelefon);
    TakeIfSet(person.Email, daten.Email);
    if (!daten.Geburtsdatum.IsEmpty()) person.Geburtsdatum = daten.Geburtsdatum;
    person.Briefanrede();
    // Saved before linking, so that a new person has its key when CPAZ takes it.
    person.Save();
    CPAZ().Add(person, idAdr);
}

}  // namespace

unsigned CAdresse::Add(const CAdresseImport& daten) {
    // Held until the commit, so that callers importing the same address at once find one row.
    const CServerLock lock(*this, TableName());
    if (!lock) return 0;
    // Lets the second function passed to Retried put the object back, so that values from a failed
    // attempt do not linger.
    const CAdresse vorher = *this;
    const bool stored = CTransaction::Retried(
        [&] {
            // AlredyExists searches by these four, so they are set first; on a miss they stay as
            // the values of the new row.
            IDForeign = daten.IDForeign;
            Strasse = daten.Strasse;
            Plz = daten.Plz;
            Suchbegriff = JoinWords({daten.Name, daten.Titel, daten.Vorname});
            AlredyExists();

            const bool privat = IsPersonalSalutation(daten.Anrede);
            TakeContactData(*this, daten);
            if (!privat) TakeCompany(*this, daten);
            // Runs after TakeCompany because it composes the greeting from FirmenAnrede and
            // FirmenName.
            Briefanrede();
            if (Save() && privat) StorePerson(ID, daten);
            return true;
        },
        [&] { *this = vorher; }, *this, CPerson(), CPAZ());
    // The key is cleared last, as restoring the object brings back its former one.
    if (!stored) ID = 0;
    return ID;
}
