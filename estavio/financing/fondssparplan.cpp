// The savings plans of a property: the fund beside its loans, and the two that the total table compares it with.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "estavio/financing/darlehen.h"
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/einkommen.h"
#include "estavio/tax/monate.h"
#include "estavio/tax/werbungskosten.h"
#include "shared/numeric.h"
#include "shared/read_cache.h"

namespace {

/// The search for a deposit works in tens of euros, so a smaller debt counts as repaid.
constexpr double kleinsteRestschuld = 10;
constexpr int maxErhoehungen = 100;

/// Empties the account, gives it the plan's terms and takes back what an earlier run left elsewhere.
void BeginneLauf(CImmobilie& immobilie) {
    CInvestmentfonds& fonds = immobilie.Investmentfonds;
    fonds.Fondsbezeichnung = immobilie.IF_Bezeichnung;
    fonds.Fondszinssatz = immobilie.IF_Zinssatz;
    fonds.Ausgabeaufschlag = immobilie.IF_Augabeaufschlag;
    fonds.Fondsbeginn = immobilie.Kauf;
    fonds.Fondsende.Jahr = immobilie.IF_Ende == 1 ? immobilie.IF_Endjahr : immobilie.GetTabellenBis();
    fonds.ClearBuchungen();

    // The repayment of a run that ended earlier would lower the interest of this one.
    if (!immobilie.Darlehen.empty()) immobilie.Darlehen.front()->SetInvestmentfondsSondertilgung(0, 0, 0);
    immobilie.GemerkteVuV.Vergessen();
    // A run that began earlier may have carried a loss into the first year, which no year of this one replaces.
    for (CErwerber& erwerber : immobilie.Erwerber) erwerber.Steuerdaten.SetVerlustvortrag({immobilie.Kauf.Jahr, 0});
}

/// The monthly deposit with which an empty fund on the plan's terms would reach `ziel`.
CMoney MonatsrateFuer(const CImmobilie& immobilie, const CMoney& ziel) {
    const CInvestmentfonds& fonds = immobilie.Investmentfonds;
    const bool eigenerBeginn = immobilie.IF_MtlEinzAbMonat != 0 && immobilie.IF_MtlEinzAbJahr != 0;

    CInvestmentfonds probe;
    probe.Fondsbeginn =
        eigenerBeginn ? CDatum(1, immobilie.IF_MtlEinzAbMonat, immobilie.IF_MtlEinzAbJahr) : fonds.Fondsbeginn;
    probe.Fondsende = fonds.Fondsende;
    probe.Fondszinssatz = fonds.Fondszinssatz;
    probe.Ausgabeaufschlag = fonds.Ausgabeaufschlag;
    return probe.GetMtlEinzahlungByKe(ziel);
}

double SSPEndstand(const CImmobilie& immobilie, const CDatum& beginn, double imErstenJahr, double inFolgejahren) {
    CInvestmentfonds konto;
    konto.Fondsbeginn = beginn;
    konto.Fondsende.Jahr = ToInt(1.0 * immobilie.Kauf.Jahr + immobilie.GetDenkmalschutzJahre());
    konto.Fondszinssatz = immobilie.SSP_Zinssatz;
    for (int i = 0; i < konto.Buchungsjahre(); ++i)
        konto.Einzahlung(beginn.Jahr + i, i == 0 ? imErstenJahr : inFolgejahren, 0);
    return konto.GetStand(konto.Fondsende.Jahr).Value();
}

void Anhaengen(std::string& zustand, CTabelle& record) {
    record.Columns().AppendValues(zustand);
}

/// Everything in memory that the plan reads, as bytes: the property's columns and those of its children, the
/// settings of the calculation, the loans' dates and rate steps, and the main loan's repayment from the fund. What it
/// reads from the database stays the same while a report is written.
std::string Zustand(CImmobilie& immobilie) {
    std::string zustand;
    Anhaengen(zustand, immobilie);
    const auto zahl = [&](double wert) { zustand.append(reinterpret_cast<const char*>(&wert), sizeof wert); };
    for (double wert : {1.0 * immobilie.XRQAktiv, 1.0 * immobilie.XRQFondsmodell, 1.0 * immobilie.DisagioNoLimit,
                        1.0 * immobilie.InstandhaltungskostenAbsetzen, immobilie.FoerdermittelerstattungProQm.Value(),
                        immobilie.ZinssatzTilgung12Jahre.Value(), 1.0 * immobilie.Darlehen.size()})
        zahl(wert);
    for (const auto& darlehen : immobilie.Darlehen) {
        Anhaengen(zustand, *darlehen);
        zahl(darlehen->GetAnzahlZinssaetze());
        for (int stufe = 0; stufe < darlehen->GetAnzahlZinssaetze(); ++stufe)
            zahl(darlehen->GetZinssatz(stufe).Value());
        zahl(darlehen->GetAnzahlTilgungssaetze());
        for (int stufe = 0; stufe < darlehen->GetAnzahlTilgungssaetze(); ++stufe)
            zahl(darlehen->GetTilgungssatz(stufe).Value());
        zahl(darlehen->TilgungDurchInvestmentfonds(immobilie.Investmentfonds.Fondsende.Jahr));
        for (const CDatum& datum : {darlehen->GetBeginn(), darlehen->GetDisagioBeginn(), darlehen->GetEnde()})
            for (int teil : {datum.Tag, datum.Monat, datum.Jahr}) zahl(teil);
    }
    for (CErwerber& erwerber : immobilie.Erwerber) {
        Anhaengen(zustand, erwerber);
        Anhaengen(zustand, erwerber.Steuerdaten);
        zahl(1.0 * erwerber.Steuerdaten.Einkommensjahre.size());
        for (CEinkommen& zeile : erwerber.Steuerdaten.Einkommensjahre) Anhaengen(zustand, zeile);
    }
    for (CWerbungskosten& kosten : immobilie.Werbkosten) Anhaengen(zustand, kosten);
    zahl(1.0 * immobilie.Mieten.Rows().size());
    for (CMietJahr zeile : immobilie.Mieten.Rows()) Anhaengen(zustand, zeile);
    return zustand;
}

}  // namespace

/// What a run of the plan leaves behind, beside what `Zustand` holds.
struct Fondsplanstand {
    std::string zustand;
    CInvestmentfonds fonds;
    ImmobilieResults ergebnisse;
    std::vector<std::vector<CVerlustvortrag>> vortraege;
};

void CImmobilie::FondsplanBehalten(bool behalten) {
    Fondsplan = behalten ? std::make_shared<Fondsplanstand>() : nullptr;
}

void CImmobilie::InvestmentfondsKalkulieren() {
    // A run that begins in the state another run ended in would end the same way.
    if (Fondsplan && Fondsplan->zustand == Zustand(*this)) {
        Investmentfonds = Fondsplan->fonds;
        static_cast<ImmobilieResults&>(*this) = Fondsplan->ergebnisse;
        auto vortraege = Fondsplan->vortraege.begin();
        for (CErwerber& erwerber : Erwerber) erwerber.Steuerdaten.Verlustvortraege = *vortraege++;
        return;
    }

    const CReadCache cache;
    InvestmentfondsKalkulierenIntern();
    const bool rateTilgt = IF_Verwendung == FondsTilgt && !IF_UnterdeckungAusgleichen &&
                           Investmentfonds.Fondsende.Jahr <= GetTabellenBis();
    if (IF_Automatik && rateTilgt) SizeInvestmentfondsEinzahlung();

    if (Fondsplan) {
        *Fondsplan = {.zustand = Zustand(*this), .fonds = Investmentfonds, .ergebnisse = *this};
        for (CErwerber& erwerber : Erwerber) Fondsplan->vortraege.push_back(erwerber.Steuerdaten.Verlustvortraege);
    }
}

/// One rise is the rule. More are needed where a part of the deposits earns no interest or the loan's instalment
/// falls with its debt. It ends in a state from which the next call finds nothing to change.
void CImmobilie::SizeInvestmentfondsEinzahlung() {
    const auto setRate = [this](const CMoney& rate) {
        IF_MonatlicheEinzahlungen = rate;
        InvestmentfondsKalkulierenIntern();
    };
    const CMoney eingegeben = IF_MonatlicheEinzahlungen;
    for (int erhoehung = 0; erhoehung < maxErhoehungen; ++erhoehung) {
        const CMoney restschuld = sumRestschuld(GetTabellenBis());
        const CMoney fehlend = restschuld >= kleinsteRestschuld ? MonatsrateFuer(*this, restschuld) : CMoney();
        if (fehlend == 0) return;

        const CMoney bisher = IF_MonatlicheEinzahlungen;
        setRate(bisher + fehlend);
        // The fund repays only the main loan: a debt that another loan has years later is out of its reach.
        if (!(sumRestschuld(GetTabellenBis()) < restschuld)) return setRate(bisher);
    }
    setRate(eingegeben);
}

void CImmobilie::InvestmentfondsKalkulierenIntern() {
    BeginneLauf(*this);
    CInvestmentfonds& fonds = Investmentfonds;

    double offenesEigenkapital = std::max(Eigenkapital().Value(), 0.0);
    for (int i = 0; i < fonds.Buchungsjahre(); ++i) {
        const int jahr = Kauf.Jahr + i;
        double ueberschuss = -AufwandVorInvestmentfonds(jahr);
        if (XRQ()) ueberschuss += sumBeitrag(jahr);
        // In the first two years the tax saving arrives only with the assessment.
        const CMoney zumJahresende = IF_UeberschuesseEinzahlen && i < 2 ? Steuerersparnis(jahr) : CMoney();

        double betrag = InvestmentfondsGeplanteEinzahlung(jahr);
        if (IF_UeberschuesseEinzahlen && ueberschuss > 0) {
            const double rueckfluss = IF_AbzglEigenkapital ? std::min(ueberschuss, offenesEigenkapital) : 0;
            offenesEigenkapital -= rueckfluss;
            betrag += ueberschuss - rueckfluss;
        }
        if (IF_UnterdeckungAusgleichen && ueberschuss < 0) betrag += ueberschuss;

        if (betrag < 0)
            fonds.Auszahlung(jahr, -betrag);
        else
            fonds.Einzahlung(jahr, betrag, zumJahresende);
    }

    if (!Darlehen.empty() && IF_Verwendung == FondsTilgt) {
        // The loan takes no more than it is owed that December, after its regular repayment; the rest is paid out.
        CDarlehen& hauptdarlehen = *Darlehen.front();
        const int ende = fonds.Fondsende.Jahr;
        const double geschuldet = std::max(hauptdarlehen.Restschuld(ende).Value(), 0.0);
        const double tilgung = std::clamp(fonds.GetStand(ende).Value(), 0.0, geschuldet);
        hauptdarlehen.SetInvestmentfondsSondertilgung(tilgung, 12, ende);
        GemerkteVuV.Vergessen();
    }
}

double CImmobilie::InvestmentfondsMonatlicheEinzahlungenPa(int jahr) {
    if (IF_UnterdeckungAusgleichen) return 0;
    if (IF_MtlEinzAbJahr == 0) return IF_MonatlicheEinzahlungen * MonateSeit(jahr, Kauf);
    IF_MtlEinzAbMonat = std::max(IF_MtlEinzAbMonat, 1);
    return IF_MonatlicheEinzahlungen * MonateSeit(jahr, CDatum(1, IF_MtlEinzAbMonat, IF_MtlEinzAbJahr));
}

/// The deposits that do not depend on the year's result.
double CImmobilie::InvestmentfondsGeplanteEinzahlung(int jahr) {
    double betrag = InvestmentfondsMonatlicheEinzahlungenPa(jahr);
    if (IF_GesonderteEinzahlungen) {
        CDepotEinzahlung depot;
        depot.SetDatabase(GetDatabase());
        betrag += depot.GetMonatlicheEinzahlungPa(jahr, ID) + depot.GetEinmaligeEinzahlung(jahr, ID);
    }
    return jahr == Kauf.Jahr ? betrag + IF_EinmaligeEinzahlung : betrag;
}

CMoney CImmobilie::InvestmentfondsEinzahlung(int jahr) {
    return Investmentfonds.GetJahr(jahr)->EinzahlungBetrag - (jahr == Kauf.Jahr ? IF_EinmaligeEinzahlung : CMoney());
}

CMoney CImmobilie::InvestmentfondsAuszahlung(int jahr) {
    const CMoney entnahme = Investmentfonds.GetJahr(jahr)->AuszahlungBetrag;
    if (jahr != Investmentfonds.Fondsende.Jahr) return entnahme;
    return entnahme + InvestmentfondsAuszahlungAmEndeDerLaufzeit();
}

CMoney CImmobilie::InvestmentfondsAuszahlungAmEndeDerLaufzeit() {
    return Investmentfonds.GetStand(Investmentfonds.Fondsende.Jahr) - InvestmentfondsSondertilgungAmEndeDerLaufzeit();
}

CMoney CImmobilie::InvestmentfondsSondertilgungAmEndeDerLaufzeit() {
    if (IF_Verwendung != FondsTilgt || Darlehen.empty()) return 0;
    return Darlehen.front()->TilgungDurchInvestmentfonds(Investmentfonds.Fondsende.Jahr);
}

CMoney CImmobilie::GetSSPEinmalig() const {
    return SSPEndstand(*this, Kauf, SSP_EinmaligeEinzahlung.Value(), 0);
}

CMoney CImmobilie::GetSSPMonatlich() const {
    const CDatum beginn = GetSSPMonatlichBeginn();
    return SSPEndstand(*this, beginn, SSP_MonatlicheEinzahlung * (13.0 - beginn.Monat), SSP_MonatlicheEinzahlung * 12);
}

CDatum CImmobilie::GetSSPMonatlichBeginn() const {
    CDatum beginn(1, Kauf.Monat, Kauf.Jahr);
    if (Kauf.Tag != 1) beginn.AddMonth();
    return beginn;
}
