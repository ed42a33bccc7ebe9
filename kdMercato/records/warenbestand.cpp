/*
 * Turns the chosen keys into positions for printing, one for each key in the order of the list.
 */
#include "kdMercato/records/warenbestand.h"

Belegposition CWarenbestand::ReadPosition(unsigned idWare) {
    CWare ware;
    const CResult gewaehlt = ware.SelectWhere("ID=%u", idWare);
    Belegposition position{.artikel = gewaehlt.FetchRow(0), .menge = 1};
    ware.GetData(position.artikel);

    // Seven equal pieces give quantity 7, but a piece without a serial number adds none, so
    // seriennummern can be shorter than the quantity.
    const CResult stuecke = Einzeln ? gewaehlt : ware.SelectWhere("%s", ware.GleicheImLager().c_str());
    if (!Einzeln) position.menge = stuecke.GetNumRows();
    for (const CRow& stueck : stuecke)
        if (!stueck.Cell("Seriennummer").empty()) position.seriennummern.push_back(stueck.GetField("Seriennummer"));
    return position;
}

std::vector<Belegposition> CWarenbestand::ReadPositionen() {
    std::vector<Belegposition> positionen;
    for (unsigned idWare : IDWaren) positionen.push_back(ReadPosition(idWare));
    return positionen;
}
