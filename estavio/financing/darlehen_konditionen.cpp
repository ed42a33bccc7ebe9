// The terms of a loan, and what follows from them without a plan.

#include <algorithm>
#include <iterator>

#include "estavio/financing/darlehen.h"
#include "estavio/financing/finanzformeln.h"
#include "estavio/financing/zinssuche.h"
#include "estavio/tax/monate.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

// The same limit of 20 percent in three forms: as a percentage, as a share of `Brutto`, and as the
// smallest net payout. For 100000 that means a fee of up to 20000 or a payout of at least 80000.
constexpr double maxGebuehrProzent = 20;
constexpr double maxGebuehrAnteil = 0.2;
constexpr double minNettoAnteil = 0.8;
/// A disagio up to this size is customary, and deductible at once (§ 11 Abs. 2 EStG).
constexpr double sofortDisagioProzent = 5;

struct Intervall {
    int monate;
    const char* text;
};

const Intervall& IntervallOf(int tilgungsverrechnung) {
    // The position in this table is the value of TILGUNGSVERRECHNUNG, so both must keep the same
    // order.
    static constexpr Intervall intervalle[] = {
        {1, "monatlich"}, {3, "vierteljährlich"}, {6, "halbjährlich"}, {12, "jährlich"}};
    const bool bekannt = tilgungsverrechnung >= 0 && tilgungsverrechnung < std::ssize(intervalle);
    return intervalle[bekannt ? tilgungsverrechnung : TILGUNGSVERRECHNUNG_MONATLICH];
}

CDatum Monatserster(int monat, int jahr) {
    // A year of 0 means that no date is set and gives an empty one; a month of 0 counts as
    // January.
    return jahr != 0 ? CDatum(1, monat != 0 ? monat : 1, jahr) : CDatum();
}

/// The months from `von` up to, but without, `bis`.
int Monatszahl(int von, int bis) {
    // Both ends are clamped to 1 to 13, where 13 stands for the end of December: from 4 to 13 is 9
    // months. An end before the start gives 0.
    return std::max(std::clamp(bis, 1, 13) - std::clamp(von, 1, 13), 0);
}

/// The part of a yearly amount that falls into the months from `von` up to, but without, `bis`.
double Monatsanteil(double jahresbetrag, int von, int bis) {
    const int monate = Monatszahl(von, bis);
    // A full year returns the amount untouched, so that dividing and multiplying by 12 cannot
    // alter its last digits. Otherwise 1200 a year from month 4 to the end gives 900.
    return monate == 12 ? jahresbetrag : jahresbetrag / 12 * monate;
}

std::string SondertilgungsText(const CMoney& betrag, int monat, int jahr, const std::string& anlass) {
    if (betrag == 0) return {};
    return Format("Im %s %d erfolgt eine %s in Höhe von EUR %s.\n", Monatsname(monat), jahr, anlass.c_str(),
                  betrag.Text(CMoney::Dashes).c_str());
}

}  // namespace

// Expresses the net payout as a disagio: 95000 of 100000 makes 5 percent. A payout of 0 or below
// 80 percent of `Brutto` is ignored.
void CDarlehen::SetNettobetrag(CMoney betrag) {
    if (Brutto == 0 || betrag == 0 || !(betrag >= Brutto * minNettoAnteil)) return;
    // A payout above the gross amount raises the gross amount first, so that the comparison below
    // finds a full payout and the disagio becomes 0.
    if (betrag > Brutto) SetBrutto(betrag);
    // Rounding must neither lift exactly 20 % above the limit nor leave a trace of disagio on a full payout.
    SetDisagioProzent(betrag == Brutto ? 0 : std::min(100 - 100 / Brutto * betrag, maxGebuehrProzent));
}

void CDarlehen::SetDisagioProzent(CMoney prozent) {
    // A percentage above the limit is ignored and the old one stays; it is not cut down to 20.
    if (prozent <= maxGebuehrProzent) ChangeTerm(DisagioProzent, prozent, false);
}

void CDarlehen::SetDisagiobetrag(CMoney betrag) {
    // The amount is checked before the conversion, and the minimum catches a percentage that
    // rounding lifts just above 20, which SetDisagioProzent would refuse.
    if (Brutto != 0 && betrag <= Brutto * maxGebuehrAnteil)
        SetDisagioProzent(std::min(100 / Brutto * betrag, maxGebuehrProzent));
}

// Spreads the disagio over tax years. Without `DisagioNoLimit`, up to 5 percentage points count in
// the first year and the rest evenly in the remaining years of the fixed rate. For 100000 at 8
// percent over 10 years that is 5000 at first, then 333.33 in each of 9 years.
CMoney CDarlehen::Disagiobetrag(int jahr) const {
    const long vergangen = long{jahr} - GetDisagioBeginn().Jahr;
    if (DisagioNoLimit) return vergangen == 0 ? GetDisagiobetrag() : CMoney();
    if (vergangen < 0 || vergangen >= Festschreibung) return 0;
    if (vergangen == 0) return Brutto * std::min(DisagioProzent.Value(), sofortDisagioProzent) / 100;
    // The divisor is at least 1: this line is reached only when `vergangen` is 1 or more and below
    // `Festschreibung`.
    return Brutto * (std::max(DisagioProzent - sofortDisagioProzent, 0.0) / (Festschreibung - 1)) / 100;
}

void CDarlehen::SetBearbeitungProzent(CMoney prozent) {
    if (prozent <= maxGebuehrProzent) ChangeTerm(BearbeitungProzent, prozent, false);
}

void CDarlehen::SetBearbeitungbetrag(CMoney betrag) {
    // The amount itself has been checked against the limit, so the percentage goes to ChangeTerm
    // directly; the check in SetBearbeitungProzent could refuse exactly 20 percent after rounding.
    if (Brutto != 0 && betrag <= Brutto * maxGebuehrAnteil)
        ChangeTerm(BearbeitungProzent, CMoney(betrag * 100 / Brutto), false);
}

void CDarlehen::SetStandardZinsNf() {
    SetZinsNfProzent(CGlobal().GetBetrag("ESTAVIO Default Zins nach Festschreibung", 4.5));
}

// A start of the loan's own, marked by a year other than 0, takes precedence over the general one.
CDatum CDarlehen::GetBeginn() const {
    return AbwBeginnJahr != 0 ? GetAbwBeginn() : Beginn;
}

void CDarlehen::SetBeginn(const CDatum& datum) {
    if (datum == Beginn) return;
    // The start of the disagio follows the start of the loan as long as the two are equal or it is
    // empty. This has to be decided before `Beginn` changes, or the old equality would be lost.
    if (DisagioBeginn == Beginn || DisagioBeginn.IsEmpty()) DisagioBeginn = datum;
    Change(Beginn, datum);
    Calculate();
}

// Sets the three dates together and, unlike SetBeginn, does not call Calculate itself. An empty
// start of the disagio takes the start of the loan.
void CDarlehen::SetTermine(const CDatum& beginn, const CDatum& disagioBeginn, const CDatum& ende) {
    Change(Ende, ende);
    Change(DisagioBeginn, disagioBeginn.IsEmpty() ? beginn : disagioBeginn);
    Change(Beginn, beginn);
}

CDatum CDarlehen::GetDarlehensbeginn() const {
    return NaechsteMonatsgrenze(GetBeginn());
}

CDatum CDarlehen::GetDisagioBeginn() const {
    // A start of the loan's own also overrides a separate start of the disagio.
    return AbwBeginnJahr != 0 || DisagioBeginn.IsEmpty() ? GetBeginn() : DisagioBeginn;
}

CDatum CDarlehen::GetAbwBeginn() const {
    return Monatserster(AbwBeginnMonat, AbwBeginnJahr);
}

void CDarlehen::SetAbwBeginn(const CDatum& datum) {
    AbwBeginnMonat = datum.Monat;
    AbwBeginnJahr = datum.Jahr;
    Neuberechnen = true;
    Calculate();
}

void CDarlehen::SetAbwBeginnMonat(int monat) {
    if (monat != AbwBeginnMonat) SetAbwBeginn({1, monat, AbwBeginnJahr});
}

void CDarlehen::SetAbwBeginnJahr(int jahr) {
    if (jahr != AbwBeginnJahr) SetAbwBeginn({1, AbwBeginnMonat, jahr});
}

int CDarlehen::GetJahrEndeFestschreibung() const {
    const CDatum beginn = GetDisagioBeginn();
    // A start in January makes the first calendar year a full one: 10 years from January 2020 end
    // in 2029, from July 2020 in 2030. The sum is formed in double, where it cannot overflow an
    // int.
    return ToInt(static_cast<double>(beginn.Jahr) + Festschreibung - (beginn.monat() == 1 ? 1 : 0));
}

CMoney CDarlehen::GetZinssatz(int stufe) const {
    return stufe >= 0 && stufe < GetAnzahlZinssaetze() ? Zinssaetze[stufe].Zinssatz : CMoney();
}

// Returns the number of steps after adding. The plan is only marked as outdated, so several steps
// can be added before it is calculated once.
int CDarlehen::AddZinssatz(int dauer, CMoney zinssatz) {
    CZinssatz& stufe = Zinssaetze.emplace_back();
    stufe.Dauer = dauer;
    stufe.Zinssatz = zinssatz;
    Neuberechnen = true;
    return GetAnzahlZinssaetze();
}

// A stored rate wins. Otherwise the rate is searched from the payout after both fees, with
// instalments of pure interest and the full `Brutto` still owed at the end of the fixed rate. For
// 100000 at 4 percent over 10 years that means 120 instalments of 333.33.
CMoney CDarlehen::Effektivzins() const {
    if (EffektivProzent != 0) return EffektivProzent;
    const CEffektivzins suche{.Auszahlung = GetNettobetrag() - Bearbeitungbetrag(),
                              .Restschuld = Brutto.Value(),
                              .Monate = ToInt(12.0 * Festschreibung),
                              .Monatsrate = Brutto * GetNominalZinssatz() / 100 / 12};
    return suche.GetEffektivzins();
}

std::string CDarlehen::EffektivzinsText() const {
    const CMoney zins = Effektivzins();
    // Results that IstZinsmarke recognises are markers and not rates, so they appear as an empty
    // text.
    return IstZinsmarke(zins.Value()) ? std::string() : zins.Text();
}

void CDarlehen::SetBereitstProzent(CMoney prozent) {
    if (prozent <= maxGebuehrProzent) BereitstProzent = prozent;
}

CDatum CDarlehen::GetBereitstBeginn() const {
    return Monatserster(BereitstAbMonat, BereitstAbJahr);
}

void CDarlehen::SetBereitstBeginn(const CDatum& datum) {
    BereitstAbMonat = datum.Monat;
    BereitstAbJahr = datum.Jahr;
    Neuberechnen = true;
    Calculate();
}

// Once there are steps, the first of them holds the initial rate and `TilgungProzent` is left
// alone.
void CDarlehen::SetAnfaenglichenTilgungssatz(CMoney prozent) {
    (Tilgungssaetze.empty() ? TilgungProzent : Tilgungssaetze.front().Prozent) = prozent;
    Neuberechnen = true;
}

CMoney CDarlehen::GetTilgungssatz(int stufe) const {
    return stufe >= 0 && stufe < GetAnzahlTilgungssaetze() ? Tilgungssaetze[stufe].Prozent : CMoney();
}

int CDarlehen::AddTilgungssatz(int dauer, CMoney prozent) {
    CTilgungssatz& stufe = Tilgungssaetze.emplace_back();
    stufe.Dauer = dauer;
    stufe.Prozent = prozent;
    Neuberechnen = true;
    return GetAnzahlTilgungssaetze();
}

CMoney CDarlehen::GetAnnuitaetMonatlich() const {
    return Brutto * (GetNominalZinssatz() + GetAnfaenglichenTilgungssatz()) / 100 / 12;
}

// Reverses GetAnnuitaetMonatlich: 500 a month on 100000 at 4 percent leaves 6000 - 4000 = 2000, or
// 2 percent. A rate that does not exceed the interest is ignored.
void CDarlehen::SetAnnuitaetMonatlich(CMoney rate) {
    const double tilgung = 12 * rate - Brutto * GetNominalZinssatz() / 100;
    if (Brutto != 0 && tilgung > 0) SetAnfaenglichenTilgungssatz(100 / Brutto * tilgung);
}

CMoney CDarlehen::GetAnnuitaet() const {
    return Tilgungsart == TILGUNGSART_ANNUITAET ? Brutto * (GetNominalZinssatz() + GetTilgungsSatz()) / 100 : 0;
}

// Here `rate` is a yearly amount, unlike in SetAnnuitaetMonatlich: 6000 on 100000 at 4 percent
// leaves 2000, which is 2 percent. Without a remainder for repayment nothing changes.
void CDarlehen::SetAnnuitaet(CMoney rate) {
    const double tilgung = rate - Brutto * NominalProzent / 100;
    if (Brutto != 0 && tilgung > 0) SetTilgungProzent(tilgung * 100 / Brutto);
}

const char* CDarlehen::GetTilgungsverrechnungString() const {
    return IntervallOf(Tilgungsverrechnung).text;
}

int CDarlehen::GetTilgungsverrechnungMonate() const {
    return IntervallOf(Tilgungsverrechnung).monate;
}

// An amount that was entered wins. Otherwise the yearly repayment is cut to the interval: 2
// percent of 100000, paid every 3 months, gives 500.
CMoney CDarlehen::GetTilgungsbetrag() const {
    if (Tilgungsbetrag != 0) return Tilgungsbetrag;
    return Round(Brutto * GetAnfaenglichenTilgungssatz() / 100 / 12 * GetTilgungsverrechnungMonate(), 2);
}

CMoney CDarlehen::Beitragbetrag(int jahr) {
    if (Tilgungsart == TILGUNGSART_BSV) return GetBSV_Jahresrate(jahr);
    return Tilgungsart == TILGUNGSART_ENDFAELLIG ? LvBeitrag(jahr).betrag : 0;
}

int CDarlehen::BeitragMonate(int jahr) {
    if (Tilgungsart == TILGUNGSART_BSV) return BSV_Ratenmonate(jahr);
    return Tilgungsart == TILGUNGSART_ENDFAELLIG ? LvBeitrag(jahr).monate : 0;
}

/// Contributions end with the month before maturity. A new contribution runs from its own date even when the loan
/// starts later, and replaces the first one altogether unless it begins in a later year than the loan.
CDarlehen::Beitragsjahr CDarlehen::LvBeitrag(int jahr) const {
    if (AblaufJahr != 0 && jahr > AblaufJahr) return {};
    const CDatum beginn = GetBeginn();
    // The month of maturity is excluded, so maturity in month 6 leaves 5 months; 13 stands for a
    // year that runs to its end.
    const int ablauf = jahr == AblaufJahr ? MonatOderBeginn(AblaufMonat) : 13;
    Beitragsjahr summe;
    // A month counts where a contribution is paid in it.
    const auto anteil = [&](double betrag, int von, int bis) {
        summe.betrag += Monatsanteil(betrag, von, bis);
        if (betrag != 0) summe.monate += Monatszahl(von, bis);
    };
    // Adds the first contribution up to the month `bis`. It grows by its index once per calendar
    // year after the start: 1200 at 2 percent is 1248.48 in the second year after.
    const auto erster = [&](int bis) {
        if (jahr < beginn.Jahr) return;
        const double betrag = ZinsesZins(Beitrag.Value(), BeitragIndex.Value(), 1.0 * jahr - beginn.Jahr);
        anteil(betrag, jahr == beginn.Jahr ? beginn.monat() : 1, bis);
    };
    if (BeitragNeuAbJahr == 0 || jahr < BeitragNeuAbJahr) {
        erster(ablauf);
        return summe;
    }

    // Only in the year of the change can the new contribution begin after January; a month of 0
    // counts as January.
    const int wechsel = jahr == BeitragNeuAbJahr ? std::max(BeitragNeuAbMonat, 1) : 1;
    const double neuer = ZinsesZins(BeitragNeu.Value(), BeitragNeuIndex.Value(), 1.0 * jahr - BeitragNeuAbJahr);
    // In later years `wechsel` is 1, so the first contribution gets no months. In the year of the
    // change both share the year: 1200 a year replaced by 2400 from month 7 gives 600 + 1200 =
    // 1800 over 12 months. The minimum stops the first one at maturity if that comes before the
    // change.
    if (beginn.Jahr < BeitragNeuAbJahr) erster(std::min(wechsel, ablauf));
    anteil(neuer, wechsel, ablauf);
    return summe;
}

void CDarlehen::SetInvestmentfondsSondertilgung(CMoney betrag, int monat, int jahr) {
    Change(IFSondertilgung, betrag);
    Change(IFSTMonat, monat);
    Change(IFSTJahr, jahr);
}

std::string CDarlehen::GetSondertilgungsText() const {
    return SondertilgungsText(Sondertilgung, MonatOderBeginn(STMonat), STJahr, STText);
}

std::string CDarlehen::GetSondertilgungsText2() const {
    return SondertilgungsText(Sondertilgung2, MonatOderBeginn(STMonat2), STJahr2, STText2);
}
