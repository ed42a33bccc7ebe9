/*
 * Checks how addresses are looked up, compared, copied, named and stored, and how their table is
 * widened while others use it. Most tests work on the fixture's stored address with ID 1 in Köln,
 * add persons to it and then ask either the same object or a new CAdresse. The new object shows
 * what really reached the database, the used one what a call leaves behind in memory. The last
 * tests change the table itself and run a colleague's transaction beside the check, so there the
 * order of lock, check and commit decides the result.
 */
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "estavio/api/estavio.h"
#include "estavio/parties/lieferadresse.h"
#include "kdFundus/text.h"
#include "kdFundus/transaction.h"
#include "shared/numeric.h"
#include "tests/estavio/parties/parties_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using Adresse = PartiesTest;

TEST_F(Adresse, SomeLookupsKeepTheKeyOnAMissAndOthersResetIt) {
    adresse.Suchbegriff = "O'Neil Pat";
    adresse.IDForeign = "K-17";
    adresse.IDOwner = 7;
    adresse.Update();

    EXPECT_EQ(CAdresse().GetBySuchbegriff("O'Neil Pat"), 1u);
    EXPECT_EQ(CAdresse().GetDataByIDForeign("K-17"), 1u);
    // The search ignores case, matches only the beginning and stays within the owner: "o'ne" finds
    // the address for owner 7, but "Neil" does not, and owner 8 has no match.
    EXPECT_EQ(CAdresse().Suchen("o'ne", 7), 1);
    EXPECT_EQ(CAdresse().Suchen("O'Neil", 8), 0);
    EXPECT_EQ(CAdresse().Suchen("Neil", 7), 0);
    EXPECT_EQ(adresse.Count(7), 1u);
    EXPECT_EQ(adresse.Count(0), 0u);

    // The object still holds ID 1 here. On a miss three of these calls return that held ID, so
    // their result alone does not prove a hit; GetIDByIDForeign returns 0, yet the loaded town
    // stays.
    EXPECT_EQ(adresse.GetBySuchbegriff("x"), 1u);
    EXPECT_EQ(adresse.Suchen("x", 7), 1);
    EXPECT_EQ(adresse.GetDataByIDForeign("x"), 1u);
    EXPECT_EQ(adresse.GetIDByIDForeign("x"), 0u);
    EXPECT_EQ(adresse.Ort, "Köln");
}

TEST_F(Adresse, TheSearchTakesWildcardsLiterally) {
    adresse.IDOwner = 7;
    for (const char* suchbegriff : {"AB-1", "A_1", "100%", "C\\D"}) {
        adresse.Suchbegriff = suchbegriff;
        // Each Insert on the same object makes a new row, so the four terms get the IDs 2 to 5
        // after the fixture's address 1.
        adresse.Insert();
    }
    // Each pair is a search text and the ID it must find. Unescaped, "A_" would match AB-1 and
    // give 2 instead of 3, and "1_0" would match 100% and give 4 instead of 0.
    const std::pair<const char*, long> cases[] = {
        {"A", 2}, {"A_", 3}, {"100%", 4}, {"C\\", 5}, {"%", 0}, {"_", 0}, {"\\", 0}, {"1_0", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(CAdresse().Suchen(text, 7), id) << text;
}

TEST_F(Adresse, ACustomerNumberIsTakenOnlyByAnotherAddress) {
    adresse.Kundennummer = "4711";
    adresse.Update();
    // The address that holds the number does not block itself; a new object with no ID of its own
    // sees the same number as taken.
    EXPECT_FALSE(adresse.IstKundennummerBereitsVergeben("4711"));
    EXPECT_TRUE(CAdresse().IstKundennummerBereitsVergeben("4711"));
    EXPECT_FALSE(CAdresse().IstKundennummerBereitsVergeben("4712"));
}

TEST_F(Adresse, TwinsAreFoundByNamePostalCodeAndStartOfStreet) {
    AddPerson("Herr", "", "Hans", "Müller");
    CAdresse probe;
    probe.FirmenName = "Hans Müller";
    // Neither case nor house number counts: "HAUPTSTR. 7" still meets the stored "Hauptstraße 5",
    // since only the start of the street is compared. The name is found through the person Hans
    // Müller.
    probe.Strasse = "HAUPTSTR. 7";
    probe.Plz = "50667";

    CAdresse twin;
    EXPECT_EQ(twin.AlredyExists(&probe), adresse.ID);
    EXPECT_EQ(twin.Ort, "Köln");
    // Compare looks at the FirmenName of the two objects and not at the persons, so the twin found
    // above matches only once the name is copied into it.
    EXPECT_EQ(twin.Compare(&probe), 0);
    twin.FirmenName = probe.FirmenName;
    EXPECT_EQ(twin.Compare(&probe), 1);

    // This street shares the house number and the first letter, which is too little for a match.
    probe.Strasse = "Hochstraße 5";
    EXPECT_EQ(twin.Compare(&probe), 0);
    EXPECT_EQ(twin.AlredyExists(&probe), 0u);
}

TEST_F(Adresse, LoadingByPersonStoresTheSelection) {
    AddPerson("Herr", "", "Hans", "Müller");
    const CPerson maria = AddPerson("Frau", "", "Maria", "Müller");
    EXPECT_EQ(adresse.GetIDPerson(), 1u);
    EXPECT_EQ(adresse.GetLebenspartner(), maria.ID);

    // The selection is made on one temporary object and read through another, so Maria can only
    // come from the database. Without it the first person, Hans, would be the default.
    EXPECT_EQ(CAdresse().GetByIDPerson(maria.ID), adresse.ID);
    EXPECT_EQ(CAdresse().Get(adresse.ID).GetName(), "Maria Müller");
    EXPECT_EQ(adresse.GetByIDPerson(99), 0u);
}

TEST_F(Adresse, AWalkThroughThePersonsIsNeitherCopiedNorDisturbed) {
    AddPerson("Herr", "", "Hans", "Müller");
    AddPerson("Frau", "", "Maria", "Müller");
    CPerson person;
    EXPECT_EQ(adresse.GetIDFirstPerson(person), 1u);

    // The copy is made in the middle of a walk and must not share the open list: it has no next
    // person, and closing its list must not end the walk of the original.
    CAdresse copy = adresse;
    EXPECT_EQ(copy.GetIDNextPerson(person), 0u);
    copy.ClosePersonList(person);
    // Loading a person between two steps of the walk must not move it; the next step still gives
    // Maria.
    EXPECT_EQ(adresse.GetPerson().Vorname, "Hans");

    EXPECT_EQ(adresse.GetIDNextPerson(person), 2u);
    EXPECT_EQ(person.Vorname, "Maria");
    EXPECT_EQ(adresse.GetIDNextPerson(person), 0u);
    // The end of the list also blanks the record, so a caller cannot mistake Maria's data for
    // another hit.
    EXPECT_EQ(person.Vorname, "");
}

TEST_F(Adresse, AnUnsavedAddressDoesNotAdoptPersonsWithoutAddress) {
    CPerson stranger;
    stranger.Name = "Fremd";
    // This person is stored without an address. A new CAdresse has ID 0 as well, so a plain
    // comparison of the two would hand it the stranger.
    stranger.Insert();
    EXPECT_EQ(CAdresse().GetPerson().Name, "");
    EXPECT_EQ(CAdresse().GetIDFirstPerson(stranger), 0u);
    // A record that held a person is blank afterwards.
    CPerson person = stranger;
    EXPECT_EQ(person.Get(0), "");
    EXPECT_EQ(person.ID, 0u);
    EXPECT_EQ(person.Name, "");
}

TEST_F(Adresse, TheValueCopyKeepsTheOriginalKeyAndThePersons) {
    adresse.IDOriginal = 5;
    CAdresse target;
    target.IDOriginal = 9;
    target.Person.Name = "Alt";
    // Assigning from a pointer takes over the ID and the address values, but leaves the target's
    // own IDOriginal and Person as they were, here 9 and "Alt".
    target = &adresse;
    EXPECT_EQ(target.ID, adresse.ID);
    EXPECT_EQ(target.Ort, "Köln");
    EXPECT_EQ(target.IDOriginal, 9u);
    EXPECT_EQ(target.Person.Name, "Alt");
}

TEST_F(Adresse, ACoupleIsNamedWithTheWomanFirst) {
    const CPerson hans = AddPerson("Herr", "Dr.", "Hans", "Müller");
    // One case for each form: a shared surname is written once at the end, different surnames are
    // both written out, and if the wife has no first name only the title and surname of the
    // husband remain.
    const struct {
        const char *vorname, *name, *firmenName, *suchbegriff;
    } wives[] = {
        {"Maria", "Müller", "Maria und Dr. Hans Müller", "Müller Maria und Dr. Hans"},
        {"Maria", "Roth", "Maria Roth und Dr. Hans Müller", "Roth Maria und Müller Dr. Hans"},
        {"", "Müller", "Dr. Müller", "Müller Dr."},
    };
    for (const auto& wife : wives) {
        CAdresse couple;
        couple.SetFamilie(hans, AddPerson("Frau", "", wife.vorname, wife.name));
        EXPECT_EQ(couple.FirmenName, wife.firmenName);
        EXPECT_EQ(couple.Suchbegriff, wife.suchbegriff);
        EXPECT_EQ(couple.FirmenAnrede, "Frau und Herr");
    }

    // A salutation already entered is kept; "Frau und Herr" is only filled in where there is none.
    adresse.FirmenAnrede = "Eheleute";
    adresse.SetFamilie(hans, AddPerson("Frau", "", "Maria", "Müller"));
    EXPECT_EQ(adresse.FirmenAnrede, "Eheleute");
    // The greeting of the couple is two lines, the woman's first and the man's second, whereas the
    // sorted name below begins with the man.
    EXPECT_EQ(adresse.GetAnsprache(1), "Sehr geehrte Frau Müller,");
    EXPECT_EQ(adresse.GetAnsprache(2), "Sehr geehrter Herr Dr. Müller,");
    EXPECT_EQ(adresse.GetNachnameVorname(), "Müller Dr. Hans und Maria");
}

TEST_F(Adresse, ADeliveryAddressIsReplacedOnlyOnceItIsGone) {
    CAdresse first, second;
    first.Insert();
    second.Ort = "Bonn";
    second.Insert();

    CLieferadresse link;
    EXPECT_EQ(link.GetIDLieferAdr(adresse.ID), 0u);
    // An ID of 0 makes no link. The third call changes nothing either, because the link to the
    // first address still leads to an existing row.
    link.Add(adresse.ID, 0);
    link.Add(adresse.ID, first.ID);
    link.Add(adresse.ID, second.ID);
    EXPECT_EQ(link.GetIDLieferAdr(adresse.ID), first.ID);

    // With its target gone the link is free again: address 1 now gets 3. The opposite direction, 3
    // to 1, is a link of its own.
    first.Delete();
    link.Add(adresse.ID, second.ID);
    link.Add(second.ID, adresse.ID);
    EXPECT_THAT(SqlRows("SELECT IDAdr, IDLieferAdr FROM lieferadressen ORDER BY ID"), ElementsAre("1|3", "3|1"));
    // Called for its side effect: the lookup also loads the delivery address into link.Adresse.
    link.GetIDLieferAdr(adresse.ID);
    EXPECT_EQ(link.Adresse.Ort, "Bonn");
}

/// A company with the lines that real addresses have, each longer than the column that used to cut it.
CAdresse LangeAnschrift() {
    CAdresse firma;
    firma.FirmenName =
        "Gemeinnützige Wohnungsbau- und Siedlungsgesellschaft der Arbeitnehmer und Angestellten Süd mbH & Co. KG";
    firma.FirmenName2 = "Niederlassung Stuttgart";
    firma.Strasse = "Am Unteren Grenzweg zur Alten Schießstätte beim Oberschützenweg 123a";
    firma.Plz = "SW1A 1AA";
    firma.Ort = "Villingen-Schwenningen im Schwarzwald-Baar-Kreis (Ortsteil Obereschach)";
    return firma;
}

// Covers both sides of the limit. Long but real lines come back unchanged and without a message,
// while a line one character over its column is refused and not cut.
TEST_F(Adresse, RealAddressesAreStoredWholeAndWhatStillDoesNotFitIsRefusedWithAMessage) {
    CAdresse firma = LangeAnschrift();
    ASSERT_GT(firma.FirmenName.size(), 100u);
    ASSERT_GT(firma.Strasse.size(), 50u);
    ASSERT_GT(firma.Ort.size(), 50u);
    ASSERT_NE(firma.Insert(), 0u);
    CAdresse gelesen;
    ASSERT_TRUE(gelesen.Seek(firma.ID));
    for (const auto& [stored, given] : {std::pair{gelesen.FirmenName, firma.FirmenName},
                                        {gelesen.Strasse, firma.Strasse},
                                        {gelesen.Plz, firma.Plz},
                                        {gelesen.Ort, firma.Ort}})
        EXPECT_EQ(stored, given);
    EXPECT_THAT(messages, testing::IsEmpty());

    // Tries one overlong line on each way of writing: Insert on a new address, Update and Save on
    // a copy of the stored one. Each attempt must fail and leave exactly one message, hence three;
    // the list is cleared first so that earlier calls do not count. The size is asserted before
    // messages[0] is read.
    const auto refused = [&](std::string CAdresse::*line, std::size_t length, const char* label) {
        SCOPED_TRACE(label);
        messages.clear();
        CAdresse neu = LangeAnschrift();
        neu.*line = std::string(length, 'x');
        EXPECT_EQ(neu.Insert(), 0u);
        CAdresse alt = gelesen;
        alt.*line = std::string(length, 'x');
        EXPECT_EQ(alt.Update(), 0);
        EXPECT_EQ(alt.Save(), 0u);
        ASSERT_EQ(messages.size(), 3u);
        EXPECT_THAT(messages[0], testing::HasSubstr(Format("\"%s\" hat %zu Zeichen", label, length)));
    };
    // The lengths are one above the column widths of 200, 100, 10 and 100.
    refused(&CAdresse::FirmenName, 201, "Name");
    refused(&CAdresse::Strasse, 101, "Straße");
    refused(&CAdresse::Plz, 11, "PLZ");
    refused(&CAdresse::Ort, 101, "Ort");
    // Only the fixture's address and the first company exist, so no refused Insert left a row, and
    // the street shows that no refused Update got through.
    EXPECT_EQ(CountRows("adressen"), 2);
    EXPECT_EQ(SqlValue(Format("SELECT Strasse FROM adressen WHERE ID=%u", firma.ID)), firma.Strasse);

    // Nothing else that the caller meant to write with it is committed either.
    CAdresse zuLang = LangeAnschrift();
    zuLang.Ort = std::string(101, 'x');
    CTransaction transaction(adresse);
    adresse.Ort = "Bonn";
    EXPECT_TRUE(adresse.Update());
    // The refusal comes after a successful Update in the same transaction. Commit has to return
    // false and undo that Update too, so the row says Köln although the object holds Bonn.
    EXPECT_EQ(zuLang.Insert(), 0u);
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(SqlValue(Format("SELECT Ort FROM adressen WHERE ID=%u", adresse.ID)), "Köln");
}

TEST_F(Adresse, TheTableCheckWidensTheAddressLinesOfAnOlderTable) {
    // Sets the four lines back to narrow columns of 100, 50, 5 and 50 characters.
    Sql("ALTER TABLE adressen MODIFY FirmenName VARCHAR(100) NOT NULL DEFAULT '', MODIFY Strasse VARCHAR(50) NOT NULL "
        "DEFAULT '', MODIFY Plz VARCHAR(5) NOT NULL DEFAULT '', MODIFY Ort VARCHAR(50) NOT NULL DEFAULT ''");
    // This call runs the table check that widens the columns; Suchbegriff is not among those
    // changed above and stays at 50.
    ASSERT_TRUE(CAdresse().Exists(1));
    EXPECT_THAT(SqlRows("SELECT CONCAT(COLUMN_NAME, ' ', COLUMN_TYPE) FROM information_schema.COLUMNS WHERE "
                        "TABLE_SCHEMA=DATABASE() AND TABLE_NAME='adressen' AND COLUMN_NAME IN ('FirmenName', "
                        "'Strasse', 'Plz', 'Ort', 'Suchbegriff') ORDER BY COLUMN_NAME"),
                ElementsAre("FirmenName varchar(200)", "Ort varchar(100)", "Plz varchar(10)", "Strasse varchar(100)",
                            "Suchbegriff varchar(50)"));
    EXPECT_EQ(SqlValue(Format("SELECT Ort FROM adressen WHERE ID=%u", adresse.ID)), "Köln");

    CAdresse firma = LangeAnschrift();
    ASSERT_NE(firma.Insert(), 0u);
    EXPECT_EQ(SqlValue(Format("SELECT Strasse FROM adressen WHERE ID=%u", firma.ID)), firma.Strasse);
}

// The plain table check runs after every connect, so it never waits for a colleague who is using a table: it leaves
// the table as it is, says so in one line and alters it at the next check, and a third user's read of the table is
// never stalled behind it. The check that waits for the colleague widens it.
TEST_F(Adresse, TheTableCheckLeavesATableThatAColleagueIsUsingUnlessItIsToWait) {
    const auto narrow = [&] {
        Sql("ALTER TABLE adressen MODIFY Strasse VARCHAR(50) NOT NULL DEFAULT '', MODIFY Plz VARCHAR(5) NOT NULL "
            "DEFAULT ''");
    };
    const auto widths = [&] {
        return SqlRows(
            "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() "
            "AND TABLE_NAME='adressen' AND COLUMN_NAME IN ('Plz', 'Strasse') ORDER BY COLUMN_NAME");
    };
    narrow();
    // A read inside an open transaction keeps a lock on the table's definition until COMMIT, so an
    // ALTER would have to wait for it.
    AsColleague("START TRANSACTION");
    AsColleague("SELECT * FROM adressen");
    // Two processes run side by side: the first checks the tables, the second reads. Each returns
    // its duration as text, the first also what the check wrote to the error output.
    const auto taken = InProcesses(2, [&](int i) {
        // Were the check to wait, it would give up after eight seconds here, not after the server's day.
        Sql("SET SESSION lock_wait_timeout=8");
        if (i == 1) {
            // The pause lets the check start first. If its ALTER were waiting by then, this read
            // would queue up behind it, and the measured time would show that.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return Format("read in %lld ms", MillisecondsOf([&] { CountRows("adressen"); }));
        }
        ExpectSqlErrors();
        testing::internal::CaptureStderr();
        const long long checked = MillisecondsOf([] { TablesExists(); });
        const std::string lines = testing::internal::GetCapturedStderr();
        return Format("checked in %lld ms: %s", checked, lines.c_str());
    });
    // The prefix must be tested first, because substr throws if the text is shorter than the
    // prefix.
    const auto within = [](const std::string& text, const char* prefix, int most) {
        return text.starts_with(prefix) && ParseInt(text.substr(std::strlen(prefix))) < most;
    };
    // A busy machine takes a second or two for the whole check.
    EXPECT_TRUE(within(taken[0], "checked in ", 4000)) << taken[0];
    EXPECT_THAT(taken[0], EndsWith(": kandora: the table check did not alter the table adressen, as others using it "
                                   "would have waited; the next check alters it\n"));
    EXPECT_TRUE(within(taken[1], "read in ", 4000)) << taken[1];
    // Sorted by column name, so Plz comes before Strasse: both are still narrow.
    EXPECT_THAT(widths(), ElementsAre("5", "50"));
    // The commit releases the table, and the next plain check then does the postponed work.
    AsColleague("COMMIT");
    TablesExists();
    EXPECT_THAT(widths(), ElementsAre("10", "100"));

    // The previous check has widened the columns, so they must be narrowed again for the waiting
    // check to have something to do.
    narrow();
    const std::string waited = WhileAColleagueHolds("SELECT * FROM adressen WHERE ID=1 FOR UPDATE", [&] {
        CheckEstavioTablesAndWait();
        return std::string("checked");
    });
    EXPECT_EQ(waited, "checked, 0 lines");
    EXPECT_THAT(widths(), ElementsAre("10", "100"));
    EXPECT_EQ(SqlValue(Format("SELECT Ort FROM adressen WHERE ID=%u", adresse.ID)), "Köln");
}

}  // namespace
