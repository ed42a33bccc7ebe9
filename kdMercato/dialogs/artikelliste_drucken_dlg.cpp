/*
 * Collects title, subtitle, date and manufacturer for a price list and shows it as a PDF.
 * DoDataExchange ties the controls to the template, OnInitDialog binds them to settings and to the
 * manufacturers, and the button commits the fields before the list is filled from them.
 */
#include "kdMercato/dialogs/artikelliste_drucken_dlg.h"

#include "kdFundus/application.h"
#include "kdMercato/dialogs/monitor.h"
#include "kdMercato/printing/preisliste.h"
#include "kdhost/resource.h"

namespace id = res::drucken;

CArtikellisteDruckenDlg::CArtikellisteDruckenDlg(QWidget* parent) : CDialogWithFields(id::Dialog, parent) {}

void CArtikellisteDruckenDlg::DoDataExchange() {
    Attach(id::Titel, titel_);
    Attach(id::Untertitel, untertitel_);
    Attach(id::Datum, datum_);
    Attach(id::Hersteller, herstellerAuswahl_);
    Attach(id::Drucken, drucken_);
    drucken_.onClicked = [this] { OnMonitor(); };
}

void CArtikellisteDruckenDlg::OnInitDialog() {
    InitMonitor(drucken_, "Artikelliste ansehen / drucken...");
    // A mistyped name would print all manufacturers.
    herstellerAuswahl_.setEditable(false);
    herstellerAuswahl_.Assign(hersteller_, "Hersteller", herstellerName_);
    herstellerAuswahl_.LoadData();
    // As nothing can be typed, this empty entry is how the user chooses all manufacturers.
    herstellerAuswahl_.AddString("");
    untertitel_.Init("Warenwirtschaft Text Preisliste ab", "RightClick");
    titel_.Assign("Warenwirtschaft Preisliste Titel", EF_TEXT);
    datum_.Assign("Warenwirtschaft Preisliste ab", EF_DATE);
}

void CArtikellisteDruckenDlg::OnMonitor() {
    // The name of the manufacturer is read only after the commit; if that fails, nothing is
    // printed.
    if (!CommitFields()) return;
    CPreisliste liste;
    // Looking up the empty name would find a manufacturer that has none yet.
    if (!herstellerName_.empty()) liste.HKurzAuswahl = hersteller_.GetHKurz(herstellerName_.c_str());
    liste.Datum = datum_.Datum();
    liste.Untertitel = untertitel_.GetText();
    liste.Title = titel_.GetText();
    liste.Author = GetCurrentUser();
    // If the list could not be shown, the dialog stays open with its entries.
    if (ShowPdf(liste, "Preisliste")) CDialog::OnOK();
}
