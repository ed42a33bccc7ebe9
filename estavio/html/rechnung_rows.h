#pragma once

#include <string>

#include "estavio/pages/rechnung.h"

// Sums as tables of three columns: text, whole euros, "EUR".

/// Opens such a table in a new row of the page box.
void open_rechnung(const char* cellAttributes);
void close_rechnung();

/// `html` is markup.
void heading_row(const std::string& html);
/// The text is made safe here. An amount of 0 leaves its cell empty.
void posten_row(const Posten& posten);
/// Leaves out the lines without an amount.
void posten_rows(const Rechnung& rechnung);
/// A result in bold type, which shows 0 too. `html` is markup.
void sum_row(const std::string& html, const CMoney& betrag);
