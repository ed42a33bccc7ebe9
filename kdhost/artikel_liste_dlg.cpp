/*
 * Shows a list of articles or open positions in one of five modes and lets the user edit, take
 * over or print from it. `m_nModus` decides in `OnInitDialog` which buttons appear and which kind
 * of list is loaded; the handlers then branch on the same value. A change of selection refreshes
 * the buttons and `m_Liste.Artikel`, while editing, copying and taking over first read the article
 * from the database again. After a stored change the list is reloaded with `m_strReferenz`. Taking
 * over ends in `OnOK`, with the result left in the public members for the opener.
 */
#include "kdhost/artikel_liste_dlg.h"

#include "kdFundus/ui/qt_text.h"
#include "kdFundus/undo.h"
#include "kdMercato/dialogs/artikelliste_drucken_dlg.h"
#include "kdMercato/dialogs/monitor.h"
#include "kdMercato/printing/backorder.h"
#include "kdhost/artikel_edit_dlg.h"
#include "kdhost/warenbestand_hook.h"
#include "platform/desktop/desktop.h"

namespace id = res::artikelliste;

CArtikelListeDlg::CArtikelListeDlg(QWidget* parent) : CDialog(id::Dialog, parent) {}

void CArtikelListeDlg::DoDataExchange() {
    // Captures `handler` by value, because the stored callback runs long after this lambda's
    // parameters are gone.
    const auto button = [this](int number, CKdButton& control, void (CArtikelListeDlg::*handler)()) {
        Attach(number, control);
        control.onClicked = [this, handler] { (this->*handler)(); };
    };
    button(id::Neu, neu_, &CArtikelListeDlg::OnNew);
    button(id::Bearbeiten, bearbeiten_, &CArtikelListeDlg::OnEdit);
    button(id::Kopie, kopie_, &CArtikelListeDlg::OnKopie);
    button(id::Loeschen, loeschen_, &CArtikelListeDlg::OnDelete);
    button(id::Uebernehmen, uebernehmen_, &CArtikelListeDlg::OnUebernehmen);
    button(id::Drucken, drucken_, &CArtikelListeDlg::OnMonitor);

    Attach(id::Hinweis, hinweis_);
    Attach(id::Suche, suche_);
    Attach(id::Liste, m_Liste);
    connect(&suche_, &QLineEdit::textEdited, this, &CArtikelListeDlg::OnChangeSearchReferenz);
    m_Liste.onItemchanged = [this] { OnItemchangedListArtikel(); };
    m_Liste.onDblclk = [this](int, int column) { OnDblclkListArtikel(column); };
}

void CArtikelListeDlg::OnInitDialog() {
    InitMonitor(drucken_, IsBackorder() ? "Backorder ansehen / drucken..." : "Artikelliste ansehen / drucken...");
    for (KDCtrlActiveText* button : {&neu_, &bearbeiten_, &kopie_, &loeschen_})
        button->ShowControl(m_nModus == Katalog);
    uebernehmen_.ShowControl(m_nModus == Katalog && m_bUebernehmen);
    hinweis_.setVisible(m_nModus == Umbauziel);
    if (IsBackorder()) InitBackorder();
    if (m_nModus == Umbauziel) InitUmbauziel();
    // The back-order search filters by prefix and so starts with the given text. For one customer
    // and in the catalogue the field starts out empty.
    if (m_nModus != Katalog && m_nModus != OffenKunde) SetDlgItemText(id::Suche, m_strReferenz);

    // The back-order modes carry the numbers of their list kinds.
    m_Liste.Init(IsBackorder() ? static_cast<LA_TYPE>(m_nModus) : LA_KATALOG);
    // `Init` has to come first: it fixes the kind of list, from which `LoadData` chooses its
    // query.
    m_Liste.LoadData(m_strReferenz);
    // Sets the buttons for the initial selection, before the user has changed it.
    OnItemchangedListArtikel();
}

void CArtikelListeDlg::InitBackorder() {
    SetWindowText(m_nModus == OffenAlle ? "Backorder aller Kunden dieses Artikels" : "Backorder");
    SetDlgItemText(id::SucheText, "Auf Referenz beschränken");
    ShowDlgItem(IDOK, false);
    EnableDlgItem(IDCANCEL, true);
    SetDlgItemText(IDCANCEL, "Schließen");
}

void CArtikelListeDlg::InitUmbauziel() {
    // The title is built from `m_Liste.Ware`, so the opener must have filled that piece before
    // `DoModal`.
    SetWindowText(Format("Umbau des Artikels %s %s", m_Liste.Ware.Referenz1.c_str(), m_Liste.Ware.Bezeichnung.c_str()));
    SetDlgItemText(id::Hinweis, "Bitte wählen Sie den Zielartikel des Umbaus aus");
    drucken_.hide();
    m_Liste.setSelectionMode(CListe::SingleSelection);
    EnableDlgItem(IDCANCEL, true);
}

void CArtikelListeDlg::Reload(unsigned idSelect) {
    m_Liste.LoadData(m_strReferenz);
    m_Liste.SelectRowByID(idSelect);
}

/// Reads the selected article afresh, since saving a row of the list would undo what others have changed meanwhile.
bool CArtikelListeDlg::ReadSelected(COldArtikel& artikel) {
    // Editing is also enabled for a multiple selection; the first key is then the one that counts.
    const std::vector<unsigned> ids = m_Liste.GetSelectedIDs();
    if (ids.empty()) return false;
    if (artikel.Seek(ids.front())) return true;
    Notify("Der Artikel ist inzwischen gelöscht worden.");
    Reload(0);
    return false;
}

void CArtikelListeDlg::OnItemchangedListArtikel() {
    const int selected = m_Liste.GetSelectedCount();
    bearbeiten_.setEnabled(selected != 0);
    loeschen_.setEnabled(selected != 0);
    kopie_.setEnabled(selected == 1);
    uebernehmen_.setEnabled(selected == 1);
    m_Liste.Artikel.GetData(m_Liste.GetSelectedRow());
}

void CArtikelListeDlg::OnDblclkListArtikel(int column) {
    if (m_nModus != Katalog) return;
    const bool stockColumn = column == CListeArtikel::SpalteBestand || column == CListeArtikel::SpalteKollektion;
    // This column opens the same class in mode `OffenAlle`, limited to the article's reference. A
    // double-click there returns at once, so the dialogs nest no deeper.
    if (column == CListeArtikel::SpalteAuftrag) {
        CArtikelListeDlg offen(this);
        offen.m_nModus = OffenAlle;
        offen.m_strReferenz = m_Liste.Artikel.Referenz1;
        offen.DoModal();
    } else if ((m_bUebernehmen ? uebernehmen_ : bearbeiten_).IsAllowed()) {
        // A double-click stands for that button, and so is under its right.
        if (stockColumn && m_nIDParent != 0)
            BookFromStock();
        else
            OnUebernehmen();
    }
}

void CArtikelListeDlg::BookFromStock() {
    if (!WarenbestandHook()) return;
    const WarenbestandAufruf aufruf{
        .Modus = 1, .Referenz = m_Liste.Artikel.Referenz1, .IDParent = static_cast<unsigned>(m_nIDParent)};
    // An empty result means that nothing was booked: `m_Menge` keeps its value and the dialog
    // stays open.
    const std::optional<CMoney> menge = WarenbestandHook()(aufruf, this);
    if (!menge) return;
    m_Menge = *menge;
    OnUebernehmen();
}

void CArtikelListeDlg::OnChangeSearchReferenz() {
    const std::string text = FromQt(suche_.text());
    // In the back-order modes each edit reloads the list with the typed text as prefix. Otherwise
    // the rows stay and the search merely moves the selection. `m_strReferenz` is untouched in
    // both cases.
    if (IsBackorder())
        m_Liste.LoadData(text);
    else
        m_Liste.SelectRowByID(COldArtikel().GetIDByHKurzReferenz(text.c_str()));
}

void CArtikelListeDlg::OnNew() {
    CArtikelEditDlg dialog(this);
    if (dialog.DoModal() == IDOK) Reload(dialog.Artikel.ID);
}

void CArtikelListeDlg::OnEdit() {
    CArtikelEditDlg dialog(this);
    if (ReadSelected(dialog.Artikel) && dialog.DoModal() == IDOK) Reload(dialog.Artikel.ID);
}

void CArtikelListeDlg::OnKopie() {
    CArtikelEditDlg dialog(this);
    COldArtikel& kopie = dialog.Artikel;
    if (!ReadSelected(kopie)) return;
    // Must be taken before `Insert`, which gives `kopie` a key of its own; the properties are then
    // copied from this one to the new one.
    const unsigned idOriginal = kopie.ID;
    // Two articles may not share a reference. Left empty, it makes the edit dialog refuse OK until
    // the user has entered a new one.
    kopie.Referenz1.clear();
    kopie.EkFremd = kopie.Einzelpreis = kopie.EvPreis = 0;

    // The copy is stored before it is edited, because its properties need its key.
    const CUndoScope undoScope;
    const bool stored = kopie.Insert() && kopie.Eigenschaft.CopyFromOtherArtikel(kopie.ID, idOriginal);
    if (!stored) NotifyNotSaved();
    // A failed insert, a failed copy of the properties and a cancelled dialog all end in
    // `RevertChanges`, so that no half-made copy stays behind.
    if (stored && dialog.DoModal() == IDOK)
        Reload(kopie.ID);
    else
        RevertChanges();
}

void CArtikelListeDlg::OnDelete() {
    if (!desktop::AskYesNo("Sollen die markierte Artikel gelöscht werden?")) return;
    bool deleted = false;
    // The loop walks the list's own selection, so the reload waits until it is over. A vanished or
    // declined article is skipped, but a failed deletion ends the loop: if the second of three
    // fails, the first stays deleted, the third is not tried, and the list is still reloaded.
    for (unsigned key = m_Liste.GetFirstSelectedItem(); key != 0; key = m_Liste.GetNextSelectedID()) {
        COldArtikel artikel;
        if (!artikel.Seek(key) || !ConfirmDelete(artikel)) continue;
        if (!artikel.Delete()) {
            Notify("Der Artikel konnte nicht gelöscht werden.");
            break;
        }
        deleted = true;
    }
    if (deleted) Reload(0);
}

bool CArtikelListeDlg::ConfirmDelete(const COldArtikel& artikel) {
    // Key 0 means that no stock carries the reference, and the question is then skipped.
    return CWare().GetIDByReferenz(artikel.Referenz1.c_str()) == 0 ||
           desktop::AskYesNo(
               Format("Für den Artikel\n\n%s   %s   \n\nist Ware angelegt. Er sollte keinesfalls gelöscht "
                      "werden!  \n\nSoll der Artikel trotzdem gelöscht werden?",
                      artikel.Referenz1.c_str(), artikel.Bezeichnung.c_str()));
}

void CArtikelListeDlg::OnUebernehmen() {
    if (!m_bUebernehmen) return OnEdit();
    // Replaces the list's row by the stored record, so the opener receives current data. If the
    // article is gone, the dialog stays open and `m_bUebernommen` stays false.
    if (!ReadSelected(m_Liste.Artikel)) return;
    m_bUebernommen = true;
    OnOK();
}

void CArtikelListeDlg::OnMonitor() {
    if (m_nModus == Katalog) CArtikellisteDruckenDlg(this).DoModal();
    if (!IsBackorder()) return;
    CBackorder backorder;
    // Counts the back-order modes from zero: `Bestellt` gives 0, `OffenKunde` 1 and `OffenAlle` 2.
    // Renumbering `Modus` would change the printed list.
    backorder.Listenart = m_nModus - Bestellt;
    backorder.Referenz = FromQt(suche_.text());
    if (m_nModus == OffenKunde) backorder.IDAdr = m_Liste.m_nIDAdr;
    ShowPdf(backorder, "Backorder");
}
