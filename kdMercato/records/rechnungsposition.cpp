/*
 * Binds the columns a position adds to the article's and fills a position from an article, leaving
 * quantity and invoice key to the caller.
 */
#include "kdMercato/records/rechnungsposition.h"

#include "kdMercato/records/belegzahlen.h"

void CRechnungsposition::BindColumns(CFeldListe& columns) {
    COldArtikel::BindColumns(columns);
    columns.Add("Menge", Menge, 12, MengeDecimals);
    columns.Add("IDRechnung", IDRechnung, 10, 0, Indexed);
    columns.Add("IDArtikel", IDArtikel, 10, 0, Indexed);
    columns.Add("IDBuchungszeile", IDBuchungszeile, 10, 0, Indexed);
}

void CRechnungsposition::operator=(const COldArtikel* artikel) {
    TakeArtikeldaten(*artikel);
    IDArtikel = artikel->ID;
}
