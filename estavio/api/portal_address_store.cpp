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

/// Notes the address in the contact log and ends the transaction that stored it. Its key, or 0 on failure.
unsigned LogAndCommit(const CAdresse& adresse, CTransaction& transaction) {
    CVorgang vorgang;
    vorgang.IDAdr = adresse.ID;
    vorgang.Titel = "Im Internet erfasst";
    vorgang.Datum.Today();
    vorgang.Zeit.Now();
    vorgang.Insert();
    return transaction.Commit() ? adresse.ID : 0;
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

unsigned SaveForm(long idUser, long idAdresse, const CAdresseImport& form) {
    CAdresse adresse;
    CTransaction transaction(adresse, CPerson(), CVorgang());
    // The owner check and the claim are one step: the row stays locked until the commit, so a second caller waits
    // and then sees the first one's owner.
    if (idAdresse &&
        !parties::LoadIfFound(adresse, adresse.LockingQuery("SELECT * FROM %s WHERE ID=%u", adresse.GetFullTableName(),
                                                            portal::Key(idAdresse))))
        return 0;
    if (!portal::MayEdit(adresse, idUser)) return 0;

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
    return LogAndCommit(adresse, transaction);
}

unsigned Import(const CAdresseImport& form, unsigned idVermittler) {
    CAdresse adresse;
    // The address's own lock, taken again inside `Add`, lasts until this transaction is committed too.
    const CServerLock lock(adresse, adresse.TableName());
    if (!lock) return 0;
    CTransaction transaction(adresse, CPerson(), CPAZ(), CVorgang());
    if (!adresse.Add(form)) return 0;
    if (idVermittler) {
        adresse.IDVermittler = idVermittler;
        adresse.Update();
    }
    return LogAndCommit(adresse, transaction);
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
