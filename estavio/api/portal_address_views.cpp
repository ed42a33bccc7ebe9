// The web portal's views of addresses: search list, edit form and card.
#include <fmt/format.h>

#include "estavio/api/entry.h"
#include "estavio/api/estavio_cxx.h"
#include "estavio/api/portal.h"
#include "estavio/parties/adresse.h"
#include "estavio/parties/wording.h"
#include "kdFundus/read_watch.h"

namespace {

// The select shows 20 entries at a time, so a full list scrolls.
constexpr int longestSearchList = 30;

std::string SearchList(unsigned chosen, const std::string& term) {
    CAdresse adressen;
    const char* personen = adressen.Person.GetFullTableName();
    // The left join keeps addresses that have no person. Joining only the person with the lowest
    // ID lists an address with several persons once. Sorting by ID after the search term settles
    // ties, so the limit cuts equal terms at the same place each time.
    const CResult found = adressen.NewQuery(
        "SELECT A.ID, A.Suchbegriff, A.FirmenName, P.Titel, P.Vorname, P.Name FROM %s A "
        "LEFT JOIN %s P ON P.ID=(SELECT MIN(ID) FROM %s WHERE IDAdr=A.ID) "
        "WHERE A.Suchbegriff LIKE '%s' ORDER BY A.Suchbegriff, A.ID LIMIT %d",
        adressen.GetFullTableName(), personen, personen, adressen.BeginningWith("Suchbegriff", term).c_str(),
        longestSearchList);

    // No form is opened here: choosing an entry submits the form `Liste`, which the page around
    // the select must provide.
    std::string html =
        R"html(<select style="font-size:10" size="20" width="300" name="IDAdresse" onChange="document.Liste.submit()">)html"
        "\n";
    for (const CRow& row : found) {
        std::string name = row.GetField("FirmenName");
        if (name.empty()) name = parties::JoinWords({row.Cell("Titel"), row.Cell("Vorname"), row.Cell("Name")});
        // `Option` inserts its text as it is, so the stored text is escaped here.
        html += portal::Option(row.GetIntField("ID"), chosen, EscapeHtml(row.GetField("Suchbegriff") + ", " + name));
        html += '\n';
    }
    return html + "</select>\n";
}

// The edit form

std::string Hidden(const char* name, const std::string& value) {
    return fmt::format(R"(<input type="HIDDEN" name="{}" value="{}">)", name, EscapeHtml(value));
}

// `attributes` follows `<td` directly and so must begin with a space, as in " align=right". The
// content is inserted as HTML; callers escape stored text first.
std::string Cell(const std::string& content, const char* attributes = "") {
    return fmt::format("<td{}>\t\t\t{}\t\t</td>", attributes, content);
}

std::string Row(const std::string& labelCell, const std::string& inputCell) {
    return fmt::format("\t<tr>\t\t{}\t\t{}\t</tr>", labelCell, inputCell);
}

// The label is HTML, as the entity in "Stra&szlig;e" shows, while the value is plain text and is
// escaped here.
std::string FieldRow(const std::string& label, const char* name, const std::string& value, int size = 30) {
    return Row(Cell("<b>" + label + "</b>"),
               Cell(fmt::format(R"(<input type='TEXT' style="font-size:10" name='{}' value="{}" size='{}'>)", name,
                                EscapeHtml(value), size)));
}

std::string TownRow(const CAdresse& adresse) {
    constexpr auto input = R"(<input type="TEXT" style="font-size:10" name="{}" value="{}" size="{}">)";
    return Row("<td><b>Plz, Ort</b></td>", Cell(fmt::format(input, "Plz", EscapeHtml(adresse.Plz), 4) + "\t\t\t" +
                                                fmt::format(input, "Ort", EscapeHtml(adresse.Ort), 21)));
}

// Both buttons have the same name. A browser sends only the one that was clicked, so the receiving
// page tells saving from cancelling by the value.
std::string ButtonRow() {
    constexpr auto button = R"(<input type="submit" style="font-size:10" name="Steuerbutton" value="{}">)";
    return Row(Cell("&nbsp;"),
               Cell(fmt::format(button, "Speichern") + "\t\t\t" + fmt::format(button, "Abbrechen"), " align=right"));
}

// The input names are the parameter names of `SaveAddress`, which takes these fields when the form
// is stored.
std::string FieldTable(CAdresse& adresse) {
    std::string html = R"(<table class="childmask" cellspacing="0" cellpadding="4" >)";
    html += FieldRow("Anrede", "Anrede", adresse.GetAnrede());
    html += FieldRow("Titel", "Titel", adresse.GetTitel());
    html += FieldRow("Vorname", "Vorname", adresse.GetVorname());
    html += FieldRow("Name", "Name", adresse.GetNachname());
    // This may be the post-office box. `StoreForm` compares the posted text with the same
    // `GetStrasse`, so a box that was left alone is not stored as the street.
    html += FieldRow("Stra&szlig;e", "Strasse", adresse.GetStrasse());
    html += TownRow(adresse);
    // `SaveAddress` parses this text again with `api::Store` and stores nothing of the form if it
    // names no day.
    html += FieldRow("Geburtsdatum", "Geburtsdatum", adresse.GetPerson().Geburtsdatum.Text(), 10);
    return html + ButtonRow() + "</table>";
}

// With ID 0, or one that `Seek` does not find, the owner check is skipped and the form is built
// from the new record. The hidden fields carry the IDs and the next page through the post.
std::string EditForm(long idUser, long idAdresse, long idImmobilie, const std::string& nextPage) {
    CAdresse adresse;
    // The ID comes back from a hidden field that any visitor can change: another user's address reads as unreadable.
    if (adresse.Seek(portal::Key(idAdresse)) && !portal::MayEdit(adresse, idUser)) {
        // The noted failure makes `portal::Print` write its message and drop the empty text
        // returned here. This works only while a read watch is active, so the form must be built
        // inside `Print`.
        CReadWatch::NoteFailure();
        return {};
    }
    return R"(<form action="NextPage.php" method="POST">)" + Hidden("IDUser", std::to_string(idUser)) +
           Hidden("IDAdresse", std::to_string(idAdresse)) + Hidden("IDImmobilie", std::to_string(idImmobilie)) +
           Hidden("NextPage", nextPage) + Hidden("PreviousPage", "AdresseEdit.php") +
           R"(<table class="parentmask" cellpadding="8"><tr><td>)" + FieldTable(adresse) +
           "\t</td></tr></table></form>";
}

// The card

enum CardView { LetterHead = 0, Contact = 1, Note = 2 };

/// Any other scheme could run a script when the link is clicked.
bool IsWebAddress(std::string_view url) {
    // Only a colon that comes before any slash, question mark or hash ends a scheme. "shop/a:b"
    // stops at the slash and passes; "shop:80" yields the scheme "SHOP" and is refused. The scheme
    // must match as a whole, so even a leading space refuses it.
    const std::size_t end = url.find_first_of(":/?#");
    if (end == url.npos || url[end] != ':') return true;
    const std::string scheme = ToUpper(url.substr(0, end));
    return scheme == "HTTP" || scheme == "HTTPS";
}

// The text is escaped once for both places, the quoted attribute and the visible text. An address
// that is refused still appears, but not as a link.
std::string WebLink(const std::string& url) {
    const std::string text = EscapeHtml(url);
    return IsWebAddress(url) ? fmt::format(R"(<A href="{0}" target="_blank">{0}</A>)", text) : text;
}

// The value stands on the left and the label in parentheses on the right. `width` is a whole
// attribute and must end with a space, since `valign` follows directly.
std::string ContactRow(const std::string& html, const char* label, const char* width = "") {
    return fmt::format(R"(<tr><td {}valign="top">{}</td><td valign="top">({})</td></tr>)", width, html, label);
}

std::string ContactRows(CAdresse& adresse) {
    // Only the first row sets a width, which holds for the whole column.
    std::string rows = ContactRow(EscapeHtml(adresse.GetTelefon()), "Telefon", R"(width="180 px" )");
    rows += ContactRow(EscapeHtml(adresse.GetTelefax()), "Telefax");
    rows += ContactRow(EscapeHtml(adresse.GetMobiltelefon()), "Mobil");
    rows += ContactRow(fmt::format(R"(<A href="mailto:{0}">{0}</A>)", EscapeHtml(adresse.GetEmail())), "eMail");
    return rows + ContactRow(WebLink(adresse.URL), "Internet");
}

std::string Table(const std::string& rows) {
    return "<table cellspacing=0 cellpadding=1>" + rows + "</table>";
}

std::string Frame(int height, const std::string& content) {
    return fmt::format(R"(<table style="border-left: 1px solid #999999; border-top: 1px solid #999999; )"
                       R"(border-right: 5px solid black; border-bottom: 5px solid black;" cellspacing=0 cellpadding=8 )"
                       R"(width="220 px" height="{} px" bgcolor="#FFFFFF"><tr><td>{}</td></tr></table>)",
                       height, content);
}

// Escaping comes first; the other way round, the inserted line breaks would be escaped too and
// show up as text.
std::string NoteRow(const CAdresse& adresse) {
    return R"(<tr><td valign="top">)" + Replaced(EscapeHtml(adresse.Bemerkung), "\n", "<br>") + "</td></tr>";
}

// The result of `Seek` is not looked at: an ID without a row still gives a framed card, made from
// the record as it then is.
std::string Card(long idAdresse, int view) {
    CAdresse adresse;
    adresse.Seek(portal::Key(idAdresse));
    switch (view) {
        case LetterHead: return Frame(110, Table("<tr><td>" + adresse.BriefkopfHTML(true) + "</td></tr>"));
        case Contact: return Frame(80, Table(ContactRows(adresse)));
        case Note: return Frame(60, Table(NoteRow(adresse)));
        // An unknown view gets an empty frame; the space keeps its cell from having no content.
        default: return Frame(60, "&nbsp;");
    }
}

}  // namespace

// The empty text stands for a failed read. A search without a match still returns a select, just
// without entries, so a caller can tell the two apart.
std::string ListAddressSearch(unsigned IDAdresse, const char* Suchbegriff) {
    return api::Guard([&] { return portal::Read([&] { return SearchList(IDAdresse, api::Text(Suchbegriff)); }); });
}

const char* ListAddressSearch_c(unsigned IDAdresse, const char* Suchbegriff) {
    return api::GuardText([&] { return ListAddressSearch(IDAdresse, Suchbegriff); });
}

void AddressEditWindow(long IDUser, long IDAdresse, long IDImmobilie, int Neu, const char* NextPage) {
    api::Guard([&] {
        // A nonzero `Neu` overrides the given ID. The hidden `IDAdresse` is then 0 as well, and
        // `StoreForm` takes 0 as a new address instead of loading one.
        portal::Print([&] { return EditForm(IDUser, Neu ? 0 : IDAdresse, IDImmobilie, api::Text(NextPage)); });
    });
}

// `Ansicht` is a number of `CardView`: 0 for the letterhead, 1 for the contact data, 2 for the
// note.
std::string AddressWindow(long IDAdresse, int Ansicht) {
    return api::Guard([&] { return portal::Read([&] { return Card(IDAdresse, Ansicht); }); });
}

const char* AddressWindow_c(long IDAdresse, int Ansicht) {
    return api::GuardText([&] { return AddressWindow(IDAdresse, Ansicht); });
}
