#include "kdMercato/records/alr.h"

#include "kdMercato/records/load_first.h"
#include "kdMercato/records/nummernvergabe.h"

namespace {

/// The setting that holds the first number of a kind; null when it has none.
const char* StartnummerKey(int art) {
    constexpr std::pair<int, const char*> keys[] = {
        {alr::Auftrag, "FAKTURIERUNG Beginn Auftragsnummern"},
        {alr::Lieferschein, "FAKTURIERUNG Beginn Lieferscheinnummern"},
        {alr::Rechnung, "FAKTURIERUNG Beginn Rechnungnummern"},  // With an "s" it is the key of CRechnungY.
        {alr::Bestellung, "FAKTURIERUNG Beginn Bestellungnummern"},
        {alr::Auswahl, "FAKTURIERUNG Beginn Auswahllieferscheinnummern"},
        {alr::Kollektion, "FAKTURIERUNG Beginn Kollektionslieferscheinnummern"},
        {alr::Gutschrift, "FAKTURIERUNG Beginn Gutschriftnummern"},
    };
    for (const auto& [kind, key] : keys)
        if (kind == art) return key;
    return nullptr;
}

}  // namespace

void CALR::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDUser", IDUser, 10, 0, Indexed);
    columns.Add("Nummer", Nummer, 10, 0, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Obertext", Obertext);
    columns.Add("Untertext", Untertext);
}

unsigned CALR::Add(unsigned idAdr, unsigned idUser, int type) {
    IDAdr = idAdr;
    IDUser = idUser;
    Datum.Today();
    Obertext.clear();
    Untertext.clear();

    Nummernvergabe vergabe(*this, "Nummer", Nummer);
    vergabe.Insert(StartnummerKey(ALRType), PrepareAdd(type));
    return vergabe.Commit();
}

unsigned CALR::GetNextNummer() {
    return LoadFirst(*this, Format("Nummer>%d ORDER BY Nummer", Nummer.Int()));
}

unsigned CALR::GetPreviousNummer() {
    return LoadFirst(*this, Format("Nummer<%d ORDER BY Nummer DESC", Nummer.Int()));
}

unsigned CALR::GetDataByNummer(unsigned nummer) {
    return LoadFirst(*this, Format("Nummer=%u", nummer));
}

unsigned CALR::GetMaxNummer() {
    LoadFirst(*this, "1 ORDER BY Nummer DESC");
    return Nummer.Int();
}

unsigned CALR::GetMinNummer() {
    LoadFirst(*this, "1 ORDER BY Nummer");
    return Nummer.Int();
}
