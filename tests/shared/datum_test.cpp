/*
 * Pins down how dates, times and moments are read, printed and reckoned with. The date tests go
 * from text to number and back, the last test does the same for times and for moments, where a
 * time runs over into the next day. Expectations that depend on the present take it to be 15 June
 * 2024, 12:00:00.
 */
#include <climits>

#include "shared/datumzeit.h"
#include "tests/support/desktop_test.h"

namespace {

using Datum = DesktopTest;

TEST_F(Datum, ParsesWhatUsersType) {
    // The number is year * 10000 + month * 100 + day: 2024, 3 and 5 give 20240305, and the short
    // year 24 stays as it is, 240305. Reading does not check ranges, so day 45 gets through as
    // 20240145.
    for (auto [text, number] : {std::pair{"05.03.2024", 20240305L},
                                {"05/03/2024", 20240305},
                                {"5.3.2024", 20240305},
                                {"5.3.24", 240305},
                                {"0.5.3.2024.", 305},
                                {"45.01.2024", 20240145},
                                {"", 0}})
        EXPECT_EQ(CDatum(text).Long(), number) << text;
    EXPECT_TRUE(CDatum(CString("5.3.2024")).IsEmpty());
    EXPECT_EQ(CDatum(20240305), CDatum(5, 3, 2024));
    // 2000 is divisible by 400 and has a 29 February; 1900 is divisible by 100 only and has none.
    EXPECT_TRUE(CDatum("29.02.2000").IsValid());
    EXPECT_FALSE(CDatum("29.02.1900").IsValid());
    EXPECT_FALSE(CDatum("2024-03-05").IsValid());
}

TEST_F(Datum, PrintsItsForms) {
    const CDatum datum(5, 3, 2024);
    EXPECT_STREQ(datum.Str(DATUM_LANG), "05. März 2024");
    EXPECT_STREQ(datum.Str(DATUM_KURZ), "05.03.24");
    EXPECT_STREQ(datum.StrEnglish(true), "5 March 2024");
    EXPECT_STREQ(datum.StrEnglish(false), "5/3/2024");
    EXPECT_STREQ(datum.Weekday(), "Dienstag");
    EXPECT_STREQ(CDatum(20, 7, 1969).Weekday(), "Sonntag");
    EXPECT_STREQ(CDatum().Str(), "");
    EXPECT_EQ(CDatum(14, 6, 2024).TodayText(), "Gestern");
    EXPECT_EQ(CDatum(16, 6, 2024).TodayText(), "16.06.2024");
}

TEST_F(Datum, CalculatesBefore1970AndAfter2037) {
    EXPECT_EQ((CDatum("31.12.2023") + 1).Text(), "01.01.2024");
    EXPECT_EQ((CDatum("01.03.2024") + -1).Text(), "29.02.2024");
    EXPECT_EQ((CDatum("01.03.2100") - 1).Text(), "28.02.2100");
    // 400 * 365 days and 97 leap days.
    EXPECT_EQ(CDatum("01.01.2350") - CDatum("01.01.1950"), 146'097);  // the Gregorian cycle
    // An empty date counts as today when days are added, 15 + 2 = 17 June, but stays empty when
    // they are subtracted.
    EXPECT_EQ((CDatum() + 2).Text(), "17.06.2024");
    EXPECT_TRUE((CDatum() - 2).IsEmpty());
    EXPECT_FALSE((CDatum(INT_MAX, INT_MAX, INT_MAX) + INT_MAX).IsValid());

    // The 31st does not exist in February, so the day is held at the month's last.
    CDatum datum("31.01.2024");
    datum.AddMonth();
    EXPECT_EQ(datum.Text(), "29.02.2024");
    EXPECT_EQ(CDatum("15.06.1960").GetAlter("14.06.2024"), 63);
    EXPECT_EQ(CDatum("15.06.1960").GetAlter("15.06.2024"), 64);
}

TEST_F(Datum, CountsMonthsFromMidMonth) {
    // From the 16th on a date counts towards the next month, and December goes on to 13 instead of
    // wrapping to 1.
    EXPECT_EQ(CDatum("16.12.2023").monat(), 13);
    EXPECT_EQ(CDatum(16, INT_MAX, 2023).monat(), INT_MAX);
    // 10 January counts as 1 and 20 March as 4. The last pair is 2 * 12 + 3 - 1 = 26, whichever
    // date comes first.
    EXPECT_EQ(MonatsDifferenz("10.01.2024", "20.03.2024"), 3);
    EXPECT_EQ(MonatsDifferenz("16.12.2023", "01.01.2024"), 0);
    EXPECT_EQ(MonatsDifferenz("01.03.2026", "15.01.2024"), 26);
}

TEST_F(Datum, TimesWrapAndMomentsCarry) {
    CZeit zeit(93000);
    EXPECT_STREQ(zeit.Str(ZEIT_OHNE_SEKUNDEN), "09:30");
    EXPECT_STREQ((zeit += -10 * 3600).Str(), "23:30:00");
    EXPECT_EQ((zeit = "9:30").Long(), 0);
    EXPECT_EQ((zeit = 1234567L).Long(), 0);
    EXPECT_STREQ(zeit.Now(), "12:00:00");

    CDatumZeit moment;
    moment = "2023-12-31 23:50:07";
    // Adds 600 seconds to the text only; the 15 minutes below still start from 23:50:07.
    EXPECT_EQ(moment.GetLongString(600), "20240101000007");
    moment.AddMinutes(15);
    EXPECT_EQ(moment.Str(), "01.01.2024, 00:05:07");
    moment.AddMinutes(-6);
    EXPECT_STREQ(moment.MySqlStr(), "2023-12-31 23:59:07");
    moment.SetByLongString("20240615115900");
    EXPECT_EQ(moment.SecondsUntilNow(), 60);
    moment.SetByLongString("20240305000000");
    EXPECT_EQ(moment.Str(), "05.03.2024");
}

}  // namespace
