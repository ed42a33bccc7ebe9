// The running costs of a property, and its value over the years.

#include <algorithm>

#include "estavio/financing/finanzformeln.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "kdFundus/text.h"

namespace {

/// Up to 5 euros the administration of the owner's own unit is meant per m² and month, above that per year.
bool IstJahresbetrag(const CMoney& verwaltungSE) {
    // Exactly 5 still counts as a monthly rate per m².
    return verwaltungSE > 5;
}

/// A date that was never given, because a new object has it (`Anlagedatum`), counts as empty.
CDatum Angegeben(const CDatum& datum) {
    return datum != CImmobilie::Anlagedatum() ? datum : CDatum();
}

}  // namespace

// Resolves a key day to a date; a value other than completion or moving in means the purchase.
// Bought on 1 March 2024 with completion on 1 January 2024 and no date for moving in, all three
// give 1 March 2024.
CDatum CImmobilie::DatumFuer(int stichtag) const {
    // Nothing is scheduled before the purchase: completion counts from it at the earliest, and moving in from
    // completion. An empty date is earlier than every other.
    const CDatum fertig = std::max(Kauf, Angegeben(Fertigstellung));
    if (stichtag == AbFertigstellung) return fertig;
    return stichtag == AbBezug ? std::max(fertig, Angegeben(Bezug)) : Kauf;
}

CDatum CImmobilie::FertigstellungFuerAfA() const {
    // Unlike DatumFuer, this does not lift an earlier completion to the purchase: a house finished
    // in 1990 keeps 1990.
    return FertigstellungAngegeben() ? Fertigstellung : Kauf;
}

CDatum CImmobilie::Vertragsdatum() const {
    return Notar.IsValid() ? Notar : Kauf;
}

bool CImmobilie::WirdGebaut() const {
    return KpNeubau != 0 || KpNeubauGewerbe != 0 || Sanierungskosten() != 0;
}

bool CImmobilie::FertigstellungAngegeben() const {
    // The date that a new object carries by default does not count, so a new object answers false.
    return Angegeben(Fertigstellung).IsValid();
}

bool CImmobilie::FertigstellungZeigen() const {
    // Without building work, a completion date is worth showing only if it lies after the
    // purchase.
    return WirdGebaut() || (FertigstellungAngegeben() && Fertigstellung > Kauf);
}

CDatum CImmobilie::GetNutzenLastenDatum() const {
    return DatumFuer(NutzenUndLasten);
}

CDatum CImmobilie::Kostenbeginn() const {
    if (NutzenUndLasten == AbFertigstellung || NutzenUndLasten == AbBezug) return GetNutzenLastenDatum();
    // An unknown setting yields the empty date instead of a guess.
    if (NutzenUndLasten != AbKauf) return {};
    // Even with the purchase as the agreed day, costs wait for completion if something is still to
    // be built or renovated.
    return DatumFuer(WirdGebaut() ? AbFertigstellung : AbKauf);
}

double CImmobilie::MitKostensteigerung(const CMoney& betrag, int startjahr, int jahr) const {
    // The base year is the last one without an increase. With a start in 2024 and
    // IndexKostenAbJahr 2027 it is 2026, so 2027 grows by one year and 2028 by two. Years up to
    // the base year keep the plain amount.
    const double basisjahr = std::max<double>(startjahr, IndexKostenAbJahr - 1.0);
    return ZinsesZins(betrag.Value(), IndexKosten.Value(), std::max(jahr - basisjahr, 0.0));
}

CMoney CImmobilie::GetVerwaltungSE() const {
    if (Selbstnutzer()) return 0;
    // Gives a yearly amount on both paths: 0.50 on 60 m² makes 0.50 * 12 * 60 = 360, while an
    // entry of 240 is taken as 240.
    return IstJahresbetrag(VerwaltungSE) ? VerwaltungSE.Value() : VerwaltungSE * 12 * Wohnflaeche;
}

CMoney CImmobilie::GetVerwaltungGA() const {
    return VerwaltungGA * AnzahlGarage;
}

CMoney CImmobilie::GetVerwaltungST() const {
    return VerwaltungST * AnzahlStellplatz;
}

CMoney CImmobilie::GetVerwaltung() const {
    return Verwaltung + GetVerwaltungSE() + VerwaltungSO + GetVerwaltungGA() + GetVerwaltungST();
}

std::string CImmobilie::KostenmonateText(int jahr) const {
    return RumpfjahrText(jahr, Kostenbeginn());
}

// Besides returning the amount, this stores it and its label in the object, so both members
// describe the year asked for last.
CMoney CImmobilie::Verwaltungskosten(int jahr) {
    const CDatum beginn = Kostenbeginn();
    VerwaltungskostenText = Mietschutzpolice ? "Verwalter, Mietschutzpolice" : "Verwalter";
    VerwaltungskostenText += " und sonstige laufende Gebühren" + KostenmonateText(jahr);
    // The yearly sum is grown first and then cut down to the months that bear costs: 1,200 with 3
    // months gives 300.
    return VerwaltungskostenBetrag =
               MitKostensteigerung(GetVerwaltung(), beginn.Jahr, jahr) / 12 * MonateSeit(jahr, beginn);
}

CMoney CImmobilie::Instandhaltungsruecklage(int jahr) {
    const CDatum beginn = Kostenbeginn();
    InstandhaltungsruecklageText = "Instandhaltungsrücklage (anfängl. " + Instandhaltung.Text(2) + " EUR / m&sup2; " +
                                   WohnflaecheTxt() + ")" + KostenmonateText(jahr);
    // Instandhaltung is a rate per m² and month, so it is multiplied by the months directly and
    // not divided by 12 as the administration is: 0.50 on 80 m² over 12 months makes 480.
    return InstandhaltungsruecklageBetrag =
               MitKostensteigerung(Instandhaltung, beginn.Jahr, jahr) * Wohnflaeche * MonateSeit(jahr, beginn);
}

CMoney CImmobilie::Instandhaltungskosten(int jahr) {
    // When the reserve is not to be deducted, Instandhaltungsruecklage is not called, and its
    // stored text and amount stay as they were.
    return InstandhaltungskostenAbsetzen ? Instandhaltungsruecklage(jahr) : 0;
}

CMoney CImmobilie::ZusatzkostenMtlPA(int jahr) {
    if (jahr < std::max(ZusatzKostenMtlJahr, Kauf.Jahr) || jahr > GetTabellenBis()) return ZusatzkostenMtlPABetrag = 0;
    // The forecast ends with the month before the anniversary of the purchase.
    return ZusatzkostenMtlPABetrag = ZusatzKostenMtl * (jahr < GetTabellenBis() ? 12 : Kauf.Monat - 1.0);
}

CMoney CImmobilie::ErbpachtZinsen(int jahr) const {
    if (jahr < Kauf.Jahr) return 0;
    // In the year of purchase only the months from then on are charged, without an increase. Later
    // years are charged in full and grow from the year of purchase.
    if (jahr == Kauf.Jahr) return Erbpachtzinsen * MonateSeit(jahr, Kauf) / 12;
    return MitKostensteigerung(Erbpachtzinsen, Kauf.Jahr, jahr);
}

CMoney CImmobilie::ErbpachtZinsen_absetzbar(int jahr) const {
    // Owners who live in the property themselves have no rent to set the ground rent against, so
    // nothing is deductible.
    return Selbstnutzer() ? 0 : ErbpachtZinsen(jahr);
}

CMoney CImmobilie::GetMoebelZumObjektwert() const {
    return MoebelZumObjektwert ? Moebel.Value() : 0;
}

CMoney CImmobilie::Objektwert(int jahr) {
    if (jahr < Kauf.Jahr) return ObjektwertBetrag = 0;
    const double anfangswert = Kaufpreis() + NKErhaltungsAufwand(0) + GetMoebelZumObjektwert();
    // The value starts to grow in the year after completion, not after the purchase. Bought in
    // 2024 and finished in 2026, it stays at the starting value through 2026 and rises first in
    // 2027.
    const double jahre = std::max(static_cast<double>(jahr) - DatumFuer(AbFertigstellung).Jahr, 0.0);
    return ObjektwertBetrag = ZinsesZins(anfangswert, IndexObjektwert.Value(), jahre);
}

CMoney CImmobilie::ObjektwertMinusRestschuld(int jahr) {
    // Before the year in which interest and repayment begin, the difference is reported as 0 and
    // neither value is calculated.
    if (jahr < DatumFuer(ZinsUndTilgung).Jahr) return 0;
    return Objektwert(jahr) - sumRestschuld(jahr);
}

std::string CImmobilie::InstandhaltungsText() const {
    if (Instandhaltung == 0) return "";
    const CMoney jaehrlich = Instandhaltung * Wohnflaeche * 12;
    return Format(
        "Für die Instandhaltung des Objekts wird jährlich eine Instandhaltungsrücklage in Höhe von EUR %s "
        "(monatlich EUR %s/m²) gebildet.",
        jaehrlich.Str(), Instandhaltung.Str());
}

std::string CImmobilie::VerwaltungTextAufgeteilt() const {
    // If only the administration of the owners' association costs anything, one short sentence
    // replaces the list.
    if (GetVerwaltungSE() + VerwaltungSO + GetVerwaltungGA() + GetVerwaltungST() == 0)
        return Format("Die jährlichen Kosten für Verwaltung betragen EUR %s. ",
                      Verwaltung.Str(CMoney::OwnDecimals, true));

    // The order of the entries is the order in the sentence. The third field is a remark after the
    // amount, used where the rate was entered per month and m².
    const struct {
        std::string name;
        CMoney betrag;
        std::string zusatz;
    } posten[] = {
        {VerwaltungAusschreiben ? "Verwaltung WEG Wohnungseigentümergemeinschaft" : "Verwaltung WEG", Verwaltung},
        {VerwaltungAusschreiben ? "Verwaltung SE Sondereigentum gemäß Mietsonderverwaltervertrag" : "Verwaltung SE",
         GetVerwaltungSE(), IstJahresbetrag(VerwaltungSE) ? "" : " (monatlich EUR " + VerwaltungSE.Text() + "/m²)"},
        {TextVerwaltungSO.empty() ? "sonstige nicht umlagefähige Nebenkosten" : TextVerwaltungSO, VerwaltungSO},
        {"Verwaltung " + TextGaragen(), GetVerwaltungGA()},
        {"Verwaltung " + TextStellplaetze(), GetVerwaltungST()},
    };
    std::string liste;
    for (const auto& [name, betrag, zusatz] : posten) {
        // Items that cost nothing are left out. The early return above has seen to it that at
        // least one has an amount, so the list does not end up empty.
        if (betrag == 0) continue;
        if (!liste.empty()) liste += ", ";
        liste += name + " EUR " + betrag.Text() + zusatz;
    }
    return "Die jährlichen Kosten betragen für " + liste + ". ";
}
