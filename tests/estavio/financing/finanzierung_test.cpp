/*
 * Tests what a property works out over all its loans: yearly sums, commitment interest, the size
 * of the main loan, and a fund savings plan whose balance repays that loan or is paid out. The
 * fixture stores the property first, because each loan added afterwards carries its ID. The fund
 * tests set the plan's fields, call InvestmentfondsKalkulieren and then read deposits, payouts and
 * debts by year. That call changes the main loan, so running it again must first undo what the
 * previous run left there.
 */
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/pages/fondsverlauf_texte.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "tests/estavio/financing/beispiel.h"
#include "tests/estavio/tax/einkommenszeile.h"
#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;

/// A stored flat of 200,000 with 10,000 of incidental costs, bought on 10 January 2025 and forecast for ten years.
/// It has no buyers, so no tax.
class Finanzierung : public DatabaseTest {
protected:
    // The base class comes first, as it prepares the database that Insert writes to. Forecasting
    // to the end of 2034 gives the ten years from the purchase.
    void SetUp() override {
        DatabaseTest::SetUp();
        immobilie.Kauf = immobilie.Fertigstellung = immobilie.Bezug = "10.01.2025";
        immobilie.KpAltbau = 200'000;
        immobilie.Wohnflaeche = 50;
        immobilie.TabellenBis = 2034;
        immobilie.Insert();
    }

    // The property's ID is set after the assignment, so that nothing copied from the terms can
    // replace it. The result refers to the loan held by the property, and a test can go on
    // changing it.
    CDarlehen& Add(const CDarlehen& konditionen) {
        CDarlehen& darlehen = *immobilie.addDarlehen();
        darlehen = konditionen;
        darlehen.IDImmobilie = immobilie.ID;
        darlehen.Insert();
        return darlehen;
    }

    CImmobilie immobilie;
};

TEST_F(Finanzierung, SumsAreRoundedOnceAfterAdding) {
    for (const char* beginn : {"01.07.2025", "01.10.2025"}) {
        CDarlehen& darlehen = Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG, beginn));
        darlehen.SetBrutto(100'000.08);  // 5000.004 of interest
        darlehen.SetDisagioProzent(1);
    }
    // Two loans of 5,000.004 make 10,000.008, rounded to 10,000.01. Rounding each loan first would
    // give 10,000.00.
    EXPECT_EQ(immobilie.sumZinsen(2026).Value(), 10'000.01);
    EXPECT_EQ(immobilie.sumZinsen(2025).Value(), 3750);
    // Set by the call for 2025 just before: the loans have six and three months of interest in
    // that year, and the larger number is kept. Those nine months also make up the 3,750.
    EXPECT_EQ(immobilie.MaxZinsMonate, 6);
    EXPECT_NEAR(immobilie.sumDisagio().Value(), 2000.0016, 1e-9);
    // The sum is also left in a field, which must go back to 0 here. A disagio of 1 % counts in
    // full in 2025, so 2026 has none.
    immobilie.sumDisagio(2026);
    EXPECT_EQ(immobilie.SumDisagioBetrag.Value(), 0);
}

TEST_F(Finanzierung, SumsCountOnlyTheLoansOfTheirKind) {
    Add(Bauspardarlehen()).SetBSV_Jahr(2029);
    Add(Bauspardarlehen());
    // These two keep the savings terms but change their kind, so they must not enter the savings
    // sums. Both have a payout at maturity as well, and it counts for the loan repaid at maturity,
    // not for the annuity loan.
    for (auto [art, jahr] : {std::pair{TILGUNGSART_ENDFAELLIG, 2030}, {TILGUNGSART_ANNUITAET, 2035}}) {
        CDarlehen& darlehen = Add(Bauspardarlehen());
        darlehen.SetTilgungsart(art);
        darlehen.SetAblaufleistung(50'000);
        darlehen.SetAblaufJahr(jahr);
    }
    EXPECT_EQ(immobilie.sumBSVEigenkapital().Value(), 10'000);
    EXPECT_EQ(immobilie.sumBSVAbschlussgebuehr(2025).Value(), 600);
    EXPECT_EQ(immobilie.sumBSVAbschlussgebuehr(2026).Value(), 0);
    // Both contracts hold 7,100 at the end of 2026, when the second one is allotted. The first
    // alone would go on to 10,700 by 2029.
    EXPECT_EQ(immobilie.sumBSVGuthaben(0).Value(), 14'200);
    EXPECT_EQ(immobilie.sumBSVTilgung(2026).Value(), 7100);
    EXPECT_EQ(immobilie.sumAblaufleistung(2030).Value(), 50'000);
    EXPECT_EQ(immobilie.sumAblaufleistung(2035).Value(), 0);
    EXPECT_EQ(immobilie.GetMaxJahrLvTilgung(), 2030);
}

TEST_F(Finanzierung, CommitmentInterestByMonths) {
    // 1 % a month on 60,000. Drawn evenly, one part at the start of each month; drawn in full, at the purchase.
    const struct {
        int art;
        const char *fertig, *ab;
        int jahr;
        double zinsen;
    } cases[] = {
        {CImmobilie::BzGleichmaessig, "10.04.2025", "", 0, 400 + 200 + 0},
        {CImmobilie::BzGleichmaessig, "10.07.2025", "", 0, 500 + 400 + 300 + 200 + 100 + 0},
        {CImmobilie::BzGleichmaessig, "10.07.2025", "01.04.2025", 2025, 200 + 100 + 0},
        {CImmobilie::BzGleichmaessig, "20.02.2026", "01.04.2024", 2025,
         600 / 14.0 * (13 + 12 + 11 + 10 + 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2)},
        {CImmobilie::BzGleichmaessig, "20.02.2026", "01.04.2024", 2026, 600 / 14.0 * (1 + 0)},
        {CImmobilie::BzGleichmaessig, "12.01.2025", "", 0, 0},
        {CImmobilie::BzGleichmaessig, "10.07.2025", "01.10.2025", 0, 0},
        {CImmobilie::BzGleichmaessig, "10.07.2024", "", 0, 0},
        {CImmobilie::BzVollerBetrag, "10.07.2025", "", 0, 0},
        {CImmobilie::BzFesterBetrag, "10.07.2025", "", 0, 0},
    };
    CDarlehen& darlehen = Add({});
    darlehen.SetBrutto(60'000);
    darlehen.SetBereitstProzent(12);
    // Completion on 10 April leaves January to March: a third is drawn each month, so 40,000,
    // 20,000 and 0 are undrawn. A day after the 15th adds its month, so 20 February 2026 makes 14
    // parts. A later start of the charge skips the months before it but does not change the parts,
    // and year 0 adds up all years.
    for (const auto& c : cases) {
        immobilie.BauzeitzinsenArt = c.art;
        immobilie.Fertigstellung = c.fertig;
        darlehen.SetBereitstBeginn(c.ab);
        EXPECT_NEAR(immobilie.sumBereitstellungsZinsen(c.jahr).Value(), c.zinsen, cent) << "case " << &c - cases;
    }
}

TEST_F(Finanzierung, CommitmentInterestByInstalments) {
    CDarlehen& darlehen = Add(Beispieldarlehen());
    darlehen.SetBereitstProzent(3.64);  // 10 a day on the whole loan
    immobilie.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immobilie.Fertigstellung = "01.06.2026";
    // The first 30 % are drawn at the purchase, so 70 % are undrawn for the 325 days to 1
    // December, at 7 a day. The last 20 % cost 2 a day until 1 February, 31 days in each year.
    immobilie.BzFaelligkeit1 = immobilie.Kauf;
    immobilie.BzAnteil1 = 30;
    immobilie.BzFaelligkeit2 = "01.12.2025";
    immobilie.BzAnteil2 = 50;
    immobilie.BzFaelligkeit3 = "01.02.2026";
    immobilie.BzAnteil3 = 20;

    EXPECT_NEAR(immobilie.sumBereitstellungsZinsen(2025).Value(), 325 * 7 + 31 * 2, cent);
    EXPECT_NEAR(immobilie.sumBereitstellungsZinsen(2026).Value(), 31 * 2, cent);
    darlehen.SetBereitstBeginn("01.11.2025");
    // Counted from 1 November, 30 days at 7 and 62 days at 2 are left over both years.
    EXPECT_NEAR(immobilie.sumBereitstellungsZinsen(0).Value(), 30 * 7 + 62 * 2, cent);
    // With interest and repayment running from the purchase, no commitment interest is due.
    immobilie.ZinsUndTilgung = CImmobilie::AbKauf;
    EXPECT_EQ(immobilie.sumBereitstellungsZinsen(0).Value(), 0);
}

TEST_F(Finanzierung, AMissingMainLoanIsCreatedAndSized) {
    immobilie.MindesteigenkapitalProzent = 10;
    // Sizing alone does not create a loan and returns 0. SetHauptdarlehen creates one with default
    // rates. No equity is asked for, so the minimum of 10 % of the price applies: 210,000 - 20,000
    // = 190,000.
    EXPECT_EQ(immobilie.SetEigenkapital(0, 0, 0).Value(), 0);
    EXPECT_TRUE(immobilie.SetHauptdarlehen(0, 0, 0));
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, Brutto, NominalProzent, TilgungProzent, ZinsNfProzent FROM darlehen"),
                ElementsAre("1|190000.00|3.50|2.00|4.50"));
}

TEST_F(Finanzierung, TheMainLoanLeavesTheWantedEquity) {
    const struct {
        double wanted;
        int runden, nebenkosten;
        double brutto;
    } cases[] = {
        {30'000, 0, 0, 80'000},   {10'000, 0, 0, 90'000},   {55'000, 0, 1, 100'000},
        {30'500.1, 1, 0, 79'000}, {30'499.9, 1, 0, 80'000}, {111'700, 1, 0, -1000},
    };
    immobilie.MindesteigenkapitalProzent = 10;
    Add({});
    Add(Beispieldarlehen());
    // The second loan covers 100,000 of the 210,000, which leaves 110,000 less the equity. A wish
    // of 10,000 is raised to the minimum of 20,000. With the last argument set, the equity is just
    // the incidental costs of 10,000, whatever is wished. Rounding goes to the nearest thousand:
    // 79,499.90 becomes 79,000 and 79,500.10 becomes 80,000.
    for (const auto& c : cases) {
        EXPECT_NEAR(immobilie.SetEigenkapital(c.wanted, c.runden, c.nebenkosten).Value(), c.brutto, cent);
        EXPECT_EQ(immobilie.GetDarlehensBrutto(1).Value(), c.brutto);
    }
}

TEST_F(Finanzierung, SizingCoversTheCostsOfTheLoanItself) {
    CDarlehen& darlehen = Add({});
    darlehen.SetDisagioProzent(4);
    darlehen.SetBearbeitungProzent(1);
    darlehen.SetBereitstProzent(10);
    immobilie.BereitstFinanzieren = 1;
    immobilie.BauzeitzinsenArt = CImmobilie::BzGleichmaessig;
    immobilie.Fertigstellung = "10.02.2026";  // 13 months, on average 6 of them undrawn: 5 % of the loan
    // The loan has to pay out 180,000 after its own costs, and these depend on its size. With 10 %
    // going to disagio, fee and commitment interest, it must be 200,000.
    EXPECT_NEAR(immobilie.SetEigenkapital(30'000, 0, 0).Value(), 180'000 / (1 - 0.04 - 0.01 - 0.05), 0.02);

    // There is no solution when the financed interest exceeds the payout.
    immobilie.Fertigstellung = "10.01.2046";  // on average 125.5 months undrawn
    // 125.5 months at 10 % a year cost about 104.6 % of the loan, so a larger loan would only
    // widen the gap.
    EXPECT_FALSE(immobilie.SetHauptdarlehen(30'000, 0, 0));
}

TEST_F(Finanzierung, ALoanThatPaysOutNothingIsNotSized) {
    Add(Beispieldarlehen());
    // Written straight to the table, because the setters ignore a disagio this high. SetDarlehen
    // then reads the loans again. Disagio and fee use up the whole loan, so no gross amount could
    // cover the costs, and the old one must stay.
    Sql("UPDATE darlehen SET DisagioProzent=90, BearbeitungProzent=10 WHERE ID=1");
    immobilie.SetDarlehen();
    EXPECT_FALSE(immobilie.SetHauptdarlehen(0, 0, 0));
    EXPECT_EQ(immobilie.sumBrutto().Value(), 100'000);
}

TEST_F(Finanzierung, AMainLoanThatCannotBeStoredIsReported) {
    CDarlehen().Exists(1);
    FailWrites("darlehen", "INSERT");
    EXPECT_FALSE(immobilie.SetHauptdarlehen(0, 0, 0));
    // The loan that could not be stored must not stay behind in the property either.
    EXPECT_EQ(immobilie.countDarlehen(), 0);
}

TEST_F(Finanzierung, LoansAreAddressedByTheirNumber) {
    // A loan without a property takes the first ID, so that the numbers within the property differ
    // from the IDs.
    CDarlehen().Insert();
    Add(Beispieldarlehen());
    const unsigned zweites = Add(Beispieldarlehen()).ID;
    EXPECT_EQ(immobilie.GetDarlehensnummer(zweites), 2);

    EXPECT_TRUE(immobilie.SetNominalzinsByNummer(2, 4.25));
    // The year arrives as text, and what follows its digits is dropped.
    EXPECT_TRUE(immobilie.SetSondertilgungJahrByNummer(2, 2, "2030x"));
    EXPECT_EQ(immobilie.GetDarlehensNominal(2).Value(), 4.25);
    EXPECT_EQ(immobilie.GetDarlehensSondertilgungJahr(2, 2), 2030);
    EXPECT_EQ(immobilie.GetDarlehensSondertilgungJahr(2, 1), 0);
    // Setting by number does not touch the loan in memory: the second one, at index 1, still has
    // its 5 %.
    EXPECT_EQ(immobilie.Darlehen[1]->GetNominalProzent().Value(), 5);

    // Numbers start at 1 and end with the last loan. Beyond that, setters report failure and the
    // getter returns 0.
    for (int nummer : {0, 3}) {
        EXPECT_FALSE(immobilie.SetZinsNFByNummer(nummer, 9));
        EXPECT_FALSE(immobilie.SetBruttodarlehenByNummer(nummer, 5000));
        EXPECT_EQ(immobilie.GetDarlehensZinsNF(nummer).Value(), 0);
    }
    // The first loan takes up the difference, from 100,000 to 140,000, so the total stays at
    // 200,000. The loan without a property is left alone.
    EXPECT_TRUE(immobilie.SetBruttodarlehenByNummer(2, 60'000));
    EXPECT_THAT(SqlRows("SELECT Brutto FROM darlehen ORDER BY ID"), ElementsAre("0.00", "140000.00", "60000.00"));
}

class Fondssparplan : public Finanzierung {
protected:
    /// A loan repaid at the end, and a plan of 5,000 at once, 100 a month from 20 March 2025 and deposits of its own:
    /// 25 a month in 2034 and 3,000 in 2030.
    void GeplanteEinzahlungen() {
        Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG));
        immobilie.Kauf = "20.03.2025";
        immobilie.IF_MonatlicheEinzahlungen = 100;
        immobilie.IF_EinmaligeEinzahlung = 5000;
        immobilie.IF_GesonderteEinzahlungen = 1;
        CDepotEinzahlung().Exists(1);
        Sql("INSERT INTO depoteinzahlungen (IDImmobilie, MonatlichEinmalig, Jahr, Betrag) "
            "VALUES (1, 0, 2034, 25), (1, 1, 2030, 3000)");
    }
};

TEST_F(Fondssparplan, PlannedDepositsRepayTheMainLoanOrArePaidOut) {
    GeplanteEinzahlungen();

    immobilie.InvestmentfondsKalkulieren();
    // The purchase on 20 March counts from April, so nine deposits fall in 2025. The 5,000 paid at
    // once are not part of this figure.
    EXPECT_NEAR(immobilie.InvestmentfondsEinzahlung(2025).Value(), 900, cent);
    EXPECT_EQ(immobilie.InvestmentfondsAuszahlung(2034).Value(), 0);
    // Nine months in 2025 and nine full years make 117 deposits of 100. The 25 a month in 2034 add
    // 300, so the main loan is repaid by 20,000.
    EXPECT_EQ(immobilie.sumRestschuld(2034).Value(), 100'000 - (5000 + 117 * 100 + 300 + 3000));

    immobilie.IF_Verwendung = CImmobilie::FondsWirdAusgezahlt;
    immobilie.IF_MtlEinzAbJahr = 2026;
    immobilie.InvestmentfondsKalkulieren();
    EXPECT_NEAR(immobilie.InvestmentfondsAuszahlung(2034).Value(), 5000 + 108 * 100 + 300 + 3000, cent);
    // The repayment from the first run must be gone once the fund is paid out instead.
    EXPECT_EQ(immobilie.sumRestschuld(2034).Value(), 100'000);
}

TEST_F(Fondssparplan, AReportWorksThePlanOutOnceForEachStateOfTheProperty) {
    GeplanteEinzahlungen();
    // Each run reads the separate deposits once.
    const auto restschuld = [&](bool gerechnet) {
        statements.clear();
        immobilie.InvestmentfondsKalkulieren();
        EXPECT_EQ(statements.empty(), !gerechnet);
        return immobilie.sumRestschuld(2034).Value();
    };

    immobilie.FondsplanBehalten(true);
    EXPECT_EQ(restschuld(true), 100'000 - (5000 + 117 * 100 + 300 + 3000));
    EXPECT_EQ(restschuld(false), 100'000 - (5000 + 117 * 100 + 300 + 3000));
    // Neither this change nor the next one tells the plan, which has to notice by itself that the
    // loan or a field of the property is different.
    immobilie.Darlehen.front()->SetBrutto(80'000);
    EXPECT_EQ(restschuld(true), 80'000 - (5000 + 117 * 100 + 300 + 3000));
    immobilie.IF_MonatlicheEinzahlungen = 200;
    EXPECT_EQ(restschuld(true), 80'000 - (5000 + 117 * 200 + 300 + 3000));
    EXPECT_EQ(restschuld(false), 80'000 - (5000 + 117 * 200 + 300 + 3000));
    EXPECT_NEAR(immobilie.InvestmentfondsEinzahlung(2025).Value(), 1800, cent);

    immobilie.FondsplanBehalten(false);
    // Nothing has changed since the last run, yet the plan is worked out again as soon as it is no
    // longer kept.
    EXPECT_EQ(restschuld(true), 80'000 - (5000 + 117 * 200 + 300 + 3000));
}

TEST_F(Fondssparplan, SurplusesFirstPayBackTheEquity) {
    // Of the 210,000, 5,000 are left as equity. The negative costs bring in 3,000 a year: all of
    // it pays back equity in 2025, then 2,000 in 2026, which leaves 1,000 for the fund.
    Add({}).SetBrutto(205'000);
    immobilie.ZusatzKostenMtl = -250;
    immobilie.IF_UeberschuesseEinzahlen = immobilie.IF_AbzglEigenkapital = 1;
    immobilie.InvestmentfondsKalkulieren();
    for (auto [jahr, betrag] : {std::pair{2025, 0}, {2026, 1000}, {2027, 3000}})
        EXPECT_NEAR(immobilie.InvestmentfondsEinzahlung(jahr).Value(), betrag, cent) << jahr;
}

TEST_F(Fondssparplan, ShortfallsAreCoveredAndEveryRunStartsAfresh) {
    Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG));  // 5,000 of interest a year
    immobilie.IF_EinmaligeEinzahlung = 13'000;
    immobilie.IF_MonatlicheEinzahlungen = 100;
    // This short run puts a special repayment on the loan at the end of 2025. If it stayed, the
    // interest of the later years would fall below 5,000 and the figures below would not hold.
    immobilie.IF_Ende = 1;
    immobilie.IF_Endjahr = 2025;
    immobilie.InvestmentfondsKalkulieren();

    immobilie.IF_Endjahr = 2028;
    immobilie.IF_UnterdeckungAusgleichen = 1;
    // The 13,000 cover 5,000 in 2025 and in 2026 and 3,000 in 2027. That leaves 2,000 of 2027 and
    // 5,000 of 2028 uncovered, 7,000 together. The second pass would show 14,000 if the total were
    // carried over.
    for (int lauf = 0; lauf < 2; ++lauf) {
        immobilie.InvestmentfondsKalkulieren();
        EXPECT_NEAR(immobilie.InvestmentfondsAuszahlung(2027).Value(), 3000, cent);
        EXPECT_NEAR(immobilie.Investmentfonds.SummeUnterdeckung.Value(), 7000, cent);
    }

    immobilie.IF_UnterdeckungAusgleichen = 0;
    immobilie.InvestmentfondsKalkulieren();
    EXPECT_NEAR(immobilie.InvestmentfondsSondertilgungAmEndeDerLaufzeit().Value(), 13'000 + 4800, cent);
}

TEST_F(Fondssparplan, AutomaticSizingRepaysTheDebt) {
    Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG));
    immobilie.IF_Automatik = 1;
    immobilie.IF_MonatlicheEinzahlungen = 100;
    immobilie.InvestmentfondsKalkulieren();
    // The 100 are overwritten by the rate found. Without interest, 120 deposits have to make up
    // 100,000, and the total may miss the debt by up to 10.
    EXPECT_NEAR(immobilie.IF_MonatlicheEinzahlungen.Value(), 100'000.0 / 120, 10.0 / 120);
    EXPECT_NEAR(immobilie.sumRestschuld(2034).Value(), 0, 10);
}

TEST_F(Fondssparplan, ASecondAutomaticRunChangesNothing) {
    const struct {
        int verwendung, ausgleichen, endjahr, abJahr;
        bool sized;
    } cases[] = {
        {0, 0, 2034, 0, true},  {0, 0, 2034, 2020, true},  // Deposits before the purchase are not booked.
        {0, 0, 2030, 0, true},                             // The second loan's debt is out of reach.
        {1, 0, 2034, 0, false}, {0, 1, 2034, 0, false},   {0, 0, 2035, 0, false},
    };
    Add(Beispieldarlehen());
    Add(Beispieldarlehen());
    immobilie.IF_Automatik = immobilie.IF_Ende = 1;
    immobilie.IF_Zinssatz = 6;
    immobilie.IF_Augabeaufschlag = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Sizing writes its result into this field, so the next case would otherwise start with
        // the rate of the last one. Where nothing is sized, it has to stay 0.
        immobilie.IF_MonatlicheEinzahlungen = 0;
        immobilie.IF_Verwendung = c.verwendung;
        immobilie.IF_UnterdeckungAusgleichen = c.ausgleichen;
        immobilie.IF_Endjahr = c.endjahr;
        immobilie.IF_MtlEinzAbJahr = c.abJahr;

        immobilie.InvestmentfondsKalkulieren();
        const double rate = immobilie.IF_MonatlicheEinzahlungen.Value();
        const double restschuld = immobilie.sumRestschuld(2034).Value();
        EXPECT_EQ(rate > 0, c.sized);

        // By now the loan carries the special repayment of the first run. The debt has to be
        // measured without it, or the second run would aim at a smaller one and find another rate.
        immobilie.InvestmentfondsKalkulieren();
        EXPECT_EQ(immobilie.IF_MonatlicheEinzahlungen.Value(), rate);
        EXPECT_EQ(immobilie.sumRestschuld(2034).Value(), restschuld);
    }
}

TEST_F(Fondssparplan, OnlyTheMainLoanIsTouched) {
    // The main loan is the first one and owes nothing. The second has a fund repayment of its own,
    // which the run must leave in place: 100,000 - 40,000.
    Add({});
    Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG)).SetInvestmentfondsSondertilgung(40'000, 12, 2030);
    immobilie.InvestmentfondsKalkulieren();
    EXPECT_EQ(immobilie.sumRestschuld(2034).Value(), 60'000);
}

TEST_F(Fondssparplan, TheLoanTakesNoMoreThanItsDebtAndTheRestIsPaidOut) {
    // 700 or 900 a month for the ten years from January 2025, without interest: 84,000 or 108,000 at the end of 2034.
    const struct {
        int art;
        double rate, schuld;
    } faelle[] = {
        {TILGUNGSART_ANNUITAET, 700, Annuitaetenschuld(100'000, 5, 2, 120)},
        {TILGUNGSART_ENDFAELLIG, 900, 100'000},
    };
    for (const auto& [art, rate, schuld] : faelle) {
        SCOPED_TRACE(art);
        immobilie.delDarlehen(nullptr);
        CDarlehen& darlehen = Add(Beispieldarlehen(art));
        immobilie.IF_MonatlicheEinzahlungen = rate;
        immobilie.InvestmentfondsKalkulieren();

        // For the annuity loan, 84,000 meet a debt of 74,119.62 and 9,880.38 are left. For the
        // other one, 108,000 - 100,000 leaves the 8,000 named in the sentence below.
        const double rest = rate * 120 - schuld;
        EXPECT_NEAR(darlehen.TilgungDurchInvestmentfonds(2034), schuld, cent);
        EXPECT_NEAR(immobilie.InvestmentfondsSondertilgungAmEndeDerLaufzeit().Value(), schuld, cent);
        EXPECT_NEAR(immobilie.InvestmentfondsAuszahlungAmEndeDerLaufzeit().Value(), rest, cent);
        EXPECT_NEAR(immobilie.InvestmentfondsAuszahlung(2034).Value(), rest, cent);
        // The year's deposits add to the outlay, and just the part paid out reduces it, not the
        // part that repays the loan.
        EXPECT_NEAR(immobilie.Aufwand(2034).Value(), immobilie.AufwandVorInvestmentfonds(2034) + rate * 12 - rest,
                    cent);
        if (art == TILGUNGSART_ENDFAELLIG) {
            EXPECT_EQ(fondsverlauf::Verwendung(immobilie),
                      "Am Ende des Jahres 2034 werden vom Depotwert EUR 100.000,-- "
                      "zur Tilgung verwendet und EUR 8.000,-- ausgezahlt.");
        }
        for (int jahr : {2034, 2035, 2050}) {
            EXPECT_EQ(darlehen.Restschuld(jahr).Value(), 0) << jahr;
            if (jahr > 2034) {
                EXPECT_EQ(darlehen.Zinsen(jahr) + darlehen.Tilgung(jahr), 0) << jahr;
            }
        }
    }
}

/// The same flat with a sole buyer, nothing to write off, and every surplus paid into the fund.
class FondssparplanMitErwerber : public Finanzierung {
protected:
    void SetUp() override {
        Finanzierung::SetUp();
        immobilie.KpAltbau = 0;
        immobilie.IF_UeberschuesseEinzahlen = 1;
        erwerber.Anteil = 100;
    }

    double Stand(int jahr) { return immobilie.Investmentfonds.GetStand(jahr).Value(); }

    // This runs when the fixture is constructed, after the base class has created the property and
    // before SetUp stores it.
    CErwerber& erwerber = *immobilie.addErwerber(1);
};

TEST_F(FondssparplanMitErwerber, TheTaxSavingOfTheFirstTwoYearsBearsNeitherInterestNorLoad) {
    erwerber.Steuerdaten.Steuerprogression = 40;
    for (int jahr : {2025, 2026, 2027}) immobilie.addWerbkost(jahr, "", 3000);  // 1,200 of tax saved
    immobilie.IF_MonatlicheEinzahlungen = 100;
    immobilie.IF_Zinssatz = 6;
    immobilie.IF_Augabeaufschlag = 5;
    immobilie.InvestmentfondsKalkulieren();

    // The deposits are made at the start of each month and grow at the monthly rate that compounds
    // to 6 % a year, 1.06^(1/12) - 1. Twelve of them come to 1,238.65, and the load of 5 % is
    // taken off.
    const double sparjahr = 0.95 * 1238.65;  // What 100 a month come to in a year.
    EXPECT_NEAR(Stand(2025), sparjahr + 1200, 0.01);
    EXPECT_NEAR(Stand(2026), Stand(2025) * 1.06 + sparjahr + 1200, 0.01);
    // From the third year the 1,200 of tax saved are paid in as another 100 a month, with interest
    // and load like the first.
    EXPECT_NEAR(Stand(2027), Stand(2026) * 1.06 + 2 * sparjahr, 0.01);
    // The tax saved goes into the fund and cancels out, which leaves the buyer's own deposits of
    // 1,200.
    EXPECT_NEAR(immobilie.Aufwand(2026).Value(), 1200, cent);
}

TEST_F(FondssparplanMitErwerber, ThePartnerConceptLeavesTheContributionsOutOfTheSurplus) {
    erwerber.Steuerdaten.Steuerprogression = 40;
    Add(Beispieldarlehen(TILGUNGSART_ENDFAELLIG)).Beitrag = 1800;
    CMietJahr miete;
    miete.Objekt = 1000;  // Leaves 7,000 after the interest, and 4,200 after the tax.
    immobilie.Mieten.AddMietJahr(miete);
    // The contributions of 1,800 normally reduce the surplus of 4,200 to 2,400. The partner
    // concept leaves them out of it.
    for (auto [partnerkonzept, betrag] : {std::pair{0, 2400}, {1, 4200}}) {
        immobilie.XRQAktiv = partnerkonzept;
        immobilie.InvestmentfondsKalkulieren();
        EXPECT_NEAR(immobilie.InvestmentfondsEinzahlung(2027).Value(), betrag, cent);
    }
}

TEST_F(FondssparplanMitErwerber, ALossCarriedFromAnEarlierPurchaseDateIsForgotten) {
    erwerber.Steuerdaten.AddEinkommen(Einkommenszeile(2025, 40'000));
    immobilie.Erhaltungsaufwand = 50'000;
    immobilie.InvestmentfondsKalkulieren();
    // The 50,000 exceed the income of 2025 by 10,000, and this loss lowers the income of 2026 to
    // 30,000. The tax saved by that goes into the fund.
    EXPECT_NEAR(immobilie.InvestmentfondsEinzahlung(2026).Value(), 7209 - 4217, cent);  // The tax on 40,000 and 30,000

    // With the purchase in 2026 the expense of 2025 no longer exists. A loss kept from the run
    // before would still save tax here.
    immobilie.Kauf = "10.01.2026";
    immobilie.Erhaltungsaufwand = 0;
    immobilie.InvestmentfondsKalkulieren();
    EXPECT_EQ(immobilie.InvestmentfondsEinzahlung(2026).Value(), 0);
}

TEST_F(Fondssparplan, TheSavingsPlansOfTheTotalTable) {
    immobilie.Kauf = "15.12.2025";
    const int jahre = immobilie.GetDenkmalschutzJahre();
    immobilie.SSP_MonatlicheEinzahlung = 100;
    EXPECT_EQ(immobilie.GetSSPMonatlichBeginn().Text(), "01.01.2026");
    EXPECT_NEAR(immobilie.GetSSPMonatlich().Value(), 1200 * jahre, cent);

    immobilie.SSP_EinmaligeEinzahlung = 1200;
    immobilie.SSP_Zinssatz = 6;
    // The single deposit comes to 1,238.65 in its first year, like twelve deposits of 100, and
    // then grows by 6 % for each of the years.
    EXPECT_NEAR(immobilie.GetSSPEinmalig().Value(), 1238.65 * std::pow(1.06, jahre), 0.02);
}

}  // namespace
