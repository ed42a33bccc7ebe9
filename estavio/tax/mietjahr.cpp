/*
 * Maps the yearly rent rows of a property to their table and derives new years from the rows
 * already there. Loading fills the object's own columns, which lets it serve as the template for
 * the next insert. Counting, finding the next year and rescaling to a new area run as SQL on the
 * table instead, and do not refresh a row that is already loaded.
 */
#include <algorithm>

#include "estavio/property/immobilie.h"
#include "estavio/tax/miete.h"
#include "shared/numeric.h"

// The queries below spell IDImmobilie, Jahr and Objekt as text, so renaming one of these columns
// means changing them as well.
void CMietJahr::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("Objekt", Objekt, 12, 2);
    columns.Add("ProGarage", ProGarage, 12, 2);
    columns.Add("ProStellplatz", ProStellplatz, 12, 2);
    columns.Add("IndexProzent", IndexProzent, 12, 2);
    columns.Add("Jahr", Jahr, 4, 0, Indexed);
    columns.Add("Objekt_Selbstgenutzt", Objekt_Selbstgenutzt, 12, 2);
    columns.Add("ProGarage_Selbstgenutzt", ProGarage_Selbstgenutzt, 12, 2);
    columns.Add("ProStellplatz_Selbstgenutzt", ProStellplatz_Selbstgenutzt, 12, 2);
    columns.Add("IndexProzent_Selbstgenutzt", IndexProzent_Selbstgenutzt, 12, 2);
    columns.Add("MietgarantieJahre", MietgarantieJahre, 2);
}

void CMietJahr::DeleteUnuseables() {
    DeleteOrphans("IDImmobilie", CImmobilie());
}

unsigned CMietJahr::Vorhanden(unsigned idImmobilie) {
    return NewQuery("SELECT COUNT(*) AS Anzahl FROM %s WHERE IDImmobilie=%u", GetFullTableName(), idImmobilie)
        .FetchRow()
        .GetIntField("Anzahl");
}

unsigned CMietJahr::GetLastJahr(unsigned idImmobilie) {
    return SeekWhere("IDImmobilie=%u ORDER BY Jahr DESC", idImmobilie);
}

// A hit replaces all columns, so a latest row of 2021 is inserted again as 2022. After a miss the
// values set by the caller go in.
unsigned CMietJahr::AddJahr(unsigned idImmobilie) {
    Jahr = GetLastJahr(idImmobilie) ? ToInt(Jahr + 1.0) : CDatum::Heute().Jahr;
    IDImmobilie = idImmobilie;
    return QuickInsert();
}

int CMietJahr::GetNextNewJahr(CImmobilie* immo) {
    CResult result =
        NewQuery("SELECT MAX(Jahr) + 1 AS NewJahr FROM %s WHERE IDImmobilie=%u", GetFullTableName(), immo->ID);
    // With a latest row of 2019 and moving in during 2022 this gives 2022, not 2020.
    return std::max(result.FetchRow().GetIntField("NewJahr"), immo->DatumFuer(CImmobilie::AbBezug).Jahr);
}

void CMietJahr::ChangeMieteByQm(unsigned idImmobilie, const CMoney& alteFlaeche, const CMoney& neueFlaeche) {
    if (!(alteFlaeche >= 0.1)) return;
    // Multiplying first keeps the server from rounding the rent per m².
    Execute("UPDATE %s SET Objekt=Objekt*%s/%s WHERE IDImmobilie=%u", GetFullTableName(),
            FixedText(neueFlaeche.Value(), 6).c_str(), FixedText(alteFlaeche.Value(), 6).c_str(), idImmobilie);
}
