/*
 * Finds, creates, copies and deletes a user's layout together with the records that hang on it.
 * Pages and tables refer to the layout by its key, so the layout is inserted first and its new key
 * is handed on to them.
 */
#include "estavio/api/immolayout.h"

#include "estavio/api/estaviotab.h"
#include "estavio/api/immopages.h"
#include "kdFundus/transaction.h"

namespace {

template <class Record>
std::vector<Record> RowsOfLayout(unsigned layout) {
    return ReadAll<Record>(Record().SelectWhere("IDLayout=%d", layout));
}

void CopyPages(unsigned from, unsigned to) {
    for (CImmoPages& page : RowsOfLayout<CImmoPages>(from)) {
        page.IDLayout = to;
        page.Insert();
    }
}

void CopyTables(unsigned from, unsigned to) {
    for (CEstavioTab& table : RowsOfLayout<CEstavioTab>(from)) {
        // Read before "Insert", which gives the table a new key; the columns still belong to the
        // old one.
        std::vector<CEstavioTabSpalte> columns = table.GetColumns();
        table.IDLayout = to;
        table.Insert();
        for (CEstavioTabSpalte& column : columns) {
            column.IDEstavioTab = table.ID;
            column.Insert();
        }
    }
}

}  // namespace

void CImmoLayout::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDUser", IDUser, 10, 0, Indexed);
    columns.Add("Name", Name, 100, 0, Indexed);
    columns.Add("Gesamttabelle", Gesamttabelle, 1, 0, Indexed);
    columns.Add("TextGesamttabelle", TextGesamttabelle);
}

unsigned CImmoLayout::GetLayout(unsigned idUser) {
    const auto find = [&] {
        if (SeekWhere("IDUser=%d ORDER BY Name", idUser)) return true;
        Name = "Standard";
        IDUser = idUser;
        // Here the new key goes straight from the insert into the default pages.
        CImmoPages().Init(QuickInsert());
        return true;
    };
    // A failed attempt may have left a key in "ID", so it is cleared for the caller.
    if (!CTransaction::Retried(find, nullptr, *this, CImmoPages())) ID = 0;
    return ID;
}

unsigned CImmoLayout::Add(unsigned idUser, unsigned idVorlage) {
    const auto add = [&] {
        // A layout that is found fills this object, so the copy takes over its total table
        // settings; only name and user are replaced before the insert.
        const bool copied = Seek(idVorlage) != 0;
        Name = "unbenannt";
        IDUser = idUser;
        Insert();
        if (copied) {
            CopyPages(idVorlage, ID);
            CopyTables(idVorlage, ID);
        } else {
            CImmoPages().Init(ID);
            CEstavioTab().Init(ID);
        }
        return true;
    };
    if (!CTransaction::Retried(add, nullptr, *this, CImmoPages(), CEstavioTab(), CEstavioTabSpalte())) ID = 0;
    return ID;
}

void CImmoLayout::DeleteComplete() {
    // The layout goes only if deleting its pages reports success, so a failure there leaves no
    // pages without their layout.
    if (CImmoPages().QuickDelete(Format("IDLayout=%d", ID).c_str())) QuickDelete();
}
