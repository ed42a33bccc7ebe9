/*
 * Calls the portal's address functions against a database and then reads the tables adressen,
 * personen and vorgang with plain SQL, so that what a call returns and what it stores are checked
 * apart. Each test counts on IDs that start at 1, which is why literal IDs stand in the
 * expectations. Most tests make their rows by saving the form or by importing an address, then
 * look at the search list, the edit form or the address card. Races are produced by a hook that
 * runs between two statements or by several processes that begin at one instant, failures by
 * failing writes and lost connections.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "estavio/parties/adresse.h"
#include "estavio/parties/paz.h"
#include "estavio/parties/vermittler.h"
#include "estavio/parties/vorgang.h"
#include "kdFundus/text.h"
#include "kdFundus/transaction.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/encoding.h"
#include "tests/estavio/api/portal_test.h"

namespace {

using namespace ::testing;
using PortalAddress = DatabaseTest;

// Saves as user 7. An id of 0 makes a new address, another one edits that row; the result is the
// address's ID, or 0 when nothing was saved.
int SaveHans(long id, const char* name = "Meier", const char* strasse = "Ring 1") {
    return SaveAddress(7, id, "Herr", "", "Hans", name, strasse, "50667", "Köln", "03.02.1970");
}

// The first save is of a person, the second of a company, and the two take different columns of
// the same table.
TEST_F(PortalAddress, SavingTheFormStoresAddressPersonAndLogEntry) {
    EXPECT_EQ(SaveHans(0), 1);
    // In lower case "herr" is not taken for a person's salutation, so the row gets a company's
    // salutation and the name "Bau AG" put together from both name fields. The null texts are
    // accepted and read back empty.
    EXPECT_EQ(SaveAddress(7, 0, "herr", nullptr, "Bau", "AG", nullptr, nullptr, nullptr, nullptr), 2);

    // The search term is built from the last name followed by the first, "Meier Hans", and for the
    // company likewise "AG Bau".
    EXPECT_THAT(
        SqlRows("SELECT IDOwner, Suchbegriff, FirmenAnrede, FirmenName, Strasse, Plz, Ort FROM adressen ORDER BY ID"),
        ElementsAre("7|Meier Hans|||Ring 1|50667|Köln", "7|AG Bau|herr|Bau AG|||"));
    // One person for two addresses: the company gets none. The greeting is derived from salutation
    // and name, and the day 03.02.1970 is stored in the database's own order.
    EXPECT_THAT(SqlRows("SELECT IDAdr, Ansprache, Geburtsdatum FROM personen"),
                ElementsAre("1|Sehr geehrter Herr Meier,|1970-02-03"));
    // Each save writes one entry, so the entry's ID equals that of its address and IDAdr=ID holds
    // for both. Date and time are compared as plain numbers, at noon on the test's day.
    EXPECT_EQ(CountRows("vorgang", "Titel='Im Internet erfasst' AND Datum=20240615 AND Zeit=120000 AND IDAdr=ID"), 2);
}

// Without a host, as under a web server, the refusal of a line that is too long is one line on standard error that
// names the line and its limit and shows only the start of the value; a failed statement's line is cut however much
// of a value the server's message quotes.
TEST_F(PortalAddress, NoLineOnStandardErrorCarriesAWholeField) {
    desktop::CurrentHooks().message = {};
    // The loop adds ten characters at a time and so stops at exactly 2,000,000, the length that
    // the message must name.
    std::string postcode;
    while (postcode.size() < 2'000'000) postcode += "0123456789";
    // The capture has to begin before the call, and reading it ends it; the second half of the
    // test therefore starts another.
    testing::internal::CaptureStderr();
    EXPECT_EQ(SaveAddress(7, 0, "Herr", "", "Hans", "Meier", "Ring 1", postcode.c_str(), "Köln", ""), 0);
    const std::string refusal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountRows("adressen"), 0);
    EXPECT_EQ(std::ranges::count(refusal, '\n'), 1) << refusal.substr(0, 1000);
    EXPECT_LE(refusal.size(), 2 * desktop::longestLine) << refusal.substr(0, 1000);
    EXPECT_THAT(refusal, HasSubstr(ToUtf8("\"PLZ\" hat 2000000 Zeichen, es passen höchstens 10. Bitte kürzen Sie "
                                          "\"0123456789")));
    // Ten characters of the value are required above and fifty are too many, so the place of the
    // cut is left open between the two.
    EXPECT_THAT(refusal, Not(HasSubstr(postcode.substr(0, 50))));

    // The server quotes up to 128 characters of the value, and the names of the database, the table and the column.
    const std::string table(64, 't'), column(64, 'c');
    // 64 characters is the longest name the server takes for a table or a column, so the two names
    // make its message as long as names can.
    Sql(Format("CREATE TABLE `%s` (`%s` INT)", table.c_str(), column.c_str()));
    ExpectSqlErrors();
    testing::internal::CaptureStderr();
    std::string text;
    while (text.size() < 10'000) text += "Kundendaten ";
    // Text in an INT column makes the server refuse the row with a message that quotes the value.
    database.Query(Format("INSERT INTO `%s` VALUES ('%s')", table.c_str(), text.c_str()));
    const std::string failure = testing::internal::GetCapturedStderr();
    EXPECT_THAT(failure, StartsWith("kandora: SQL error 1366: Incorrect integer value: 'Kundendaten Kundendaten"));
    EXPECT_THAT(failure, EndsWith(ToUtf8("…\n")));
    // The cut leaves exactly longestLine bytes. The ellipsis takes three bytes in UTF-8 and the
    // line break one, so the whole is four bytes longer than the limit.
    EXPECT_EQ(failure.size(), desktop::longestLine + ToUtf8("…\n").size());
}

// Email, post box and its switch are not fields of the form, so a save must leave them alone. The
// title is one: SaveHans sends it empty, and "Dr." is gone afterwards.
TEST_F(PortalAddress, SavingAgainKeepsWhatTheFormDoesNotShow) {
    SaveHans(0);
    Sql("UPDATE personen SET Email='hans@example.org', Titel='Dr.' WHERE ID=1");
    Sql("UPDATE adressen SET Postfach='12', PostfachAnschreiben=1 WHERE ID=1");

    // With the post box in use for letters, "Postfach 12" coming back as the street is recognised
    // as that box and does not overwrite "Ring 1".
    EXPECT_EQ(SaveHans(1, "Meier", "Postfach 12"), 1);
    EXPECT_EQ(SqlValue("SELECT Strasse FROM adressen"), "Ring 1");
    // Another last name does not rename the stored person. It adds a second one to the same
    // address, so Meier keeps his email and Maier starts without one.
    EXPECT_EQ(SaveHans(1, "Maier", "Ring 2"), 1);
    EXPECT_EQ(SqlValue("SELECT Strasse FROM adressen"), "Ring 2");
    EXPECT_THAT(SqlRows("SELECT Name, Titel, Email FROM personen ORDER BY ID"),
                ElementsAre("Meier||hans@example.org", "Maier||"));
}

TEST_F(PortalAddress, AnUnknownAddressOrAFailureWritesNothing) {
    SaveHans(0);
    // The last id is 2 to the power of 32 plus 1. Narrowed to 32 bits it would become 1, the ID of
    // the stored address, and the save would change a stranger's row.
    for (long id : {2L, -1L, (1L << 32) + 1}) EXPECT_EQ(SaveHans(id, "Fremd"), 0);
    // From here the log entry cannot be written. Address and person must then not stay behind
    // either, so the counts below remain at the one row of the first save.
    FailWrites("vorgang", "INSERT");
    EXPECT_EQ(SaveHans(0, "Fremd"), 0);
    EXPECT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "", "", "", 0), 0);
    for (const char* table : {"adressen", "personen", "vorgang"}) EXPECT_EQ(CountRows(table), 1) << table;
}

TEST_F(PortalAddress, ABirthDateThatIsNoDayIsRefusedAndNothingStored) {
    SaveHans(0);
    // Id 0 tries the refusal on a new address and id 1 on the stored one, since the two take
    // different ways to the tables.
    for (long id : {0L, 1L})
        for (const char* datum : {"31.02.2024", "99.99.9999", "1.3.24", "3.2.1970."})
            EXPECT_EQ(SaveAddress(7, id, "Herr", "", "Hans", "Roth", "", "", "", datum), 0) << datum;
    // The single rows are those of the first SaveHans; the eight refused calls added none, not
    // even a log entry.
    for (const char* table : {"adressen", "personen", "vorgang"}) EXPECT_EQ(CountRows(table), 1) << table;
    EXPECT_THAT(SqlRows("SELECT Name, Geburtsdatum FROM personen"), ElementsAre("Meier|1970-02-03"));

    // A day and month without leading zeros are accepted as long as the year has four digits, and
    // so is 29 February in a leap year.
    EXPECT_EQ(SaveAddress(7, 1, "Herr", "", "Hans", "Meier", "", "", "", "29.2.2024"), 1);
    EXPECT_EQ(SqlValue("SELECT Geburtsdatum FROM personen"), "2024-02-29");
}

TEST_F(PortalAddress, OnlyTheOwnerEditsAStoredAddress) {
    // User 5 stores Hans; the imported Eva has no owner yet.
    ASSERT_EQ(SaveAddress(5, 0, "Herr", "", "Hans", "Meier", "Ring 1", "50667", "Köln", ""), 1);
    ASSERT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "Weg 2", "12345", "Dorf", 0), 2);
    // Whole rows are kept for the comparison, so that a change to any column would show, the
    // owner's included.
    const std::vector<std::string> before = SqlRows("SELECT * FROM adressen ORDER BY ID");
    const std::string error = "<p>Die Daten konnten nicht gelesen werden.</p>\n";

    EXPECT_EQ(SaveAddress(6, 1, "Herr", "", "Hans", "Meier", "Gasse 9", "10115", "Berlin", ""), 0);
    // To a user who is not the owner the form answers with the same message as for data that
    // cannot be read, and shows none of the values.
    EXPECT_EQ(Printed(AddressEditWindow, 6, 1, 0, 0, "Liste.php"), error);
    EXPECT_EQ(SqlRows("SELECT * FROM adressen ORDER BY ID"), before);
    // The one entry is from the first save: the refused one is not logged.
    EXPECT_EQ(CountRows("vorgang", "IDAdr=1"), 1);

    EXPECT_THAT(Printed(AddressEditWindow, 5, 1, 0, 0, "Liste.php"), HasSubstr("value=\"Ring 1\""));
    // An address without owner may be opened by another user. Opening it does not claim it, saving
    // it does.
    EXPECT_THAT(Printed(AddressEditWindow, 6, 2, 0, 0, "Liste.php"), HasSubstr("value=\"Weg 2\""));
    EXPECT_EQ(SaveAddress(5, 1, "Herr", "", "Hans", "Meier", "Ring 3", "50667", "Köln", ""), 1);
    // This save makes user 6 the owner, so it has to come before the attempt of user 5, which is
    // then refused.
    EXPECT_EQ(SaveAddress(6, 2, "Frau", "", "Eva", "Roth", "Weg 4", "12345", "Dorf", ""), 2);
    EXPECT_EQ(SaveAddress(5, 2, "Frau", "", "Eva", "Roth", "Weg 5", "12345", "Dorf", ""), 0);
    EXPECT_THAT(SqlRows("SELECT IDOwner, Strasse FROM adressen ORDER BY ID"), ElementsAre("5|Ring 3", "6|Weg 4"));
}

TEST_F(PortalAddress, AnImportedAddressIsStoredOnceAndKeepsItsAgent) {
    const int agent = AddVermittler("Jan", "Adler");
    EXPECT_EQ(AddVermittler("Jan", "Adler"), agent);
    // The second import names no agent. It finds the same address, returns its ID and leaves agent
    // 1 in place instead of overwriting it with 0.
    for (int id : {agent, 0}) EXPECT_EQ(AddAdresse("Frau", "Dr.", "Eva", "Roth", "Ring 1", "50667", "Köln", id), 1);
    EXPECT_THAT(SqlRows("SELECT Suchbegriff, Strasse, Plz, Ort, IDVermittler FROM adressen"),
                ElementsAre("Roth Dr. Eva|Ring 1|50667|Köln|1"));
    // Stored once but logged twice: an import that finds its address still leaves an entry.
    EXPECT_EQ(CountRows("vorgang", "IDAdr=1"), 2);
}

TEST_F(PortalAddress, AnImportedAddressThatAColleagueDeletesMeanwhileIsNeitherReturnedNorLogged) {
    ASSERT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "Weg 2", "12345", "Dorf", 0), 1);
    // The colleague deletes it once the import has found it; the import then has nothing new to write.
    bool deleted = false;
    // The hook waits for the lookup by search term and strikes once. Without the flag it would
    // delete again after a later lookup.
    AfterEachStatement([&](std::string_view statement) {
        if (deleted || !statement.starts_with("SELECT * FROM") || statement.find("Suchbegriff") == statement.npos)
            return;
        AsColleague("DELETE FROM adressen WHERE ID=1");
        deleted = true;
    });
    // The values equal the stored ones, so writing them could not tell an unchanged row from a
    // missing one. The import has to notice in another way that the row is gone, and returns 0
    // rather than the ID it found.
    EXPECT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "Weg 2", "12345", "Dorf", 0), 0);
    // Shows that the hook met its statement. If the lookup were worded differently, the test would
    // no longer reach the race.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CountRows("adressen"), 0);
    EXPECT_EQ(CountRows("vorgang"), 1) << "only the first import's";
}

TEST_F(PortalAddress, CallersAddingTheSameAgentOrAddressAtOnceGetOneRow) {
    // The tables exist before the callers start, as on a server in use.
    ASSERT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "Ring 1", "50667", "Köln", AddVermittler("Jan", "Adler")), 1);
    // Through the interface alone, and by a host that adds the agent and the address in a transaction of its own,
    // through the classes or the interface, so that the locks must last until that one ends. The callers begin
    // together, so that each lookup finds nothing unless the first insert is known. A host that has read an
    // unrelated row first has fixed what its transaction saw then.
    enum Weg { Interface, HostClasses, HostInterface };
    // The expected text is agent, address and commit. Jan and Eva hold number 1, so the first case
    // gets 2 and 2, the second 3 and 3. Each case adds one row to either table, which ties the
    // numbers to this order: a new case belongs at the end, or the later numbers shift.
    const struct {
        Weg weg;
        bool readFirst;
        int callers;
        const char* name;
        const char* expected;
    } cases[] = {{Interface, false, 8, "Beispiel", "2 2 1"},
                 {HostClasses, false, 8, "Ernst", "3 3 1"},
                 {HostInterface, false, 8, "Franz", "4 4 1"},
                 {HostClasses, true, 8, "Gerd", "5 5 1"},
                 {HostInterface, true, 16, "Hugo", "6 6 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The instant is fixed once, before the processes begin, so they share it. Half a second
        // leaves them time to start and to open their transactions.
        const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        const auto add = [&](int) {
            CVermittler vermittler;
            CAdresse adresse;
            std::optional<CTransaction> transaction;
            // The transaction spans the objects for agent, address, person and log entry, the
            // tables that an import writes. It stays empty for Interface, where each call ends its
            // own work.
            if (c.weg != Interface) transaction.emplace(vermittler, adresse, CPerson(), CPAZ(), CVorgang());
            if (c.readFirst) {
                EXPECT_EQ(CAdresse().Seek(1), 1u);
            }
            std::this_thread::sleep_until(start);
            unsigned agent = 0, id = 0;
            if (c.weg == HostClasses) {
                agent = vermittler.Add("Jörg", c.name);
                id = adresse.Add({.Anrede = "Herr", .Vorname = "Jörg", .Name = c.name});
            } else {
                agent = AddVermittler("Jörg", c.name);
                id = AddAdresse("Herr", "", "Jörg", c.name, "Weg 2", "12345", "Dorf", agent);
            }
            // Both IDs are known before the commit, and others adding the same name wait until it
            // is through. Without a transaction there is nothing to commit, and the third number
            // is 1 as well.
            return Format("%u %u %d", agent, id, !transaction || transaction->Commit());
        };
        // Callers that lost the race must report the same IDs as the winner, not 0 and not a
        // number of their own.
        EXPECT_THAT(InProcesses(c.callers, add), Each(c.expected));
        // The returned IDs could agree while a surplus row exists, so the rows are counted by name
        // in each table too.
        EXPECT_EQ(CountRows("vermittler", Format("Name='%s'", c.name)), 1);
        EXPECT_EQ(CountRows("adressen", Format("Suchbegriff='%s Jörg'", c.name)), 1);
        EXPECT_EQ(CountRows("personen", Format("Name='%s'", c.name)), 1);
    }
}

TEST_F(PortalAddress, OfUsersClaimingAnAddressWithoutOwnerAtOnceOneGetsIt) {
    ASSERT_EQ(AddAdresse("Frau", "", "Eva", "Roth", "Weg 2", "12345", "Dorf", 0), 1);
    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    // Caller i acts as user 10 + i and brings a name of its own, so that the stored row shows who
    // won.
    const std::vector<std::string> answers = InProcesses(8, [&](int i) {
        std::this_thread::sleep_until(start);
        const std::string name = Format("Käufer %d", i);
        return std::to_string(SaveAddress(10 + i, 1, "Herr", "", "Jan", name.c_str(), "Weg 2", "12345", "Dorf", ""));
    });
    EXPECT_EQ(std::ranges::count(answers, "1"), 1);
    EXPECT_EQ(std::ranges::count(answers, "0"), 7);
    // The owner's person is the one added, and the log notes the import and that one save.
    const int owner = std::stoi(SqlValue("SELECT IDOwner FROM adressen WHERE ID=1"));
    // The owner's number less 10 is the index of its answer: if user 13 owns the address, answer 3
    // must be the "1".
    EXPECT_EQ(answers.at(owner - 10), "1");
    EXPECT_THAT(SqlRows("SELECT Name FROM personen WHERE IDAdr=1 ORDER BY ID"),
                ElementsAre("Roth", Format("Käufer %d", owner - 10)));
    EXPECT_EQ(CountRows("vorgang", "IDAdr=1"), 2);
}

TEST_F(PortalAddress, TheSearchListsEachAddressOnceAndTakesItsTermLiterally) {
    // The inner call returns 1 and the outer one edits that address under a new last name. It then
    // has two persons, Meier and Meyer, and a careless join would list it twice.
    SaveHans(SaveHans(0), "Meyer");
    SaveAddress(7, 0, "Firma", "", "", "M_% AG", "", "", "", "");
    const std::string start =
        "<select style=\"font-size:10\" size=\"20\" width=\"300\" name=\"IDAdresse\" "
        "onChange=\"document.Liste.submit()\">\n";
    const std::string company = "<option value=2>M_% AG, M_% AG</option>\n";
    // The search ignores case. The option shows the address's search term, already Meyer, followed
    // by its first person, still Meier.
    EXPECT_EQ(ListAddressSearch(1, "me"),
              start + "<option selected value=1>Meyer Hans, Hans Meier</option>\n</select>\n");
    // Taken as a wildcard, the underscore would also match the "e" of Meyer, and the percent sign
    // below would match every address.
    EXPECT_EQ(ListAddressSearch_c(1, "M_"), start + company + "</select>\n");
    EXPECT_EQ(ListAddressSearch(1, "%"), start + "</select>\n");

    // The search term has 50 characters; a longer term begins none, and goes to the server no longer than that.
    const std::string longest(50, 'Z');
    Sql("INSERT INTO adressen (Suchbegriff) VALUES ('" + longest + "')");
    const std::string found = "<option value=3>" + longest + ", </option>\n";
    // Cut to 50 characters, the second term would equal the stored one and be found by mistake.
    // The third consists of quotes, which escaping would make longer still.
    for (const std::string& term : {longest, longest + "Z", longest + std::string(9'000'000, '\'')}) {
        // Forgets the statements so far, so that the sizes checked are those of this search.
        statements.clear();
        EXPECT_EQ(ListAddressSearch_c(1, term.c_str()), start + (term == longest ? found : "") + "</select>\n");
        for (const std::string& statement : statements) EXPECT_LT(statement.size(), 1'000u);
    }

    // seq_1_to_40 is a table of numbers that MariaDB supplies. The terms run from 199 down to 160
    // while the IDs run from 4 up to 43, so the smallest term has the highest ID.
    Sql("INSERT INTO adressen (Suchbegriff) SELECT 200 - seq FROM seq_1_to_40");
    // A null term searches for nothing in particular. The list is ordered by term and ends after
    // 30 entries, 160 to 189; digits sort before letters, so the earlier addresses do not appear.
    EXPECT_THAT(ListAddressSearch(0, nullptr),
                AllOf(StartsWith(start + "<option value=43>160, </option>"), EndsWith(">189, </option>\n</select>\n")));
}

TEST_F(PortalAddress, TheFormShowsTheStoredValuesOrNone) {
    SaveHans(0);
    const std::string form = Printed(AddressEditWindow, 7, 1, 5, 0, "Liste.php");
    EXPECT_THAT(
        form,
        StartsWith(
            R"(<form action="NextPage.php" method="POST"><input type="HIDDEN" name="IDUser" value="7">)"
            R"(<input type="HIDDEN" name="IDAdresse" value="1"><input type="HIDDEN" name="IDImmobilie" value="5">)"
            R"(<input type="HIDDEN" name="NextPage" value="Liste.php">)"));
    EXPECT_THAT(form, HasSubstr("\t<tr>\t\t<td>\t\t\t<b>Stra&szlig;e</b>\t\t</td>\t\t<td>\t\t\t<input type='TEXT' "
                                "style=\"font-size:10\" name='Strasse' value=\"Ring 1\" size='30'>\t\t</td>\t</tr>"));
    for (const char* field :
         {"'Anrede' value=\"Herr\"", "'Vorname' value=\"Hans\"", "'Name' value=\"Meier\"", "\"Plz\" value=\"50667\"",
          "\"Ort\" value=\"Köln\"", "'Geburtsdatum' value=\"03.02.1970\""})
        EXPECT_THAT(form, HasSubstr(field));
    // With the fourth number set to 1 the form is for a new address: the ID given is replaced by 0
    // and none of its values are shown.
    EXPECT_THAT(Printed(AddressEditWindow, 7, 1, 5, 1, nullptr),
                AllOf(HasSubstr("\"IDAdresse\" value=\"0\""), Not(HasSubstr("Meier"))));
}

TEST_F(PortalAddress, AFailedReadShowsNoFormSelectOrCard) {
    const int id = SaveHans(0);
    SaveDarlehenskondition(0, 3.5, 3.6, 100, 10, "");
    const std::string error = "<p>Die Daten konnten nicht gelesen werden.</p>\n";
    // The rows saved above give the form and the list of conditions something to show, so that an
    // error text can only come from the fault. Entries 0 and 4 are called again by number after
    // the reconnect; keep their places.
    const std::function<std::string()> printing[] = {
        [&] { return Printed(AddressEditWindow, 7, id, 0, 0, "Liste.php"); },
        [] { return Printed(AngebotsListeDrucken, "", 1); },
        [] { return Printed(ObjektListe, 0); },
        [] { return Printed(ObjektListeDrucken, "Villa", 0); },
        [] { return Printed(ListeDarlehenskonditionen, 0); },
    };
    // Runs the same checks for both faults. What prints must print the message, and what returns a
    // C string must return an empty one, not null.
    const auto expectNoData = [&](const char* fault) {
        SCOPED_TRACE(fault);
        for (const auto& print : printing) EXPECT_EQ(print(), error);
        EXPECT_STREQ(ListAddressSearch_c(id, ""), "");
        for (int view : {0, 1, 2}) EXPECT_STREQ(AddressWindow_c(id, view), "");
    };

    LoseTheServer();
    expectNoData("lost connection");
    // The connection is restored in between, so that the second fault is tested by itself, and the
    // two checks below show that the data are readable again.
    ASSERT_TRUE(database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", "")));
    EXPECT_THAT(printing[0](), HasSubstr("value=\"Meier\""));
    EXPECT_THAT(printing[4](), HasSubstr("<select"));

    SetDefaultDatabase(nullptr);
    expectNoData("no database");
}

TEST_F(PortalAddress, HostileTextIsStoredUnchangedAndAppearsOnlyEscaped) {
    const char* text = "O'Neil\"><script>";
    SaveAddress(7, 0, "Herr", text, text, text, text, "", text, "");
    EXPECT_EQ(SqlValue("SELECT Name FROM personen"), text);
    // Copies the text inside the database to fields that the form does not offer but the card
    // shows, so that the test need not escape it.
    Sql("UPDATE adressen SET Telefon=Ort, Telefax=Ort, URL=Ort, FirmenEmail=Ort, Bemerkung=Ort WHERE ID=1");
    Sql("UPDATE personen SET Mobiltelefon=Name WHERE ID=1");

    // The text also comes in as the search term and as the next page, because what a caller passes
    // is printed back just like stored values.
    for (const std::string& html : {ListAddressSearch(0, text), Printed(AddressEditWindow, 7, 1, 0, 0, text),
                                    AddressWindow(1, 0), AddressWindow(1, 1), AddressWindow(1, 2)})
        EXPECT_THAT(html, AllOf(HasSubstr("O&#39;Neil&quot;&gt;&lt;script&gt;"), Not(HasSubstr("<script"))));
}

TEST_F(PortalAddress, TheCardLinksOnlyWebAddressesAndBreaksTheLinesOfTheNote) {
    SaveHans(0);
    // The colon in the second address comes after a slash and so begins no scheme. Browsers skip a
    // leading blank and a tab within a link, so the last value would still run as a script if it
    // were linked.
    for (const auto& [url, linked] : {std::pair{"HTTPS://example.org", true},
                                      {"www.example.org/a:b", true},
                                      {"javascript:alert(1)", false},
                                      {" java\tscript:alert(1)", false}}) {
        Sql(Format("UPDATE adressen SET URL='%s', Bemerkung='a\nb' WHERE ID=1", url));
        // An address that is not linked is still shown, as plain text in its cell.
        EXPECT_THAT(AddressWindow(1, 1), HasSubstr(linked ? Format(R"(<A href="%s" target="_blank">%s</A>)", url, url)
                                                          : Format("\"top\">%s</td>", url)));
    }
    EXPECT_THAT(AddressWindow_c(1, 2),
                EndsWith(R"(height="60 px" bgcolor="#FFFFFF"><tr><td><table cellspacing=0 cellpadding=1>)"
                         R"(<tr><td valign="top">a<br>b</td></tr></table></td></tr></table>)"));
    // A view without content of its own gets a card with a blank cell.
    EXPECT_THAT(AddressWindow(1, 3), EndsWith("<tr><td>&nbsp;</td></tr></table>"));
}

TEST_F(PortalAddress, AHandWrittenGreetingStaysUntilTheSalutationOrTitleChanges) {
    SaveHans(0);
    Sql("UPDATE personen SET Ansprache='Lieber Hans,' WHERE ID=1");
    // Only the street differs here, so the greeting written by hand survives the save.
    SaveHans(1, "Meier", "Ring 2");
    EXPECT_EQ(SqlValue("SELECT Ansprache FROM personen"), "Lieber Hans,");
    // The title is new, so the greeting is built again and the handwritten text is lost.
    SaveAddress(7, 1, "Herr", "Dr.", "Hans", "Meier", "Ring 2", "", "", "");
    EXPECT_EQ(SqlValue("SELECT Ansprache FROM personen"), "Sehr geehrter Herr Dr. Meier,");
}

}  // namespace
