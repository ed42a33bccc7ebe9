/*
 * Puts the property's assumed growth rates and areas into German sentences and phrases. A rate of
 * 0 yields an empty sentence, which callers can test for. Whether the value is said to be kept or
 * to grow is decided in one place, `HeisstWerterhalt`, so the texts agree with each other.
 */
#include "estavio/pages/annahmen.h"

#include <algorithm>

#include "estavio/property/immobilie.h"

namespace {

bool HeisstWerterhalt(const CImmobilie& immobilie) {
    return immobilie.Text_Wertsteigerung == "Werterhalt";
}

}  // namespace

std::string KostensteigerungSatz(const CImmobilie& immobilie) {
    if (immobilie.IndexKosten == 0) return "";
    // Costs rise from the later of two years: with an index from 2026 and completion in 2024 it is
    // 2026, with completion in 2028 it is 2028.
    return Format(
        "Die angenommene Kostensteigerung der Bewirtschaftung der Immobilie beträgt ab dem Jahr %d jährlich %s &#x25;.",
        std::max(immobilie.IndexKostenAbJahr, immobilie.DatumFuer(CImmobilie::AbFertigstellung).Jahr),
        immobilie.IndexKosten.Str(2));
}

std::string WertsteigerungSatz(const CImmobilie& immobilie, bool inflationNennen) {
    if (immobilie.IndexObjektwert == 0) return "";
    const bool werterhalt = HeisstWerterhalt(immobilie);
    // Growth starts the year after completion, so 2024 gives "ab dem Jahr 2025". The `1L` makes
    // the year a long, as `%ld` requires.
    return Format("%s der Immobilie wird %sab dem Jahr %ld mit jährlich %s &#x25; angenommen.",
                  werterhalt ? "Der Werterhalt" : "Die Wertsteigerung",
                  werterhalt && inflationNennen ? "aufgrund der Inflation " : "",
                  immobilie.DatumFuer(CImmobilie::AbFertigstellung).Jahr + 1L, immobilie.IndexObjektwert.Str(2));
}

std::string AngenommeneWertentwicklung(const CImmobilie& immobilie, bool kurz, const char* umbruch) {
    const CMoney& satz = immobilie.IndexObjektwert;
    // The article depends on the noun's gender, hence two whole phrases.
    return Format(HeisstWerterhalt(immobilie) ? "einem %sangenommenen Werterhalt von %s &#x25; p.a."
                                              : "einer %sangenommenen Wertsteigerung von %s &#x25; p.a.",
                  umbruch, kurz ? satz.Short(2, true) : satz.Str(2));
}

std::string FehlendeWertentwicklung(const CImmobilie& immobilie) {
    return HeisstWerterhalt(immobilie) ? "angenommenen Werterhalt" : "angenommene Wertsteigerung";
}

std::string WohnflaecheMitEigennutzung(const CImmobilie& immobilie) {
    const std::string flaeche = immobilie.Wohnflaeche.Text(2) + " m&sup2;";
    if (immobilie.FlaecheSelbstgenutzt == 0) return flaeche;
    return flaeche + ", davon selbstgenutzt " + immobilie.FlaecheSelbstgenutzt.Text(2) + " m&sup2;";
}

const char* BeispielrechnungHinweis() {
    return "Die nachfolgende unverbindliche Beispielrechnung ist auf Ihre individuelle Situation und persönlichen "
           "Daten abgestimmt;\n<br>\nes werden die zur Zeit gültigen Einkommensteuertabellen zugrundegelegt. Alle "
           "Zahlen sind kaufmännisch auf volle EUR gerundet.";
}
