#pragma once

#include <string>

class CImmobilie;

// The assumed growth of the object's value as a part of a sentence. A setting chooses between two words for it.

/// "einer angenommenen Wertsteigerung von 1,50 &#x25; p.a."; `umbruch` is put behind the first word and its blank.
/// With `kurz` the rate has no trailing zeros.
std::string AngenommeneWertentwicklung(const CImmobilie& immobilie, bool kurz, const char* umbruch = "");

/// What follows "ohne" when there is no growth: "angenommene Wertsteigerung".
std::string FehlendeWertentwicklung(const CImmobilie& immobilie);
