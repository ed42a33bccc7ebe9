#include "estavio/parties/person.h"

#include "estavio/parties/lookup.h"
#include "estavio/parties/wording.h"

using namespace parties;

namespace {

constexpr std::string_view mobileSeparators = " /-";

}  // namespace

void CPerson::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Anrede", Anrede, 50, 0, Indexed);
    columns.Add("Titel", Titel, 50, 0, Indexed);
    columns.Add("Vorname", Vorname, 50, 0, Indexed);
    columns.Add("Name", Name, 50, 0, Indexed);
    columns.Add("MobilVorwahl", MobilVorwahl, 50);
    columns.Add("Mobiltelefon", Mobiltelefon, 50);
    columns.Add("Durchwahl", Durchwahl, 50);
    columns.Add("Email", Email, 50);
    columns.Add("Ansprache", Ansprache, 100);
    columns.Add("AnsprachePrivat", AnsprachePrivat, 100);
    columns.Add("Geburtsdatum", Geburtsdatum, 10, 0, Indexed);
    columns.Add("Abteilung", Abteilung, 50);
    columns.Add("Position", Position, 50);
    columns.Add("IDForeignAdr", IDForeignAdr, 10);
    columns.Add("GeburtstagWichtig", GeburtstagWichtig, 1, 0, Indexed);
    columns.Add("GeburtstagErledigt", GeburtstagErledigt, 4, 0, Indexed);
    columns.Add("Geburtsname", Geburtsname, 50, 0, Indexed);
    columns.Add("Geburtsort", Geburtsort, 50, 0, Indexed);
    columns.Add("Beruf", Beruf, 50, 0, Indexed);
    columns.Add("MobilVorwahlPrivat", MobilVorwahlPrivat, 50);
    columns.Add("MobiltelefonPrivat", MobiltelefonPrivat, 50);
    columns.Add("DurchwahlFax", DurchwahlFax, 50);
    columns.Add("Staatsang", Staatsang, 50);
    columns.Add("Familienstand", Familienstand, 2);
}

std::string CPerson::Load(const std::string& condition) {
    Blank();
    if (!SeekWhere("%s", condition.c_str())) return {};
    return SingleBlanks(Anrede + " " + Titel + " " + Vorname + " " + Name);
}

std::string CPerson::GetPerson(unsigned id) {
    return Load(Format("ID=%u", id));
}

std::string CPerson::Get(unsigned idAdr) {
    // Persons without an address have the key 0 there, and belong to no address: there is nothing to read.
    if (!idAdr) {
        Blank();
        return {};
    }
    return Load(Format("IDAdr AND IDAdr=%u", idAdr));
}

int CPerson::GetDataByIDForeignAdr(std::string_view key) {
    Load(ColumnIs(*this, "IDForeignAdr", key));
    return ID != 0;
}

unsigned CPerson::AlredyExists(unsigned idAdr) {
    const std::string vorname = Escape(AsStored("Vorname", Vorname));
    const std::string name = Escape(AsStored("Name", Name));
    const std::string adresse = idAdr ? Format(" AND IDAdr=%u", idAdr) : "";
    // The untrimmed form counts too, or a name entered with a leading blank would be stored anew every time.
    return SeekWhere("'%s' IN (Vorname, TRIM(Vorname)) AND '%s' IN (Name, TRIM(Name))%s", vorname.c_str(), name.c_str(),
                     adresse.c_str());
}

bool CPerson::AssignAdresse(unsigned idAdr) {
    IDAdr = idAdr;
    return true;
}

void CPerson::SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr) {
    LinkByForeignKey(*this, IDAdr, key, idAdr);
}

std::string CPerson::GetName(unsigned id) {
    if (id) GetPerson(id);
    return JoinWords({Titel, Vorname, Name});
}

std::string CPerson::GetAnredeName(unsigned id) {
    if (id) GetPerson(id);
    return JoinWords({Replaced(Anrede, "Herrn", "Herr"), Titel, Vorname, Name});
}

std::string CPerson::GetNachnameVorname(unsigned id) {
    if (id) GetPerson(id);
    return JoinWords({Name, Titel, Vorname});
}

std::string CPerson::GetZHd(unsigned id) {
    if (id) GetPerson(id);
    return ID ? JoinWords({Anrede, Titel, Vorname, Name}) : "";
}

std::string CPerson::FormelleAnsprache() const {
    return SingleBlanks(FormalGreeting(Anrede, Titel + " " + Name));
}

void CPerson::SetAnsprache() {
    Ansprache = Name.empty() ? "" : FormelleAnsprache();
}

std::string CPerson::GetAnsprache() const {
    return Ansprache.empty() ? FormelleAnsprache() : Ansprache;
}

std::string CPerson::GetAnsprachePrivat() const {
    return AnsprachePrivat.empty() ? FormelleAnsprache() : AnsprachePrivat;
}

std::string CPerson::GetFamilienstand() {
    constexpr const char* words[] = {"verheiratet", "ledig", "geschieden", "verwitwet"};
    // A blanked record holds 0, which would read as married.
    if (!ID) Familienstand = KeinePerson;
    return Familienstand >= Verheiratet && Familienstand <= Verwitwet ? words[Familienstand] : "";
}

std::string CPerson::GetMobiltelefon() const {
    return PhoneText(MobilVorwahl, Mobiltelefon);
}

std::string CPerson::GetMobiltelefonPrivat() const {
    return PhoneText(MobilVorwahlPrivat, MobiltelefonPrivat);
}

std::string CPerson::GetMobiltelefonnummer() const {
    return Without(GetMobiltelefon(), mobileSeparators);
}

std::string CPerson::GetMobiltelefonnummerPrivat() const {
    return Without(GetMobiltelefonPrivat(), mobileSeparators);
}

std::string CPerson::GetEmail(unsigned id) {
    if (!id) return {};
    return NewQuery("SELECT Email FROM %s WHERE ID=%u", GetFullTableName(), id).FetchRow().GetField("Email");
}
