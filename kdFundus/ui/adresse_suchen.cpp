/*
 * Lets the user pick one address: each change of the search text queries the table again and
 * refills the list, and each change of the selection decides whether OK can be pressed. OnOK
 * leaves the chosen ID in IDAdr for the caller.
 */
#include "kdFundus/ui/adresse_suchen.h"

#include <QFormLayout>
#include <QHeaderView>

#include "kdFundus/ui/qt_text.h"

void CAdresseSuchen::DoDataExchange() {
    Attach(Suchtext, suchtext_);
    Attach(Liste, liste_);
    connect(&suchtext_, &QLineEdit::textChanged, this, &CAdresseSuchen::Search);
    liste_.onItemchanged = [this] { EnableDlgItem(IDOK, liste_.GetSelectedCount() == 1); };
    liste_.onDblclk = [this](int, int) { OnOK(); };
}

bool CAdresseSuchen::CreateLayout() {
    SetWindowText("Adresse suchen");
    liste_.setSelectionMode(CListe::SingleSelection);
    liste_.header()->setStretchLastSection(true);
    liste_.AddColumns(
        {{"Suchbegriff", 200, "Suchbegriff"}, {"Straße", 160, "Strasse"}, {"PLZ", 55, "Plz"}, {"Ort", 120, "Ort"}});
    auto* form = new QFormLayout(this);
    form->addRow(ToQt("&Suchbegriff"), &suchtext_);
    form->addRow(&liste_);
    form->addRow(CreateButtons());
    resize(600, 400);
    return true;
}

void CAdresseSuchen::OnInitDialog() {
    // The handler from DoDataExchange runs only once the list reports a change, so the button
    // needs its starting state here.
    EnableDlgItem(IDOK, false);
    Search();
}

void CAdresseSuchen::OnOK() {
    // A double click calls this directly, past a disabled OK button; front() needs the one
    // selected ID.
    if (liste_.GetSelectedCount() != 1) return;
    IDAdr = liste_.GetSelectedIDs().front();
    CDialog::OnOK();
}

void CAdresseSuchen::Search() {
    liste_.LoadData(adresse_.NewQuery(
        "SELECT ID, Suchbegriff, Strasse, Plz, Ort FROM %s WHERE Suchbegriff LIKE '%s' ORDER BY Suchbegriff, ID",
        adresse_.GetFullTableName(), adresse_.BeginningWith("Suchbegriff", FromQt(suchtext_.text())).c_str()));
}
