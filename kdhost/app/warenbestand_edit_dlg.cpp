/*
 * Lets the user mark pieces in stock and, on OK, books them one by one to the document that the
 * caller has set. `OnInitDialog` loads the list and is run again after a failed booking, so that
 * the user chooses from fresh data.
 */
#include "kdhost/app/warenbestand_edit_dlg.h"

#include <algorithm>

CWarenbestandEditDlg::CWarenbestandEditDlg(QWidget* parent)
    : CListenFenster("Stücke aus dem Warenbestand wählen", parent) {
    Liste.Init(LW_LAGER_RESERVIERT);
    Liste.onItemchanged = [this] { EnableDlgItem(IDOK, Liste.GetSelectedCount() > 0); };
}

void CWarenbestandEditDlg::OnInitDialog() {
    // The type is chosen again here because callers set `m_bAlleArtikel` after the constructor has
    // run.
    Liste.SetType(m_bAlleArtikel ? LW_LAGER : LW_LAGER_RESERVIERT);
    Liste.LoadData(m_strReferenz.c_str());
    EnableDlgItem(IDOK, false);
}

void CWarenbestandEditDlg::OnOK() {
    const std::vector<unsigned> ids = Liste.GetSelectedIDs();
    // With document 0 nothing is booked. Otherwise the first failure ends the loop: if the third
    // of five pieces fails, the last two are not tried, the changes are reverted and the dialog
    // stays open with a new list.
    if (m_nIDParent != 0 && !std::ranges::all_of(ids, [this](unsigned id) { return Buchen(id); })) {
        RevertChanges();
        Notify("Die Stücke konnten nicht gebucht werden.");
        return OnInitDialog();
    }
    m_Menge = ids.size();
    CDialog::OnOK();
}

bool CWarenbestandEditDlg::Buchen(unsigned idWare) const {
    // Someone else may have taken the piece since the list was loaded.
    CWare ware;
    return ware.Seek(idWare) && ware.Lager && ware.AddTo(m_nModus, m_nIDParent);
}
