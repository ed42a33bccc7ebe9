// What the loans of a property add up to.

#include <algorithm>
#include <functional>
#include <limits>

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

using Darlehensliste = std::vector<std::unique_ptr<CDarlehen>>;

/// Adds up what `betrag`, a getter of the loan or a function of it, gives for each loan.
template <class Getter, class... Arguments>
double Summe(const Darlehensliste& liste, Getter betrag, Arguments... arguments) {
    double summe = 0;
    // std::invoke accepts a member pointer and a lambda alike, and an empty list leaves the sum at
    // 0.
    for (const auto& darlehen : liste) summe += std::invoke(betrag, *darlehen, arguments...);
    return summe;
}

// The total is rounded once, not loan by loan: two amounts of 0.004 add up to 0.008 and give 0.01,
// where rounding each first would give 0.
template <class Getter, class... Arguments>
CMoney Centsumme(const Darlehensliste& liste, Getter betrag, Arguments... arguments) {
    return Round(Summe(liste, betrag, arguments...), 2);
}

}  // namespace

// Besides returning the total, this keeps it in a field of the property, so a call changes the
// object. The const sums below leave the property's own fields alone.
CMoney CImmobilie::sumBrutto() {
    return SumBruttoBetrag = Centsumme(Darlehen, &CDarlehen::GetBrutto);
}

CMoney CImmobilie::sumNettodarlehen() const {
    return Centsumme(Darlehen, &CDarlehen::GetNettobetrag);
}

CMoney CImmobilie::sumBearbeitung() {
    return SumBearbeitungBetrag = Centsumme(Darlehen, &CDarlehen::Bearbeitungbetrag);
}

// Both overloads write the same field, so it holds the result of whichever ran last. Neither
// rounds to cents here.
CMoney CImmobilie::sumDisagio() {
    return SumDisagioBetrag = Summe(Darlehen, &CDarlehen::GetDisagiobetrag);
}

CMoney CImmobilie::sumDisagio(int jahr) {
    return SumDisagioBetrag = Summe(Darlehen, &CDarlehen::Disagiobetrag, jahr);
}

CMoney CImmobilie::sumZinsen(int jahr) {
    // The months are a maximum, not a sum, because the loans run side by side: 12 and 7 months
    // give 12. Without the reset, a longer year asked for earlier would show through.
    MaxZinsMonate = 0;
    for (const auto& darlehen : Darlehen) MaxZinsMonate = std::max(MaxZinsMonate, darlehen->ZinsMonate(jahr));
    return SumZinsenBetrag = Centsumme(Darlehen, &CDarlehen::Zinsen, jahr);
}

CMoney CImmobilie::sumTilgung(int jahr) {
    return SumTilgungBetrag = Centsumme(Darlehen, &CDarlehen::Tilgung, jahr);
}

CMoney CImmobilie::sumRestschuld(int jahr) {
    return SumRestschuldBetrag = Centsumme(Darlehen, &CDarlehen::Restschuld, jahr);
}

// sumLvBeitrag does the adding and stores nothing, so const code can call that one instead.
CMoney CImmobilie::sumBeitrag(int jahr) {
    return SumBeitragBetrag = sumLvBeitrag(jahr);
}

// The longest period among the loans; 0 when there are none.
int CImmobilie::BeitragMonate(int jahr) const {
    int monate = 0;
    for (const auto& darlehen : Darlehen) monate = std::max(monate, darlehen->BeitragMonate(jahr));
    return monate;
}

CMoney CImmobilie::sumLvBeitrag(int jahr) const {
    return Centsumme(Darlehen, &CDarlehen::Beitragbetrag, jahr);
}

CMoney CImmobilie::sumSondertilgungen(int jahr) const {
    // The lambda picks the overloads that take only a year; a bare member pointer to an overloaded
    // method could not be deduced.
    return Centsumme(Darlehen, [jahr](const CDarlehen& darlehen) {
        return darlehen.TilgungDurchSondertilgung(jahr) + darlehen.TilgungDurchSondertilgung2(jahr);
    });
}

// A loan adds something only if it is TILGUNGSART_ENDFAELLIG and `jahr` is its AblaufJahr.
CMoney CImmobilie::sumAblaufleistung(int jahr) {
    const auto ablaufleistung = [jahr](const CDarlehen& darlehen) { return darlehen.TilgungDurchAblaufleistung(jahr); };
    return SumAblaufleistungBetrag = Centsumme(Darlehen, ablaufleistung);
}

// The fee counts in the year of purchase alone; other years get zero.
CMoney CImmobilie::sumBSVAbschlussgebuehr(int jahr) const {
    return jahr == Kauf.Jahr ? Centsumme(Darlehen, &CDarlehen::GetBSV_Abschlussgebuehr) : CMoney();
}

CMoney CImmobilie::sumBSVEigenkapital() const {
    return Centsumme(Darlehen, [](const CDarlehen& darlehen) {
        return darlehen.GetTilgungsart() == TILGUNGSART_BSV ? darlehen.GetBSV_Eigenkapital() : CMoney();
    });
}

CMoney CImmobilie::sumBSVTilgung(int jahr) const {
    // The loan is taken as non-const. That compiles in a const method because a unique_ptr does
    // not pass its own constness on to what it points to.
    return Centsumme(Darlehen, [jahr](CDarlehen& darlehen) { return darlehen.TilgungDurchBSV(jahr); });
}

CMoney CImmobilie::sumBSVGuthaben(int jahr) const {
    // Year 0 asks for the earliest BSV year: with 2030 and 2034 both loans are read at 2030. Only
    // TILGUNGSART_BSV loans decide the year, but the sum then runs over all loans.
    if (jahr == 0) {
        jahr = std::numeric_limits<int>::max();
        for (const auto& darlehen : Darlehen)
            if (darlehen->GetTilgungsart() == TILGUNGSART_BSV) jahr = std::min(jahr, darlehen->GetBSV_Jahr());
    }
    return Centsumme(Darlehen, &CDarlehen::GetBSV_Guthaben, jahr);
}

CMoney CImmobilie::sumBereitstellungsZinsen(int jahr) const {
    return Summe(Darlehen, [&](const CDarlehen& darlehen) { return BereitstellungsZinsen(jahr, darlehen); });
}

// Loans with a gross amount of 0 are passed over, and 0 means that no loan qualifies.
int CImmobilie::GetMaxJahrLvTilgung() const {
    int jahr = 0;
    for (const auto& darlehen : Darlehen)
        if (darlehen->GetTilgungsart() == TILGUNGSART_ENDFAELLIG && darlehen->GetBrutto() != 0)
            jahr = std::max(jahr, darlehen->GetAblaufJahr());
    return jahr;
}

// The texts are joined in list order with no separator added.
std::string CImmobilie::ListSondertilgungen() const {
    std::string text;
    for (const auto& darlehen : Darlehen)
        text += darlehen->GetSondertilgungsText() + darlehen->GetSondertilgungsText2();
    return text;
}
