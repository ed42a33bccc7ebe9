/*
 * Checks the financing arithmetic against worked numbers: growth of capital, pensions and
 * annuities, the search for a balancing rate, and the yearly balances of a fund. Two small
 * builders set up the objects, so that a test line shows little more than input and expected
 * result. Where possible a formula is run against another one or against a month-by-month loop, so
 * that a slip in one of them shows up as a difference.
 */
#include <gtest/gtest.h>

#include <climits>

#include "estavio/financing/finanzformeln.h"
#include "estavio/financing/investmentfonds.h"
#include "estavio/financing/zinssuche.h"
#include "tests/estavio/financing/beispiel.h"

namespace {

// The tests pass a `verschiebung` of 0 for payments at the start of the years and 1 for payments
// at their end.
double Barwert(double anfangsbetrag, std::initializer_list<double> zahlungen, int verschiebung) {
    CBarwertAnalyse analyse;
    analyse.Anfangsbetrag = anfangsbetrag;
    for (double zahlung : zahlungen) analyse.AddZahlung(zahlung);
    return analyse.GetBarwert(verschiebung);
}

// Runs for 15 full calendar years, so a deposit booked for 2025 has all twelve months to grow.
CInvestmentfonds Fonds(double zins, double aufschlag = 0) {
    CInvestmentfonds fonds;
    fonds.Fondsbeginn = "01.01.2025";
    fonds.Fondsende = "31.12.2039";
    fonds.Fondszinssatz = zins;
    fonds.Ausgabeaufschlag = aufschlag;
    return fonds;
}

TEST(Finanzformeln, WorkedExamples) {
    EXPECT_NEAR(ZinsesZins(1000, 5, 2), 1102.5, 1e-9);
    // 1,000 plus 5 % once is 1,050: a term of 700 earns a single year of interest here, not 700
    // compounded ones.
    EXPECT_NEAR(ZinsesZins(1000, 5, 700), 1050, 1e-9);
    // The 1,000 grows to 1,060. The twelve deposits of 100 reach 1,238.65 only if paid at the
    // start of the months; paid at the end they would give 1,232.65.
    EXPECT_NEAR(Kapitalendwert(100, 1000, 6, 12), 1060 + 1238.65, cent);
    // Without interest the result is the plain sum, here one per month. The closed formula for a
    // series divides by the rate, so zero needs its own path, and the month count must not
    // overflow an int.
    EXPECT_EQ(Kapitalendwert(1, 5, 0, INT_MAX), 5.0 + INT_MAX);
    // 5 % off 120,000 leaves 114,000, spread over 120 months.
    EXPECT_EQ(MonatlicheRente(120'000, 0, 10, 5), 950);
    // No years to pay in gives 0 instead of a division by zero.
    EXPECT_EQ(MonatlicheRente(120'000, 4, 0, 0), 0);
    // Halves go up towards positive infinity, not away from zero, hence 3 but -2.
    EXPECT_EQ(MyRound(2.5, 0), 3);
    EXPECT_EQ(MyRound(-2.5, 0), -2);
}

TEST(Finanzformeln, PensionAndAnnuityUseUpTheirCapital) {
    // 95,000 is the capital after the 5 % load. Paying the pension out of it as a negative deposit
    // for 240 months has to end at nothing.
    EXPECT_NEAR(Kapitalendwert(-MonatlicheRente(100'000, 4, 20, 5), 95'000, 4, 240), 0, cent);
    // The load comes off at no growth as at a small one: 186,198.68 less 3 % over 120 months.
    EXPECT_NEAR(MonatlicheRente(186'198.68, 0, 10, 3), 1505.11, cent);
    EXPECT_NEAR(MonatlicheRente(186'198.68, 0.01, 10, 3), 1505.85, cent);

    // Interest is added before the instalment is taken off, so the instalments fall at the end of
    // the months. The monthly factor is the twelfth root of 1.04, not a twelfth of 4 %.
    double schuld = 50'000;
    for (int monat = 0; monat < 30; ++monat)
        schuld = schuld * std::pow(1.04, 1.0 / 12) - MonatlicheAnnuitaet(50'000, 4, 30);
    EXPECT_NEAR(schuld, 0, cent);
}

TEST(Barwertanalyse, FindsTheRateThatBalancesTheSeries) {
    // At 10 %: 121,000 + 110,000 when paid at the start of the years, 110,000 + 100,000 at their end.
    EXPECT_NEAR(Barwert(231'000, {100'000, 100'000}, 0), 10, 0.001);
    EXPECT_NEAR(Barwert(210'000, {100'000, 100'000}, 1), 10, 0.001);
    EXPECT_NEAR(Barwert(0, {-100'000, 110'000}, 1), -10, 0.001);
}

TEST(Barwertanalyse, MarksWhatItCannotFind) {
    // One payment of 1,000 cannot grow to a million in a year at a rate in range, which gives the
    // marker. Shrinking to 500 would take -50 %, and the marker comes back negated.
    EXPECT_EQ(Barwert(1'000'000, {1000}, 0), ZinsUeber30);
    EXPECT_EQ(Barwert(500, {1000}, 0), -ZinsUeber30);
    // No comparison with NaN holds, so the search has to end by itself and say that it found
    // nothing.
    EXPECT_EQ(Barwert(std::nan(""), {1000}, 0), ZinsNichtGefunden);
    // With nothing paid and nothing owed any rate balances; the answer is 0, not a marker.
    EXPECT_EQ(Barwert(0, {0, 0, 0}, 0), 0);
}

TEST(Investmentfonds, DepositsGrowMonthlyAfterTheLoad) {
    // `zumJahresende` is the part of `betrag` paid at the year's end, free of load and interest:
    // 1,000 less 5 % plus 200 is 1,150. A part above the deposit is cut to it, as 800 is to 500.
    const struct {
        double zins, aufschlag, betrag, zumJahresende, stand;
    } cases[] = {
        {6, 0, 1200, 0, 1238.65}, {0, 5, 1200, 0, 1140},   {6, 5, 1200, 1200, 1200},
        {6, 5, 500, 800, 500},    {0, 5, 1200, 200, 1150}, {0, 0, 0.09, 0, 0},
    };
    for (const auto& c : cases) {
        CInvestmentfonds fonds = Fonds(c.zins, c.aufschlag);
        fonds.Einzahlung(2025, c.betrag, c.zumJahresende);
        EXPECT_NEAR(fonds.GetStand(2025).Value(), c.stand, cent);
        // The year records the deposit before the load, even the 0.09 that leaves the balance at
        // 0.
        EXPECT_EQ(fonds.GetJahr(2025)->EinzahlungBetrag.Value(), c.betrag);
    }
}

TEST(Investmentfonds, WithdrawalsAreLimitedToTheBalanceCarriedIn) {
    CInvestmentfonds fonds = Fonds(0);
    fonds.Einzahlung(2025, 4200, 0);
    fonds.Auszahlung(2026, 1200);
    fonds.Auszahlung(2027, 5000);

    EXPECT_EQ(fonds.GetStand(2026).Value(), 3000);
    EXPECT_EQ(fonds.GetStand(2027).Value(), 0);
    // 5,000 is asked for but 3,000 is there. The year and the total record what was paid out, and
    // the missing 2,000 goes to the shortfall.
    EXPECT_EQ(fonds.GetJahr(2027)->AuszahlungBetrag.Value(), 3000);
    EXPECT_EQ(fonds.SummeAuszahlungen.Value(), 4200);
    EXPECT_EQ(fonds.SummeUnterdeckung.Value(), 2000);
}

TEST(Investmentfonds, YearsOutsideTheAccountReadAsZeroAndIgnoreBookings) {
    CInvestmentfonds fonds = Fonds(0);
    fonds.Einzahlung(2025, 1200, 0);
    fonds.Einzahlung(2124, 600, 0);
    // 2025 and 2124 are the first and last of a hundred years that take bookings, whatever
    // `Fondsende` says. The extreme ints would overflow a careless subtraction of the first year.
    for (int jahr : {2024, 2125, INT_MIN, INT_MAX}) {
        fonds.Einzahlung(jahr, 99, 0);
        fonds.Auszahlung(jahr, 99);
        EXPECT_EQ(fonds.GetJahr(jahr)->EinzahlungBetrag.Value(), 0) << jahr;
    }
    EXPECT_EQ(fonds.GetStand(2025).Value(), 1200);
    EXPECT_EQ(fonds.SummeEinzahlungen.Value(), 1800);
    EXPECT_EQ(fonds.SummeUnterdeckung.Value(), 0);
}

TEST(Investmentfonds, FindsTheDepositForATargetOrGivesUp) {
    CInvestmentfonds fonds = Fonds(0);
    fonds.Fondsbeginn = "20.06.2025";
    // The tolerance allows the final balance to miss the target by 10, spread over the 174
    // deposits.
    EXPECT_NEAR(fonds.GetMtlEinzahlungByKe(17'400).Value(), 100, 10.0 / 174);  // 174 months from July 2025
    EXPECT_EQ(fonds.GetMtlEinzahlungByKe(0.99).Value(), 0);
    EXPECT_EQ(fonds.GetMtlEinzahlungByKe(1e12).Value(), 0);
    // The end now lies before the beginning, so there is no month to pay in.
    fonds.Fondsende.Jahr = 2020;
    EXPECT_EQ(fonds.GetMtlEinzahlungByKe(5).Value(), 0);
}

}  // namespace
