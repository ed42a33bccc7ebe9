/*
 * Binds the address record to its table columns and finds stored addresses by person, search term,
 * outside key or likeness. The searches build an SQL condition from escaped values and mostly load
 * the hit into this object, so a caller's unsaved values are lost on a hit. What a miss does to
 * the key differs: some methods keep the old one, others set it to 0, and callers that go on to
 * save depend on which.
 */
#include "estavio/parties/adresse.h"

#include <tuple>

#include "estavio/parties/lookup.h"

using namespace parties;

namespace {

/// Streets are spelled in many ways, so duplicate tests compare only their beginning.
constexpr int streetPrefix = 3;

}  // namespace

/// The lines of the postal address are as wide as real ones need: a company's full legal name, a street with its
/// house number, a foreign postal code and town.
void CAdresse::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDForeign", IDForeign, 10, 0, Indexed);
    columns.Add("IDOwner", IDOwner, 10, 0, Indexed);
    columns.Add("IDCompany", IDCompany, 10, 0, Indexed);
    columns.Add("IDOriginal", IDOriginal, 10, 0, Indexed);
    columns.Add("Kundennummer", Kundennummer, 15);
    // Several of these names appear again as plain text, in the StoreWhole list below and in the
    // SQL conditions of this file. A renamed column has to be changed there too, as the compiler
    // does not notice.
    columns.Add("FirmenAnrede", FirmenAnrede, 50);
    columns.Add("FirmenName", FirmenName, 200);
    columns.Add("FirmenName2", FirmenName2, 200);
    columns.Add("Strasse", Strasse, 100);
    columns.Add("Plzpostfach", Plzpostfach, 10);
    columns.Add("Postfach", Postfach, 10);
    columns.Add("PostfachAnschreiben", PostfachAnschreiben, 1);
    columns.Add("Land", Land, 3);
    columns.Add("Plz", Plz, 10);
    columns.Add("Ort", Ort, 100);
    columns.Add("TelefonVorwahl", TelefonVorwahl, 50);
    columns.Add("Telefon", Telefon, 50);
    columns.Add("TelefaxVorwahl", TelefaxVorwahl, 50);
    columns.Add("Telefax", Telefax, 50);
    columns.Add("URL", URL, 50);
    columns.Add("FirmenEmail", FirmenEmail, 50);
    columns.Add("FirmenAnsprache", FirmenAnsprache, 100);
    columns.Add("FirmenAnsprache2", FirmenAnsprache2, 100);
    columns.Add("Bemerkung", Bemerkung);
    columns.Add("Zusatzinformation", Zusatzinformation);
    columns.Add("Suchbegriff", Suchbegriff, 50, 0, Indexed);
    columns.Add("Erfassungsdatum", Erfassungsdatum, 10, 0, Indexed);
    columns.Add("LastChange", LastChange, 10, 0, Indexed);
    columns.Add("LastEdit", LastEdit, 10, 0, Indexed);
    columns.Add("IDVermittler", IDVermittler, 0, 0, Indexed);
    columns.Add("IDPerson", IDPerson, 10, 0, Indexed);
    columns.Add("Bearbeiter", Bearbeiter, 50, 0, Indexed);
    columns.Add("BemerkungRot", BemerkungRot);
    columns.Add("ZusatzTextBegruessung", ZusatzTextBegruessung);
    // The postal address prints as stored, so a line that is too long is refused rather than cut.
    columns.StoreWhole("Die Adresse wurde nicht gespeichert", {{"FirmenAnrede", "Anrede"},
                                                               {"FirmenName", "Name"},
                                                               {"FirmenName2", "Namenszusatz"},
                                                               {"Strasse", "Straße"},
                                                               {"Postfach", "Postfach"},
                                                               {"Plzpostfach", "PLZ des Postfachs"},
                                                               {"Land", "Land"},
                                                               {"Plz", "PLZ"},
                                                               {"Ort", "Ort"}});
}

// Takes a pointer, so the ordinary copy assignment still exists and does the actual copying here.
// The three members that must survive are put back afterwards.
void CAdresse::operator=(const CAdresse* other) {
    // The tuple holds copies, not references, so it still has the old values after the assignment
    // has overwritten the members.
    const std::tuple kept{IDOriginal, Person, Person2};
    *this = *other;
    std::tie(IDOriginal, Person, Person2) = kept;
}

CAdresse CAdresse::Get(unsigned id) {
    Seek(id);
    return *this;
}

// The subselect turns the person's key into that of its address, which is then loaded.
unsigned CAdresse::GetByIDPerson(unsigned idPerson) {
    if (SeekWhere("ID=(SELECT IDAdr FROM %s WHERE ID=%u)", Person.GetFullTableName(), idPerson) &&
        IDPerson != idPerson) {
        // Written only when the selection really changes, so repeated calls for the same person
        // cause no update.
        IDPerson = idPerson;
        Update();
    }
    return ID;
}

// The finished condition goes in as an argument for "%s", not as the pattern, so a percent sign in
// the search text is not read as a placeholder.
unsigned CAdresse::GetBySuchbegriff(std::string_view suchbegriff) {
    return LoadIfFound(*this, SelectWhere("%s", ColumnIs(*this, "Suchbegriff", suchbegriff).c_str()));
}

// Of several matches the one with the lowest key is taken, which keeps the result the same from
// call to call.
long CAdresse::Suchen(std::string_view text, long idOwner) {
    return LoadIfFound(*this,
                       NewQuery("SELECT * FROM %s WHERE IDOwner=%ld AND Suchbegriff LIKE '%s' ORDER BY ID LIMIT 1",
                                GetFullTableName(), idOwner, BeginningWith("Suchbegriff", text).c_str()));
}

unsigned CAdresse::GetDataByIDForeign(std::string_view key) {
    // GetIDByIDForeign sets the key to 0 on a miss, so the old one is saved here and put back.
    // With key 7 loaded and no match, the result is 7 and not 0.
    const unsigned previous = ID;
    if (!GetIDByIDForeign(key)) ID = previous;
    return ID;
}

unsigned CAdresse::GetIDByIDForeign(std::string_view key) {
    return FindID(*this, ColumnIs(*this, "IDForeign", key));
}

// The outside key decides first; postal code, street and search term are tried when it is empty or
// finds nothing. An empty key is skipped, because it identifies no address. In the second search
// all three values must match.
unsigned CAdresse::AlredyExists() {
    if (!IDForeign.empty() && SeekWhere("%s", KeyIs(*this, "IDForeign", IDForeign).c_str())) return ID;
    return SeekWhere("%s AND %s AND %s", ColumnIs(*this, "Plz", Plz).c_str(),
                     ColumnIs(*this, "Strasse", Strasse).c_str(), ColumnIs(*this, "Suchbegriff", Suchbegriff).c_str());
}

// The IF compares the name of a company by FirmenName and that of a private address by its person:
// "Erika Muster" in other's FirmenName finds a person with Vorname "Erika" and Name "Muster". The
// left join keeps companies that have no person.
unsigned CAdresse::AlredyExists(const CAdresse* other) {
    // LoadIfFound leaves the key alone on a miss, so without this a miss would return the key of
    // the record loaded before.
    ID = 0;
    return LoadIfFound(
        *this,
        NewQuery("SELECT A.* FROM %s A LEFT JOIN %s P ON A.ID=P.IDAdr WHERE %s AND LEFT(A.Strasse, %d)='%s' AND "
                 "IF(LENGTH(A.FirmenName), A.FirmenName, CONCAT(P.Vorname, ' ', P.Name))='%s' ORDER BY A.ID LIMIT 1",
                 GetFullTableName(), Person.GetFullTableName(), ColumnIs(*this, "Plz", other->Plz).c_str(),
                 streetPrefix, Escape(GetLeft(other->Strasse, streetPrefix)).c_str(),
                 Escape(AsStored("FirmenName", other->FirmenName)).c_str()));
}

// "Hauptstr. 5" and "HAUPTSTRASSE 5" count as alike, since only "Hau" and "HAU" are compared.
// Company name and postal code have to match exactly.
int CAdresse::Compare(const CAdresse* other) const {
    return FirmenName == other->FirmenName && Plz == other->Plz &&
           CompareNoCase(GetLeft(Strasse, streetPrefix), GetLeft(other->Strasse, streetPrefix)) == 0;
}

// The record's own row is left out, so an address can be saved again with its number unchanged. A
// new address has key 0 and is checked against every row.
bool CAdresse::IstKundennummerBereitsVergeben(std::string_view nummer) {
    return CountWhere(*this, Format("ID!=%u AND ", ID) + ColumnIs(*this, "Kundennummer", nummer)) > 0;
}

unsigned CAdresse::Count(unsigned idOwner) {
    return CountWhere(*this, Format("IDOwner=%u", idOwner));
}
