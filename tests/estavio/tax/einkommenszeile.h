/*
 * Builds one income row in a single expression, so a test names just year and income unless index,
 * table or church tax matter.
 */
#pragma once

#include "estavio/tax/einkommen.h"

inline CEinkommen Einkommenszeile(int jahr, double einkommen, double index = 0, int tabelle = CEinkommen::Grundtabelle,
                                  int kirchensteuer = 0) {
    CEinkommen zeile;
    zeile.Jahr = jahr;
    zeile.Einkommen = einkommen;
    zeile.IndexProzent = index;
    zeile.SteuerTabelle = tabelle;
    zeile.Kichensteuersatz = kirchensteuer;
    return zeile;
}
