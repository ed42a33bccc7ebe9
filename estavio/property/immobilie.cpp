/*
 * Builds a property with its table columns and set values registered, and binds its database
 * columns.
 */
#include "estavio/property/immobilie.h"

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/tax/werbungskosten.h"

ImmobilieSettings::ImmobilieSettings() : Maklerbezeichnung("Maklergebühr") {}

CImmobilie::CImmobilie() {
    RegisterTabellenSpalten();
    RegisterSetValues();
}

// Defaulted here because deleting the `Darlehen` needs the complete `CDarlehen`, which the header
// only declares.
CImmobilie::~CImmobilie() = default;

void CImmobilie::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    AddColumnsTo(columns);
}
