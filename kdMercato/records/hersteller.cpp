/*
 * Finds a manufacturer by name, address or initial and loads it into the record. The two getters
 * blank the record when nothing matches, while assigning a text can store a new row.
 */
#include "kdMercato/records/hersteller.h"

#include "kdMercato/records/load_first.h"

void CHersteller::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Hersteller", Hersteller, 50, 0, Indexed);
    columns.Add("HKurz", HKurz, 10, 0, Indexed);
    columns.Add("Waehrung", Waehrung, 3, 0, Indexed);
    columns.Add("Waehrungsfaktor", Waehrungsfaktor, 12, 8, Indexed);
}

std::string CHersteller::GetHKurz(const char* name) {
    LoadFirst(*this, Format("Hersteller='%s'", Escape(name).c_str()));
    return HKurz;
}

const char* CHersteller::GetWaehrung(unsigned idAdr) {
    LoadFirst(*this, Format("IDAdr=%u", idAdr));
    return Waehrung.c_str();
}

void CHersteller::operator=(const char* text) {
    const std::string initial = GetLeft(text, 1);
    CResult found = SelectWhere("LEFT(HKurz, 1)='%s'", Escape(initial).c_str());
    GetData(found.FetchRow());
    HKurz = initial;
    // Testing the result keeps a failed query from passing for a missing manufacturer, and an
    // empty text stores nothing.
    if (found && !ID && !initial.empty()) Insert();
}
