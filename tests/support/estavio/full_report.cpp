/*
 * Prepares and prints the largest report, then counts its pages. The constructor stores a layout
 * with all pages selected and adds further records to a stored property; Print loads that property
 * afresh each time, so changes made for one report do not reach the next. PrintedPages reads the
 * PDF from the temporary folder and therefore needs a Print before it.
 */
#include "tests/support/estavio/full_report.h"

#include "estavio/api/immolayout.h"
#include "estavio/api/immopages.h"
#include "estavio/financing/darlehen.h"
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/financing/vkosten.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "tests/support/estavio/example_property.h"

namespace {

// Inserts new records on each call, so a second FullReport on the same property would add the
// loan, the deposit and the costs once more.
void StoreExtras(unsigned property) {
    CDarlehen loan;
    loan.IDImmobilie = property;
    loan.Kreditinstitut = "Landesbank";
    loan.SetBrutto(30'000);
    loan.SetNominalProzent(3.1);
    loan.SetTilgungProzent(3);
    loan.SetFestschreibung(15);
    loan.SetZinsNfProzent(4.5);
    loan.Insert();

    CImmobilie flat;
    // Reads the stored flat first, so that Update works on its data and not on a blank record.
    flat.Seek(property);
    flat.IF_Bezeichnung = "Musterfonds Europa";
    flat.IF_Zinssatz = 4;
    flat.IF_MonatlicheEinzahlungen = 50;
    flat.IF_GesonderteEinzahlungen = 1;
    flat.Update();

    CDepotEinzahlung deposit;
    deposit.IDImmobilie = property;
    deposit.Jahr = 2030;
    deposit.Betrag = 25;
    deposit.Insert();

    CVKosten familiarCosts;
    familiarCosts.IDParent = property;
    familiarCosts.Jahr = 2024;
    familiarCosts.Betrag = 600;
    familiarCosts.Insert();
}

}  // namespace

unsigned LayoutWithEveryPage() {
    CImmoLayout layout;
    layout.Seek(layout.Add(exampleUser, 0));
    layout.Gesamttabelle = 1;
    layout.Update();

    CImmoPages pages;
    pages.Options = CImmoPages::MitTilgungInZwoelf;
    pages.Init(layout.ID);
    // Added before SelectAll, so that this page is there when the selection is made.
    pages.AddPage("Objektsteckbrief", 0, 1, layout.ID);
    pages.SelectAll(layout.ID);
    return layout.ID;
}

FullReport::FullReport(unsigned property) : property_(property), layout_(LayoutWithEveryPage()) {
    StoreExtras(property);
}

bool FullReport::Print(int years, const std::function<void(CImmobilie&)>& change) const {
    const auto property = LoadExampleProperty(property_);
    // Both end years count: from 2024, 10 years end in 2033. `change` runs afterwards and may set
    // another range.
    property->TabellenBis = property->TabellenVon + years - 1;
    if (change) change(*property);
    return CEstavioPDF().Output("Bericht", property.get(), layout_, "", false);
}

int FullReport::PrintedPages() {
    const std::string pdf = desktop::ReadFile(desktop::TempFolder() + "Bericht.pdf").value_or("");
    // Each page is a dictionary of the type "/Page"; their tree has the type "/Pages".
    int pages = 0;
    // 11 is the length of "/Type /Page", so the character behind a match tells a page from the
    // tree. A file that cannot be read gives 0 pages.
    for (size_t at = 0; (at = pdf.find("/Type /Page", at)) != std::string::npos; at += 11)
        pages += pdf.compare(at + 11, 1, "s") != 0;
    return pages;
}
