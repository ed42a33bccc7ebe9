// Transfer tax, fees and the other incidental costs of a purchase, and the equity and financing that they need.

#include <cmath>

#include "estavio/property/immobilie.h"
#include "estavio/tax/bundesland.h"
#include "shared/numeric.h"

namespace {

/// Assumed where the state, and so the rate, is unknown.
constexpr double ueblicheGrunderwerbsteuer = 5.0;
/// Percentage points that stand for the tax on the capitalised ground rent.
constexpr double erbpachtZuschlag = 0.36;
/// Less equity than this, in euros, is what rounding the loans leaves over.
constexpr double kleinstesEigenkapital = 0.9;

}  // namespace

CMoney CImmobilie::GrunderwerbsteuerProzent() {
    static const CBundeslandTabelle bundeslaender;
    // The rate follows from the postcode and the day the contract was made alone, and the bases of the depreciation
    // ask for it in every year. Without a date the rate of today holds, which may change, so that is looked up each
    // time. The last one is kept in plain values: a thread-local object with a destructor would keep the library from
    // unloading.
    thread_local struct {
        bool gueltig = false;
        int plz = 0;
        int tag = 0, monat = 0, jahr = 0;
        double prozent = 0;
    } zuletzt;
    if (!Plz.empty()) {
        const int plz = ParseInt(Plz);
        const CDatum vertrag = Vertragsdatum();
        if (vertrag.IsEmpty() || !zuletzt.gueltig || zuletzt.plz != plz || zuletzt.tag != vertrag.Tag ||
            zuletzt.monat != vertrag.Monat || zuletzt.jahr != vertrag.Jahr) {
            zuletzt.prozent = bundeslaender.GetGrunderwerbsteuerProzent(plz, vertrag).Value();
            zuletzt.gueltig = !vertrag.IsEmpty();
            zuletzt.plz = plz;
            zuletzt.tag = vertrag.Tag;
            zuletzt.monat = vertrag.Monat;
            zuletzt.jahr = vertrag.Jahr;
        }
        GwStPrz = zuletzt.prozent;
    }
    return GwStPrz != 0 ? GwStPrz.Value() : ueblicheGrunderwerbsteuer;
}

CMoney CImmobilie::GrunderwerbsteuerBasis() const {
    switch (GrunderwerbsteuerAuf) {
        case AufGrund: return Round(KpGrund.Value(), 2);
        case AufObjekt:
        case AufObjektUndSanierung: return Round(Gebuehrenbasis(), 2);
        default: return 0;
    }
}

CMoney CImmobilie::Grunderwerbsteuer() {
    const double prozent = (Erbpachtzinsen != 0 ? erbpachtZuschlag : 0) + GrunderwerbsteuerProzent();
    return GrunderwerbsteuerBetrag = Round(GrunderwerbsteuerBasis() * prozent / 100, 2);
}

double CImmobilie::Gebuehrenbasis() const {
    const double objekt = KaufpreisObjekt() + Marketing;
    return GrunderwerbsteuerAuf == AufObjektUndSanierung ? objekt + Sanierungskosten() : objekt;
}

CMoney CImmobilie::Notargebuehr() {
    return NotargebuehrBetrag = Round(Gebuehrenbasis() * NotarProzent / 100, 2);
}

CMoney CImmobilie::Maklergebuehr() {
    return MaklergebuehrBetrag = Round(Gebuehrenbasis() * MaklerProzent / 100, 2);
}

CMoney CImmobilie::Kapitalbeschaffungskosten() {
    return Notargebuehr() * KapitalbeschaffungProzent / 100;
}

void CImmobilie::SetNotarKosten(const std::string& betrag) {
    const double basis = Gebuehrenbasis();
    const CMoney kosten(betrag);
    if (basis * kosten != 0) NotarProzent = 100 / basis * kosten;
}

void CImmobilie::SetMaklerKosten(const std::string& betrag) {
    const double basis = Gebuehrenbasis();
    if (basis != 0) MaklerProzent = 100 / basis * CMoney(betrag);
}

CMoney CImmobilie::NKErhaltungsAufwand(int jahr) const {
    return jahr == 0 || jahr == Kauf.Jahr ? Erhaltungsaufwand.Value() : 0;
}

CMoney CImmobilie::Nebenkosten() {
    double summe = Grunderwerbsteuer() + Notargebuehr() + Maklergebuehr() + sumBearbeitung() + sumWerbkost(0) +
                   NKErhaltungsAufwand(0) + GetKueche() + GetMoebel() + ZusatzKosten + IF_EinmaligeEinzahlung +
                   sumBSVEigenkapital() - BautraegerZuschuss() - FGMZuschuss;
    if (BauzeitzinsenFinanzieren) summe += BauzeitZinsen(0);
    if (BereitstFinanzieren) summe += sumBereitstellungsZinsen(0);
    if (!MietgaNichtFinanz) summe += Mietgarantiegebuehr(0);
    return summe;
}

CMoney CImmobilie::NebenkostenOhneKueche() {
    return Nebenkosten() - AusstattungImKaufpreis();
}

CMoney CImmobilie::Gesamtaufwand() {
    return Kaufpreis() + Nebenkosten() + Marketing;
}

CMoney CImmobilie::Eigenkapital() {
    const double eigenkapital = Gesamtaufwand() - sumNettodarlehen();
    return std::abs(eigenkapital) < kleinstesEigenkapital ? 0 : eigenkapital;
}

std::string CImmobilie::EigenkapitalInProzent() {
    const CMoney gesamt = Gesamtaufwand();
    return FixedText(gesamt != 0 ? 100 * Eigenkapital() / gesamt : 0, 0) + " &#x25;";
}

CMoney CImmobilie::Mindesteigenkapital() const {
    return MindesteigenkapitalProzent * Kaufpreis() / 100;
}

CMoney CImmobilie::Finanzierungsbedarf() {
    return Gesamtaufwand() - Eigenkapital();
}

CMoney CImmobilie::Darlehensbedarf() {
    return Finanzierungsbedarf() + sumDisagio();
}
