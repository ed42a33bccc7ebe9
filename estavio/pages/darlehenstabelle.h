#pragma once

#include <vector>

#include "estavio/pdf/pdf_strip.h"
#include "shared/money.h"

class CDarlehen;

// The table of a property's loans, as the functions of a block of a report page. A loan takes a line for each step of
// its interest, and more where the name of its bank wraps.

/// The short view's form, under the sum of the net loans. It prints at the cursor.
void KurzbetrachtungDarlehenPrint(PDFBlock* block);
float KurzbetrachtungDarlehenHeight(PDFBlock* block);
PDFStrips KurzbetrachtungDarlehenStrips(PDFBlock* block);

/// The costs page's form, above the property's own note and the sentence on VAT. It stands on the foot of the page
/// wherever the cursor is; the height is the room to keep free for it at a line height of 12 or more.
void KostenDarlehenPrint(PDFBlock* block);
float KostenDarlehenHeight(PDFBlock* block);
PDFStrips KostenDarlehenStrips(PDFBlock* block);

/// The rates that a table lists for a loan, each with the decimals to print: its steps, or else its nominal rate.
std::vector<CMoney> Zinssaetze(const CDarlehen& darlehen);
