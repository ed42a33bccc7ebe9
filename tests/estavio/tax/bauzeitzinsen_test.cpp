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
        immo.addDarlehen()->SetBrutto(300'000);
    }

    /// Year 0 is the total.
    void ExpectYears(std::initializer_list<std::pair<int, double>> jahre) {
        for (const auto& [jahr, zinsen] : jahre) EXPECT_NEAR(immo.BauzeitZinsen(jahr).Value(), zinsen, cent) << jahr;
    }

    CImmobilie immo;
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
    immo.Fertigstellung = "01.01.2027";
    ExpectYears({{0, 10'000}, {2023, 0}, {2024, 2000}, {2025, 5000}, {2026, 3000}, {2027, 0}});
    immo.Fertigstellung = "01.12.2024";
    ExpectYears({{2024, 10'000}, {2025, 0}});
}

TEST_F(Bauzeit, InstalmentsBearInterestByTheDay) {
    constexpr double proTag = 0.3 * 9000 / 364;
    immo.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    immo.Fertigstellung = "30.06.2025";
    immo.BzFaelligkeit1 = "01.07.2024";
    immo.BzAnteil1 = 30;
    ExpectYears({{0, 364 * proTag}, {2023, 0}, {2024, 183 * proTag}, {2025, 180 * proTag}, {2026, 0}});

    // A complete plan ends with its last instalment.
    immo.BzFaelligkeit7 = "10.02.2025";
    immo.BzAnteil7 = 70;
    ExpectYears({{2025, 31 * proTag}});

    immo.Kauf = "01.12.2024";
    immo.BzFaelligkeitAbKauf = 1;
    ExpectYears({{2024, 30 * proTag}});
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
