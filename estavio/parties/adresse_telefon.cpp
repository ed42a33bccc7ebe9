#include "estavio/parties/adresse.h"
#include "estavio/parties/wording.h"

using namespace parties;

namespace {

/// The bare number; an extension takes the place of the switchboard's part after the first hyphen.
std::string DialString(std::string nummer, const std::string& durchwahl = {}) {
    const std::size_t hyphen = nummer.find('-');
    if (hyphen != std::string::npos && !durchwahl.empty()) nummer = nummer.substr(0, hyphen) + durchwahl;
    return Without(nummer, "() -");
}

std::string Durchwahl(CPerson& person, unsigned id) {
    return person.Seek(id) ? person.Durchwahl : "";
}

}  // namespace

std::string CAdresse::GetEmail(unsigned id) {
    for (unsigned idPerson : {id, IDPerson})
        if (std::string email = Person.GetEmail(idPerson); !email.empty()) return email;
    return FirmenEmail;
}

std::string CAdresse::GetTelefon() const {
    return PhoneText(TelefonVorwahl, Telefon);
}

std::string CAdresse::GetTelefax() const {
    return PhoneText(TelefaxVorwahl, Telefax);
}

std::string CAdresse::GetTelefonnummer() {
    return DialString(TelefonVorwahl + Telefon, Durchwahl(Person, IDPerson));
}

std::string CAdresse::GetDurchwahlnummer(unsigned id) const {
    CPerson person;
    return DialString(TelefonVorwahl + Telefon, Durchwahl(person, id));
}

std::string CAdresse::GetTelefaxnummer() const {
    return DialString(TelefaxVorwahl + Telefax);
}

std::string CAdresse::GetDuchwahl() const {
    return IDPerson ? Person.Durchwahl : "";
}

std::string CAdresse::Telefonblock() const {
    return Telefon + "\r\n" + Telefax + "\r\n" + Person.Mobiltelefon + "\r\n" + FirmenEmail + "\r\n" + URL;
}
