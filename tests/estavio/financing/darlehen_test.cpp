/*
 * Runs whole loans and compares the interest, repayment and remaining debt of single calendar
 * years with figures worked out by hand or by the closed annuity formula. A test takes a sample
 * loan or an empty one, changes its terms through setters or public fields, and reads the plan
 * back. A plan that was already read has to follow a later change, so some tests read, change and
 * read again. The last group covers loans repaid from a savings contract: the balance grows until
 * the allotment, repays part of the debt there, and the rest runs on at rates of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "estavio/financing/zinssuche.h"
#include "tests/estavio/financing/beispiel.h"

namespace {

using ::testing::HasSubstr;

// The debt is that at the end of the year, the other two figures are totals of the year. The trace
// names the year in a failure message, since a test calls this for several years in a row.
void ExpectJahr(CDarlehen& darlehen, int jahr, double zinsen, double tilgung, double restschuld) {
    SCOPED_TRACE(jahr);
    EXPECT_NEAR(darlehen.Zinsen(jahr).Value(), zinsen, cent);
    EXPECT_NEAR(darlehen.Tilgung(jahr).Value(), tilgung, cent);
    EXPECT_NEAR(darlehen.Restschuld(jahr).Value(), restschuld, cent);
}

TEST(Darlehen, AnnuityKeepsItsRepaymentPartAtTheFollowUpRate) {
    CDarlehen darlehen = Beispieldarlehen();
    ExpectJahr(darlehen, 2024, 0, 0, 0);
    ExpectJahr(darlehen, 2025, 4953.52, 2046.48, 97'953.52);
    // The follow-up rate starts here with a debt of 74,119.62. At 5 % the next repayment part
    // would be 583.33 - 308.83 = 274.50. It is kept, and the interest at 6 %, 370.60, is put on
    // top, so the monthly payment rises to 645.10, or 7,741.19 in the year.
    ExpectJahr(darlehen, 2035, 4355.06, 3386.13, 70'733.49);
    ExpectJahr(darlehen, 2075, 0, 0, 0);
    EXPECT_NEAR(darlehen.RestschuldAmEndeDerFestschreibung().Value(), Annuitaetenschuld(100'000, 5, 2, 120), cent);
}

// Up to the 15th the start falls back to the first of its month. A later day is moved to the last
// of the month, so 16 February is shown as 28 February, the first interest month is March and 2025
// has ten of them.
TEST(Darlehen, AStartAfterThe15thCountsFromTheNextMonth) {
    const struct {
        const char *beginn, *gezeigt;
        int monate, endeFestschreibung;
    } cases[] = {
        {"15.01.2025", "01.01.2025", 12, 2034},
        {"16.02.2025", "28.02.2025", 10, 2035},
        {"20.12.2025", "31.12.2025", 0, 2035},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beginn);
        CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ANNUITAET, c.beginn);
        EXPECT_EQ(darlehen.GetDarlehensbeginn().Text(), c.gezeigt);
        EXPECT_EQ(darlehen.ZinsMonate(2025), c.monate);
        EXPECT_EQ(darlehen.GetJahrEndeFestschreibung(), c.endeFestschreibung);
        EXPECT_NEAR(darlehen.Restschuld(2025).Value(), Annuitaetenschuld(100'000, 5, 2, c.monate), cent);
        // The fixed period is ten full years from the counted start, so 120 payments are made in
        // it whatever the day. That is why the second and third case end in 2035 and not in 2034.
        EXPECT_NEAR(darlehen.RestschuldAmEndeDerFestschreibung().Value(), Annuitaetenschuld(100'000, 5, 2, 120), cent);
    }
}

TEST(Darlehen, TheFixedPeriodCountsFromItsOwnStart) {
    CDarlehen darlehen = Beispieldarlehen();
    // The fixed period began with the loan on 01.01.2025, and moving the loan moves it along.
    darlehen.SetBeginn("01.01.2026");
    EXPECT_EQ(darlehen.GetDisagioBeginn().Text(), "01.01.2026");

    // A start of the fixed period before that of the loan stays when the loan is moved to 2025.
    // The ten years then end with 2033, which leaves nine years of payments, or 108 months.
    darlehen.SetDisagioBeginn("01.01.2024");
    darlehen.SetBeginn("01.01.2025");
    EXPECT_NEAR(darlehen.RestschuldAmEndeDerFestschreibung().Value(), Annuitaetenschuld(100'000, 5, 2, 108), cent);

    // A differing start year shifts both: the fixed period begins in 2027, and the loan bears no
    // interest in the year before.
    darlehen.SetAbwBeginnJahr(2027);
    EXPECT_EQ(darlehen.GetDisagioBeginn().Text(), "01.01.2027");
    EXPECT_EQ(darlehen.ZinsMonate(2026), 0);
}

// Each step gives a number of years and a rate, and the last interest step goes on after its year:
// 4 % in 2025, then 3 %. The repayment steps count separately, with none for three years and 5 %
// from 2028.
TEST(Darlehen, StepsChangeTheRatesAfterTheirYears) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.AddZinssatz(1, 4);
    darlehen.AddZinssatz(1, 3);
    darlehen.AddTilgungssatz(3, 0);
    darlehen.AddTilgungssatz(1, 5);
    // This is 10 % of the original loan, 10,000 in each year. It is booked at the year's end, so
    // 2026 still bears interest on the full 90,000: 3 % make 2,700.
    darlehen.SetSondertilgPa(10);

    ExpectJahr(darlehen, 2025, 4000, 10'000, 90'000);
    ExpectJahr(darlehen, 2026, 2700, 10'000, 80'000);
    ExpectJahr(darlehen, 2027, 2400, 10'000, 70'000);
    // The 5 % are taken from the 70,000 still owed in 2028, not from the original 100,000.
    EXPECT_NEAR(darlehen.Restschuld(2028).Value(), Annuitaetenschuld(70'000, 3, 5, 12) - 10'000, cent);
}

TEST(Darlehen, LinearRepaymentCountsItsIntervalsFromTheStart) {
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_LINEAR, "01.05.2025");
    darlehen.SetTilgungsbetrag(30'000);
    darlehen.SetTilgungsverrechnung(TILGUNGSVERRECHNUNG_VIERTELJAEHRLICH);

    // Quarters run from May, so 30,000 are paid at the end of July and of October. Three months
    // bear interest on 100,000, three on 70,000 and the last two of the year on 40,000.
    ExpectJahr(darlehen, 2025, (3 * 100'000 + 3 * 70'000 + 2 * 40'000) * 0.05 / 12, 60'000, 40'000);
    // The next payment falls at the end of January. The one at the end of April takes just the
    // 10,000 that are left, not the full 30,000, which makes twelve months in all.
    ExpectJahr(darlehen, 2026, (40'000 + 3 * 10'000) * 0.05 / 12, 40'000, 0);
    EXPECT_EQ(darlehen.Tilgungsjahr(), 2026);
    EXPECT_EQ(darlehen.GetGesamtMonate(), 12);
}

TEST(Darlehen, ALinearLoanWithoutAnAmountRepaysItsRateOfTheLoanAYear) {
    // 2 % of 100,000 a year from May 2025: 166.67 a month (to the cent), 500 a quarter, 2,000 a year.
    const struct {
        int intervall;
        double tilgung2025, tilgung2026;
    } cases[] = {
        {TILGUNGSVERRECHNUNG_MONATLICH, 8 * 166.67, 12 * 166.67},
        {TILGUNGSVERRECHNUNG_VIERTELJAEHRLICH, 2 * 500, 4 * 500},
        {TILGUNGSVERRECHNUNG_JAEHRLICH, 0, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intervall);
        CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_LINEAR, "01.05.2025");
        darlehen.SetTilgungsverrechnung(c.intervall);
        // The first instalment comes after a full interval: quarterly at the end of July and
        // October, yearly not before the end of April 2026, hence 0 in 2025. The monthly one is
        // rounded before adding, so eight give 1,333.36 instead of 1,333.33.
        EXPECT_NEAR(darlehen.Tilgung(2025).Value(), c.tilgung2025, cent);
        EXPECT_NEAR(darlehen.Tilgung(2026).Value(), c.tilgung2026, cent);
        EXPECT_NEAR(darlehen.Restschuld(2026).Value(), 100'000 - c.tilgung2025 - c.tilgung2026, cent);
    }
    // An amount that is set holds whatever the rate.
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_LINEAR, "01.01.2025");
    darlehen.SetTilgungsbetrag(1000);
    EXPECT_NEAR(darlehen.Tilgung(2025).Value(), 12'000, cent);
    EXPECT_EQ(darlehen.GetTilgungsbetrag().Value(), 1000);
}

// Five years from April 2025 end in March 2030, so the last year has three months of interest:
// 1,250. The payout clears the debt but is not part of Tilgung, which stays 0; it has a query of
// its own.
TEST(Darlehen, ALoanAtMaturityIsRepaidByThePayout) {
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ENDFAELLIG, "01.04.2025");
    darlehen.SetAblaufleistung(100'000);
    darlehen.SetGesamtlaufzeit(5);

    ExpectJahr(darlehen, 2029, 5000, 0, 100'000);
    ExpectJahr(darlehen, 2030, 1250, 0, 0);
    EXPECT_EQ(darlehen.TilgungDurchAblaufleistung(2030), 100'000);
}

TEST(Darlehen, ContributionsCountTheMonthsBetweenStartChangeAndMaturity) {
    // From April 2025, 100 a month rising by 10 % a year; the new contribution is 200 a month, rising by 5 %.
    const struct {
        int neuMonat, neuJahr, ablaufMonat, ablaufJahr, jahr;
        double beitrag;
    } cases[] = {
        {0, 0, 0, 0, 2024, 0},
        {0, 0, 0, 0, 2025, 900},
        {0, 0, 0, 0, 2027, 1452},
        {0, 0, 0, 2026, 2026, 3 * 110},
        {0, 0, 0, 2026, 2027, 0},
        {0, 0, 10, 2025, 2025, 600},
        {7, 2026, 0, 0, 2026, 6 * 110 + 6 * 200},
        {0, 2026, 0, 0, 2026, 2400},
        {7, 2026, 3, 2027, 2027, 2 * 210},
        {7, 2026, 10, 2026, 2026, 6 * 110 + 3 * 200},
    };
    // Contributions are given per year and paid monthly, and the rise comes each January. The
    // month of maturity is no longer paid: maturity in October 2025 leaves April to September,
    // 600. Without a month, maturity falls in the month of the start, so 2026 has three
    // contributions of 110, while a new contribution without a month applies from January.
    for (const auto& c : cases) {
        CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ENDFAELLIG, "01.04.2025");
        darlehen.Beitrag = 1200;
        darlehen.BeitragIndex = 10;
        darlehen.BeitragNeu = 2400;
        darlehen.BeitragNeuIndex = 5;
        darlehen.BeitragNeuAbMonat = c.neuMonat;
        darlehen.BeitragNeuAbJahr = c.neuJahr;
        darlehen.SetAblaufMonat(c.ablaufMonat);
        darlehen.SetAblaufJahr(c.ablaufJahr);
        EXPECT_NEAR(darlehen.Beitragbetrag(c.jahr).Value(), c.beitrag, cent) << "case " << &c - cases;
    }
}

TEST(Darlehen, AnOverpaymentIsReturnedAsANegativeRepayment) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.SetSondertilgung(112'000);
    darlehen.SetSTJahr(2025);
    darlehen.STText = "Sondertilgung aus Erbe";

    // The 112,000 in January turn the debt into -12,000. That bears one month of interest, -12,000
    // * 5 % / 12 = -50, and a repayment of -12,000 brings it back to zero. The special repayment
    // itself is not counted in Tilgung.
    ExpectJahr(darlehen, 2025, -50, -12'000, 0);
    EXPECT_EQ(darlehen.GetSondertilgungsText(),
              "Im Januar 2025 erfolgt eine Sondertilgung aus Erbe in Höhe von EUR 112.000,--.\n");
    EXPECT_EQ(darlehen.GetSondertilgungsText2(), "");
}

// Of the 8,000, 5 % of the loan or 5,000 count in the first year. The other 3,000 are spread over
// the nine years left of the fixed period, 2026 to 2034, at 333.33 each.
TEST(Darlehen, DisagioAboveFivePercentIsSpreadOverTheFixedPeriod) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.SetDisagioProzent(8);
    // The first pair sets the element type of the list. Its 0.0 has to be a double, or the pairs
    // would hold whole numbers and 333.33 would lose its cents.
    for (auto [jahr, anteil] : {std::pair{2024, 0.0}, {2025, 5000}, {2026, 333.33}, {2034, 333.33}, {2035, 0}})
        EXPECT_NEAR(darlehen.Disagiobetrag(jahr).Value(), anteil, cent) << jahr;

    darlehen.SetDisagioNoLimit(1);
    EXPECT_EQ(darlehen.Disagiobetrag(2025).Value(), 8000);
    EXPECT_EQ(darlehen.Disagiobetrag(2026).Value(), 0);
}

TEST(Darlehen, SettersIgnoreValuesBeyondTheirLimits) {
    CDarlehen darlehen = Beispieldarlehen();
    // A net amount of 80,000 means a disagio of 20 %, the highest one taken. The 79,000 would need
    // 21 % and change nothing, like the 20.01 % and the fee of 20,001 below.
    darlehen.SetNettobetrag(80'000);
    darlehen.SetNettobetrag(79'000);
    darlehen.SetDisagioProzent(20.01);
    darlehen.SetBearbeitungbetrag(1500);
    darlehen.SetBearbeitungbetrag(20'001);
    // 750 a month are 9,000 a year, or 9 % of the loan. Less 5 % interest, 4 % are left as the
    // repayment rate.
    darlehen.SetAnnuitaetMonatlich(750);
    darlehen.SetKapitaldienst(400);  // Less than the interest.
    EXPECT_NEAR(darlehen.GetDisagioProzent().Value(), 20, 1e-9);
    EXPECT_EQ(darlehen.GetBearbeitungProzent().Value(), 1.5);
    EXPECT_NEAR(darlehen.GetTilgungProzent().Value(), 4, 1e-9);

    // A net amount above the gross one raises the gross amount to it and drops the disagio.
    darlehen.SetNettobetrag(101'000);
    EXPECT_EQ(darlehen.GetBrutto().Value(), 101'000);
    EXPECT_EQ(darlehen.GetDisagioProzent().Value(), 0);
}

TEST(Darlehen, NoChangeOfTermsLeavesTheOldPlanStanding) {
    const std::function<void(CDarlehen&)> changes[] = {
        [](CDarlehen& d) { d.SetNettobetrag(120'000); },
        [](CDarlehen& d) { d.AddZinssatz(5, 1); },
        [](CDarlehen& d) { d.SetBSV_RateJahr(2026); },
        [](CDarlehen& d) { d.SetBSV_RateMonat(7); },
        [](CDarlehen& d) { d.SetInvestmentfondsSondertilgung(500, 12, 2026); },
    };
    for (const auto& change : changes) {
        CDarlehen darlehen = Bauspardarlehen();
        // Reading here makes the loan work out its plan before the change. Without this read, a
        // setter that forgot to discard the old plan would go unnoticed.
        const double vorher = darlehen.Zinsen(2026) + darlehen.Restschuld(2026);
        change(darlehen);
        EXPECT_NE(darlehen.Zinsen(2026) + darlehen.Restschuld(2026), vorher) << "case " << &change - changes;
    }
}

// The terms and the ID are copied, the steps are not: the 9 % step of the source does not arrive,
// and the 3 % repayment step of the target still applies. The target is calculated first, so that
// an old plan is there to be replaced.
TEST(Darlehen, AssignmentKeepsTheTargetsSteps) {
    CDarlehen quelle = Beispieldarlehen();
    quelle.ID = 7;
    quelle.AddZinssatz(5, 9);
    CDarlehen ziel;
    ziel.Calculate();
    ziel.AddTilgungssatz(5, 3);
    ziel = quelle;

    EXPECT_EQ(ziel.ID, 7u);
    EXPECT_NEAR(ziel.Restschuld(2025).Value(), Annuitaetenschuld(100'000, 5, 3, 12), cent);
}

TEST(Darlehen, EffectiveRate) {
    const struct {
        double brutto, nominal, disagio;
        int festschreibung;
        double zins;
        const char* text;
    } cases[] = {
        {100'000, 5, 0, 10, 5.12, "5,12"},
        {100'000, 5, 4, 10, 5.66, "5,66"},
        {100'000, 0, 0, 10, 0, ""},
        {0, 5, 0, 10, 0, ""},
        {100'000, 5, 0, 0, 0, ""},
        {100'000, 40, 0, 10, ZinsUeber30, ""},
        {100'000, 0, -5, 10, ZinsNichtGefunden, ""},
    };
    for (const auto& c : cases) {
        CDarlehen darlehen;
        darlehen.SetBrutto(c.brutto);
        darlehen.SetNominalProzent(c.nominal);
        darlehen.SetDisagioProzent(c.disagio);
        darlehen.SetFestschreibung(c.festschreibung);
        // The result is rounded to two places, so 5 % charged monthly, 5.116 %, is exactly 5.12.
        // Cases without a solution return one of the named marker values instead of a rate, and
        // their text is empty.
        EXPECT_NEAR(darlehen.Effektivzins().Value(), c.zins, 1e-9);
        EXPECT_EQ(darlehen.EffektivzinsText(), c.text);
        // A stored rate takes precedence in the text, even where none can be worked out.
        darlehen.EffektivProzent = 3.56;
        EXPECT_EQ(darlehen.EffektivzinsText(), "3,56");
    }
}

TEST(Darlehen, AStoredEffectiveRateDoesNotOutliveItsTerms) {
    const auto bankLoan = [] {
        CDarlehen darlehen;
        darlehen.SetBrutto(100'000);
        darlehen.SetNominalProzent(3.5);
        darlehen.SetFestschreibung(10);
        // Stored last, because the setters above would clear it again.
        darlehen.EffektivProzent = 3.56;
        return darlehen;
    };
    const std::pair<const char*, std::function<void(CDarlehen&)>> changes[] = {
        {"nominal rate", [](CDarlehen& d) { d.SetNominalProzent(4.5); }},
        {"disagio", [](CDarlehen& d) { d.SetDisagioProzent(2); }},
        {"fee", [](CDarlehen& d) { d.SetBearbeitungProzent(1); }},
        {"fee as an amount", [](CDarlehen& d) { d.SetBearbeitungbetrag(500); }},
        {"fixed period", [](CDarlehen& d) { d.SetFestschreibung(15); }},
    };
    for (const auto& [term, change] : changes) {
        CDarlehen darlehen = bankLoan();
        change(darlehen);
        EXPECT_EQ(darlehen.EffektivProzent.Value(), 0) << term;
    }

    // Charged monthly: (1 + 0.045 / 12)^12 - 1 = 4.594 %.
    CDarlehen darlehen = bankLoan();
    darlehen.SetNominalProzent(4.5);
    EXPECT_EQ(darlehen.EffektivzinsText(), "4,59");
    // The same terms again, or one it does not depend on, keep a stored rate.
    darlehen.EffektivProzent = 4.6;
    darlehen.SetNominalProzent(4.5);
    darlehen.SetFestschreibung(10);
    darlehen.SetDisagioProzent(0);
    darlehen.SetTilgungProzent(3);
    darlehen.SetBrutto(120'000);
    EXPECT_EQ(darlehen.EffektivzinsText(), "4,60");
}

TEST(Darlehen, TheEffectiveRateOfALoanWithStepsIsThatOfItsFirstStep) {
    // Charged 3.20 % monthly at first: (1 + 0.032 / 12)^12 - 1 = 3.2474 %; the column's 3.8 % would give 3.87 %.
    CDarlehen darlehen;
    darlehen.SetBrutto(100'000);
    darlehen.SetNominalProzent(3.8);
    darlehen.SetFestschreibung(10);
    EXPECT_EQ(darlehen.EffektivzinsText(), "3,87");
    // The first step now replaces the 3.8 %. The rate that follows after five years has no
    // influence on the result.
    darlehen.AddZinssatz(5, 3.2);
    darlehen.AddZinssatz(5, 4.4);
    EXPECT_EQ(darlehen.EffektivzinsText(), "3,25");
}

TEST(Darlehen, TheRepaymentRateIsFittedToATerm) {
    CDarlehen darlehen = Beispieldarlehen();
    // Keeps the follow-up rate out of the 200 months, since the closed formula knows a single
    // rate. The fitted repayment must leave a debt after 199 payments and none after 200.
    darlehen.SetFestschreibung(40);
    darlehen.SetGesamtMonate(200);
    EXPECT_GT(Annuitaetenschuld(100'000, 5, darlehen.GetTilgungProzent().Value(), 199), 0);
    EXPECT_LE(Annuitaetenschuld(100'000, 5, darlehen.GetTilgungProzent().Value(), 200), 0);

    darlehen.SetGesamtlaufzeit(1);
    EXPECT_EQ(darlehen.GetGesamtlaufzeitString(), "2");

    darlehen.SetTilgungProzent(2);
    // No repayment rate is fitted to a term longer than the plan, so the 2 % set before stay in
    // force.
    darlehen.SetGesamtlaufzeit(80);  // The plan ends after 50 years.
    ExpectJahr(darlehen, 2025, 4953.52, 2046.48, 97'953.52);
}

// Adding to such a year, or subtracting another from it, would overflow an int, which is
// undefined. The plan must stay within MaxJahre, and an allotment beyond its end repays nothing.
TEST(Darlehen, WildDatesGiveABoundedPlan) {
    CDarlehen darlehen = Bauspardarlehen();
    darlehen.SetEnde({1, 1, INT_MAX});
    darlehen.SetBSV_Jahr(INT_MAX);
    darlehen.SetFestschreibung(INT_MAX);
    EXPECT_EQ(std::ssize(darlehen.GetKreditjahre()), CDarlehen::MaxJahre);
    EXPECT_EQ(darlehen.GetGesamtMonate(), 0);
    EXPECT_EQ(darlehen.TilgungDurchBSV(INT_MAX), 0);

    darlehen.SetBeginn({1, -5, INT_MAX});
    EXPECT_EQ(darlehen.ZinsMonate(INT_MAX), 12);
    EXPECT_EQ(darlehen.ZinsMonate(INT_MIN), 0);
}

TEST(Bausparen, SavingsRepayTheLoanAtTheAllotment) {
    CDarlehen darlehen = Bauspardarlehen();
    // 5,000 and twelve rates of 100, less the fee of 300. The next twelve rates, December's
    // included, give the 7,100 of 2026.
    EXPECT_NEAR(darlehen.GetBSV_Guthaben(2025).Value(), 5900, cent);
    EXPECT_NEAR(darlehen.TilgungDurchBSV(2026), 7100, cent);
    EXPECT_EQ(darlehen.GetBSV_Guthaben(2027).Value(), 0);
    EXPECT_NEAR(darlehen.GetBSV_Annuitaet().Value(), 92'900 * 0.09 / 12, cent);
    ExpectJahr(darlehen, 2025, 5000, 0, 100'000);
    // The savings repay at the start of December 2026, so the remaining 92,900 already run at 3 %
    // and 6 % in that month: 1 + 4 * 12 = 49 payments up to the end of 2030.
    EXPECT_NEAR(darlehen.Restschuld(2030).Value(), Annuitaetenschuld(92'900, 3, 6, 49), cent);

    // 929 a month are 11,148 a year, 12 % of 92,900. Less 3 % interest, 9 % are left for
    // repayment.
    darlehen.SetBSV_Annuitaet(929);
    EXPECT_NEAR(darlehen.GetBSV_Tilgung().Value(), 9, 1e-9);

    darlehen.SetBSV_Darlehen(90'000);
    EXPECT_EQ(darlehen.TilgungDurchBSV(2026), 0);
    EXPECT_NEAR(darlehen.Restschuld(2030).Value(), Annuitaetenschuld(100'000, 3, 9, 49), cent);
}

TEST(Bausparen, SavingsEarnInterestBeforeTheFirstRate) {
    CDarlehen darlehen = Bauspardarlehen();
    darlehen.SetBSV_Guthabenzins(1.2);
    darlehen.SetBSV_RateJahr(2026);
    // 1.2 % a year are 0.1 % a month, compounded monthly: 5,060.33. The rates start in 2026, and
    // the fee has not been taken off by the end of 2025 either.
    EXPECT_NEAR(darlehen.GetBSV_Guthaben(2025).Value(), 5000 * std::pow(1.001, 12), cent);
}

// The months of the first rate and of the allotment both count: March to December 2025 are ten
// rates, January to June 2027 are six. With the allotment in June 2025, four are left.
TEST(Bausparen, RatesCountTheMonthsFromTheFirstRateToTheAllotment) {
    CDarlehen darlehen = Bauspardarlehen();
    darlehen.SetBSV_RateMonat(3);
    darlehen.SetBSV_Monat(6);
    darlehen.SetBSV_Jahr(2027);
    for (auto [jahr, summe] : {std::pair{2024, 0}, {2025, 1000}, {2026, 1200}, {2027, 600}, {2028, 0}})
        EXPECT_EQ(darlehen.Beitragbetrag(jahr).Value(), summe) << jahr;

    darlehen.SetBSV_Jahr(2025);
    EXPECT_EQ(darlehen.Beitragbetrag(2025).Value(), 400);
}

TEST(Bausparen, NothingIsRepaidOrAddedWithoutAnAllotment) {
    CDarlehen nieZugeteilt = Bauspardarlehen();
    nieZugeteilt.SetBSV_Monat(0);
    // Without a month of allotment the savings never reach the loan. The debt stays at 100,000 and
    // bears the 3 % set for the time after the savings phase.
    ExpectJahr(nieZugeteilt, 2030, 3000, 0, 100'000);

    CDarlehen ueberzahlt = Bauspardarlehen();
    ueberzahlt.SetSondertilgung(112'000);
    ueberzahlt.SetSTJahr(2025);
    ExpectJahr(ueberzahlt, 2025, -50, -12'000, 0);
}

TEST(Bausparen, TheSentencesNameWhatIsSaved) {
    CDarlehen darlehen = Bauspardarlehen();
    darlehen.SetBSV_Startguthaben(900);
    // The opening balance of 900 raises the 7,100 at the allotment to 8,000. The other amounts are
    // quoted as they were entered.
    EXPECT_EQ(darlehen.GetBSV_Text_Tilgung(),
              "Die Tilgung erfolgt durch einen Bausparvertrag (BSV). Die Verzinsung des Startguthabens in Höhe von EUR "
              "900,00, der einmaligen Einzahlung in Höhe von EUR 5.000,00, sowie der monatlichen Bausparrate in Höhe "
              "von EUR 100,00, beträgt ab Januar 2025 0,00% p.a.. Bis Dezember 2026 weist das Sparguthaben einen "
              "Betrag in Höhe von EUR 8.000,00 auf, der zur Tilgung verwendet wird. Das Bauspardarlehen wird ab "
              "Dezember 2026 mit einem Nominalzinssatz in Höhe von 3,00% und einem anfänglichen Tilgunssatz in Höhe "
              "von 6,00% geführt.");

    // With no rate the list shrinks to two items, joined by "und". The start on 20 December counts
    // from January, and the sentence names that month.
    darlehen.SetBSV_Rate(0);
    darlehen.SetBeginn("20.12.2025");
    EXPECT_THAT(darlehen.GetBSV_Text_Tilgung(),
                HasSubstr("900,00 und der einmaligen Einzahlung in Höhe von EUR 5.000,00 beträgt ab Januar 2026 "));

    CDarlehen nurRate = Bauspardarlehen();
    nurRate.SetBSV_Eigenkapital(0);
    // With nothing saved before the first rate, interest can begin no earlier than that rate, so
    // the sentence names October instead of the start of the loan.
    nurRate.SetBSV_RateMonat(10);
    EXPECT_THAT(nurRate.GetBSV_Text_Tilgung(),
                HasSubstr("Verzinsung der monatlichen Bausparrate in Höhe von EUR 100,00 beträgt ab Oktober 2025 "));
    EXPECT_EQ(Beispieldarlehen().GetBSV_Text_Tilgung(), "");
}

}  // namespace
