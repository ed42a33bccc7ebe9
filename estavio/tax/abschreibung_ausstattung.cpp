// Depreciation of the kitchen and the furniture.

#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

/// The columns of one item. Those that are 0 are derived, and filled in, when they are first needed.
struct Ausstattung {
    // Read only, while the other three refer to the property's own columns, so a derived value
    // stays there for later calls.
    const CMoney& prozent;
    int& jahre;
    int& abMonat;
    int& abJahr;

    int Jahre() const {
        if (jahre == 0 && prozent != 0) jahre = ToInt(100 / prozent);
        return jahre;
    }

    // Taken from the whole years, not from `prozent`, so that the yearly rates add up to 100: 8
    // years give 12.5. Jahre() must run first, as it fills in `jahre`.
    double Prozent() const { return Jahre() ? 100.0 / jahre : 0; }

    int Monate(int jahr, const CDatum& beginn) const {
        // Month 13 means January of the next year: 13 in 2024 fills empty columns with 1 and 2025.
        // Each is filled on its own, so an entered month stays.
        const bool abFolgejahr = beginn.monat() == 13;
        if (abMonat == 0) abMonat = abFolgejahr ? 1 : beginn.monat();
        if (abJahr == 0) abJahr = ToInt(beginn.Jahr + (abFolgejahr ? 1.0 : 0.0));
        return MonateDerLaufzeit(jahr, abJahr, abMonat, 12L * Jahre());
    }
};

Ausstattung KuecheVon(CImmobilie& immo) {
    return {immo.KuecheProzent, immo.KuecheAfAJahre, immo.KuecheAfAabMonat, immo.KuecheAfAabJahr};
}

Ausstattung MoebelVon(CImmobilie& immo) {
    return {immo.MoebelProzent, immo.MoebelAfAJahre, immo.MoebelAfAabMonat, immo.MoebelAfAabJahr};
}

}  // namespace

CMoney CImmobilie::KuecheAfAProzent() {
    return KuecheVon(*this).Prozent();
}

CMoney CImmobilie::MoebelAfAProzent() {
    return MoebelVon(*this).Prozent();
}

int CImmobilie::KuecheAfAMonate(int jahr) {
    return KuecheVon(*this).Monate(jahr, AfABeginn());
}

int CImmobilie::MoebelAfAMonate(int jahr) {
    return MoebelVon(*this).Monate(jahr, AfABeginn());
}

CMoney CImmobilie::afaKueche(int jahr) {
    // Returns before the empty columns are filled in.
    if (Selbstnutzer() || GetKueche() == 0) return 0;
    return GetKueche() * KuecheAfAProzent() / 100 / 12 * KuecheAfAMonate(jahr);
}

CMoney CImmobilie::afaMoebel(int jahr) {
    if (Selbstnutzer() || GetMoebel() == 0) return 0;
    // For example, 6000 at 10 % for 6 months: 6000 * 10 / 100 / 12 * 6 = 300.
    return GetMoebel() * MoebelAfAProzent() / 100 / 12 * MoebelAfAMonate(jahr);
}
