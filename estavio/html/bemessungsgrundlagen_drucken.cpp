// The HTML page of the depreciation bases.

#include "estavio/html/rechnung_rows.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/herleitung.h"
#include "estavio/property/immobilie.h"

void CImmobilie::BemessungsgrundlagenDrucken(int print) {
    const std::vector<Herleitung> herleitungen = Herleitungen(*this, Berichtsform::Html);
    // Returning before the counter moves keeps the page numbers free of a gap when there is
    // nothing to derive.
    if (herleitungen.empty()) return;
    constexpr const char* cell = "align=left valign=top";

    ++Seitenzaehler;
    open_page_box();
    HTMLKopf(print, 1);
    next_page_box_row(cell);
    HTMLAnker("Bemessungsgrundlagen");
    // Each derivation opens and closes a table of its own; the result is printed in the same row
    // form as its items, below a line.
    for (const auto& [titel, posten, ergebnis] : herleitungen) {
        open_rechnung(cell);
        heading_row("<h2>" + titel + "</h2>");
        for (const Posten& zeile : posten) posten_row(zeile);
        line_row();
        posten_row(ergebnis);
        close_rechnung();
    }
    next_page_box_row("align=left valign=bottom");
    printed_by_kandora(this);
    close_document();
}
