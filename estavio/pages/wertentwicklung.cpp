/*
 * Builds two German sentence fragments about the assumed change in value, and both take their noun
 * from the same test so that they agree.
 */
#include "estavio/pages/wertentwicklung.h"

#include "estavio/property/immobilie.h"

namespace {

// Exact comparison: every other setting, an empty one included, counts as "Wertsteigerung".
bool HeisstWerterhalt(const CImmobilie& immobilie) {
    return immobilie.Text_Wertsteigerung == "Werterhalt";
}

}  // namespace

// The article follows the noun's gender, so each noun has its own whole pattern. The percent sign
// is written as an entity, which Format does not take for a placeholder.
std::string AngenommeneWertentwicklung(const CImmobilie& immobilie, bool kurz, const char* umbruch) {
    const CMoney& satz = immobilie.IndexObjektwert;
    return Format(HeisstWerterhalt(immobilie) ? "einem %sangenommenen Werterhalt von %s &#x25; p.a."
                                              : "einer %sangenommenen Wertsteigerung von %s &#x25; p.a.",
                  umbruch, kurz ? satz.Short(2, true) : satz.Str(2));
}

std::string FehlendeWertentwicklung(const CImmobilie& immobilie) {
    return HeisstWerterhalt(immobilie) ? "angenommenen Werterhalt" : "angenommene Wertsteigerung";
}
