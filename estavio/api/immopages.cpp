/*
 * Keeps the ordered list of report pages that belongs to a layout. Default pages are added or
 * updated by title, and each new one goes to the end. The pages can then be reordered, switched on
 * or off for printing, and fetched one per call. Such a walk keeps its place in "Cursor" between
 * calls, so the object must be kept until the walk ends.
 */
#include "estavio/api/immopages.h"

#include "estavio/api/entry.h"
#include "estavio/api/reihenfolge.h"
#include "kdFundus/read_watch.h"

namespace {

struct DefaultPage {
    const char* title;
    bool html;
    bool pdf;
    int option = 0;  ///< The bit of `Options` that the page needs.
};

// The order here is the order in a new layout, since missing pages are appended one by one. The
// title identifies a page: a changed title is added as a new page to a layout that has the old
// one. "ShortTitle" and "AddPage" compare with some of these texts too.
constexpr DefaultPage defaultPages[] = {
    {"Deckblatt", true, true},
    {"Wer zahlt was?", true, true},
    {"Berechnungsgrundlagen", true, true},
    {"Kurzbetrachtung", true, true},
    {"Sparkonto Depotwertentwicklung", true, true},
    {"Vermögenszuwachsbetrachtung", true, true},
    {"Kosten- und Darlehensbedarfsrechnung", true, true},
    {"Bemessungsgrundlagen", true, true},
    {"steuerliche Betrachtung", true, true},
    {"Tabellen", true, true},
    {"Prognoseberechnung", true, false},
    {"Grafiken", true, true},
    {"Anlage V", false, true},
    {"Haftungsausschluß", true, true},
    {"Kaufvertragsdaten", false, true},
    {"Tilgungspläne", false, true},
    {"Beratungsprotokoll", false, true},
    {"Einverständniserklärung", false, true},
    {"Gesprächsprotokoll / SCHUFA-Klausel", false, true},
    {"Auftragsbestätigung Einbauküche", false, true},
    {"KFW Einwilligung", false, true},
    {"Angebot Mietschutzpolice", false, true},
    {"Auftragsbest. TÜV Wohnungsabnahme", false, true},
    {"Auftragsbestätigung Erstvermietung", false, true},
    {"Tilgung in 12 Jahren", false, true, CImmoPages::MitTilgungInZwoelf},
    {"Vermittlungsauftrag", false, true},
};

std::string OfLayout(unsigned idLayout) {
    return Format("IDLayout=%d", idLayout);
}

void Move(CImmoPages& page, unsigned idLayout, reihenfolge::Direction direction) {
    // The row to move is recognised by its title, not by its key, so titles should be unique
    // within a layout.
    reihenfolge::Move(page, OfLayout(idLayout), direction,
                      [&](const CImmoPages& row) { return row.Title == page.Title; });
}

}  // namespace

void CImmoPages::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDOwner", IDOwner, 10, 0, Indexed);
    columns.Add("IDLayout", IDLayout, 10, 0, Indexed);
    columns.Add("Drucken", Drucken, 1, 0, Indexed);
    columns.Add("Reihenfolge", Reihenfolge, 2, 0, Indexed);
    columns.Add("Title", Title, 100, 0, Indexed);
    columns.Add("PDF", PDF, 1, 0, Indexed);
    columns.Add("HTML", HTML, 1, 0, Indexed);
}

// Copies the contents but not "ID", so this record keeps its own key. A new column has to be added
// here as well as in "BindColumns".
void CImmoPages::operator=(const CImmoPages* source) {
    IDOwner = source->IDOwner;
    IDLayout = source->IDLayout;
    Drucken = source->Drucken;
    Reihenfolge = source->Reihenfolge;
    Title = source->Title;
    PDF = source->PDF;
    HTML = source->HTML;
}

std::string CImmoPages::ShortTitle() const {
    if (Title == "Kosten- und Darlehensbedarfsrechnung") return "Kosten- und Darlehensbedarf";
    if (Title == "Gesprächsprotokoll / SCHUFA-Klausel") return "Gesprächsprotokoll / SCHUFA";
    return Title;
}

// Works on a record of its own, so this object stays unchanged. A page that exists keeps its
// position and its print flag; only the two output flags are set again.
void CImmoPages::AddPage(const char* title, int html, int pdf, unsigned idLayout) const {
    if (api::Text(title).empty()) return;
    const CReadWatch reads;
    CImmoPages page;
    page.Get(title, idLayout);
    if (page.ID == 0) {
        page.IDLayout = idLayout;
        page.Title = api::Text(title);
        // This page has to be chosen by the user; the others start out selected.
        page.Drucken = page.Title != "Vermittlungsauftrag";
        page.SetNextFreePos(idLayout);
    }
    page.HTML = html;
    page.PDF = pdf;
    // After a failed read, a page that exists would look like a missing one and be stored twice,
    // so nothing is saved then.
    if (!reads.Failed()) page.Save();
}

void CImmoPages::Init(unsigned idLayout) const {
    // An option of 0 passes with any "Options", as 0 == 0; another one passes only when its bit is
    // set.
    for (const DefaultPage& page : defaultPages)
        if ((Options & page.option) == page.option) AddPage(page.title, page.html, page.pdf, idLayout);
}

// When no page matches, only "Reihenfolge" is reset and "ID" keeps its value, so start with a
// fresh record to tell by "ID" whether one was found.
void CImmoPages::Get(const char* title, unsigned idLayout) {
    Reihenfolge = 0;
    const std::string condition = "Title='" + Escape(AsStored("Title", api::Text(title))) + "'";
    if (const CRow row = Pages(condition.c_str(), idLayout).FetchRow()) GetData(row);
}

// Changes only this object; the position is stored with the next save.
void CImmoPages::SetNextFreePos(unsigned idLayout) {
    Reihenfolge = reihenfolge::Last(*this, OfLayout(idLayout), 1);
}

unsigned CImmoPages::GetMaxReihenfolge(unsigned idLayout) {
    return reihenfolge::Last(*this, OfLayout(idLayout));
}

unsigned CImmoPages::MoveUp(unsigned idLayout) {
    if (Reihenfolge > 0) Move(*this, idLayout, reihenfolge::Up);
    return ID;
}

unsigned CImmoPages::MoveDown(unsigned idLayout) {
    // The cast keeps the comparison signed: as unsigned, a position of -1 would count as a huge
    // number.
    if (Reihenfolge < static_cast<int>(GetMaxReihenfolge(idLayout))) Move(*this, idLayout, reihenfolge::Down);
    return ID;
}

void CImmoPages::Select(unsigned idLayout, bool drucken) {
    // Sets all pages of the layout at once; "Drucken" in this object is not changed.
    Execute("UPDATE %s SET Drucken=%d WHERE IDLayout=%d", GetFullTableName(), drucken, idLayout);
}

CResult CImmoPages::Pages(const char* condition, unsigned idLayout) {
    // The condition must not be empty, because AND follows it, and an OR in it needs parentheses,
    // because AND binds tighter.
    return SelectWhere("%s AND IDLayout=%d ORDER BY Reihenfolge", condition, idLayout);
}

// The first call runs the query, and later calls ignore their arguments until the rows run out.
// With two matching pages, calls 1 and 2 return them, call 3 returns an empty row and frees the
// result, and call 4 starts again. Both walks below share this cursor, so finish one before
// starting the other on the same object.
CRow CImmoPages::NextRow(const char* condition, unsigned idLayout) {
    Reihenfolge = 0;
    if (!Cursor.rows) Cursor.rows = Pages(condition, idLayout);
    const CRow row = Cursor.rows.FetchRow();
    if (!row) Cursor.rows.FreeResult();
    return row;
}

std::string CImmoPages::GetPageToPrint(unsigned idLayout) {
    // An empty title is the end of the walk, so a page without one must not end it early.
    return NextRow("Drucken=1 AND Title<>''", idLayout).GetField("Title");
}

// Returns this object itself, refilled on each call, so copy what must outlast the next one. Null
// marks the end.
CImmoPages* CImmoPages::GetPdfPage(unsigned idLayout) {
    const CRow row = NextRow("PDF>0", idLayout);
    if (!row) return nullptr;
    GetData(row);
    return this;
}

// Runs a query of its own and leaves "Cursor" alone, so it can be called during a walk.
int CImmoPages::CountPdfPageToPrint(unsigned idLayout) {
    return Pages("PDF>0 AND Drucken>0", idLayout).GetNumRows();
}

int CImmoPages::PdfPageCount(unsigned idLayout) {
    return Pages("PDF>0", idLayout).GetNumRows();
}
