/*
 * Looks up the German name of a kind in a constant table; a kind not listed, such as `Umbau` or
 * `Warenbestand`, yields an empty string and not null, so callers may test its first character.
 */
#include "kdMercato/records/alrtype.h"

#include <utility>

const char* alr::Name(int art) {
    constexpr std::pair<int, const char*> namen[] = {
        {Auftrag, "Auftrag"},
        {Lieferschein, "Lieferschein"},
        {Rechnung, "Rechnung"},
        {Bestellung, "Bestellung"},
        {Wareneingang, "Wareneingang"},
        {Auswahl, "Auswahllieferschein"},
        {Kollektion, "Kollektionslieferschein"},
        {Gutschrift, "Gutschrift"},
        {AuswahlZurueck, "Von Auswahl zurück"},
        {KollektionZurueck, "Von Kollektion zurück"},
    };
    for (const auto& [kind, name] : namen)
        if (kind == art) return name;
    return "";
}
