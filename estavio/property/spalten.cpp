/*
 * Keeps two lists for the year tables: the columns chosen for output and the figures that can be
 * shown. The two are linked only by name, which `GetITabellenSpalte` resolves. The figures are
 * registered once from the table below and then reused: `SetWert` fills them row by row, and
 * `ClearITabellenSpalten` resets them before the next table.
 */
#include "estavio/property/spalten.h"

#include <algorithm>

#include "estavio/property/immobilie.h"

namespace {

/// A flow adds up over the years; a stock is the value of a moment.
enum Kind { Stock, Flow };

struct Figure {
    const char* name;
    Kind kind;
};

constexpr Figure figures[] = {
    {"AfA", Flow},
    {"AfA Altbau", Flow},
    {"AfA Denkmalschutz", Flow},
    {"AfA Gewerbeneubau", Flow},
    {"AfA Neubau", Flow},
    {"AfA Aussenanlagen", Flow},
    {"AfA Sanierung", Flow},
    {"AfA Erhaltungsaufwand", Flow},
    {"Aufwand p.a.", Flow},
    {"Aufwand p.a. ohne Vertraute Kosten", Flow},
    {"Aufwand p.m.", Stock},
    {"Aufwand p.m. ohne Vertraute Kosten", Stock},
    {"Beiträge", Flow},
    {"Depotauszahlungen", Flow},
    {"Depoteinzahlungen", Flow},
    {"Depotwert", Stock},
    {"Einkommen", Flow},
    {"Einkommen neu", Flow},
    {"Erbpachtzinsen", Flow},
    {"Gewinn / Verlust", Stock},
    {"Instandhaltung", Flow},
    {"Lfd. Ergebnis der Immobilie", Flow},
    {"Mieteinnahmen", Flow},
    {"Objektwert", Stock},
    {"Objektwert - Restschuld", Stock},
    {"Restschuld", Stock},
    {"Steuerersparnis", Flow},
    {"Steuerlast", Flow},
    {"Steuerlast neu", Flow},
    {"Steuerlicher Verlust", Flow},
    {"Tilgung", Flow},
    {"Vertraute Kosten", Flow},
    {"Verwaltung", Flow},
    {"Zinsen", Flow},
};

}  // namespace

// The name is not checked against the figures. The result is null when no slot is free.
CSpalte* CImmobilie::addCSpalte(std::string_view name) {
    return Spalten.Add(CSpalte{std::string(name)});
}

// Null stands for all children here, so pointers that `addCSpalte` returned are invalid
// afterwards.
void CImmobilie::delCSpalte() {
    Spalten.Remove(nullptr);
}

void CImmobilie::RegisterTabellenSpalten() {
    for (const Figure& figure : figures) AddTabellenSpalte(figure.name, figure.kind == Flow);
}

void CImmobilie::AddTabellenSpalte(std::string_view name, bool summieren) {
    TabellenSpalten.push_back({.Summieren = summieren, .Name = std::string(name)});
}

// Needs the exact name and gives null for an unknown one. The pointer leads to the registered
// figure itself, so values set through it stay there.
CITabellenSpalte* CImmobilie::GetITabellenSpalte(std::string_view name) {
    const auto found = std::ranges::find(TabellenSpalten, name, &CITabellenSpalte::Name);
    return found == TabellenSpalten.end() ? nullptr : &*found;
}

// Names and `Summieren` are kept. Without the reset sums would run on: a flow with rows of 100 and
// 200 ends at 300, and the next table would start from there.
void CImmobilie::ClearITabellenSpalten() {
    for (CITabellenSpalte& spalte : TabellenSpalten) {
        spalte.Wert = spalte.Summe = 0;
        spalte.Text.clear();
    }
}
