/*
 * Stores loan conditions through the interface and checks how they are printed as PHP assignments,
 * refused outside their limits and offered in a selection list. An id of 0 adds a condition,
 * another id overwrites it, and a result of 0 means that nothing was saved. Reading tells a
 * missing condition, which prints nothing, from a failed read, which prints an assignment of its
 * own.
 */
#include <cmath>

#include "kdFundus/text.h"
#include "tests/estavio/api/portal_test.h"
#include "tests/support/german_locale.h"

namespace {

using PortalConditions = DatabaseTest;

TEST_F(PortalConditions, AConditionComesBackAsPhpUnderAGermanLocaleToo) {
    // Lasts to the end of the test. Under this locale numbers are written with a decimal comma,
    // which PHP would not read as a number.
    const GermanLocale german;
    const int id = SaveDarlehenskondition(0, 1, 1, 100, 10, nullptr);
    EXPECT_EQ(SaveDarlehenskondition(id, 3.5, 4.25, 96, 5, "Stadtbank"), id);
    // The discount is derived from the payout: 100 less 96 gives 4.00.
    EXPECT_EQ(Printed(GetDarlehenskondition, id),
              "$DisagioProzent=4.00;\n$NominalProzent=3.50;\n$EffektivProzent=4.25;\n$Festschreibung=5;\n");
    // An unknown id is refused, not taken as a wish for a new condition.
    EXPECT_EQ(SaveDarlehenskondition(id + 1, 3.5, 4.25, 96, 5, "Stadtbank"), 0);
    EXPECT_EQ(Printed(GetDarlehenskondition, id + 1), "");
}

TEST_F(PortalConditions, AConditionThatCannotBeReadSaysSoInsteadOfPrintingNothing) {
    const int id = SaveDarlehenskondition(0, 3.5, 4.25, 96, 5, "Stadtbank");
    ExpectSqlErrors();
    // While the table is locked the read fails and sets the error variable; once the lock is gone
    // the same call succeeds.
    WhileAnotherLocks("darlehenskonditionen",
                      [&] { EXPECT_EQ(Printed(GetDarlehenskondition, id), "$DarlehenskonditionFehler = 1;\n"); });
    EXPECT_THAT(Printed(GetDarlehenskondition, id), ::testing::StartsWith("$DisagioProzent=4.00;\n"));
    EXPECT_EQ(Printed(GetDarlehenskondition, 0), "");
}

TEST_F(PortalConditions, AConditionNoBankOffersIsNotStored) {
    // The lowest values and, below, the highest are accepted: 0 and 100 for the three percentages,
    // 1 and 50 for the years.
    const int id = SaveDarlehenskondition(0, 0, 0, 0, 1, "Grenzbank");
    ASSERT_NE(id, 0);
    EXPECT_NE(SaveDarlehenskondition(0, 100, 100, 100, 50, "Grenzbank"), 0);
    // Each row breaks one limit and keeps the other values valid, so that a refusal can be put
    // down to that value.
    const struct {
        double nominal, effektiv, auszahlung;
        int jahre;
    } impossible[] = {{-5, 4, 96, 10},   {4, -0.01, 96, 10},  {4, 4, -100, 10},  {4, 4, 100.01, 10},
                      {4, 4, 96, 0},     {4, 4, 96, -10},     {4, 4, 96, 51},    {NAN, 4, 96, 10},
                      {1e10, 4, 96, 10}, {100.01, 4, 96, 10}, {4, 1e10, 96, 10}, {4, 100.01, 96, 10}};
    for (const auto& c : impossible) {
        EXPECT_EQ(SaveDarlehenskondition(0, c.nominal, c.effektiv, c.auszahlung, c.jahre, "Fantasiebank"), 0)
            << c.nominal << " " << c.effektiv << " " << c.auszahlung << " " << c.jahre;
        // The same values must not reach a stored condition by way of an edit either.
        EXPECT_EQ(SaveDarlehenskondition(id, c.nominal, c.effektiv, c.auszahlung, c.jahre, "Fantasiebank"), 0);
    }
    EXPECT_EQ(CountRows("darlehenskonditionen"), 2);
    EXPECT_EQ(Printed(GetDarlehenskondition, id),
              "$DisagioProzent=100.00;\n$NominalProzent=0.00;\n$EffektivProzent=0.00;\n$Festschreibung=1;\n");
}

TEST_F(PortalConditions, AConditionThatAColleagueDeletesMeanwhileIsNotSavedAgain) {
    const int id = SaveDarlehenskondition(0, 3.5, 4.25, 96, 5, "Stadtbank");
    // The colleague deletes it once the save has read it; the save then has the same values to write.
    bool deleted = false;
    // The flag lets the hook strike after the first read only, so the colleague's deletion falls
    // between reading and writing.
    AfterEachStatement([&](std::string_view statement) {
        if (deleted || !statement.starts_with("SELECT * FROM")) return;
        AsColleague(Format("DELETE FROM darlehenskonditionen WHERE ID=%d", id));
        deleted = true;
    });
    // Writing equal values changes nothing in a row, so that alone would not show that the row is
    // missing.
    EXPECT_EQ(SaveDarlehenskondition(id, 3.5, 4.25, 96, 5, "Stadtbank"), 0);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountRows("darlehenskonditionen"), 0);
}

TEST_F(PortalConditions, TheListIsOrderedByTermAndStarsTwoRates) {
    SaveDarlehenskondition(0, 5.5, 6, 100, 15, "");
    SaveDarlehenskondition(0, 5.5, 5.9, 100, 10, "");
    SaveDarlehenskondition(0, 4.6, 5.9, 90, 5, "");
    // Saved with terms of 15, 10 and 5 years and listed the other way round, so the IDs run 3, 2,
    // 1. One star marks the nominal rate of 4.60. Two rows share the effective rate of 5.90, and
    // just the ten-year one has two stars. Underscores replace the fixed blanks to keep the
    // columns readable.
    EXPECT_EQ(Replaced(Printed(ListeDarlehenskonditionen, 2), "&nbsp;", "_"),
              "<select name=\"IDDarlehenskondition\" onChange=\"submit()\">"
              "<option value=0>Nominal__Effektiv__Auszahlung__Laufzeit</option>"
              "<option value=3>4.60 &#x25;*________5.90 %______90.00 %__________ 5</option>"
              "<option selected value=2>5.50 &#x25;**______5.90 %______100.00 %__________10</option>"
              "<option value=1>5.50 &#x25;__________6.00 %______100.00 %__________15</option></select>");
    EXPECT_THAT(Printed(ListeDarlehenskonditionen, 0),
                ::testing::HasSubstr(
                    "<option selected value=0>Bitte wählen Sie eine Musterkondition</option><option value=0>"));
}

}  // namespace
