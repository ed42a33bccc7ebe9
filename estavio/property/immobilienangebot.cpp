#include "estavio/property/immobilienangebot.h"

#include "estavio/parties/adresse.h"
#include "estavio/parties/lookup.h"
#include "estavio/property/angebotskopien.h"
#include "estavio/property/loan_tables.h"

namespace {

template <class Copy>
CResult CopiesOf(const CImmobilienAngebot& angebot) {
    return RecordBeside<Copy>(angebot).SelectWhere("IDAngebot=%u", angebot.ID);
}

std::optional<std::vector<LoanRows>> LoansOf(const CImmobilienAngebot& angebot) {
    auto zinssaetze = RecordBeside<CZinssatzAngebot>(angebot);
    auto tilgungssaetze = RecordBeside<CTilgungssatzAngebot>(angebot);
    return WithSteps(CopiesOf<CDarlehenAngebot>(angebot), zinssaetze, tilgungssaetze);
}

/// An offer's copies of one kind, read and ready to replace the live rows.
template <class Copy, class Live>
struct Restore {
    Restore(const CImmobilienAngebot& angebot, CDatenbank* database)
        : copies(CopiesOf<Copy>(angebot)), live(database) {}
    bool To(unsigned owner) { return live.ReplaceRows(owner, copies); }

    CResult copies;
    ChildTable<Live> live;
};

/// Overwrites the first row that has the names of `immobilie`, or adds one. Returns the key, 0 on failure. The names
/// must match exactly: "we 07" and "WE 07 " are other units than "WE 07".
unsigned SaveByNames(CImmobilie& immobilie) {
    const std::string names = parties::ColumnIsExactly(immobilie, "Bezeichnung", immobilie.Bezeichnung) + " AND " +
                              parties::ColumnIsExactly(immobilie, "Einheit", immobilie.Einheit);
    const CRow match = immobilie.SelectWhere("%s", names.c_str()).FetchRow();
    immobilie.ID = static_cast<unsigned>(match.GetLongField("ID"));
    // An offer does not freeze this column, so restoring it into a blank object must not wipe it.
    if (immobilie.Finanzierung.empty()) immobilie.Finanzierung = match.GetField("Finanzierung");
    return immobilie.Save();
}

}  // namespace

void CImmobilienAngebot::operator=(const CImmobilie* immobilie) {
    const unsigned own = ID;
    CImmobilie::operator=(immobilie);
    IDImmobilie = ID;
    ID = own;
}

void CImmobilienAngebot::operator=(const CImmobilienAngebot* other) {
    CImmobilie::operator=(other);
    IDImmobilie = other->IDImmobilie;
    IDAdr = other->IDAdr;
    Angebotsbezeichnung = other->Angebotsbezeichnung;
    Datum = other->Datum;
}

unsigned CImmobilienAngebot::SetImmobilie(CImmobilie* target) {
    if (!target || ID == 0) return 0;
    CDatenbank* database = target->GetDatabase();
    const auto darlehen = LoansOf(*this);
    Restore<CMietenAngebot, CMietJahr> mieten(*this, database);
    Restore<CWerbungskostenAngebot, CWerbungskosten> kosten(*this, database);
    Restore<CVKostenAngebot, CVKosten> vertraute(*this, database);
    Restore<CDepotEinzahlungAngebot, CDepotEinzahlung> depot(*this, database);
    if (!darlehen || !mieten.copies || !kosten.copies || !vertraute.copies || !depot.copies) return 0;

    // The target takes the values only when they are stored.
    CImmobilie restored;
    restored.SetDatabase(database);
    restored = this;
    restored.Finanzierung = target->Finanzierung;

    LoanTables loans(database);
    unsigned id = 0;
    const auto write = [&] {
        id = SaveByNames(restored);
        return id && loans.ReplaceLoans(id, *darlehen) && mieten.To(id) && kosten.To(id) && vertraute.To(id) &&
               depot.To(id);
    };
    // A second run finds the object by its names again, and takes its financing as it is stored.
    const auto reset = [&] { restored.Finanzierung = target->Finanzierung; };
    if (!loans.Retried(write, reset, restored, mieten.live, kosten.live, vertraute.live, depot.live)) return 0;
    *target = &restored;
    target->Finanzierung = restored.Finanzierung;
    return id;
}

bool CImmobilienAngebot::SetSteuerdaten(unsigned adresse) {
    if (ID == 0 || adresse == 0) return false;
    Restore<CSteuerdatenAngebot, CSteuerdaten> steuerdaten(*this, GetDatabase());
    Restore<CEinkommenAngebot, CEinkommen> einkommen(*this, GetDatabase());
    if (!steuerdaten.copies || !einkommen.copies) return false;

    return CTransaction::Retried([&] { return steuerdaten.To(adresse) && einkommen.To(adresse); }, nullptr,
                                 steuerdaten.live, einkommen.live);
}

bool CImmobilienAngebot::SetIDAdrByIDForeignAdr(const char* foreignKey, unsigned adresse) {
    // The empty key would claim every offer without a designation.
    if (!foreignKey || !*foreignKey) return false;
    return Execute(
        "UPDATE %s SET IDAdr=%u, Angebotsbezeichnung=SUBSTRING(Angebotsbezeichnung, %d) "
        "WHERE LEFT(Angebotsbezeichnung, %d)='%s'",
        GetFullTableName(), adresse, ForeignKeyLength + 1, ForeignKeyLength, Escape(foreignKey).c_str());
}

void CImmobilienAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAdr", CAdresse());
}

void CImmobilienAngebot::BindColumns(CFeldListe& columns) {
    CImmobilie::BindColumns(columns);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Angebotsbezeichnung", Angebotsbezeichnung, 100);
    columns.Add("Datum", Datum, 0, 0, Indexed);
}
