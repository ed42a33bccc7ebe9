// A loan that is repaid through a building-savings contract.

#include <algorithm>
#include <utility>

#include "estavio/financing/darlehen.h"
#include "shared/numeric.h"

namespace {

/// Joins up to three sources of savings. A savings rate after others is set off by commas.
std::string Aufzaehlung(const CMoney& startguthaben, const CMoney& einzahlung, const CMoney& rate) {
    const auto posten = [](const char* name, const CMoney& betrag) {
        return Format("%s in Höhe von EUR %s", name, betrag.Text(2).c_str());
    };
    std::string text;
    // Each source adds its own part only when its amount is not 0; with no source at all the
    // result is empty, which VerzinsungText takes as its sign to say nothing.
    if (startguthaben != 0) text = posten("des Startguthabens", startguthaben);
    if (einzahlung != 0) {
        // The word "und" joins the two deposits only when no savings rate follows; otherwise a
        // comma stands here and the rate brings its own ", sowie".
        if (!text.empty()) text += rate != 0 ? ", " : " und ";
        text += posten("der einmaligen Einzahlung", einzahlung);
    }
    if (rate == 0) return text;
    const std::string sparrate = posten("der monatlichen Bausparrate", rate);
    // The closing comma ends the inserted clause, because VerzinsungText goes on with the verb
    // "beträgt" right after this text.
    return text.empty() ? sparrate : text + ", sowie " + sparrate + ",";
}

}  // namespace

// The savings at the point where Ansparen stopped. `zugeteilt` is true only when that point was
// the month of the allotment, so a caller can tell a paid-out contract from one that was merely
// followed to the end of a year.
struct CDarlehen::Sparstand {
    double guthaben = 0;
    bool zugeteilt = false;
};

// Not const, because an open start of the savings is filled in and kept before it is read.
int CDarlehen::GetBSV_RateMonat() {
    FillSparbeginn();
    return BSV_RateMonat;
}

int CDarlehen::GetBSV_RateJahr() {
    FillSparbeginn();
    return BSV_RateJahr;
}

// The fee is a percentage of the whole loan `Brutto`: 100000 at 1 percent gives 1000. Other kinds
// of repayment have no such fee.
CMoney CDarlehen::GetBSV_Abschlussgebuehr() const {
    return Tilgungsart == TILGUNGSART_BSV ? Brutto / 100 * BSV_AbschlussgebPrz : 0;
}

// Turns the amount back into the percentage that is stored, 1000 of 100000 giving 1. Without a
// positive `Brutto` there is nothing to relate it to, and the old percentage stays.
void CDarlehen::SetBSV_Abschlussgebuehr(CMoney betrag) {
    if (Brutto > 0) SetBSV_AbschlussgebuehrProzent(100 * betrag / Brutto);
}

// The monthly instalment of the building-savings loan: 60000 at 2 percent interest and 4 percent
// repayment gives 60000 * 6 / 100 / 12 = 300. If either rate is 0 the result is 0.
CMoney CDarlehen::GetBSV_Annuitaet() {
    if (BSV_Tilgung == 0 || BSV_Nominal == 0) return 0;
    return GetBSV_Darlehensbetrag() * (BSV_Nominal + BSV_Tilgung) / 100 / 12;
}

// Reverses GetBSV_Annuitaet: for 300 a month on 60000 at 2 percent, 3600 - 1200 = 2400 is left for
// repayment, which is 4 percent. The product test also keeps the division away from a loan of 0.
void CDarlehen::SetBSV_Annuitaet(CMoney rate) {
    const CMoney darlehen = GetBSV_Darlehensbetrag();
    const double tilgung = 12 * rate - darlehen * BSV_Nominal / 100;
    if (darlehen * tilgung != 0) SetBSV_Tilgung(100 / darlehen * tilgung);
}

CMoney CDarlehen::GetBSV_Guthaben(int jahr) {
    return Tilgungsart == TILGUNGSART_BSV && jahr <= BSV_Jahr ? Ansparen(jahr).guthaben : 0;
}

CMoney CDarlehen::GetBSV_Jahresrate(int jahr) {
    return BSV_Rate * (1.0 * BSV_Ratenmonate(jahr));
}

// Counts the months of a year in which a rate is paid, with the first month and the month of
// allotment both included: from month 4 to month 9 of the same year that is 1 + 9 - 4 = 6.
int CDarlehen::BSV_Ratenmonate(int jahr) {
    // GetBSV_RateJahr must run before the lines below, since it fills `BSV_RateJahr` and
    // `BSV_RateMonat`, which they read directly.
    if (Tilgungsart != TILGUNGSART_BSV || BSV_Rate == 0 || jahr < GetBSV_RateJahr() || jahr > BSV_Jahr) return 0;
    const int erster = jahr == BSV_RateJahr ? BSV_RateMonat : 1;
    const int letzter = jahr == BSV_Jahr ? BSV_Monat : 12;
    // An allotment earlier in the year than the first rate would give a negative count, so it is
    // cut off at 0.
    return std::max(1 + letzter - erster, 0);
}

std::string CDarlehen::GetBSV_Text_Tilgung() {
    if (Tilgungsart != TILGUNGSART_BSV) return {};

    std::string text = "Die Tilgung erfolgt durch einen Bausparvertrag (BSV). " + VerzinsungText();
    // Rounded to whole euros before the test, so savings that round to 0 get no sentence.
    const CMoney guthaben = Round(TilgungDurchBSV(BSV_Jahr), 0);
    if (guthaben != 0)
        text += Format(
            "Bis %s %d weist das Sparguthaben einen Betrag in Höhe von EUR %s auf, der zur Tilgung verwendet wird. ",
            Monatsname(BSV_Monat), BSV_Jahr, guthaben.Text(2).c_str());
    return text + Format(
                      "Das Bauspardarlehen wird ab %s %d mit einem Nominalzinssatz in Höhe von %s%% und einem "
                      "anfänglichen Tilgunssatz in Höhe von %s%% geführt.",
                      Monatsname(BSV_Monat), BSV_Jahr, BSV_Nominal.Text(2, true).c_str(),
                      BSV_Tilgung.Text(2, true).c_str());
}

std::string CDarlehen::VerzinsungText() {
    const std::string einlagen = Aufzaehlung(BSV_Startguthaben, BSV_Eigenkapital, BSV_Rate);
    if (einlagen.empty()) return {};

    CDatum ab = GetDisagioBeginn();
    // With rates alone, interest begins with the first rate. Once there is a deposit it begins
    // with the loan, moved on by a month when `monat()` differs from the stored `Monat`.
    if (BSV_Startguthaben == 0 && BSV_Eigenkapital == 0)
        ab = CDatum(1, GetBSV_RateMonat(), GetBSV_RateJahr());
    else if (ab.monat() != ab.Monat)
        ab.AddMonth();
    return Format("Die Verzinsung %s beträgt ab %s %d %s%% p.a.. ", einlagen.c_str(), ab.Monatsname(), ab.Jahr,
                  BSV_Guthabenzins.Text(2, true).c_str());
}

// The savings repay the loan in the month of allotment only, and only while `BSV_Darlehen` is 0,
// that is, while the building-savings loan is whatever the savings leave open.
double CDarlehen::TilgungDurchBSV(int monat, int jahr) {
    if (!IstZuteilung(monat, jahr) || BSV_Darlehen != 0) return 0;
    const Sparstand stand = Ansparen(BSV_Jahr);
    // Ansparen can end without reaching the allotment, for example when it lies before the start
    // of the loan; such savings repay nothing.
    return stand.zugeteilt ? stand.guthaben : 0;
}

bool CDarlehen::IstZuteilung(int monat, int jahr) const {
    return Tilgungsart == TILGUNGSART_BSV && jahr == BSV_Jahr && monat == BSV_Monat;
}

bool CDarlehen::GetBSV_Darlehen(int monat, int jahr) const {
    // Pairs compare the year first and the month second, so month 1 of 2031 comes after month 12
    // of 2030. The month of allotment itself already counts.
    return Tilgungsart == TILGUNGSART_BSV && std::pair(jahr, monat) >= std::pair(BSV_Jahr, BSV_Monat);
}

// Month and year are filled independently, each only while it is 0. The values are stored in the
// loan, so later calls keep them even if the start of the loan has moved since.
void CDarlehen::FillSparbeginn() {
    if (BSV_RateMonat == 0) BSV_RateMonat = GetDisagioBeginn().Monat;
    if (BSV_RateJahr == 0) BSV_RateJahr = GetDisagioBeginn().Jahr;
}

/// Saves until the end of `bisJahr` or through the month of the allotment. The first rates pay the closing fee.
CDarlehen::Sparstand CDarlehen::Ansparen(int bisJahr) {
    const CDatum beginn = GetDisagioBeginn();
    const long jahre = 1L + bisJahr - beginn.Jahr;
    // A year before the start, or a span of more than `MaxJahre`, gives an empty result: nothing
    // saved, not allotted.
    if (jahre < 1 || jahre > MaxJahre) return {};

    const std::pair ersteRate(GetBSV_RateJahr(), GetBSV_RateMonat());
    double offeneGebuehr = GetBSV_Abschlussgebuehr().Value();
    double guthaben = BSV_Startguthaben + BSV_Eigenkapital;
    for (int i = 0; i < jahre; ++i) {
        const int jahr = beginn.Jahr + i;
        // The first year begins with the month of the start, raised to 1 if the date has none;
        // later years run from January.
        for (int monat = i == 0 ? std::max(beginn.monat(), 1) : 1; monat <= 12; ++monat) {
            if (std::pair(jahr, monat) >= ersteRate) {
                // The fee swallows whole rates until it is paid. With a fee of 1000 and a rate of
                // 300, three rates go to the fee entirely, and the fourth pays the last 100 and
                // saves 200.
                const double gebuehr = offeneGebuehr > 0 ? std::min(BSV_Rate.Value(), offeneGebuehr) : 0;
                guthaben += BSV_Rate.Value() - gebuehr;
                offeneGebuehr -= gebuehr;
            }
            // Interest is credited every month on the balance including that month's rate, so it
            // compounds monthly: 1000 at 1.2 percent earns 1 in the first month.
            guthaben += guthaben * BSV_Guthabenzins.Value() / 100 / 12;
            // Tested last, so the month of allotment still brings its rate and its interest.
            if (IstZuteilung(monat, jahr)) return {guthaben, true};
        }
    }
    return {guthaben, false};
}
