#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"
#include "shared/cstring.h"
#include "shared/datum.h"

/// A natural person who belongs to an address.
///
/// The name texts take the key of a person to load first; with 0 they speak of the record as it stands.
class CPerson : public CTabelle {
public:
    /// Values of `Familienstand`.
    enum Stand { Verheiratet = 0, Ledig = 1, Geschieden = 2, Verwitwet = 3, OhneAngabe = 4, KeinePerson = -1 };

    std::string Anrede;
    std::string Titel;
    std::string Vorname;
    std::string Name;
    std::string Geburtsort;
    std::string Geburtsname;
    CDatum Geburtsdatum;
    std::string Email;
    std::string MobilVorwahl;
    std::string Mobiltelefon;
    std::string MobilVorwahlPrivat;
    std::string MobiltelefonPrivat;
    std::string Durchwahl;
    std::string DurchwahlFax;
    std::string AnsprachePrivat;  ///< Empty: the composed formal greeting.
    std::string Abteilung;
    std::string Position;
    std::string Beruf;
    std::string IDForeignAdr;  ///< The key of the person's address in an outside system.
    std::string Staatsang;
    int Familienstand = OhneAngabe;
    int GeburtstagWichtig = 0;
    int GeburtstagErledigt = 0;
    std::string Ansprache;  ///< Empty: the composed formal greeting.
    unsigned IDAdr = 0;

    void operator=(const CPerson* other) { *this = *other; }

    /// Loads a person and returns salutation, title, first name and surname. Without one the record is blank.
    std::string GetPerson(unsigned id);
    /// The same for the first person of an address.
    std::string Get(unsigned idAdr);
    /// Loads the first person with this outside address key. 1 when there is one; otherwise the record is blank.
    int GetDataByIDForeignAdr(std::string_view key);
    /// Loads the whole stored person with this record's first name and surname, within the address unless `idAdr`
    /// is 0, and returns its key. Without one only the key changes, to 0. Blanks around stored names do not count.
    unsigned AlredyExists(unsigned idAdr);

    /// In memory only; always true.
    bool AssignAdresse(unsigned idAdr);
    /// Moves every person with this outside address key to an address.
    void SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr);

    /// "Dr. Hans Meier"
    std::string GetName(unsigned id = 0);
    /// "Herr Dr. Hans Meier", also for the salutation "Herrn".
    std::string GetAnredeName(unsigned id = 0);
    /// "Meier Dr. Hans"
    std::string GetNachnameVorname(unsigned id = 0);
    /// The attention line, "Herrn Dr. Hans Meier". Empty for a record that is not stored.
    std::string GetZHd(unsigned id = 0);

    /// Composes the formal greeting into `Ansprache`.
    void Briefanrede() { Ansprache = FormelleAnsprache(); }
    /// Like `Briefanrede`, but a person without a surname gets the empty greeting.
    void SetAnsprache();
    void SetAnsprache(const CString& text) { Ansprache = text.Text(); }
    void SetAnsprache(const std::string& text) { Ansprache = text; }
    std::string GetAnsprache() const;
    std::string GetAnsprachePrivat() const;

    /// The word for `Familienstand`. A record that is not stored has none, and its status becomes `KeinePerson`.
    std::string GetFamilienstand();

    /// "0171 / 123 45-6"
    std::string GetMobiltelefon() const;
    std::string GetMobiltelefonPrivat() const;
    /// "0171123456"
    std::string GetMobiltelefonnummer() const;
    std::string GetMobiltelefonnummerPrivat() const;

    /// The stored e-mail address of a person; this record stays as it is. Empty for 0.
    std::string GetEmail(unsigned id);
    /// Always empty: an address has no single person whose e-mail would stand for it.
    std::string GetEmailByIDAdr(unsigned /*idAdr*/) const { return {}; }

    std::string TableName() const override { return "personen"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    std::string Load(const std::string& condition);
    std::string FormelleAnsprache() const;
};
