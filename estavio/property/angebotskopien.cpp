#include "estavio/property/angebotskopien.h"

#include "estavio/parties/adresse.h"
#include "estavio/parties/lookup.h"
#include "estavio/property/immobilienangebot.h"
#include "estavio/property/loan_tables.h"

namespace {

template <class Step>
bool RestoreSteps(CSatzstufe& copies, unsigned darlehenskopie, unsigned darlehen) {
    return ChildTable<Step>(copies.GetDatabase())
        .AppendRows(darlehen, copies.SelectWhere("IDDarlehen=%u", darlehenskopie));
}

}  // namespace

bool CDarlehenAngebot::SaveDarlehen(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie) {
    LoanTables live(GetDatabase());
    auto zinssaetze = RecordBeside<CZinssatzAngebot>(*this);
    auto tilgungssaetze = RecordBeside<CTilgungssatzAngebot>(*this);
    const auto copy = [&] {
        if (!DeleteCopies(angebot)) return false;
        for (const CRow& row : live.darlehen.RowsOf(immobilie)) {
            InsertCopy(row, angebot, immobilieDerKopie);
            zinssaetze.SaveZinssatz(angebot, IDDarlehen, ID);
            tilgungssaetze.SaveTilgungssatz(angebot, IDDarlehen, ID);
        }
        return true;
    };
    return live.Retried(copy, nullptr, *this, zinssaetze, tilgungssaetze);
}

bool CDarlehenAngebot::SetIDAngebotByIDForeignAngebot(unsigned von, unsigned nach) {
    return Execute("UPDATE %s SET IDAngebot=%u, LVText=SUBSTRING(LVText, %d) WHERE IDAngebot=%u", GetFullTableName(),
                   nach, CImmobilienAngebot::ForeignKeyLength + 1, von);
}

int CDarlehenAngebot::Delete(const char* where) {
    const std::string condition = where && *where ? where : Format("ID=%u", ID);
    auto zinssaetze = RecordBeside<CZinssatzAngebot>(*this);
    auto tilgungssaetze = RecordBeside<CTilgungssatzAngebot>(*this);
    const auto remove = [&] {
        for (const CRow& row : NewQuery("SELECT ID FROM %s WHERE %s", GetFullTableName(), condition.c_str())) {
            const std::string steps = Format("IDDarlehen=%ld", row.GetLongField("ID"));
            zinssaetze.Delete(steps.c_str());
            tilgungssaetze.Delete(steps.c_str());
        }
        return QuickDelete(where) != 0;
    };
    return CTransaction::Retried(remove, nullptr, *this, zinssaetze, tilgungssaetze);
}

void CDarlehenAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAngebot", CImmobilienAngebot());
}

bool CZinssatzAngebot::InsertZinssatz(unsigned darlehenskopie, unsigned darlehen) {
    return RestoreSteps<CZinssatz>(*this, darlehenskopie, darlehen);
}

void CZinssatzAngebot::DeleteUnuseables() {
    DeleteOrphans("IDDarlehen", CDarlehenAngebot());
}

bool CTilgungssatzAngebot::InsertTilgungssatz(unsigned darlehenskopie, unsigned darlehen) {
    return RestoreSteps<CTilgungssatz>(*this, darlehenskopie, darlehen);
}

void CTilgungssatzAngebot::DeleteUnuseables() {
    DeleteOrphans("IDDarlehen", CDarlehenAngebot());
}

void CVKostenAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAngebot", CImmobilienAngebot());
}

void CMietenAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAngebot", CImmobilienAngebot());
}

void CWerbungskostenAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAngebot", CImmobilienAngebot());
}

bool CImmoErwerberTextAngebot::SaveImmoErwerberText(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie,
                                                    unsigned adresse) {
    if (angebot == 0) return false;
    auto live = RecordBeside<CImmoErwerberText>(*this);
    const auto copy = [&] {
        live.GetByIDs(immobilie, adresse);
        QuickDelete(Format("IDAngebot=%u", angebot).c_str());

        IDAngebot = angebot;
        IDImmobilie = immobilieDerKopie;
        IDAdr = adresse;
        EkZusatztext = live.EkZusatztext;
        return Insert() != 0;
    };
    return CTransaction::Retried(copy, nullptr, *this, live);
}

bool CImmoErwerberTextAngebot::SetImmoErwerberText(unsigned angebot, unsigned immobilie, unsigned adresse) {
    if (angebot == 0 || immobilie == 0 || adresse == 0) return false;
    auto live = RecordBeside<CImmoErwerberText>(*this);
    const auto restore = [&] {
        live.GetByIDs(immobilie, adresse);
        if (SeekWhere("IDAngebot=%u", angebot)) {
            live.EkZusatztext = EkZusatztext;
            live.QuickUpdate();
        }
        return true;
    };
    return CTransaction::Retried(restore, nullptr, *this, live);
}

unsigned CImmoErwerberTextAngebot::GetByIDAngebot(unsigned angebot) {
    return parties::LoadIfFound(*this, SelectWhere("IDAngebot=%u", angebot));
}

void CImmoErwerberTextAngebot::DeleteUnuseables() {
    DeleteOrphans("IDAdr", CAdresse());
}

void CImmoErwerberTextAngebot::BindColumns(CFeldListe& columns) {
    CImmoErwerberText::BindColumns(columns);
    columns.Add("IDAngebot", IDAngebot, 10, 0, Indexed);
}
