// The two lists of properties. A double-click moves a value from one to the other and is stored at once.

#include "kdhost/artikel_edit_dlg.h"

void CArtikelEditDlg::InitEigenschaften() {
    eigenschaften_.Init(LA_EIGENSCHAFTEN);
    auswahl_.Init(LA_AUSWAHL);
    auswahl_.Assign(this);
    auswahlLoeschen_.setEnabled(false);
    eigenschaft_.SetAutomaticSave(false);
    // A value on offer is shared by all articles: renaming it needs the same right as creating one.
    eigenschaft_.SetReadOnly(!neueAuswahl_.IsAllowed());
    eigenschaft_.Assign(wert_.Text);
}

void CArtikelEditDlg::OnDblclkListAuswahl(int row) {
    CArtikelEigenschaft eigenschaft;
    eigenschaft.IDArtikel = GetArtikelID();
    if (eigenschaft.IDArtikel == 0 || auswahl_.GetSelectedCount() == 0) return;
    eigenschaft.Text = auswahl_.GetRow(row).GetField("Text");
    if (!eigenschaft.Insert()) return NotifyNotSaved();

    SetSpeichernAbbrechen();
    UpdateElements();
    eigenschaften_.SelectRowByID(eigenschaft.ID);
}

void CArtikelEditDlg::OnDblclkListEigenschaften(int row) {
    if (GetArtikelID() == 0 || eigenschaften_.GetSelectedCount() == 0) return;
    CArtikelEigenschaft eigenschaft;
    eigenschaft.GetData(eigenschaften_.GetRow(row));
    if (!eigenschaft.Delete()) return NotifyNotSaved();

    SetSpeichernAbbrechen();
    UpdateElements();
    auswahl_.SelectRowByID(CArtikelEigenschaftAuswahl().GetID(eigenschaft.Text.c_str()));
}

void CArtikelEditDlg::OnItemchangedListAuswahl() {
    const bool single = auswahl_.GetSelectedCount() == 1;
    auswahlLoeschen_.setEnabled(single);
    wert_.GetData(single ? auswahl_.GetSelectedRow() : CRow());
    CDialogWithFields::UpdateElements();
}

void CArtikelEditDlg::OnNeueAuswahl() {
    auswahl_.UnselectAll();
    eigenschaft_.setFocus();
}

bool CArtikelEditDlg::OnKillfocusEigenschaft() {
    if (wert_.Text.empty()) return true;
    // Text typed while no value is selected makes a new one, which is what the button's right guards.
    if (wert_.ID == 0 && !neueAuswahl_.IsAllowed()) {
        Notify("Sie sind nicht berechtigt, Eigenschaften anzulegen.");
        wert_.Blank();
        return true;
    }
    const unsigned id = wert_.Save();
    if (id == 0) {
        NotifyNotSaved();
        return false;
    }
    auswahl_.LoadData(GetArtikelID());
    if (!auswahl_.SelectRowByID(id)) wert_.Blank();
    return true;
}

void CArtikelEditDlg::OnAuswahlLoeschen() {
    if (auswahl_.DeleteSelected(true)) auswahl_.LoadData(GetArtikelID());
}
