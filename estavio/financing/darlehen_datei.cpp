// The text file of a loan: one record of fields, each closed by the byte 0x03, without any escaping.

#include <sstream>
#include <variant>

#include "estavio/financing/darlehen.h"
#include "platform/desktop/files.h"
#include "shared/numeric.h"

namespace {

// Since nothing is escaped, this byte must not occur inside a text; WriteField refuses it.
constexpr char feldende = '\x03';
constexpr const char* dateiversion = "1";

// The longest texts that readers accept in a field.
constexpr std::size_t zahlLaenge = 10;
// These limits hold for writing as well as reading. This one also bounds the version and the
// number of steps in a list.
constexpr std::size_t betragLaenge = 19;
constexpr std::size_t textLaenge = 1022;

// The overloads of ToText and FromText are picked by the pointer type held in a Dateifeld, so a
// new type of field needs one of each, unless the FromText template suits it.
std::string ToText(const int* zahl) {
    return std::to_string(*zahl);
}
std::string ToText(const CMoney* betrag) {
    return betrag->Text();
}
std::string ToText(const CDatum* datum) {
    return datum->Text();
}
std::string ToText(const std::string* text) {
    return *text;
}

// As a plain function this wins over the template below, which leaves the conversion to the
// assignment operator of the value's type.
void FromText(int* zahl, const std::string& text) {
    *zahl = ParseInt(text);
}
template <class Value>
void FromText(Value* value, const std::string& text) {
    *value = text.c_str();
}

/// A field that could not be read back fails the stream.
void WriteField(std::ostream& stream, const std::string& text, std::size_t laenge) {
    // Once the stream has failed, the output below and in later calls writes nothing, so it is
    // enough to test the stream once at the end.
    if (text.size() > laenge || text.find(feldende) != std::string::npos) stream.setstate(std::ios::failbit);
    stream << text << feldende;
}

/// A field that is too long or not closed fails the stream.
std::string ReadField(std::istream& stream, std::size_t laenge) {
    std::string text;
    // With a limit of 10, ten characters and the closing byte are fine; an eleventh character
    // fails the stream, and the next `get` ends the loop. If the input ends before the closing
    // byte, `get` itself sets the failure.
    for (char zeichen = 0; stream.get(zeichen) && zeichen != feldende; text += zeichen)
        if (text.size() == laenge) stream.setstate(std::ios::failbit);
    return text;
}

// Writes the number of steps, then the duration and the rate of each. `satz` names the member that
// holds the rate, because the two kinds of step call it differently.
template <class Stufe>
void WriteStufen(std::ostream& stream, const std::vector<Stufe>& stufen, CMoney Stufe::*satz) {
    WriteField(stream, std::to_string(stufen.size()), betragLaenge);
    for (const Stufe& stufe : stufen) {
        WriteField(stream, ToText(&stufe.Dauer), zahlLaenge);
        WriteField(stream, ToText(&(stufe.*satz)), betragLaenge);
    }
}

/// The list grows only by steps that are really there, whatever number the file claims.
template <class Stufe>
std::vector<Stufe> ReadStufen(std::istream& stream, CMoney Stufe::*satz) {
    const long anzahl = ParseLong(ReadField(stream, betragLaenge));
    if (anzahl < 0) stream.setstate(std::ios::failbit);

    std::vector<Stufe> stufen;
    // The stream is tested before each step, so a count far above the real number stops at the end
    // of the input. The list may then end in a half-read step, which ReadDarlehen discards with
    // the rest.
    for (long i = 0; i < anzahl && stream; ++i) {
        Stufe& stufe = stufen.emplace_back();
        FromText(&stufe.Dauer, ReadField(stream, zahlLaenge));
        FromText(&(stufe.*satz), ReadField(stream, betragLaenge));
    }
    return stufen;
}

}  // namespace

// One field of the record: where its value lives and how long its text may be. The pointers lead
// into the loan that made the list and must not outlive it.
struct CDarlehen::Dateifeld {
    std::variant<int*, CMoney*, CDatum*, std::string*> member;
    std::size_t laenge;
};

/// The fields between the version and the steps, in file order.
std::vector<CDarlehen::Dateifeld> CDarlehen::Dateifelder() {
    // Saving and loading both walk this list, and the fields in the file carry no names. The order
    // and the limits are therefore the file format: moving, adding or removing an entry makes
    // existing files read into the wrong members.
    return {
        {&Nummer, zahlLaenge},
        {&Festschreibung, zahlLaenge},
        {&Tilgungsart, zahlLaenge},
        {&AblaufMonat, zahlLaenge},
        {&AblaufJahr, zahlLaenge},
        {&IFSTMonat, zahlLaenge},
        {&IFSTJahr, zahlLaenge},
        {&BeitragNeuAbMonat, zahlLaenge},
        {&BeitragNeuAbJahr, zahlLaenge},
        {&EffektivProzent, betragLaenge},
        {&BearbeitungProzent, betragLaenge},
        {&Beitrag, betragLaenge},
        {&BeitragIndex, betragLaenge},
        {&BeitragNeu, betragLaenge},
        {&BeitragNeuIndex, betragLaenge},
        {&Ablaufleistung, betragLaenge},
        {&Brutto, betragLaenge},
        {&NominalProzent, betragLaenge},
        {&ZinsNfProzent, betragLaenge},
        {&TilgungProzent, betragLaenge},
        {&DisagioProzent, betragLaenge},
        {&IFSondertilgung, betragLaenge},
        {&Kreditinstitut, textLaenge},
        {&LVText, textLaenge},
        {&DisagioBeginn, textLaenge},
        {&Beginn, textLaenge},
        {&Ende, textLaenge},
        {&BereitstAbJahr, textLaenge},
        {&BereitstAbMonat, textLaenge},
        {&BereitstProzent, textLaenge},
    };
}

// The returned stream tells whether it worked: it has failed if a text was too long or contained
// the closing byte.
std::ostream& WriteDarlehen(std::ostream& stream, CDarlehen* darlehen) {
    WriteField(stream, dateiversion, betragLaenge);
    for (const auto& [member, laenge] : darlehen->Dateifelder())
        WriteField(stream, std::visit([](const auto* value) { return ToText(value); }, member), laenge);
    WriteStufen(stream, darlehen->Zinssaetze, &CZinssatz::Zinssatz);
    WriteStufen(stream, darlehen->Tilgungssaetze, &CTilgungssatz::Prozent);
    return stream;
}

std::istream& ReadDarlehen(std::istream& stream, CDarlehen* darlehen) {
    const auto felder = darlehen->Dateifelder();
    ReadField(stream, betragLaenge);  // There is only one version.
    std::vector<std::string> texte;
    // The texts are only collected at first. Nothing in the loan changes until the whole record
    // has been read, so a damaged file leaves it as it was.
    for (const auto& feld : felder) texte.push_back(ReadField(stream, feld.laenge));
    auto zinssaetze = ReadStufen(stream, &CZinssatz::Zinssatz);
    auto tilgungssaetze = ReadStufen(stream, &CTilgungssatz::Prozent);
    if (!stream) return stream;

    // `texte` was filled in the order of `felder`, so equal positions belong together.
    for (std::size_t i = 0; i < felder.size(); ++i)
        std::visit([&](auto* value) { FromText(value, texte[i]); }, felder[i].member);
    darlehen->Zinssaetze = std::move(zinssaetze);
    darlehen->Tilgungssaetze = std::move(tilgungssaetze);
    // The values were written straight into the members, past the setters, so the plan has to be
    // marked as outdated here.
    darlehen->Neuberechnen = true;
    return stream;
}

bool CDarlehen::SaveBinary(const char* path) {
    std::ostringstream stream;
    // The record is built in memory first, and the conditions run from left to right: the file is
    // not touched when the path is null or empty or when a field cannot be written.
    return path && *path && WriteDarlehen(stream, this) && desktop::WriteFile(path, stream.str());
}

bool CDarlehen::LoadBinary(const char* path) {
    auto bytes = path ? desktop::ReadFile(path) : std::nullopt;
    if (!bytes) return false;
    std::istringstream stream(std::move(*bytes));
    // Reading ends with the last step; bytes after it are not looked at.
    return !ReadDarlehen(stream, this).fail();
}
