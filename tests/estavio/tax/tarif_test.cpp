#include "estavio/tax/tarif.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "estavio/tax/steuerdaten.h"
#include "tests/estavio/tax/einkommenszeile.h"

namespace {

TEST(Tarif, WorkedExamplesHoldToTheEuro) {
    const struct {
        int jahr;
        double einkommen;
        int tabelle, kirchensteuer;
        double steuer;
    } faelle[] = {
        {2024, 11'604, 0, 0, 0},         {2024, 17'005, 0, 0, 1'025},    {2024, 60'000.50, 0, 0, 14'680},
        {2024, 60'000.50, 0, 9, 16'001}, {2024, 100'000, 0, 0, 32'975},   // 31,397 and 11.9 % of what is above 18,130
        {2024, 100'000, 1, 0, 21'812},   {2024, 100'000, 2, 9, 22'793},   // 4.5 % church tax
        {2040, 300'000, 0, 0, 122'446},                                   // 116,063 and the full 5.5 %
        {2023, 21'817, 1, 0, 0},                                          // between two whole euros
        {2020, 15'000, 0, 0, 1'107},                                      // 1,085 and a fifth of what is above 972
        {2007, 300'000, 0, 0, 126'163},  {2006, 300'000, 0, 0, 124'580},  // no top rate yet: 118,086 and 5.5 %
        {2003, 10'000, 0, 0, 611},       {2001, 100'000, 0, 0, 0},       {2024, -5'000, 0, 9, 0},
    };
    for (const auto& fall : faelle) {
        CSteuerdaten daten;
        daten.AddEinkommen(Einkommenszeile(fall.jahr, fall.einkommen, 0, fall.tabelle, fall.kirchensteuer));
        EXPECT_EQ(daten.GetEinkommensteuer(fall.jahr, -1.77).Value(), fall.steuer)
            << fall.jahr << " " << fall.einkommen;
        EXPECT_EQ(daten.GetEinkommensteuer(fall.jahr, 0).Value(), 0);
    }
}

// The law joins its zones without a step, so a mistyped constant shows as a jump or a drop.
TEST(Tarif, NoYearJumpsBetweenItsZones) {
    for (int jahr = 2002; jahr <= 2024; ++jahr)
        for (double einkommen = 0; einkommen < 290'000; einkommen += 36) {
            const double mehr = Steuerlast(jahr, einkommen + 36) - Steuerlast(jahr, einkommen);
            ASSERT_TRUE(mehr >= 0 && mehr <= 20) << jahr << " at " << einkommen << ": " << mehr;
        }
}

TEST(Tarif, RoundingDownLosesNoEuro) {
    // The 42 % zone of 2023 with surcharge and 9 % church tax, in whole cents.
    for (long einkommen = 62'810; einkommen <= 277'825; ++einkommen) {
        const long steuer = (42 * einkommen - 997'298) / 100;
        const long zuschlag = std::min(steuer * 55, std::max(steuer - 17'543, 0L) * 119) / 10;
        ASSERT_EQ(Steuerlast(2023, einkommen, {.kirchensteuerProzent = 9}), (steuer * 109 + zuschlag) / 100)
            << einkommen;
    }
}

}  // namespace
