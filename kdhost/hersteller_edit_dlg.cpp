/*
 * Binds the fields of the dialog to the members of `Hersteller`, which the opener has loaded, and
 * completes the short code from the database before the binding. Choosing an address saves the
 * record immediately.
 */
#include "kdhost/hersteller_edit_dlg.h"

#include "kdFundus/ui/adresse_suchen.h"
#include "kdhost/resource.h"

namespace id = res::hersteller;

CHerstellerEditDlg::CHerstellerEditDlg(QWidget* parent) : CDialogWithFields(id::Dialog, parent) {}

void CHerstellerEditDlg::DoDataExchange() {
    Attach(id::Name, name_);
    Attach(id::HKurz, hKurz_);
    Attach(id::Waehrung, waehrung_);
    Attach(id::Faktor, faktor_);
    Attach(id::Adresse, adresse_);
    Attach(id::AdresseWaehlen, adresseWaehlen_);
    adresseWaehlen_.onClicked = [this] { OnAdresse(); };
}

void CHerstellerEditDlg::OnInitDialog() {
    // A manufacturer that was looked up by its initial holds only that of its short code.
    if (CHersteller stored; stored.Seek(Hersteller.ID)) Hersteller.HKurz = stored.HKurz;

    AddTabelle(Hersteller);
    name_.Assign(Hersteller.Hersteller);
    hKurz_.Assign(Hersteller.HKurz);
    waehrung_.Assign(Hersteller.Waehrung);
    faktor_.Assign(Hersteller.Waehrungsfaktor, EF_MONEY);
    adresse_.Show(Hersteller.IDAdr);
}

void CHerstellerEditDlg::OnAdresse() {
    CAdresseSuchen suche(this);
    // `CommitFields` comes first because `Save` below writes the whole record, including text
    // still being typed. If it fails, the search does not open.
    if (!CommitFields() || suche.DoModal() != IDOK) return;
    Hersteller.IDAdr = suche.IDAdr;
    Save();
    SetSpeichernAbbrechen();
    adresse_.Show(Hersteller.IDAdr);
}
