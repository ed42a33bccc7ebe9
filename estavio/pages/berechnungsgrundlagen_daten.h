#pragma once

#include "estavio/pdf/pdf_strip.h"

// The two blocks of the calculation bases that have columns of their own. They show the property of the block's page,
// at that page's present line height.

/// "Persönliche Angaben": each buyer's address, personal data and incomes.
PDFStrips BerechnungsgrundlagenErwerberStrips(PDFBlock* block);
void BerechnungsgrundlagenErwerberPrint(PDFBlock* block);
float BerechnungsgrundlagenErwerberHeight(PDFBlock* block);

/// "Immobiliendaten": the object, its areas and its dates.
PDFStrips BerechnungsgrundlagenImmobilienStrips(PDFBlock* block);
void BerechnungsgrundlagenImmobilienPrint(PDFBlock* block);
float BerechnungsgrundlagenImmobilienHeight(PDFBlock* block);
