#include <gtest/gtest.h>

#include <tuple>

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr double cent = 0.005;

/// Loans of 300,000 at 3 %, which is 750 a month.
class Bauzeit : public ::testing::Test {
protected:
    Bauzeit() {
        immo.Kauf = "10.03.2024";
        immo.Fertigstellung = immo.Bezug = "10.06.2025";
        darlehen->SetBrutto(300'000);
    }

    /// Year 0 is the total.
    void ExpectYears(std::initializer_list<std::pair<int, double>> jahre) {
        for (const auto& [jahr, zinsen] : jahre) EXPECT_NEAR(immo.BauzeitZinsen(jahr).Value(), zinsen, cent) << jahr;
    }

    CImmobilie immo;
    CDarlehen* darlehen = immo.addDarlehen();
};

TEST_F(Bauzeit, LoansAreDrawnEvenlyOrAtOnce) {
    immo.BauzeitzinsenArt = CImmobilie::BzGleichmaessig;
    ExpectYears({{0, 6000}, {2023, 0}, {2024, 2750}, {2025, 3250}, {2026, 0}});
    immo.BauzeitzinsenArt = CImmobilie::BzVollerBetrag;
    ExpectYears({{0, 11'250}, {2024, 7500}, {2025, 3750}});

    immo.ZinsUndTilgung = CImmobilie::AbBezug;
    immo.Kauf = "16.12.2024";
    immo.Bezug = "15.01.2027";
    ExpectYears({{0, 18'000}, {2024, 0}, {2025, 9000}, {2026, 9000}, {2027, 0}});
    immo.BauzeitzinsenArt = CImmobilie::BzGleichmaessig;
    ExpectYears({{0, 31.25 * 300}, {2025, 31.25 * 78}, {2026, 31.25 * 222}});

    immo.ZinsUndTilgung = CImmobilie::AbKauf;
    ExpectYears({{0, 0}, {2025, 0}});
}

TEST_F(Bauzeit, FinishedFlatBearsNoInterest) {
    for (int art : {CImmobilie::BzGleichmaessig, CImmobilie::BzVollerBetrag})
        for (const char* fertig : {"15.03.2023", "01.01.2024", "14.03.2024"}) {
            immo.BauzeitzinsenArt = art;
            immo.Fertigstellung = fertig;
            ExpectYears({{0, 0}, {2023, 0}, {2024, 0}});
        }
}

TEST_F(Bauzeit, FixedAmountIsSplitOverTheYearsOfConstruction) {
    immo.BauzeitzinsenArt = CImmobilie::BzFesterBetrag;
    immo.BauzeitzinsenBetrag = 10'000;
    immo.BauzeitzinsenProzent1 = 20;
    immo.BauzeitzinsenProzent2 = 50;
    immo.BauzeitzinsenProzent3 = 30;
    // The years always add up to the total; the shares of years after completion fall to the completion year.
    const struct {
        const char* fertig;
        double jahre[4];  // 2023 to 2026
    } faelle[] = {
        {"01.01.2028", {0, 2000, 5000, 3000}}, {"01.01.2027", {0, 2000, 5000, 3000}},
        {"30.06.2025", {0, 2000, 8000, 0}},    {"01.12.2024", {0, 10'000, 0, 0}},
        {"01.12.2023", {0, 10'000, 0, 0}},
    };
    for (const auto& fall : faelle) {
        immo.Fertigstellung = fall.fertig;
        ExpectYears({{0, 10'000},
                     {2023, fall.jahre[0]},
                     {2024, fall.jahre[1]},
                     {2025, fall.jahre[2]},
                     {2026, fall.jahre[3]},
                     {2027, 0}});
        // Computing a year leaves the user's split alone.
        EXPECT_EQ(immo.BauzeitzinsenProzent1.Value(), 20) << fall.fertig;
    }

    // Shares that fall short leave the rest to the last year; shares beyond the whole are cut off.
    immo.Fertigstellung = "01.01.2027";
    immo.BauzeitzinsenProzent2 = 70;
    immo.BauzeitzinsenProzent3 = 0;
    ExpectYears({{2024, 2000}, {2025, 7000}, {2026, 1000}});
    immo.BauzeitzinsenProzent1 = 90;
    ExpectYears({{2024, 9000}, {2025, 1000}, {2026, 0}});
}

/// The construction interest runs on what is drawn, the commitment interest on what is not: together they are the
/// interest on the whole loans for each month of construction.
TEST_F(Bauzeit, NoEuroBearsBothConstructionAndCommitmentInterest) {
    darlehen->SetBereitstProzent(3);
    immo.Fertigstellung = "30.06.2025";   // 16 months, 10 of them in 2024: 750 a month in all
    constexpr double tag = 9000.0 / 364;  // a day's interest on the whole loans, for the instalment plan
    const struct {
        int art;
        double bau, bereit, bau2024, bereit2024;
    } faelle[] = {
        // Drawn in full from the purchase: 750 for each of 16 months.
        {CImmobilie::BzVollerBetrag, 12'000, 0, 7500, 0},
        // Drawn evenly, one sixteenth at the start of each month: month i bears i/16 and (16 - i)/16 of 750.
        {CImmobilie::BzGleichmaessig, 750.0 / 16 * 136, 750.0 / 16 * 120, 750.0 / 16 * 55, 750.0 / 16 * 105},
        // 30 % due 01.01.2024, before the purchase, and 70 % due 01.10.2024: both are paid out from the purchase
        // (10.03.2024), 205 days before the last instalment.
        {CImmobilie::BzNachMaBV, 0.3 * 205 * tag, 0.7 * 205 * tag, 0.3 * 205 * tag, 0.7 * 205 * tag},
    };
    immo.BzFaelligkeit1 = "01.01.2024";
    immo.BzAnteil1 = 30;
    immo.BzFaelligkeit2 = "01.10.2024";
    immo.BzAnteil2 = 70;
    for (const auto& fall : faelle) {
        immo.BauzeitzinsenArt = fall.art;
        ExpectYears({{0, fall.bau}, {2024, fall.bau2024}, {2025, fall.bau - fall.bau2024}});
        EXPECT_NEAR(immo.sumBereitstellungsZinsen(0).Value(), fall.bereit, cent) << fall.art;
        EXPECT_NEAR(immo.sumBereitstellungsZinsen(2024).Value(), fall.bereit2024, cent) << fall.art;
        EXPECT_NEAR(immo.sumBereitstellungsZinsen(2025).Value(), fall.bereit - fall.bereit2024, cent) << fall.art;
    }

    // Bought after the 15th, the construction starts with the next month, and so does the commitment: 18 months
    // from January 2024, a part of 750 / 18 each.
    immo.Kauf = "20.12.2023";
    immo.BauzeitzinsenArt = CImmobilie::BzGleichmaessig;
    ExpectYears({{2023, 0}, {2024, 750.0 / 18 * 78}});  // 1 + 2 + ... + 12
    EXPECT_EQ(immo.sumBereitstellungsZinsen(2023).Value(), 0);
    EXPECT_NEAR(immo.sumBereitstellungsZinsen(2024).Value(), 750.0 / 18 * 138, cent);  // 17 + 16 + ... + 6
}

TEST_F(Bauzeit, InstalmentsBearInterestByTheDay) {
    constexpr double proTag = 0.3 * 9000 / 364;
    immo.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immo.Fertigstellung = "30.06.2025";
    immo.BzFaelligkeit1 = "01.07.2024";
    immo.BzAnteil1 = 30;
    ExpectYears({{0, 364 * proTag}, {2023, 0}, {2024, 183 * proTag}, {2025, 181 * proTag}, {2026, 0}});

    // A complete plan ends with its last instalment.
    immo.BzFaelligkeit7 = "10.02.2025";
    immo.BzAnteil7 = 70;
    ExpectYears({{2025, 32 * proTag}});

    immo.Kauf = "01.12.2024";
    immo.BzFaelligkeitAbKauf = 1;
    ExpectYears({{2024, 30 * proTag}});
}

TEST_F(Bauzeit, TheYearsOfAnInstalmentPlanAddUpToItsTotal) {
    // Half due with the purchase, half on 10.03.2026, so that the loans start on 01.03.2026: 721 days, of which 296
    // fall in 2024, 365 in 2025 and 60 in 2026. The undrawn half bears commitment interest for the same days.
    constexpr double proTag = 0.5 * 9000 / 364;
    immo.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immo.BzFaelligkeit1 = "10.03.2024";
    immo.BzAnteil1 = 50;
    immo.BzFaelligkeit2 = "10.03.2026";
    immo.BzAnteil2 = 50;
    darlehen->SetBereitstProzent(3);
    ExpectYears({{0, 721 * proTag}, {2024, 296 * proTag}, {2025, 365 * proTag}, {2026, 60 * proTag}, {2027, 0}});
    EXPECT_NEAR(immo.BauzeitZinsen(0).Value(), 8'913.46, cent);
    for (const auto& [jahr, tage] : {std::pair{0, 721}, {2024, 297}, {2025, 365}, {2026, 59}})
        EXPECT_NEAR(immo.sumBereitstellungsZinsen(jahr).Value(), tage * proTag, cent) << jahr;
}

TEST_F(Bauzeit, LoansStartWithTheLastInstalmentOfACompletePlan) {
    immo.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immo.BzFaelligkeit6 = "01.01.2030";  // Without a share.
    const std::tuple<double, const char*, const char*> cases[] = {{99.6, "20.03.2026", "31.03.2026"},
                                                                  {100, "15.03.2026", "01.03.2026"},
                                                                  {99.4, "20.03.2026", "10.06.2025"},
                                                                  {100, "", "10.06.2025"}};
    for (const auto& [anteil, faellig, beginn] : cases) {
        immo.BzAnteil3 = anteil;
        immo.BzFaelligkeit3 = faellig;
        EXPECT_EQ(immo.GetDarlehensbeginn().Text(), beginn);
    }
}

TEST_F(Bauzeit, NoticeListsInstalmentsDueBeforeThePurchase) {
    immo.Bezeichnung = "Hof 100%s";
    immo.Einheit = "WE 3";
    immo.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immo.BzFaelligkeitAbKauf = 1;
    immo.BzFaelligkeit1 = "01.01.2024";
    immo.BzAnteil1 = 30;
    immo.BzFaelligkeit2 = immo.Kauf;
    immo.BzAnteil2 = 28;
    EXPECT_EQ(immo.CheckBzFaelligkeitAbKauf(),
              "Hof 100%s, WE 3\n\nDie Fälligkeiten nach MaBV sind wie folgt eingestellt:\n\n"
              "01.01.2024 30,00%\n10.03.2024 28,00%\n\n"
              "Geichzeitig ist die früheste Fälligkeit ab Datum des Kaufs festgelegt, hier 10.03.2024.\n\n"
              "Sie können diese automatische Benachrichtigung im System unter 'Mein Account' abstellen.");
    immo.BzFaelligkeit2 += 1;
    EXPECT_EQ(immo.CheckBzFaelligkeitAbKauf(), "");
}

}  // namespace
