#pragma once

#include <string>

class CImmobilie;

// What both reports say about the assumptions. The texts carry the marks that `PdfText` converts, and nothing
// that a user wrote.

/// The sentence on the yearly increase of the running costs; empty without one.
std::string KostensteigerungSatz(const CImmobilie& immobilie);

/// The same for the value of the object. With `inflationNennen` a value that is only kept is put down to inflation.
std::string WertsteigerungSatz(const CImmobilie& immobilie, bool inflationNennen);

/// "einer angenommenen Wertsteigerung von 1,50 &#x25; p.a."; `umbruch` is put behind the first word and its blank.
/// With `kurz` the rate has no trailing zeros.
std::string AngenommeneWertentwicklung(const CImmobilie& immobilie, bool kurz, const char* umbruch = "");

/// What follows "ohne" when there is no growth: "angenommene Wertsteigerung".
std::string FehlendeWertentwicklung(const CImmobilie& immobilie);

/// The living area, and how much of it the buyers use themselves.
std::string WohnflaecheMitEigennutzung(const CImmobilie& immobilie);

/// The note at the end of the page.
const char* BeispielrechnungHinweis();
