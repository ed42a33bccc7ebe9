/*
 * Loads the stored profile of a company's object, creating it on first use, and turns its columns
 * into printable texts. `Get` fills the members from the row, or gives a new row its company,
 * object, title and date. The getters only read those members: captions have a standard wording to
 * fall back on, and a pair of bounds becomes one span with its unit.
 */
#include "estavio/property/objektsteckbrief.h"

#include "estavio/parties/lookup.h"
#include "estavio/property/own_or.h"
#include "kdFundus/read_watch.h"
#include "kdFundus/transaction.h"

namespace {

constexpr char standardtitel[] = "PRODUKTSTECKBRIEF";
constexpr char proQm[] = "EUR / m²";
constexpr char proStueck[] = "EUR / Stk";

// Bounds of 2000 and 2500 give both amounts with " bis " between them and the unit behind. With
// one bound at 0 the " bis " falls away, though both texts are still joined. When both are 0 the
// result is empty, without even the unit.
std::string Spanne(const CMoney& von, const CMoney& bis, const char* einheit) {
    if (von == 0 && bis == 0) return {};
    return von.Text() + (von != 0 && bis != 0 ? " bis " : "") + bis.Text() + " " + einheit;
}

// With `von` at 0 the unit carries a trailing blank: bounds of 0 and 40 end in "EUR ", bounds of
// 30 and 40 in "EUR".
std::string Mietspanne(const CMoney& von, const CMoney& bis) {
    return Spanne(von, bis, von == 0 ? "EUR " : "EUR");
}

}  // namespace

void CObjektsteckbrief::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDCompany", IDCompany, 10, 0, Indexed);
    columns.Add("IDPicLogo", IDPicLogo, 10, 0, Indexed);
    columns.Add("IDPicObjekt", IDPicObjekt, 10, 0, Indexed);
    columns.Add("Objekt", Objekt, 50, 0, Indexed);
    columns.Add("Titel", Titel, 50, 0, Indexed);
    columns.Add("Name", Name, 50, 0, Indexed);
    columns.Add("Bezeichnung", Bezeichnung, 50, 0, Indexed);
    columns.Add("Stand", Stand, 10, 0, Indexed);

    columns.Add("Standort", Standort, 50);
    columns.Add("Strasse", Strasse, 50);
    columns.Add("Objektart", Objektart, 50);
    columns.Add("Baujahr", Baujahr, 50);
    columns.Add("Bezugsfertigkeit", Bezugsfertigkeit, 50);
    columns.Add("Gesamtvolumen", Gesamtvolumen, 14, 2);
    columns.Add("Gesamtwohnflaeche", Gesamtwohnflaeche, 14, 2);
    columns.Add("AnzahlWE", AnzahlWE, 50);
    columns.Add("AnzahlGaragen", AnzahlGaragen, 50);
    columns.Add("AnzahlStellplaetze", AnzahlStellplaetze, 50);

    // In these pairs 0 stands for a bound that is not given; `Spanne` reads them that way.
    columns.Add("KpErdgeschossVon", KpErdgeschossVon, 14, 2);
    columns.Add("KpErdgeschossBis", KpErdgeschossBis, 14, 2);
    columns.Add("KpRegelgeschossVon", KpRegelgeschossVon, 14, 2);
    columns.Add("KpRegelgeschossBis", KpRegelgeschossBis, 14, 2);
    columns.Add("KpDachgeschossVon", KpDachgeschossVon, 14, 2);
    columns.Add("KpDachgeschossBis", KpDachgeschossBis, 14, 2);
    columns.Add("KpGarageVon", KpGarageVon, 14, 2);
    columns.Add("KpGarageBis", KpGarageBis, 14, 2);
    columns.Add("KpStellplatzVon", KpStellplatzVon, 14, 2);
    columns.Add("KpStellplatzBis", KpStellplatzBis, 14, 2);
    columns.Add("AnteilGrund", AnteilGrund, 14, 2);
    columns.Add("AnteilAltbau", AnteilAltbau, 14, 2);
    columns.Add("AnteilAussen", AnteilAussen, 14, 2);
    columns.Add("AnteilNeubau", AnteilNeubau, 14, 2);
    columns.Add("AnteilSanierung", AnteilSanierung, 14, 2);
    columns.Add("AfAAltbau", AfAAltbau, 14, 2);
    columns.Add("AfAAussen", AfAAussen, 14, 2);
    columns.Add("AfANeubau", AfANeubau, 14, 2);
    columns.Add("AfASanierung", AfASanierung, 14, 2);

    columns.Add("Miettext", Miettext, 50);
    columns.Add("MieteVon", MieteVon, 14, 2);
    columns.Add("MieteBis", MieteBis, 14, 2);
    columns.Add("MieteGarageVon", MieteGarageVon, 14, 2);
    columns.Add("MieteGarageBis", MieteGarageBis, 14, 2);
    columns.Add("MieteStellplatzVon", MieteStellplatzVon, 14, 2);
    columns.Add("MieteStellplatzBis", MieteStellplatzBis, 14, 2);

    columns.Add("Grunderwerbsteuer", Grunderwerbsteuer, 14, 2);
    columns.Add("Notar", Notar, 14, 2);
    columns.Add("Instandhaltung", Instandhaltung, 14, 2);
    // The captions may stay empty in the row, as their getters name a standard wording.
    columns.Add("VerwaltungText", VerwaltungText, 50);
    columns.Add("Verwaltung", Verwaltung, 50);
    columns.Add("VerwaltungTextSE", VerwaltungTextSE, 50);
    columns.Add("VerwaltungSE", VerwaltungSE, 50);
    columns.Add("VerwaltungTextSO", VerwaltungTextSO, 50);
    columns.Add("VerwaltungSO", VerwaltungSO, 50);
    columns.Add("MietpoolText", MietpoolText, 50);
    columns.Add("Mietpool", Mietpool, 50);
    columns.Add("MietpoolDauerText", MietpoolDauerText, 50);
    columns.Add("MietpoolDauer", MietpoolDauer, 50);

    columns.Add("TextfeldObjekt", TextfeldObjekt);
    columns.Add("TextfeldKaufpreis", TextfeldKaufpreis);
    columns.Add("TextfeldMiete", TextfeldMiete);
    columns.Add("TextfeldNebenkosten", TextfeldNebenkosten);
}

unsigned CObjektsteckbrief::Get(unsigned idCompany, const std::string& objekt) {
    const std::string condition =
        Format("IDCompany=%u AND %s", idCompany, parties::ColumnIs(*this, "Objekt", objekt).c_str());
    // Finding a stored profile needs no lock, and nearly every print finds one.
    if (SeekWhere("%s", condition.c_str())) return ID;
    // Two reports that are printed at once must not both create it: the one that waited finds the other's.
    const CServerLock lock(*this, TableName());
    // Begun after the first look, so a failure there does not count: the second look, made under
    // the lock, decides about inserting.
    const CReadWatch reads;
    if (SeekWhere("%s", condition.c_str())) return ID;
    // Set after both looks, since a found row brings its own values. They stay in the object even
    // when the insert is refused and the result is 0.
    IDCompany = idCompany;
    Objekt = objekt;
    Titel = standardtitel;
    Stand.Today();
    // A row that was found is returned even without the lock; inserting needs it. `lock` is a
    // named local, so it is held until the insert is done.
    return lock && !reads.Failed() ? QuickInsert() : 0;
}

// The fallback is the value that `Get` searches by, so a different name in print belongs in `Name`
// and leaves the lookup alone.
std::string CObjektsteckbrief::GetName() const {
    return OwnOr(Name, Objekt);
}

// Falls back on the constant that `Get` stores in a new row, so both print the same title.
std::string CObjektsteckbrief::GetTitel() const {
    return OwnOr(Titel, standardtitel);
}

std::string CObjektsteckbrief::GetMiettext() const {
    return OwnOr(Miettext, "Mietpoolmiete");
}

std::string CObjektsteckbrief::GetVerwaltungText() const {
    return OwnOr(VerwaltungText, "Verwaltung WEG");
}

std::string CObjektsteckbrief::GetVerwaltungTextSE() const {
    return OwnOr(VerwaltungTextSE, "Verwaltung SE");
}

std::string CObjektsteckbrief::GetVerwaltungTextSO() const {
    return OwnOr(VerwaltungTextSO, "sonstige nicht umlagefähige Nebenkosten");
}

std::string CObjektsteckbrief::GetMietpoolText() const {
    return OwnOr(MietpoolText, "Rückstellung Mietpool");
}

std::string CObjektsteckbrief::GetMietpoolDauerText() const {
    return OwnOr(MietpoolDauerText, "Dauer des Mietpools");
}

std::string CObjektsteckbrief::GetKpErdgeschoss() const {
    return Spanne(KpErdgeschossVon, KpErdgeschossBis, proQm);
}

std::string CObjektsteckbrief::GetKpRegelgeschoss() const {
    return Spanne(KpRegelgeschossVon, KpRegelgeschossBis, proQm);
}

std::string CObjektsteckbrief::GetKpDachgeschoss() const {
    return Spanne(KpDachgeschossVon, KpDachgeschossBis, proQm);
}

std::string CObjektsteckbrief::GetKpGarage() const {
    return Spanne(KpGarageVon, KpGarageBis, proStueck);
}

std::string CObjektsteckbrief::GetKpStellplatz() const {
    return Spanne(KpStellplatzVon, KpStellplatzBis, proStueck);
}

// This rent is per square metre and goes straight to `Spanne`; the two below are plain amounts in
// EUR.
std::string CObjektsteckbrief::GetMiete() const {
    return Spanne(MieteVon, MieteBis, proQm);
}

std::string CObjektsteckbrief::GetMieteGarage() const {
    return Mietspanne(MieteGarageVon, MieteGarageBis);
}

std::string CObjektsteckbrief::GetMieteStellplatz() const {
    return Mietspanne(MieteStellplatzVon, MieteStellplatzBis);
}
