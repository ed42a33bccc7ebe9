#include "estavio/tax/tarif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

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
        {2024, 11'784, 0, 0, 0},
        {2024, 17'005, 0, 0, 991},
        {2024, 60'000.50, 0, 0, 14'646},
        {2024, 60'000.50, 0, 9, 15'964},
        {2024, 100'000, 0, 0, 32'937},  // 31,363 and 11.9 % of what is above 18,130
        {2024, 100'000, 1, 0, 21'744},
        {2024, 100'000, 2, 9, 22'722},   // 4.5 % church tax
        {2040, 300'000, 0, 0, 121'883},  // 115,529 by the tariff of 2026, and 5.5 %
        {2026, 40'000, 0, 0, 7'209},
        {2025, 40'000, 0, 0, 7'320},
        {2024, 40'000, 0, 0, 7'461},
        // 19,603 and 175.28 above the limit of 2024; 19,328 stays below that of 2025; 20,364 lies 14 above 2026's.
        {2024, 72'000, 0, 0, 19'778},
        {2025, 72'000, 0, 0, 19'328},
        {2026, 75'000, 0, 0, 20'365},
        {2023, 21'817, 1, 0, 0},      // between two whole euros
        {2020, 15'000, 0, 0, 1'107},  // 1,085 and a fifth of what is above 972
        {2007, 300'000, 0, 0, 126'163},
        {2006, 300'000, 0, 0, 124'580},  // no top rate yet: 118,086 and 5.5 %
        {2003, 10'000, 0, 0, 611},
        {2001, 100'000, 0, 0, 0},
        {2024, -5'000, 0, 9, 0},
    };
    for (const auto& fall : faelle) {
        CSteuerdaten daten;
        daten.AddEinkommen(Einkommenszeile(fall.jahr, fall.einkommen, 0, fall.tabelle, fall.kirchensteuer));
        EXPECT_EQ(daten.GetEinkommensteuer(fall.jahr, -1.77).Value(), fall.steuer)
            << fall.jahr << " " << fall.einkommen;
        EXPECT_EQ(daten.GetEinkommensteuer(fall.jahr, 0).Value(), 0);
    }
}

// One table for each row of the tariff, worked out from § 32a EStG of that year in exact fractions (the tax is
// rounded down to the euro, then the solidarity surcharge is added). The incomes lie near the top of each zone where
// the tax falls just above or just below a whole euro, so that a constant mistyped by a few cents moves a euro.
TEST(Tarif, EveryRowHoldsTheStatutesExamples) {
    const struct {
        int jahr;
        std::vector<std::pair<double, double>> faelle;  // income, tax of a single person without church tax
    } zeilen[] = {
        // clang-format off
        {2026, {{17'783, 1'031}, {17'791, 1'032}, {69'866, 18'208}, {69'873, 18'210}, {277'823, 111'355}, {277'811, 111'348}, {317'812, 130'339}, {317'823, 130'344}}},
        {2025, {{17'430, 1'012}, {17'434, 1'012}, {68'452, 17'838}, {68'471, 17'845}, {277'807, 111'584}, {277'814, 111'586}, {317'806, 130'573}, {317'817, 130'577}}},
        {2024, {{17'000, 990}, {17'004, 990}, {66'753, 17'400}, {66'760, 17'402}, {277'808, 111'875}, {277'815, 111'877}, {317'818, 130'869}, {317'809, 130'864}}},
        {2023, {{15'976, 961}, {15'980, 961}, {62'776, 16'393}, {62'795, 16'400}, {277'819, 112'580}, {277'807, 112'573}, {317'815, 131'567}, {317'806, 131'562}}},
        {2022, {{14'908, 865}, {14'912, 865}, {58'587, 15'270}, {58'575, 15'264}, {277'813, 113'248}, {277'820, 113'251}, {317'816, 132'240}, {317'807, 132'234}}},
        {2021, {{14'749, 950}, {14'753, 950}, {57'892, 15'178}, {57'911, 15'185}, {274'592, 112'032}, {274'611, 112'039}, {314'600, 131'025}, {314'611, 131'029}}},
        {2020, {{14'512, 968}, {14'516, 968}, {57'040, 15'817}, {57'047, 15'819}, {270'497, 110'400}, {270'485, 110'394}, {310'495, 129'389}, {310'486, 129'384}}},
        {2019, {{14'235, 961}, {14'239, 961}, {55'952, 15'528}, {55'959, 15'530}, {265'326, 108'302}, {265'314, 108'295}, {305'326, 127'292}, {305'317, 127'286}}},
        {2018, {{13'994, 948}, {13'973, 942}, {54'928, 15'242}, {54'947, 15'250}, {260'528, 106'344}, {260'516, 106'337}, {300'526, 125'332}, {300'517, 125'327}}},
        {2017, {{13'750, 935}, {13'754, 935}, {54'032, 14'999}, {54'051, 15'007}, {256'282, 104'616}, {256'301, 104'624}, {296'299, 123'614}, {296'290, 123'609}}},
        {2016, {{13'642, 946}, {13'667, 951}, {53'655, 14'918}, {53'643, 14'912}, {254'417, 103'876}, {254'436, 103'883}, {294'430, 122'870}}},
        {2015, {{13'462, 947}, {13'466, 947}, {52'853, 14'703}, {52'872, 14'710}, {250'715, 102'376}, {250'722, 102'378}, {290'716, 121'366}, {290'727, 121'370}}},
        {2014, {{13'452, 967}, {13'456, 967}, {52'857, 14'728}, {52'876, 14'736}, {250'700, 102'393}, {250'719, 102'400}, {290'720, 121'391}, {290'711, 121'386}}},
        {2013, {{13'454, 1'017}, {13'458, 1'017}, {52'857, 14'774}, {52'876, 14'781}, {250'700, 102'438}, {250'719, 102'445}, {290'720, 121'436}, {290'711, 121'431}}},
        {2010, {{13'446, 1'044}, {13'450, 1'044}, {52'857, 14'799}, {52'876, 14'806}, {250'700, 102'463}, {250'719, 102'471}, {290'720, 121'462}, {290'711, 121'456}}},
        {2009, {{13'105, 1'004}, {13'134, 1'011}, {52'527, 14'766}, {52'546, 14'774}, {250'400, 102'444}, {250'388, 102'438}, {290'400, 121'434}, {290'391, 121'429}}},
        {2007, {{12'723, 987}, {12'727, 987}, {52'127, 14'747}, {52'146, 14'755}, {250'000, 102'425}, {249'988, 102'419}, {290'000, 121'415}, {289'991, 121'410}}},
        {2005, {{12'723, 987}, {12'727, 987}, {52'127, 14'747}, {52'146, 14'755}, {250'000, 102'425}, {249'988, 102'419}}},
        {2004, {{12'738, 1'024}, {12'717, 1'017}, {52'140, 15'421}, {52'151, 15'426}, {250'000, 109'356}, {249'991, 109'350}}},
        {2002, {{8'424, 259}, {7'704, 105}, {54'180, 17'318}, {54'936, 17'702}, {249'048, 117'025}, {249'984, 117'503}}},
        // clang-format on
    };
    for (const auto& [jahr, faelle] : zeilen)
        for (const auto& [einkommen, steuer] : faelle)
            EXPECT_EQ(Steuerlast(jahr, einkommen), steuer) << jahr << " " << einkommen;
}

// The law joins its zones without a step, so a mistyped constant shows as a jump or a drop.
TEST(Tarif, NoYearJumpsBetweenItsZones) {
    for (int jahr = 2002; jahr <= 2026; ++jahr)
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
