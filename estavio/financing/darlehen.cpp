#include "estavio/financing/darlehen.h"

#include "estavio/financing/darlehenskondition.h"
#include "estavio/property/immobilie.h"
#include "kdFundus/query.h"
#include "kdFundus/transaction.h"

namespace {

/// The loan's steps, in the order of their keys. The property's loader asks for those of each of its loans: the steps
/// of all of them come in one statement, the same for each loan, which the loader's read cache answers again.
template <class Stufe>
std::vector<Stufe> ReadStufen(const CDarlehen& darlehen) {
    Stufe stufe;
    stufe.SetDatabase(darlehen.GetDatabase());
    CDarlehen geschwister;
    geschwister.SetDatabase(darlehen.GetDatabase());
    std::vector<Stufe> stufen;
    for (const CRow& row : stufe.SelectWhere("IDDarlehen IN (SELECT ID FROM %s WHERE IDImmobilie=%u)",
                                             geschwister.GetFullTableName(), darlehen.IDImmobilie))
        if (static_cast<unsigned>(row.GetLongField("IDDarlehen")) == darlehen.ID) stufen.emplace_back().GetData(row);
    return stufen;
}

}  // namespace

CDarlehen& CDarlehen::operator=(const CDarlehen* other) {
    if (!other) return *this;
    CTabelle::operator=(*other);
    CDarlehenSpalten::operator=(*other);
    Nummer = other->Nummer;
    Beginn = other->Beginn;
    DisagioBeginn = other->DisagioBeginn;
    Ende = other->Ende;
    Neuberechnen = true;
    return *this;
}

CDarlehen CDarlehen::Load(unsigned id, CDatenbank* database) {
    CDarlehen darlehen;
    darlehen.SetDatabase(database);
    darlehen.Seek(id);
    return darlehen;
}

void CDarlehen::SetZinssaetze() {
    Zinssaetze = ReadStufen<CZinssatz>(*this);
    Tilgungssaetze = ReadStufen<CTilgungssatz>(*this);
    Neuberechnen = true;
}

void CDarlehen::SetBestKondition() {
    CDarlehenskondition kondition;
    kondition.SelectBestKondition();
    // A bank's disagio holds even beyond the limit of the setter.
    DisagioProzent = kondition.Auszahlung != 0 ? 100 - kondition.Auszahlung : 0;
    SetFestschreibung(kondition.Laufzeit);
    SetNominalProzent(kondition.NominalZinssatz);
    // The bank's effective rate belongs to the terms just taken.
    EffektivProzent = kondition.EffektivZinssatz;
    Update();
}

bool CDarlehen::DeleteComplete(bool mitDarlehen) {
    CZinssatz zinssatz;
    CTilgungssatz tilgungssatz;
    zinssatz.SetDatabase(GetDatabase());
    tilgungssatz.SetDatabase(GetDatabase());

    const std::string eigene = Format("IDDarlehen=%u", ID);
    const auto remove = [&] {
        zinssatz.QuickDelete(eigene.c_str());
        tilgungssatz.QuickDelete(eigene.c_str());
        if (mitDarlehen) QuickDelete();
        return true;
    };
    if (!CTransaction::Retried(remove, nullptr, *this, zinssatz, tilgungssatz)) return false;

    zinssatz.Optimize();
    tilgungssatz.Optimize();
    if (mitDarlehen) Optimize();
    return true;
}

void CDarlehen::DeleteUnuseables() {
    DeleteOrphans("IDImmobilie", CImmobilie());
}

bool CDarlehen::SetIDAdrByIDForeignAdr(const char* idForeign, unsigned id) {
    // An empty key would claim every loan without a vehicle's name.
    if (!idForeign || !*idForeign) return false;

    CQuery query(*this, SelectWhere("LEFT(LVText, 10)='%s'", Escape(idForeign).c_str()));
    bool stored = static_cast<bool>(query);
    while (query.GetRowData()) {
        IDImmobilie = id;
        Replace(LVText, idForeign, "");
        stored = Update() && stored;
    }
    Neuberechnen = true;
    return stored;
}

void CDarlehen::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    BindSpalten(columns);
}
