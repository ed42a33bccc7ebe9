#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/property/immoerwerbertext.h"
#include "estavio/property/settings_loader.h"
#include "estavio/tax/werbungskosten.h"
#include "kdFundus/query.h"
#include "kdFundus/read_watch.h"
#include "shared/numeric.h"
#include "shared/read_cache.h"

namespace {

/// A date further back than this is left over from an old calculation.
constexpr int staleAfterYears = 5;

void RepairDates(CImmobilie& immobilie) {
    const CDatum heute = CDatum::Heute();
    const auto veraltet = [&](const CDatum& datum) { return datum.Jahr < heute.Jahr - staleAfterYears; };
    // An old offer is calculated from today. A completion or moving in that is that old or empty counts as the
    // purchase, so that what a buyer has paid since then is not moved to today.
    if (veraltet(immobilie.Kauf)) immobilie.Kauf = heute;
    for (CDatum* datum : {&immobilie.Fertigstellung, &immobilie.Bezug})
        if (veraltet(*datum)) *datum = immobilie.Kauf;

    immobilie.TabellenVon = immobilie.GetTabellenVon();
    immobilie.TabellenBis = immobilie.GetTabellenBis();
}

/// In the order of their keys, from the property's own database.
CResult StoredLoans(const CImmobilie& immobilie) {
    CDarlehen darlehen;
    darlehen.SetDatabase(immobilie.GetDatabase());
    return darlehen.SelectWhere("IDImmobilie=%u", immobilie.ID);
}

void LoadPerson(CErwerber& erwerber) {
    CAdresse& adresse = erwerber.Adresse;
    adresse.Seek(erwerber.IDAdr);

    // The address decides the names, so that a company has its own salutation and no personal name.
    CPerson& person = erwerber.Person = adresse.GetPerson();
    person.Anrede = adresse.GetAnrede(0);
    person.Titel = adresse.GetTitel(0);
    person.Vorname = adresse.GetVorname(0);
    person.Name = adresse.GetNachname(0);
}

void LoadTaxData(CErwerber& erwerber) {
    erwerber.Steuerdaten.Get(erwerber.IDAdr);
    CEinkommen einkommen;
    CQuery query(einkommen, einkommen.SelectWhere("IDAdr=%u ORDER BY Jahr", erwerber.IDAdr));
    while (query.GetRowData()) erwerber.Steuerdaten.AddEinkommen(einkommen);
}

}  // namespace

bool CImmobilie::SetImmobilienDaten(unsigned IDUser, CImmobilie* target, unsigned IDOwner) {
    if (target) return target->SetImmobilienDaten(IDUser, nullptr, IDOwner);

    const CReadWatch reads;
    // Each getter of an address reads its person again, and a buyer's names take four of them: within one load the
    // same read gives the same rows. A write in between, such as the main loan's size, makes the next read fresh.
    const CReadCache cache;
    RepairDates(*this);
    SettingsLoader settings(IDUser, IDOwner);
    DisagioNoLimit = settings.DisagioNoLimit();  // The loans take it when they are made.

    SetImmoHinweisTexte();
    SetWerbungskosten();
    SetMieteinnahmen();
    SetDarlehen();
    // Loans or costs that could not be read would have the main loan stored anew, or at the wrong size.
    if (reads.Failed()) return false;
    SetHauptdarlehen(Eigenkapital(), settings.DarlehenRunden(), settings.EigenkapitalGleichNebenkosten());
    SetErwerber(IDUser);
    settings.ApplyTo(*this);
    return !reads.Failed();
}

void CImmobilie::SetImmoHinweisTexte() {
    CTexte text;
    CImmoHinweisTexte link;
    HinweisTexte = ReadAll<CTexte>(text.NewQuery(
        "SELECT T.* FROM %s T, %s IHT WHERE T.ID=IHT.IDTexte AND IHT.IDImmobilie=%u ORDER BY T.Titel, T.ID",
        text.GetFullTableName(), link.GetFullTableName(), ID));
}

void CImmobilie::SetWerbungskosten() {
    delWerbkost(nullptr);
    CWerbungskosten kosten;
    CQuery query(kosten, kosten.SelectWhere("IDImmobilie=%u", ID));
    while (query.GetRowData()) addWerbkost(kosten.Jahr, kosten.Bezeichnung, kosten.Betrag);
}

void CImmobilie::SetMieteinnahmen() {
    Mieten.DeleteAll();
    CMietJahr miete;
    CQuery query(miete, miete.SelectWhere("IDImmobilie=%u ORDER BY Jahr", ID));
    while (query.GetRowData()) Mieten.AddMietJahr(miete);
}

void CImmobilie::SetDarlehen() {
    delDarlehen(nullptr);
    for (const CRow& row : StoredLoans(*this)) {
        // The row brings the terms; number and dates stay those that the property has just given the loan.
        CDarlehen* darlehen = addDarlehen();
        darlehen->SetDatabase(GetDatabase());
        darlehen->GetData(row);
        darlehen->SetZinssaetze();
        darlehen->Calculate();  // Fills in the months that the row leaves open.
    }
}

void CImmobilie::SetErwerber(unsigned IDUser) {
    delErwerber(nullptr);
    for (const CRow& row : CErwerber().SelectWhere("IDOwner=%u", IDUser)) {
        CErwerber* erwerber = addErwerber(IDUser);
        if (!erwerber) break;
        erwerber->GetData(row);
        LoadPerson(*erwerber);
        LoadTaxData(*erwerber);
    }

    CImmoErwerberText notiz;
    if (Erwerber[0]) notiz.GetByIDs(ID, Erwerber[0]->IDAdr);
    EkZusatztext = notiz.EkZusatztext;
}

unsigned CImmobilie::GetIDHauptdarlehen() {
    return static_cast<unsigned>(StoredLoans(*this).FetchRow().GetLongField("ID"));
}
