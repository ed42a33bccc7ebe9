/*
 * Checks that the standard VAT rate is looked up by the full date, and that a rate is printed with
 * a decimal comma and without needless decimals.
 */
#include "estavio/tax/mehrwertsteuer.h"

#include <gtest/gtest.h>

#include "shared/datum.h"

namespace {

// The days on which § 12 UStG changed the standard rate, and the day before each.
TEST(MwSt, FollowsTheDayNotOnlyTheYear) {
    // 2020 appears with both 19 and 16, so a lookup by year alone would fail.
    constexpr struct {
        int tag, monat, jahr;
        double prozent;
    } cases[] = {
        {31, 12, 1992, 14}, {1, 1, 1993, 15}, {15, 2, 1998, 15},  {31, 3, 1998, 15}, {1, 4, 1998, 16},
        {31, 12, 2006, 16}, {1, 1, 2007, 19}, {30, 6, 2020, 19},  {1, 7, 2020, 16},  {15, 9, 2020, 16},
        {31, 12, 2020, 16}, {1, 1, 2021, 19}, {29, 12, 2026, 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MwStProzent(CDatum(c.tag, c.monat, c.jahr)), c.prozent) << c.tag << '.' << c.monat << '.' << c.jahr;
    EXPECT_EQ(MwStProzentText(16), "16");
    EXPECT_EQ(MwStProzentText(5.5), "5,5");
}

}  // namespace
