/*
 * Chooses for each name or greeting between the company fields and a person. An id other than 0
 * leads to that person, even for a company; with 0 a company answers from its own fields, and a
 * private address from its current person. CurrentPerson loads into Person, so these calls can
 * change that member.
 */
#include "estavio/parties/adresse.h"
#include "estavio/parties/wording.h"

using namespace parties;

namespace {

std::string WithComma(const std::string& greeting) {
    return greeting.ends_with(',') ? greeting : greeting + ",";
}

}  // namespace

// The member pointer names the wanted field, so one method serves title, first name, surname and
// salutation. A person asked for by id is read into a local object and leaves Person untouched.
std::string CAdresse::PersonValue(unsigned id, std::string CPerson::*member) {
    if (!id) return IsFirma() ? "" : CurrentPerson().*member;
    CPerson person;
    person.Seek(id);
    return person.*member;
}

std::string CAdresse::GetName() {
    return IsFirma() ? FirmenName : CurrentPerson().GetName();
}

std::string CAdresse::GetTitel(unsigned id) {
    return PersonValue(id, &CPerson::Titel);
}

std::string CAdresse::GetVorname(unsigned id) {
    return PersonValue(id, &CPerson::Vorname);
}

std::string CAdresse::GetNachname(unsigned id) {
    return !id && IsFirma() ? FirmenName : PersonValue(id, &CPerson::Name);
}

std::string CAdresse::GetAnrede(unsigned id) {
    return !id && !FirmenAnrede.empty() ? FirmenAnrede : PersonValue(id, &CPerson::Anrede);
}

std::string CAdresse::GetZHd() {
    // The selection is tested here because CurrentPerson would otherwise fall back to the first
    // person.
    return IDPerson && IsFirma() ? CurrentPerson().GetZHd() : "";
}

std::string CAdresse::GetNachnameVorname(unsigned id) {
    if (id) return CPerson().GetNachnameVorname(id);
    if (!IsFirma()) return CurrentPerson().GetNachnameVorname();
    // A company with a second greeting line and more than one linked person is treated as a
    // couple.
    if (!FirmenAnsprache2.empty() && GetAnzahlPersonen() > 1) return HouseholdSortName();
    std::string before, lastWord;
    return ParseLastWord(FirmenName, before, lastWord);
}

std::string CAdresse::HouseholdSortName() {
    CResult personen = SelectPersonen();
    CPerson first, second;
    first.GetData(personen.FetchRow());
    second.GetData(personen.FetchRow());
    // Two persons named Muster show the surname once. Only the local copy is cleared, nothing is
    // stored.
    if (second.Name == first.Name) second.Name.clear();
    return JoinWords({first.GetNachnameVorname(), "und", second.GetNachnameVorname()});
}

// The member pointer selects the formal or the private greeting and matters only when a person is
// addressed.
std::string CAdresse::Greeting(int kind, std::string (CPerson::*ofPerson)() const) {
    if (IsFirma() && !IDPerson) {
        // An address stored without its greeting gets the one that `Briefanrede` would have composed.
        const std::string first = FirmenAnsprache.empty() ? FormalGreeting(FirmenAnrede, FirmenName) : FirmenAnsprache;
        if (kind == ErsteZeile) return WithComma(first);
        if (kind == ZweiteZeile) return WithComma(FirmenAnsprache2);
        // Both lines are joined as they are; commas are added only when a single line is asked
        // for.
        return first + "\r\n" + FirmenAnsprache2;
    }
    const std::string greeting = (CurrentPerson().*ofPerson)();
    if (kind == ErsteZeile) return greeting;
    if (kind == ZweiteZeile) return {};
    return greeting + "\v";
}

std::string CAdresse::GetAnsprache(int kind) {
    return Greeting(kind, &CPerson::GetAnsprache);
}

std::string CAdresse::GetAnsprachePrivat(int kind) {
    return Greeting(kind, &CPerson::GetAnsprachePrivat);
}

void CAdresse::Briefanrede() {
    // Composed from the current values, so it has to be called again after salutation or name
    // change.
    FirmenAnsprache = FormalGreeting(FirmenAnrede, FirmenName);
    FirmenAnsprache2.clear();
}

std::string CAdresse::GetAnsprechpartnerliste() {
    std::string list;
    for (const CRow& row : SelectPersonen("Name")) {
        // Person holds the last one listed afterwards, which affects GetDuchwahl and Telefonblock.
        Person.GetData(row);
        list += Person.GetName();
        if (!Person.Durchwahl.empty()) list += " (" + Person.Durchwahl + ")";
        list += ", ";
    }
    // Removes the separator after the last entry: "Muster (12), Schulz, " ends with "Schulz".
    return TrimRight(TrimRight(list), ',');
}
