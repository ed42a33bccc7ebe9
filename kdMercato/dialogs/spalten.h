/*
 * Builds constexpr column descriptions, so that lists agree on the alignment and display kind of a
 * sort of value while callers choose the width and, for the general builders, title and field.
 */
#pragma once

#include "kdFundus/ui/list_column.h"
#include "kdMercato/records/belegzahlen.h"

/// The columns that several lists of the trade module show.
namespace spalte {

constexpr ListColumn Betrag(const char* title, int width, const char* field) {
    return {title, width, field, Align::Right, DisplayKind::Money};
}
/// A unit price, with the decimals it has beyond the cent.
constexpr ListColumn Preis(const char* title, int width, const char* field) {
    return {title, width, field, Align::Right, DisplayKind::Price, PreisDecimals};
}
constexpr ListColumn Anzahl(const char* title, int width, const char* field) {
    return {title, width, field, Align::Centre, DisplayKind::Number};
}
constexpr ListColumn Datum(const char* title, int width, const char* field) {
    return {title, width, field, Align::Left, DisplayKind::Date};
}
constexpr ListColumn Bezeichnung(int width) {
    return {"Bezeichnung", width, "Bezeichnung"};
}
constexpr ListColumn Gehaeusenummer(int width, DisplayKind display = DisplayKind::Text) {
    // The title differs from the field it reads. The byte E4 is ä in Latin-1, and the escape ends
    // before the u because that is no hexadecimal digit.
    return {"Geh\xE4usenummer", width, "Seriennummer", Align::Left, display};
}

inline constexpr ListColumn Referenz{"Referenz", 140, "Referenz1"};
inline constexpr ListColumn Einheit{"ME", 30, "MengenEinheit", Align::Centre};
// Built by Preis, so it takes its right alignment and decimals from there.
inline constexpr ListColumn Einzelpreis = Preis("Einzelpreis", 80, "Einzelpreis");
inline constexpr ListColumn Offen = Anzahl("Offen", 50, "Offen");

}  // namespace spalte
