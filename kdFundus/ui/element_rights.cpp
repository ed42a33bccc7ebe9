/*
 * Reads and writes the level required for a control, with dialog, element and type together as the
 * key.
 */
#include "kdFundus/ui/element_rights.h"

#include "kdFundus/application.h"

namespace {

std::string Element(int control, int dialog, int type) {
    return Format("IDDialog=%d AND IDElement=%d AND Type=%d", dialog, control, type);
}

}  // namespace

void CElementRights::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDDialog", IDDialog, 10, 0, Indexed);
    columns.Add("IDElement", IDElement, 10, 0, Indexed);
    columns.Add("Type", Type, 10);
    columns.Add("Rights", Rights, 10);
}

unsigned CElementRights::GetRights(int control, int dialog, int type) {
    const CResult rows = SelectWhere("%s", Element(control, dialog, type).c_str());
    // An empty result still goes through FetchRow(0) and gives 0; only a failed read gives
    // MaxRights.
    return rows ? rows.FetchRow(0).GetIntField("Rights") : CKdApp::MaxRights;
}

bool CElementRights::SetRights(int control, int dialog, int type, int level) {
    const std::string element = Element(control, dialog, type);
    // An existing row is updated in place, because GetRights reads just the first match and could
    // miss a second one.
    if (SeekWhere("%s", element.c_str()))
        return Execute("UPDATE %s SET Rights=%d WHERE %s", GetFullTableName(), level, element.c_str());
    // The column list starts with IDDialog, so dialog goes before control here, the reverse of the
    // parameter order.
    return Execute("INSERT INTO %s (IDDialog, IDElement, Type, Rights) VALUES (%d, %d, %d, %d)", GetFullTableName(),
                   dialog, control, type, level);
}
