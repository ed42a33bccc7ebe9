#pragma once

#include <string>

class CImmobilie;

// What the calculation bases say in both reports. The texts carry the marks that `PdfText` converts, and nothing
// that a user wrote.

/// The sentence on the yearly increase of the running costs; empty without one.
std::string KostensteigerungSatz(const CImmobilie& immobilie);

/// The same for the value of the object. With `inflationNennen` a value that is only kept is put down to inflation.
std::string WertsteigerungSatz(const CImmobilie& immobilie, bool inflationNennen);

/// The living area, and how much of it the buyers use themselves.
std::string WohnflaecheMitEigennutzung(const CImmobilie& immobilie);

/// The note at the end of the page.
const char* BeispielrechnungHinweis();
