/*
 * Stores the interest and repayment steps of a loan and proposes the values of each new one.
 * Adding a step first loads the loan's newest one into the object, then inserts the object's
 * fields as a further row. Only a loan without steps is read itself, and fixed defaults replace
 * its zero values.
 */
#include "estavio/financing/satzstufen.h"

#include "estavio/financing/darlehen.h"

namespace {

// What a first step gets where the loan has no value of its own.
constexpr int standardZinsdauer = 5;
constexpr double standardZinssatz = 4.5;
constexpr int standardTilgungsdauer = 10;
constexpr double standardTilgungssatz = 1.75;

}  // namespace

int CSatzstufe::GetCount(unsigned idDarlehen) {
    return NewQuery("SELECT COUNT(*) AS Anzahl FROM %s WHERE IDDarlehen=%u", GetFullTableName(), idDarlehen)
        .FetchRow()
        .GetIntField("Anzahl");
}

void CSatzstufe::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDDarlehen", IDDarlehen, 10, 0, Indexed);
    columns.Add("Dauer", Dauer, 2, 0, Indexed);
}

bool CSatzstufe::SeekLetzte(unsigned idDarlehen) {
    // Set before the search, so that a first step already carries its loan when nothing is found.
    IDDarlehen = idDarlehen;
    return SeekWhere("IDDarlehen=%u ORDER BY ID DESC", idDarlehen) != 0;
}

unsigned CZinssatz::AddZinssatz(unsigned idDarlehen) {
    if (!SeekLetzte(idDarlehen)) {
        const CDarlehen darlehen = CDarlehen::Load(idDarlehen, GetDatabase());
        // A loan fixed for 10 years gives a step of 10 years, one without a fixed term gives 5.
        Dauer = darlehen.GetFestschreibung() != 0 ? darlehen.GetFestschreibung() : standardZinsdauer;
        Zinssatz = darlehen.GetNominalProzent() != 0 ? darlehen.GetNominalProzent() : standardZinssatz;
    }
    return QuickInsert();
}

void CZinssatz::BindColumns(CFeldListe& columns) {
    CSatzstufe::BindColumns(columns);
    columns.Add("Zinssatz", Zinssatz, 6, 2);
}

unsigned CTilgungssatz::AddTilgungssatz(unsigned idDarlehen) {
    if (!SeekLetzte(idDarlehen)) {
        const CDarlehen darlehen = CDarlehen::Load(idDarlehen, GetDatabase());
        // The loan is asked only for the repayment rate, not for a duration.
        Dauer = standardTilgungsdauer;
        Prozent = darlehen.GetTilgungProzent() != 0 ? darlehen.GetTilgungProzent() : standardTilgungssatz;
    }
    return QuickInsert();
}

void CTilgungssatz::BindColumns(CFeldListe& columns) {
    CSatzstufe::BindColumns(columns);
    columns.Add("Prozent", Prozent, 6, 2);
}
