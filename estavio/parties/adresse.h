#pragma once

#include <string>
#include <string_view>

#include "estavio/parties/adresse_import.h"
#include "estavio/parties/person.h"
#include "kdFundus/tabelle.h"
#include "shared/datum.h"

/// A customer, company or household with its persons.
///
/// With a `FirmenName` the company fields speak for the address; a couple is stored like a company (`SetFamilie`).
/// Without one it is private and speaks through its current person: the selected one (`IDPerson`), else the first.
/// The text forms read that person from the database into `Person` whenever they need it.
class CAdresse : public CTabelle {
public:
    /// Values of the `kind` of a greeting.
    enum Ansprachezeile { BeideZeilen = 0, ErsteZeile = 1, ZweiteZeile = 2 };

    std::string IDForeign;  ///< The key in an outside system, by which an import finds the address again.
    std::string Kundennummer;
    std::string FirmenAnrede;
    std::string FirmenName;
    std::string FirmenName2;
    std::string Strasse;
    std::string Plzpostfach;
    std::string Postfach;
    int PostfachAnschreiben = 0;  ///< Not 0: letters go to the post-office box.
    std::string Land;
    std::string Plz;
    std::string Ort;
    std::string TelefonVorwahl;
    std::string Telefon;
    std::string TelefaxVorwahl;
    std::string Telefax;
    std::string URL;
    std::string FirmenEmail;
    std::string FirmenAnsprache;
    std::string FirmenAnsprache2;  ///< The greeting of a household's second person.
    std::string Bemerkung;
    std::string BemerkungRot;  ///< Shown as a warning.
    std::string Zusatzinformation;
    std::string ZusatzTextBegruessung;
    std::string Suchbegriff;  ///< Normally surname first.
    CDatum Erfassungsdatum;
    CDatum LastChange;
    CDatum LastEdit;
    unsigned IDVermittler = 0;
    unsigned IDOwner = 0;
    unsigned IDCompany = 0;
    unsigned IDOriginal = 0;
    std::string Bearbeiter;
    CPerson Person;         ///< The person that a text form loaded last.
    unsigned IDPerson = 0;  ///< The selected person; 0 for none.
    CPerson Person2;        ///< The person that `GetPerson` gave last.

    /// Takes the key and all columns but `IDOriginal`.
    void operator=(const CAdresse* other);

    // Finding addresses (adresse.cpp)

    /// `Seek`, and a copy of the record.
    CAdresse Get(unsigned id);
    /// Loads the address of a person and stores that person as the selected one. 0 without one.
    unsigned GetByIDPerson(unsigned idPerson);
    /// These return the key that the record has afterwards: on a miss, the one it had before.
    unsigned GetBySuchbegriff(std::string_view suchbegriff);
    /// The owner's first address whose search term begins with `text`, which is taken literally, "%", "_" and "\"
    /// included.
    long Suchen(std::string_view text, long idOwner);
    /// Loads only the key.
    unsigned GetDataByIDForeign(std::string_view key);
    /// Sets only the key, to 0 on a miss.
    unsigned GetIDByIDForeign(std::string_view key);

    /// Loads the stored twin: the address with the same `IDForeign`, else with the same postal code, street and
    /// search term. Without one the key becomes 0 and the values stay, ready to be inserted.
    unsigned AlredyExists();
    /// The same for the twin of `other` by postal code, the street's first three characters and name. For a private
    /// address, put first name and surname into its `FirmenName`.
    unsigned AlredyExists(const CAdresse* other);
    /// 1 when company name and postal code are equal and the streets begin alike, ignoring case.
    int Compare(const CAdresse* other) const;
    /// True when another address has this customer number.
    bool IstKundennummerBereitsVergeben(std::string_view nummer);
    unsigned Count(unsigned idOwner);

    // Its persons (adresse_personen.cpp)

    /// Starts a walk through the persons in key order. These return the key of `person`, which is blank at the end.
    unsigned GetIDFirstPerson(CPerson& person);
    unsigned GetIDNextPerson(CPerson& person);
    void ClosePersonList(CPerson& person);
    /// Counts the links of `CPAZ`, not the persons themselves.
    unsigned GetAnzahlPersonen();
    /// The current person; blank without one.
    CPerson GetPerson();
    /// The selected person; without one, the first person of a private address and 0 for a company.
    unsigned GetIDPerson();
    /// In memory only.
    void SelectPerson(unsigned id) { IDPerson = id; }
    unsigned getIDPerson() const { return IDPerson; }
    /// The second person; 0 without one.
    unsigned GetLebenspartner();
    /// Composes name, search term, salutation and greetings of a couple, the woman first. Nothing is saved.
    void SetFamilie(const CPerson& a, const CPerson& b);

    // Import (adresse_import.cpp)

    /// Stores the address with its person, or updates their twins; empty values leave the stored ones alone.
    /// Finding and storing are one step under the server's lock, so that callers importing the same address at once
    /// get one row; inside a caller's transaction the lock lasts until that one ends. Returns the key. On failure that
    /// is 0 and nothing was written, also when another user deletes the address found before it is stored.
    unsigned Add(const CAdresseImport& daten);

    // Letter heads and lines (adresse_briefkopf.cpp)

    /// Seven lines, each ended by a vertical tab; an empty line precedes the town.
    std::string Briefkopf();
    /// Loads the address first; seven empty lines without one.
    std::string Briefkopf(int id);
    /// The letter head with a bold name, safe for HTML. `pad` fills it up to seven lines.
    std::string BriefkopfHTML(bool pad);
    /// Salutation and name, street, town in one line.
    std::string Adresszeile();
    /// Salutation and company name of a row of the address table.
    static std::string Adresszeile(const CRow& row);
    std::string AdresszeileTelFaxEmail();
    /// "D-10115 Berlin", with the box's postal code when letters go there.
    std::string GetLandPlzOrt() const;
    /// The street, or "Postfach 123" when letters go there or there is no street.
    std::string GetStrasse() const;
    /// True when a letter head would be empty, and for every address without a person. Selects the person it finds.
    bool IsEmpty();

    // Names and greetings (adresse_namen.cpp). An `id` other than 0 asks for the value of that person instead.

    /// The company name, or title, first name and surname.
    std::string GetName();
    std::string GetNachnameVorname(unsigned id = 0);
    /// Empty for a company, like `GetVorname`.
    std::string GetTitel(unsigned id = 0);
    std::string GetVorname(unsigned id = 0);
    /// `FirmenName` for a company.
    std::string GetNachname(unsigned id = 0);
    /// `FirmenAnrede` holds when it is set, also for a private address.
    std::string GetAnrede(unsigned id = 0);
    /// The selected person of a company; otherwise empty.
    std::string GetZHd();
    /// A company without a selected person has two greeting lines, a person only the first.
    std::string GetAnsprache(int kind);
    std::string GetAnsprachePrivat(int kind);
    /// Composes `FirmenAnsprache` from `FirmenAnrede` and `FirmenName`, and clears the second line.
    void Briefanrede();
    /// All persons by surname with their extensions, in one line.
    std::string GetAnsprechpartnerliste();

    // Telephone and e-mail (adresse_telefon.cpp)

    /// The first that is set of: person `id`, the selected person, `FirmenEmail`.
    std::string GetEmail(unsigned id = 0);
    /// "030 / 1234-0"
    std::string GetTelefon() const;
    std::string GetTelefax() const;
    /// For dialling. The selected person's extension replaces what follows the hyphen.
    std::string GetTelefonnummer();
    std::string GetDurchwahlnummer(unsigned id) const;
    std::string GetTelefaxnummer() const;
    /// This and `Telefonblock` take `Person` as it stands.
    std::string GetDuchwahl() const;
    /// Telephone, fax, mobile, e-mail and web address, one per line and without dialling codes.
    std::string Telefonblock() const;
    std::string GetMobiltelefon() { return CurrentPerson().GetMobiltelefon(); }
    std::string GetMobiltelefonPrivat() { return CurrentPerson().GetMobiltelefonPrivat(); }
    std::string GetMobiltelefonnummer() { return CurrentPerson().GetMobiltelefonnummer(); }
    std::string GetMobiltelefonnummerPrivat() { return CurrentPerson().GetMobiltelefonnummerPrivat(); }

    bool IsFirma() const { return !FirmenName.empty(); }

    /// A line of the postal address that is longer than its column is not cut: every write is refused with a
    /// message to the user and returns 0, and the caller's transaction fails. True when every line fits.
    bool AnschriftPasst() { return StoresWhole(); }

    std::string TableName() const override { return "adressen"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    CPerson& LoadCurrentPerson(CPerson& person) const;
    CPerson& CurrentPerson() { return LoadCurrentPerson(Person); }
    CResult SelectPersonen(const char* order = "ID");
    std::string PersonValue(unsigned id, std::string CPerson::*member);
    std::string HouseholdSortName();
    std::string Greeting(int kind, std::string (CPerson::*ofPerson)() const);

    /// A running walk belongs to this very object: it is neither copied nor assigned.
    struct Walk {
        Walk() = default;
        Walk(const Walk&) {}
        Walk& operator=(const Walk&) { return *this; }
        CResult rows;
    };
    Walk PersonenListe;
};
