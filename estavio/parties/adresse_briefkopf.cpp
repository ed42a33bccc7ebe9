/*
 * Composes letter heads and one-line forms of an address from its fields and its name and
 * telephone methods. For a letter head, LetterHead collects the lines and EndLines pads and joins
 * them; plain text and HTML differ only in the functions passed in and the line end. The one-line
 * forms attach separators with Around, which drops them along with an empty value, and
 * WithoutOpenEnd removes what is left at the end.
 */
#include <vector>

#include "estavio/parties/adresse.h"

namespace {

// Five lines from salutation to street, the empty one and the town make seven at most, so padding
// to this number never cuts a line.
constexpr std::size_t letterHeadLines = 7;

// Has the signature that LetterHead expects, for text that needs no escaping.
std::string Plain(std::string_view text) {
    return std::string(text);
}

// Empty text gets no tags, as otherwise LetterHead would not recognise the line as empty and would
// keep it.
std::string BoldHtml(std::string_view text) {
    return text.empty() ? "" : "<b>" + EscapeHtml(text) + "</b>";
}

/// The lines that have something to say, with an empty one before the town.
std::vector<std::string> LetterHead(CAdresse& adresse, std::string (*text)(std::string_view),
                                    std::string (*name)(std::string_view)) {
    std::vector lines{text(adresse.GetAnrede()), name(adresse.GetName()), text(adresse.FirmenName2),
                      text(adresse.GetZHd()), text(adresse.GetStrasse())};
    // Has to come before the town is added, or the empty line in front of it would be erased too.
    std::erase(lines, "");
    if (const std::string town = adresse.GetLandPlzOrt(); !town.empty()) lines.insert(lines.end(), {"", text(town)});
    return lines;
}

std::string EndLines(std::vector<std::string> lines, const char* lineEnd, bool pad) {
    if (pad) lines.resize(letterHeadLines);
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

std::string Around(const char* before, const std::string& value, const char* after) {
    return value.empty() ? "" : before + value + after;
}

// Blanks go first, then commas: "Erika Muster, " becomes "Erika Muster".
std::string WithoutOpenEnd(std::string line) {
    return TrimRight(TrimRight(line), ',');
}

}  // namespace

std::string CAdresse::Briefkopf() {
    return EndLines(LetterHead(*this, Plain, Plain), "\v", true);
}

std::string CAdresse::Briefkopf(int id) {
    return Seek(id) ? Briefkopf() : std::string(letterHeadLines, '\v');
}

std::string CAdresse::BriefkopfHTML(bool pad) {
    return ReplaceUmlaute(EndLines(LetterHead(*this, EscapeHtml, BoldHtml), "\n<br>\n", pad));
}

std::string CAdresse::Adresszeile() {
    std::string name = Around("", GetAnrede(), " ");
    name += Around("", GetName(), " ");
    // Around leaves a blank after the last part, which would otherwise stand before the comma.
    if (!name.empty()) name.pop_back();
    return WithoutOpenEnd(name + ", " + Around("", GetStrasse(), ", ") + GetLandPlzOrt());
}

std::string CAdresse::Adresszeile(const CRow& row) {
    return row.GetField("FirmenAnrede") + " " + row.GetField("FirmenName");
}

std::string CAdresse::AdresszeileTelFaxEmail() {
    return WithoutOpenEnd(Adresszeile() + Around(", Tel. ", GetTelefon(), " ") + Around(", Fax ", GetTelefax(), " ") +
                          Around(", email ", GetEmail(), " "));
}

std::string CAdresse::GetLandPlzOrt() const {
    std::string line = Around("", Land, "-") + Around("", PostfachAnschreiben ? Plzpostfach : Plz, " ") + Ort;
    return TrimRight(line);
}

std::string CAdresse::GetStrasse() const {
    // A box number is needed in any case: without one the street is returned, even when letters
    // are to go to the box.
    const bool toBox = (PostfachAnschreiben || Strasse.empty()) && !Postfach.empty();
    return toBox ? "Postfach " + Postfach : Strasse;
}

bool CAdresse::IsEmpty() {
    CPerson person;
    if (!ID || !LoadCurrentPerson(person).ID) return true;
    // Must precede the name checks, because GetZHd returns nothing for a company without a
    // selected person. The selection stays after the call, in memory only.
    SelectPerson(person.ID);
    const bool noName = GetAnrede().empty() && GetName().empty() && FirmenName2.empty() && GetZHd().empty();
    const bool noTown = PostfachAnschreiben ? Plzpostfach.empty() : Plz.empty() && Ort.empty();
    return noName && Strasse.empty() && Land.empty() && noTown;
}
