/*
 * Tests how a profile is looked up or created for a company and project, and how its price and
 * rent ranges are printed. Get hands back the key of the stored row, inserts a row if it finds
 * none, and yields 0 when the lookup itself fails. Plain SQL then checks the table without going
 * through the class.
 */
#include "estavio/property/objektsteckbrief.h"

#include <chrono>
#include <thread>

#include "tests/support/database_test.h"

using Objektsteckbrief = DatabaseTest;

TEST_F(Objektsteckbrief, ACompanyHasOneForEachProject) {
    for (const std::string& projekt : {std::string("Anna's Höfe"), std::string(80, 'x')}) {
        const unsigned id = CObjektsteckbrief().Get(7, projekt);
        EXPECT_NE(id, 0u);
        EXPECT_EQ(CObjektsteckbrief().Get(7, projekt), id);
        EXPECT_NE(CObjektsteckbrief().Get(8, projekt), id);
    }
    // Two project names for two companies make 4 rows; the second Get for company 7 adds none.
    EXPECT_EQ(CountRows("objektsteckbrief", "Titel='PRODUKTSTECKBRIEF' AND Stand='2024-06-15'"), 4);
    EXPECT_EQ(CObjektsteckbrief().Columns().size(), 62u);
}

TEST_F(Objektsteckbrief, OneThatCannotBeReadIsNotCreatedAgain) {
    CObjektsteckbrief().Get(7, "Lindenhöfe");
    Sql("ALTER TABLE objektsteckbrief RENAME COLUMN ID TO Nummer");  // Fails reads, but no insert.
    ExpectSqlErrors();
    EXPECT_EQ(CObjektsteckbrief().Get(7, "Lindenhöfe"), 0u);
    // An insert would still have worked here, so a second row would mean that the failed lookup
    // was taken for a missing profile.
    EXPECT_EQ(CountRows("objektsteckbrief"), 1);
}

TEST_F(Objektsteckbrief, RangesLeaveOutAnEndOfZero) {
    const struct {
        double von, bis;
        const char *preis, *miete;
    } cases[] = {
        {2100, 2500, "2.100,00 bis 2.500,00 EUR / m²", "2.100,00 bis 2.500,00 EUR"},
        {45, 0, "45,00 EUR / m²", "45,00 EUR"},
        {0, 45, "45,00 EUR / m²", "45,00 EUR "},
        {0, 0, "", ""},
    };
    for (const auto& [von, bis, preis, miete] : cases) {
        CObjektsteckbrief steckbrief;
        steckbrief.KpErdgeschossVon = steckbrief.MieteGarageVon = von;
        steckbrief.KpErdgeschossBis = steckbrief.MieteGarageBis = bis;
        EXPECT_EQ(steckbrief.GetKpErdgeschoss(), preis);
        EXPECT_EQ(steckbrief.GetMieteGarage(), miete);
    }
}

// Finding the profile takes no lock, creating it does: a clerk who finds none while a colleague is creating it waits
// for the colleague and then takes theirs.
TEST_F(Objektsteckbrief, AClerkWhoFindsNoneWhileAColleagueCreatesItTakesTheColleagues) {
    CObjektsteckbrief().Exists(1);
    const auto answers = InProcesses(2, [&](int i) {
        if (i == 1) {
            // By now process 0 holds the lock and its row is uncommitted, so the lookup finds
            // nothing and Get has to wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Format("%u", CObjektsteckbrief().Get(7, "Lindenhöfe"));
        }
        Sql("START TRANSACTION");
        Sql(Format("SELECT GET_LOCK(MD5('%s.objektsteckbrief'), 10)", database.Name.c_str()));
        Sql("INSERT INTO objektsteckbrief (IDCompany, Objekt, Titel) VALUES (7, 'Lindenhöfe', 'VOM KOLLEGEN')");
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        // The commit comes before the release: in the other order the waiting process could get
        // the lock, still not see the row and insert a second one.
        Sql("COMMIT");
        Sql(Format("DO RELEASE_LOCK(MD5('%s.objektsteckbrief'))", database.Name.c_str()));
        return SqlValue("SELECT MAX(ID) FROM objektsteckbrief");
    });
    EXPECT_EQ(answers.at(1), answers.at(0));
    EXPECT_THAT(SqlRows("SELECT IDCompany, Objekt, Titel FROM objektsteckbrief"),
                testing::ElementsAre("7|Lindenhöfe|VOM KOLLEGEN"));
}
