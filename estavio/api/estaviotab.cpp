/*
 * Stores the overview tables of a report layout and their columns as rows of two database tables,
 * linked by `IDEstavioTab`. A table row is inserted before its columns, because they are filed
 * under its `ID`. Within one table `Reihenfolge` numbers the columns from 1: adding takes the next
 * number, moving trades places with a neighbour, and deleting first moves the column to the end.
 */
#include "estavio/api/estaviotab.h"

#include "estavio/api/reihenfolge.h"
#include "estavio/property/immobilie.h"
#include "kdFundus/read_watch.h"

namespace {

struct DefaultTable {
    const char* name;
    // Both default lists fill all eight places. A shorter one would leave null pointers at its
    // end, which `Init` would turn into a `std::string`.
    const char* columns[8];
};

constexpr DefaultTable defaultTables[] = {
    {"Kosten / Einnahmen",
     {"Zinsen", "Tilgung", "Instandhaltung", "Verwaltung", "Mieteinnahmen", "Steuerersparnis", "Aufwand p.a.",
      "Aufwand p.m."}},
    {"steuerliche Betrachtung",
     {"Einkommen", "Steuerlast", "Steuerlicher Verlust", "AfA", "Einkommen neu", "Steuerlast neu", "Steuerersparnis",
      "Aufwand p.m."}},
};

std::string OfTable(unsigned idEstavioTab) {
    return Format("IDEstavioTab=%d", idEstavioTab);
}

bool Move(CEstavioTabSpalte& column, reihenfolge::Direction direction) {
    return reihenfolge::Move(column, OfTable(column.IDEstavioTab), direction,
                             [&](const CEstavioTabSpalte& row) { return row.ID == column.ID; });
}

}  // namespace

void CEstavioTabSpalte::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDEstavioTab", IDEstavioTab, 10, 0, Indexed);
    columns.Add("Spaltentitel", Spaltentitel, 100, 0, Indexed);
    columns.Add("Reihenfolge", Reihenfolge, 2, 0, Indexed);
}

void CEstavioTabSpalte::Add(unsigned idEstavioTab, const std::string& titel) {
    // A read that fails must not pass for a missing column or an empty table, so nothing is
    // inserted after one.
    const CReadWatch reads;
    if (idEstavioTab == 0 || Find(idEstavioTab, titel)) return;
    IDEstavioTab = idEstavioTab;
    Spaltentitel = titel;
    SetNextFreePos();
    if (!reads.Failed()) Insert();
}

unsigned CEstavioTabSpalte::Find(unsigned idEstavioTab, const std::string& titel) const {
    // Seeks on a copy, because `Get` loads the row that it finds into its own object.
    return CEstavioTabSpalte(*this).Get(idEstavioTab, titel);
}

unsigned CEstavioTabSpalte::Get(unsigned idEstavioTab, const std::string& titel) {
    // Compares with the title in its stored form, so that one which changes on storing is still
    // recognised as a duplicate.
    return SeekWhere("IDEstavioTab=%d AND Spaltentitel='%s'", idEstavioTab,
                     Escape(AsStored("Spaltentitel", titel)).c_str());
}

int CEstavioTabSpalte::GetMaxReihenfolge() {
    return reihenfolge::Last(*this, OfTable(IDEstavioTab));
}

void CEstavioTabSpalte::SetNextFreePos() {
    // With positions 1 to 3 taken this gives 4, in an empty table 1. `IDEstavioTab` must be set
    // before, since it selects the columns that count.
    Reihenfolge = GetMaxReihenfolge() + 1;
}

bool CEstavioTabSpalte::MoveUp() {
    return Reihenfolge > 1 && Move(*this, reihenfolge::Up);
}

bool CEstavioTabSpalte::MoveDown() {
    return Reihenfolge < GetMaxReihenfolge() && Move(*this, reihenfolge::Down);
}

// Of positions 1 to 4, deleting 2 moves it to 3 and then 4, while its two successors become 2 and
// 3. Removing the last row then leaves no gap.
void CEstavioTabSpalte::Delete() {
    while (MoveDown()) continue;
    QuickDelete();
}

void CEstavioTab::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDLayout", IDLayout, 10, 0, Indexed);
    columns.Add("Tabellenname", Tabellenname, 100, 0, Indexed);
    columns.Add("ToPrint", ToPrint, 1, 0, Indexed);
    columns.Add("SubText", SubText, 1, 0, Indexed);
}

void CEstavioTab::Init(unsigned idLayout) {
    if (idLayout == 0) return;
    const CResult present = SelectWhere("IDLayout=%d", idLayout);
    // A failed query is not taken for a layout without tables, or the defaults could be added a
    // second time.
    if (!present || present.GetNumRows() > 0) return;

    IDLayout = idLayout;
    ToPrint = 1;
    for (const DefaultTable& table : defaultTables) {
        Tabellenname = table.name;
        Insert();
        for (const char* column : table.columns) CEstavioTabSpalte().Add(ID, column);
    }
}

unsigned CEstavioTab::Add(unsigned idLayout) {
    IDLayout = idLayout;
    Tabellenname = "unbenannt";
    ToPrint = 1;
    SubText = 0;
    return Insert();
}

void CEstavioTab::DeleteComplete() {
    // The columns go first. If that fails the table row stays, so that no columns are left without
    // their table.
    if (DeleteColumns()) QuickDelete();
    CEstavioTabSpalte().Optimize();
    Optimize();
}

std::vector<CEstavioTabSpalte> CEstavioTab::GetColumns() const {
    return ReadAll<CEstavioTabSpalte>(CEstavioTabSpalte().SelectWhere("IDEstavioTab=%d ORDER BY Reihenfolge", ID));
}

bool CEstavioTab::DeleteColumns() const {
    return CEstavioTabSpalte().QuickDelete(OfTable(ID).c_str());
}

void CEstavioTab::AddAllColumns() const {
    // Stops while old columns may remain, or `Add` would append the new ones behind them.
    if (!DeleteColumns()) return;
    const CImmobilie immobilie;
    for (const CITabellenSpalte& column : immobilie.TabellenSpalten) CEstavioTabSpalte().Add(ID, column.Name);
}
