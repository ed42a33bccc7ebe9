/*
 * Tests the interface that opens and closes the one database connection the library holds in
 * g_Connection and g_Datenbank, and the functions that work through it: saving an access, creating
 * tables and drawing calculation numbers. Some tests connect through the interface itself, the
 * others run on what the base fixture has prepared. Results are mostly read back by SQL, so a test
 * sees what was stored and not only what a function answered.
 */
#include "tests/support/database_test.h"

#include <numeric>
#include <sstream>

#include "estavio/api/estavio_cxx.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

class Interface : public DatabaseTest {
protected:
    void TearDown() override {
        // The globals outlive a test, so a connection left open here would be taken for the next
        // test's own.
        CloseKandoraDatabaseConnection();
        DatabaseTest::TearDown();
    }

    static int Connect(const std::string& name) {
        return ConnectToKandoraDatabase("localhost", DatabaseUser(), nullptr, "anything", name.c_str());
    }
};

TEST_F(Interface, ConnectsOnceAndCanConnectAgainAfterClosing) {
    ASSERT_EQ(Connect(database.Name), 1);
    const CDatenbank* opened = g_Datenbank;
    // While a connection is open, a further connect answers 1 but changes nothing, even for
    // another database name: g_Datenbank stays the same object.
    EXPECT_EQ(Connect("another"), 1);
    EXPECT_EQ(g_Datenbank, opened);

    // The connection's current database is "plz" by now.
    EXPECT_EQ(SaveZugriff("Jörg", nullptr, "10.0.0.1", 4, 5, 6), 1);
    // CONCAT_WS leaves out NULL values, so an argument stored as NULL would shorten the text
    // instead of going unnoticed.
    EXPECT_EQ(SqlValue("SELECT CONCAT_WS('|', VermittlerVorname, IPAdresse, VermittlerNummer, IDImmobilie, IDAdr) "
                       "FROM zugriffe"),
              "Jörg|10.0.0.1|4|5|6");

    // The second round has nothing left to close and still answers 1. After that, calls that need
    // the connection answer 0 or an empty text.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CloseKandoraDatabaseConnection(), 1);
    EXPECT_EQ(SaveZugriff("", "", "", 0, 0, 0), 0);
    EXPECT_EQ(GetNewBerechnungsnummer(), "");

    ASSERT_EQ(Connect(""), 1);
    EXPECT_EQ(g_Datenbank->Name, "kandora");
}

TEST_F(Interface, AFailedConnectCanBeRepeated) {
    ExpectSqlErrors();
    EXPECT_EQ(ConnectToKandoraDatabase("localhost", "nobody", "wrong", "", ""), 0);
    // MySQL allows 64 characters in a database name. The failed attempt must leave g_Connection
    // null, or the next connect would count as already open.
    EXPECT_EQ(Connect(std::string(100, 'x')), 0) << "no database can have this name";
    EXPECT_EQ(g_Connection, nullptr);
    EXPECT_EQ(Connect(database.Name), 1);
    EXPECT_EQ(g_Datenbank->Name, database.Name);
}

TEST_F(Interface, ClosesAdoptedObjectsUnlessTheyAreForgottenFirst) {
    CDataServer host;
    st_mysql* connection = host.Connect("localhost", DatabaseUser(), "", 3306, "", "");
    auto* adopted = new CDatenbank(database.Name);
    adopted->OpenDatabase(connection);
    // This copy follows the state of the connection, yet is not deleted with `adopted`, so it can
    // be asked after the close.
    const CDatenbank witness = *adopted;

    SetDatabasePointers(connection, adopted, nullptr);
    EXPECT_EQ(CGlobal().GetDatabase(), adopted);
    // Forgetting clears the pointers without closing, so the close that follows finds nothing and
    // the witness still reports the connection.
    InitGlobalValues();
    CloseKandoraDatabaseConnection();
    EXPECT_EQ(witness.GetMySQL(), connection);

    // The sanitizer sees to it that `adopted` is deleted, and that `host` does not close the connection again.
    SetDatabasePointers(connection, adopted, nullptr);
    CloseKandoraDatabaseConnection();
    EXPECT_EQ(witness.GetMySQL(), nullptr);
}

TEST_F(Interface, TheTableCheckMakesSeventeenTables) {
    TablesExists();
    // The matcher also fails on an extra table, so a table added to the check must be added here
    // too.
    EXPECT_THAT(SqlRows("SHOW TABLES"),
                testing::UnorderedElementsAre("adressen", "adreigenschaft", "adreigenschafttext", "personen", "user",
                                              "vermittler", "global", "immobilien", "mieten", "werbungskosten",
                                              "darlehen", "reservierungen", "einkommen", "steuerdaten",
                                              "darlehenskonditionen", "wertauswahl", "zinssatz"));
}

TEST_F(Interface, CalculationNumbersRunOnThroughTheYears) {
    EXPECT_STREQ(GetNewBerechnungsnummer_c(), "151/24");
    // Only the part after the slash follows the clock. The running number does not start again
    // with the year: 151/24 is followed by 152/31.
    SetClock("2031-01-01 09:00:00");
    EXPECT_EQ(GetNewBerechnungsnummer(), "152/31");

    FailWrites("global", "UPDATE");
    EXPECT_EQ(GetNewBerechnungsnummer(), "") << "a number that was not stored would be drawn again";
}

TEST_F(Interface, TwoProcessesNeverDrawTheSameNumber) {
    const auto answers = InProcesses(2, [](int) {
        std::string drawn;
        for (int i = 0; i < 100; ++i) drawn += GetNewBerechnungsnummer() + ' ';
        return drawn;
    });

    std::vector<int> numbers;
    std::istringstream drawn(answers[0] + answers[1]);
    for (std::string number; drawn >> number;) numbers.push_back(ParseInt(number));
    std::ranges::sort(numbers);
    std::vector<int> expected(200);
    // 200 draws from 151 on must give exactly 151 to 350, so a number drawn twice and a gap both
    // fail.
    std::iota(expected.begin(), expected.end(), 151);
    EXPECT_EQ(numbers, expected);
}

}  // namespace
