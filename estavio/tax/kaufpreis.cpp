// The prices of a purchase, the kitchen and the furniture, and the order of its dates.

#include "estavio/property/immobilie.h"

namespace {

// With a count of 0 the total is kept as it is, which avoids a division by zero.
CMoney Stueckpreis(const CMoney& gesamt, int anzahl) {
    return anzahl ? CMoney(gesamt / anzahl) : gesamt;
}

}  // namespace

CMoney CImmobilie::KaufpreisGarage() const {
    return KpGarage * AnzahlGarage;
}

CMoney CImmobilie::KaufpreisStellplatz() const {
    return KpStellplatz * AnzahlStellplatz;
}

CMoney CImmobilie::KaufpreisObjekt() const {
    return KpAltbau + KpAussenanlagen + KpNeubau + KpNeubauGewerbe + KaufpreisGarage() + KaufpreisStellplatz() +
           KpGrund;
}

// The same sum as KaufpreisObjekt without garages and parking spaces. The land is in both, so a
// new price component has to be added to both.
CMoney CImmobilie::KaufpreisNurObjekt() const {
    return KpAltbau + KpAussenanlagen + KpNeubau + KpNeubauGewerbe + KpGrund;
}

CMoney CImmobilie::Sanierungskosten() const {
    return Sanierung + Denkmal + KpErhaltungsaufwand;
}

CMoney CImmobilie::Kaufpreis() const {
    return KaufpreisObjekt() + Sanierungskosten();
}

CMoney CImmobilie::KaufpreisMitKueche() const {
    // Only the fittings marked as part of the purchase price are added. Kaufpreis itself never
    // contains them.
    return Kaufpreis() + AusstattungImKaufpreis();
}

CMoney CImmobilie::KaufpreisNurObjektohneKueche() const {
    return KaufpreisNurObjekt() + Sanierungskosten();
}

std::string CImmobilie::Sanierungsbezeichnung() const {
    return SanierungsBezeichnung.empty() ? "Sanierung laut Baubeschreibung" : SanierungsBezeichnung;
}

void CImmobilie::SetKaufpreisGarageGesamt(const CMoney& gesamt) {
    // The count must be set before the total: 30,000 for 2 garages is stored as 15,000 each, and
    // KaufpreisGarage multiplies it by the count again.
    KpGarage = Stueckpreis(gesamt, AnzahlGarage);
}

void CImmobilie::SetKaufpreisStellplatzGesamt(const CMoney& gesamt) {
    KpStellplatz = Stueckpreis(gesamt, AnzahlStellplatz);
}

CMoney CImmobilie::GetKueche() const {
    // The switch hides the amount without deleting it, so the kitchen returns with its old price
    // when the switch is cleared.
    return KuecheSupp ? 0 : Kueche.Value();
}

CMoney CImmobilie::GetMoebel() const {
    return MoebelSupp ? 0 : Moebel.Value();
}

double CImmobilie::AusstattungImKaufpreis() const {
    // An item counts if its own flag is set and it is not suppressed, since the getters already
    // return 0 for a suppressed one.
    return (KuecheKP ? GetKueche() : 0) + (MoebelKP ? GetMoebel() : 0);
}

CMoney CImmobilie::GetKuecheMietzuschlagProQm() const {
    return KuecheSupp ? 0 : KuecheMietzuschlag.Value();
}

CMoney CImmobilie::GetMoebelMietzuschlagProQm() const {
    return MoebelSupp ? 0 : MoebelMietzuschlag.Value();
}

CMoney CImmobilie::GetKuecheMietzuschlag() const {
    // A monthly amount: 0.50 per m² on 80 m² makes 40.
    return GetKuecheMietzuschlagProQm() * Wohnflaeche;
}

CMoney CImmobilie::GetMoebelMietzuschlag() const {
    return GetMoebelMietzuschlagProQm() * Wohnflaeche;
}

void CImmobilie::ClearDateFields() {
    constexpr int hoechstalter = 10;
    const CDatum heute = CDatum::Heute();
    // Only calendar years are compared. In 2025 a purchase in 2015 stays, and one in 2014 is moved
    // to today.
    if (Kauf.Jahr < heute.Jahr - hoechstalter) Kauf = heute;
    // The order matters. DatumFuer starts from Kauf, and the date of moving in builds on the
    // completion, so each line needs the result of the one before.
    Fertigstellung = DatumFuer(AbFertigstellung);
    Bezug = DatumFuer(AbBezug);
}
