// The web portal's ways to store addresses and agents.
#include "estavio/api/entry.h"
#include "estavio/api/estavio.h"
#include "estavio/api/named_values.h"
#include "estavio/api/portal.h"
#include "estavio/parties/adresse.h"
#include "estavio/parties/lookup.h"
#include "estavio/parties/paz.h"
#include "estavio/parties/vermittler.h"
#include "estavio/parties/vorgang.h"
#include "estavio/parties/wording.h"
#include "kdFundus/transaction.h"

using parties::JoinWords;

namespace {

CAdresseImport FormFields(const char* anrede, const char* titel, const char* vorname, const char* name,
                          const char* strasse, const char* plz, const char* ort) {
    using api::Text;
    return {.Anrede = Text(anrede),
            .Titel = Text(titel),
            .Vorname = Text(vorname),
            .Name = Text(name),
            .Strasse = Text(strasse),
            .Plz = Text(plz),
            .Ort = Text(ort)};
}

/// Notes the address in the contact log, in the transaction that stores it, which a failure fails.
void Log(const CAdresse& adresse) {
    CVorgang vorgang;
    vorgang.IDAdr = adresse.ID;
    vorgang.Titel = "Im Internet erfasst";
    vorgang.Datum.Today();
    vorgang.Zeit.Now();
    vorgang.Insert();
}

/// A person of the address with this name keeps everything that the form has no field for.
void SavePerson(unsigned idAdr, const CAdresseImport& form) {
    CPerson person;
    person.Vorname = form.Vorname;
    person.Name = form.Name;
    person.AlredyExists(idAdr);
    // The stored greeting may be hand-written; it holds as long as what a greeting is made of stays.
    const bool greetingHolds = !person.Ansprache.empty() && person.Anrede == form.Anrede &&
                               person.Titel == form.Titel && person.Name == form.Name;

    person.AssignAdresse(idAdr);
    person.Anrede = form.Anrede;
    person.Titel = form.Titel;
    person.Vorname = form.Vorname;
    person.Name = form.Name;
    person.Geburtsdatum = form.Geburtsdatum;
    if (!greetingHolds) person.Briefanrede();
    person.Save();
}

/// Stores the form in `adresse`; false when it may not. Run again after a deadlock, it starts afresh.
bool StoreForm(CAdresse& adresse, long idUser, long idAdresse, const CAdresseImport& form) {
    adresse = CAdresse();
    // The owner check and the claim are one step: the row stays locked until the commit, so a second caller waits
    // and then sees the first one's owner.
    if (idAdresse &&
        !parties::LoadIfFound(adresse, adresse.LockingQuery("SELECT * FROM %s WHERE ID=%u", adresse.GetFullTableName(),
                                                            portal::Key(idAdresse))))
        return false;
    if (!portal::MayEdit(adresse, idUser)) return false;

    adresse.IDOwner = portal::Key(idUser);
    // The form may have shown the post-office box in place of the street.
    if (form.Strasse != adresse.GetStrasse()) adresse.Strasse = form.Strasse;
    adresse.Plz = form.Plz;
    adresse.Ort = form.Ort;
    adresse.Suchbegriff = JoinWords({form.Name, form.Titel, form.Vorname});

    const bool privat = parties::IsPersonalSalutation(form.Anrede);
    if (!privat) {
        adresse.FirmenAnrede = form.Anrede;
        adresse.FirmenName = JoinWords({form.Titel, form.Vorname, form.Name});
    }
    adresse.Briefanrede();
    if (adresse.Save() && privat) SavePerson(adresse.ID, form);
    Log(adresse);
    return true;
}

unsigned SaveForm(long idUser, long idAdresse, const CAdresseImport& form) {
    CAdresse adresse;
    const bool stored = CTransaction::Retried([&] { return StoreForm(adresse, idUser, idAdresse, form); }, {}, adresse,
                                              CPerson(), CVorgang());
    return stored ? adresse.ID : 0;
}

unsigned Import(const CAdresseImport& form, unsigned idVermittler) {
    CAdresse adresse;
    // The address's own lock, taken again inside `Add`, lasts until this transaction is committed too.
    const CServerLock lock(adresse, adresse.TableName());
    if (!lock) return 0;
    const bool stored = CTransaction::Retried(
        [&] {
            adresse = CAdresse();
            if (!adresse.Add(form)) return false;
            if (idVermittler) {
                adresse.IDVermittler = idVermittler;
                adresse.Update();
            }
            Log(adresse);
            return true;
        },
        {}, adresse, CPerson(), CPAZ(), CVorgang());
    return stored ? adresse.ID : 0;
}

}  // namespace

int SaveAddress(long IDUser, long IDAdresse, const char* Anrede, const char* Titel, const char* Vorname,
                const char* Name, const char* Strasse, const char* Plz, const char* Ort, const char* Geburtsdatum) {
    return api::Guard([&] {
        CAdresseImport form = FormFields(Anrede, Titel, Vorname, Name, Strasse, Plz, Ort);
        if (!api::Store(form.Geburtsdatum, api::Text(Geburtsdatum))) return 0u;
        return SaveForm(IDUser, IDAdresse, form);
    });
}

int AddAdresse(const char* Anrede, const char* Titel, const char* Vorname, const char* Name, const char* Strasse,
               const char* Plz, const char* Ort, unsigned IDVermittler) {
    return api::Guard(
        [&] { return Import(FormFields(Anrede, Titel, Vorname, Name, Strasse, Plz, Ort), IDVermittler); });
}

int AddVermittler(const char* Vorname, const char* Name) {
    return api::Guard([&] { return CVermittler().Add(api::Text(Vorname), api::Text(Name)); });
}
