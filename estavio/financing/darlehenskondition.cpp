#include "estavio/financing/darlehenskondition.h"

namespace {

/// No bank offers a negative rate or one above 100 %, pays out less than nothing or more than the loan, or fixes a
/// rate for no year or for longer than a working life. Not-a-number fails every comparison and so is refused too.
bool Offerable(double nominal, double effektiv, double auszahlung, int laufzeit) {
    const auto percent = [](double value) { return value >= 0 && value <= 100; };
    return percent(nominal) && percent(effektiv) && percent(auszahlung) && laufzeit >= 1 && laufzeit <= 50;
}

}  // namespace

unsigned CDarlehenskondition::AddEdit(unsigned id, double nominal, double effektiv, double auszahlung, int laufzeit,
                                      const char* kreditinstitut) {
    ID = 0;
    if (!Offerable(nominal, effektiv, auszahlung, laufzeit)) return 0;
    if (id && !Seek(id)) return 0;
    NominalZinssatz = nominal;
    EffektivZinssatz = effektiv;
    Auszahlung = auszahlung;
    Laufzeit = laufzeit;
    Kreditinstitut = kreditinstitut ? kreditinstitut : "";
    Datum.Today();
    Zeit.Now();
    return Save();
}

void CDarlehenskondition::SelectBestKondition() {
    if (SeekWhere("TRUE ORDER BY EffektivZinssatz")) return;
    NominalZinssatz = 3.5;
    EffektivZinssatz = 3.56;
    Auszahlung = 0;
    Laufzeit = 10;
}

void CDarlehenskondition::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("NominalZinssatz", NominalZinssatz, 12, 2);
    columns.Add("EffektivZinssatz", EffektivZinssatz, 12, 2);
    columns.Add("Auszahlung", Auszahlung, 12, 2);
    columns.Add("Laufzeit", Laufzeit, 2);
    columns.Add("Kreditinstitut", Kreditinstitut, 100, 0, Indexed);
    columns.Add("Datum", Datum);
    columns.Add("Zeit", Zeit);
}
