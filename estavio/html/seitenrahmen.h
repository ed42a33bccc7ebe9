#pragma once

#include <string_view>

class CImmobilie;

// The frame of an HTML page. Most pages raise `Seitenzaehler` and then print, in this order: `open_page_box`,
// `CImmobilie::HTMLKopf`, `CImmobilie::HTMLAnker`, their content, `printed_by_kandora`, `close_page_box`.

/// Opens the table that gives a page the size of a sheet, and its first cell with these attributes.
void open_page_box(std::string_view cellAttributes = "align=center valign=top");
/// Ends the box's cell and opens one in a new row.
void next_page_box_row(std::string_view cellAttributes);
void close_page_box();

/// Says, in place of a table or a chart, that the property gives it no figure to show.
void print_nothing_to_show();

/// Prints the foot of a page. It has the page number unless `immobilie` is null or has that switched off.
void printed_by_kandora(const CImmobilie* immobilie);

/// The same, but in the partner concept the calculation number in its place.
void print_foot(const CImmobilie& immobilie);

/// Closes the body and the document.
void end_document();
/// Closes the page box, and the document after it.
void close_document();
/// The same after a last row with `print_foot`.
void close_document_with_foot(const CImmobilie& immobilie);
