#include "estavio/tax/miete.h"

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

const CMietJahr& CMiete::GetMietJahr(int jahr) const {
    static const CMietJahr blank;
    if (rows_.empty()) return blank;

    const CMietJahr* inForce = &rows_.front();
    for (const CMietJahr& row : rows_) {
        if (row.Jahr == jahr) return row;
        if (row.Jahr > jahr) break;
        inForce = &row;
    }
    return *inForce;
}
