#include "estavio/tax/afa_satz.h"

#include "estavio/tax/monate.h"
#include "shared/money.h"

double AfASatz(std::span<const AfAStufe> staffel, int abJahr, int jahr) {
    if (jahr < abJahr) return 0;
    long ende = abJahr;
    for (const AfAStufe& stufe : staffel) {
        ende += stufe.jahre;
        if (jahr < ende) return stufe.prozent;
    }
    return 0;
}

std::string AfAText(double prozent, std::string_view art) {
    return CMoney(prozent).Text().append(" &#x25; ").append(art);
}

std::string AfAText(double prozent, std::string_view art, int monate) {
    return AfAText(prozent, art) + ", " + MonateText(monate);
}
