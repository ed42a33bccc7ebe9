/*
 * Checks the logs of contacts, web views and user actions: what counts as a repeated entry, how
 * imported contacts are assigned and which action is the latest. The clock of the tests stands
 * still, so stamped dates and times can be compared exactly.
 */
#include "estavio/parties/user.h"
#include "estavio/parties/vermittler.h"
#include "estavio/parties/vorgang.h"
#include "estavio/parties/zugriff.h"
#include "kdFundus/application.h"
#include "tests/estavio/parties/parties_test.h"

namespace {

using ::testing::ElementsAre;
using Logs = PartiesTest;

TEST_F(Logs, AContactIsStoredOncePerSubjectAndMoment) {
    const auto add = [](CDatum datum, long zeit) {
        CVorgang vorgang;
        vorgang.Titel = std::string(120, 'x');
        vorgang.Datum = datum;
        vorgang.Zeit = zeit;
        return vorgang.Add();
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(add({5, 3, 2024}, 93000), 1u);
        // Same subject and day but another time, so this is a separate contact. An entry without
        // date or time is recognised in the second round as well.
        EXPECT_EQ(add({5, 3, 2024}, 5), 2u);
        EXPECT_EQ(add({}, 0), 3u);
    }
}

TEST_F(Logs, AContactOfTheCurrentUserIsStampedNow) {
    CKdApp host;
    host.SetCurrentUser(7, "eva", 10);
    EXPECT_EQ(CVermittler().InsertUserVorgang(3, "Anruf"), 1u);
    // The entry carries no login name, and must not fall to a user who has none either.
    CUser().Insert();
    CVorgang().SetIDUserByUserName();
    EXPECT_THAT(SqlRows("SELECT IDAdr, IDUser, Titel, Datum, Zeit FROM vorgang"),
                ElementsAre("3|7|Anruf|2024-06-15|12:00:00"));
}

TEST_F(Logs, ImportedContactsGetAddressAndUserAndTheRestIsRemoved) {
    CUser user;
    user.Name = "o'neil";
    user.Add();
    CVorgang vorgang;
    // Makes sure the table exists before rows are written to it directly.
    vorgang.Exists(1);
    Sql("INSERT INTO vorgang (IDForeignAdr, User, IDUser) VALUES ('K-1', 'o''neil', 0), ('K-1', 'jan', 9), ('K-2', '', "
        "0)");

    vorgang.SetIDAdrByIDForeignAdr("K-1", adresse.ID);
    vorgang.SetIDUserByUserName();
    // Must come last: by now row 1 has address and user, row 2 has the address and keeps its user
    // 9, and only the row of K-2 has neither and is removed.
    vorgang.DeleteUnuseables();
    EXPECT_THAT(SqlRows("SELECT IDAdr, IDUser FROM vorgang ORDER BY ID"), ElementsAre("1|1", "1|9"));
    vorgang.Seek(1);
    EXPECT_EQ(vorgang.GetUser(), "o'neil");
}

TEST_F(Logs, AViewFromTheWebIsLoggedWithItsAgent) {
    EXPECT_EQ(CZugriff().Add("Eva", "Roth", "192.0.2.1", 4, 5, 6), 1u);
    // The three numbers are stored in a different order from the arguments: 4, 5, 6 appear as 5,
    // 6, 4.
    EXPECT_THAT(SqlRows("SELECT * FROM zugriffe"), ElementsAre("1|5|6|4|Eva|Roth|192.0.2.1|2024-06-15|12:00:00"));
}

TEST_F(Logs, TheLastActionIsTheLatestByDateAndTime) {
    // The newest row has the oldest date, so taking the highest ID would give 3 instead of 2.
    for (const char* time : {"2024-06-15 09:00:00", "2024-06-15 17:30:00", "2024-06-14 23:00:00"}) {
        SetClock(time);
        CKDOZugriff().Add("Berechnung", 7, 1, 1);
    }
    EXPECT_EQ(CKDOZugriff().GetLastZugriff(7), 2u);
    EXPECT_EQ(CKDOZugriff().GetLastZugriff(8), 0u);
}

}  // namespace
