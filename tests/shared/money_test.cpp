/*
 * Pins down how amounts and numbers are printed, read, rounded and converted. The German texts are
 * checked by one function that runs twice, under the default locale and under a German one, as
 * neither may change the result. The rounding tests separate doubles that merely represent a
 * decimal half from values truly below it. The rest covers the limits: NaN, infinities, overflow
 * and division by zero.
 */
#include "shared/money.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "kdFundus/text.h"
#include "platform/desktop/output.h"
#include "shared/number.h"
#include "shared/numeric.h"
#include "tests/support/german_locale.h"

namespace {

void ExpectGermanTexts() {
    // With 0 decimals an amount ends in ",--". The short text drops trailing zeros after the
    // comma, 3,10 to 3,1 and 1.000,00 to 1.000. Zero prints as nothing unless zeroShown is set or
    // decimals is -20 or -21, and NaN prints as nothing.
    const struct {
        double value;
        int decimals;
        bool zeroShown;
        const char *text, *shortText;
    } cases[] = {
        {1234567.891, 2, false, "1.234.567,89", "1.234.567,89"},
        {2.5, 0, false, "3,--", "3,--"},
        {0.125, 2, false, "0,13", "0,13"},
        {1.005, 2, false, "1,01", "1,01"},
        {999.999, 2, false, "1.000,00", "1.000"},
        {-1234.5, 0, false, "-1.235,--", "-1.235,--"},
        {-0.4, 0, false, "-0,--", "-0,--"},
        {-123456, -1, false, "-123.456,00", "-123.456"},
        {1200.4, -2, false, "1.200", "1.200"},
        {3.1, -1, false, "3,10", "3,1"},
        {0, -1, false, "", ""},
        {0, 2, true, "0,00", "0"},
        {0, 0, true, "0", "0"},
        {0, -20, false, "0", "0"},
        {0, -21, false, "0,--", "0,--"},
        {2.5, -21, false, "3,--", "3,--"},
        {NAN, 2, false, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CMoney(c.value).Str(c.decimals, c.zeroShown), c.text);
        EXPECT_STREQ(CMoney(c.value).Short(c.decimals, c.zeroShown), c.shortText);
    }
    EXPECT_STREQ(CMoney(0).StrHTML(2), "&nbsp;");
    // The dot groups thousands and only the comma starts decimals, so "1.5" reads as 15.
    for (auto [text, value] :
         {std::pair{"1.234,56", 1234.56}, {"12,5 %", 12.5}, {"1.5", 15}, {" -3,5", -3.5}, {"nan", 0}})
        EXPECT_EQ(CMoney(std::string(text)).Value(), value) << text;
    // This one keeps the decimal point, under the German locale too.
    EXPECT_EQ(Format("%.2f", 1234.5), "1234.50");
}

TEST(Money, PrintsAndReadsGermanText) {
    ExpectGermanTexts();
}

TEST(Money, IgnoresTheProcessLocale) {
    const GermanLocale german;
    ExpectGermanTexts();
}

TEST(Money, ANumberKeepsTheDecimalsAndAnAmountBringsItsOwn) {
    CMoney satz;
    // The 4 decimals outlast the assignment of a plain number and the multiplication, and go over
    // to the copy with the amount.
    satz.SetDecimals(4);
    satz = 1.5;
    satz *= 2;
    CMoney kopie;
    kopie = satz;
    EXPECT_STREQ(kopie.Str(), "3,0000");
}

TEST(Round, TakesHalvesAwayFromZero) {
    // The nearest double to 2.675 lies slightly below it, yet it must round up.
    EXPECT_EQ(Round(2.675, 2), 2.68);
    EXPECT_EQ(Round(-2.5, 0), -3);
    EXPECT_EQ(Round(2.67499999, 2), 2.67);
    // Negative places round in front of the decimal point: -3 means whole thousands.
    EXPECT_EQ(Round(123'500, -3), 124'000);
    EXPECT_EQ(Round(9e14, 0), 9e14);
    // Scaling by 10^10 would exceed the range of a double; the value must come back unchanged.
    EXPECT_EQ(Round(1e300, 10), 1e300);
    // A result of zero loses its sign here, whereas CMoney prints -0.4 as "-0,--".
    EXPECT_EQ(FixedText(-0.001, 2), "0.00");
}

// A double of a decimal half may lie just below it, and must round as the half it stands for; a value that is below
// the half in its 15th significant digit is a true value and rounds down.
TEST(Round, AValueJustBelowAHalfIsNoHalf) {
    const struct {
        double wert;
        int stellen;
        double gerundet;
        const char* text;
    } faelle[] = {
        {1.005, 2, 1.01, "1,01"},                // the double is 1.00499999999999989...
        {1.00499999999999, 2, 1.00, "1,00"},     // 15 significant digits
        {-2.67499999999999, 2, -2.67, "-2,67"},  //
        {0.499999999999999, 0, 0, "0,50"},       //
        {1'234'567.49999999, 0, 1'234'567, "1.234.567,50"},
        {1'234'567.495, 2, 1'234'567.50, "1.234.567,50"},  // the double is ...494999999
        {1'234'567.49499999, 2, 1'234'567.49, "1.234.567,49"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Round(fall.wert, fall.stellen), fall.gerundet) << fall.text;
        // Str prints two decimals whatever `stellen` says: 0.499999999999999 rounds to 0 at no
        // places but prints as 0,50.
        EXPECT_STREQ(CMoney(fall.wert).Str(), fall.text);
    }
    EXPECT_EQ(FixedText(NAN, 1) + " " + FixedText(-INFINITY, 0), "0.0 0");
}

TEST(Numeric, ConversionsSaturate) {
    // Cuts towards zero. A plain cast of 1e300 or NaN to int would be undefined behaviour.
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e300), INT_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ParseInt(" +12abc"), 12);
    EXPECT_EQ(ParseInt("-99999999999999999999999"), INT_MIN);
}

TEST(Number, GroupsDividesAndSubtractsInReverse) {
    EXPECT_STREQ(CNumber(-123456).Str(true), "-123.456");
    EXPECT_STREQ(CNumber(1000).Str(false), "1000");
    EXPECT_STREQ(CNumber().Str(true), "");
    EXPECT_EQ(CNumber(7) / 0, 0);
    EXPECT_EQ(CNumber(-7) / 2, -3);
    EXPECT_EQ(10 - CNumber(3), -7);

    // Must exist before the first Print, whose output it collects. A zero prints as a non-breaking
    // space.
    output::Capture printed;
    CNumber(1000).Print();
    CNumber(0).Print();
    EXPECT_EQ(printed.Text(), "1000&nbsp;");
}

}  // namespace
