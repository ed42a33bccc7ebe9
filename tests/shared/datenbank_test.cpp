/*
 * Runs the database layer against a live server and checks what it does with statements, escaped
 * text, cached reads and connections that break. Most cases write through CGlobal and then read
 * the table with plain SQL, so that a wrong return value and a wrong row both show. The connection
 * tests kill their own session from a second one and tell apart three states: no transaction, an
 * open transaction and a held named lock. Only in the first may a statement be repeated on a new
 * connection.
 */
#include <chrono>
#include <thread>

#include "kdFundus/text.h"
#include "kdFundus/transaction.h"
#include "shared/global.h"
#include "shared/read_cache.h"
#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Datenbank = DatabaseTest;

TEST_F(Datenbank, AnUpdateOfAllRowsNeedsConfirmation) {
    CGlobal().Set("a", 1);
    Sql("UPDATE global SET Zahl=2");
    EXPECT_EQ(database.Success, 0);
    // A condition that is true for every row counts as a deliberate choice and raises no question.
    // Each update leaves its own trace: 1 + 10 + 100 = 111 shows that the refused one, which sets
    // 2, never ran.
    Sql("UPDATE global SET Zahl=Zahl+10 WHERE 1");
    EXPECT_EQ(database.GetAffectedRows(), 1u);
    answer = true;
    Sql("UPDATE global SET Zahl=Zahl+100");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(CGlobal().GetZahl("a"), 111);
}

TEST_F(Datenbank, ACachedReadLastsUntilTheNextWrite) {
    CGlobal settings;
    settings.Set("a", 1);
    const CReadCache cache;
    statements.clear();
    EXPECT_EQ(settings.GetZahl("a") + settings.GetZahl("a"), 2);
    EXPECT_EQ(statements.size(), 1u);
    // The cache is still alive here, so the write itself must discard the stored 1; otherwise the
    // next read would return it.
    settings.Set("a", 5);
    EXPECT_EQ(settings.GetZahl("a"), 5);
}

// Each character that would end a quoted text, or that the server would read as something else, is escaped the way
// the server's own client library does it, and the text arrives as it was typed.
TEST_F(Datenbank, EscapedTextReachesTheServerAsTyped) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> faelle[] = {
        {"a\0b"s, "a\\0b"},
        {"a\nb", "a\\nb"},
        {"a\rb", "a\\rb"},
        {"a\\b", "a\\\\b"},
        {"a'b", "a\\'b"},
        {"a\"b", "a\\\"b"},
        {"a\x1A"
         "b",
         "a\\Zb"},  // Ctrl-Z
        {"%_`;--", "%_`;--"},
        {"x\\", "x\\\\"},
        {"ä€\xFF", "ä€\xFF"},
    };
    // A binary column keeps the bytes as they are; the last case holds 0xFF, which is not valid
    // UTF-8.
    Sql("CREATE TABLE texte (ID INT PRIMARY KEY, Wert VARBINARY(20))");
    const auto hex = [](const std::string& text) {
        std::string result;
        for (unsigned char c : text) result += Format("%02X", c);
        return result;
    };
    int id = 0;
    for (const auto& [text, escaped] : faelle) {
        EXPECT_EQ(Escape(text), escaped) << hex(text);
        // Passing the text as a C string is possible only because Escape turns a zero byte into a
        // backslash and the digit 0; a raw one would cut the statement short.
        Sql(Format("INSERT INTO texte VALUES (%d, '%s')", ++id, Escape(text).c_str()));
        EXPECT_EQ(SqlValue(Format("SELECT HEX(Wert) FROM texte WHERE ID=%d", id)), hex(text));
    }
}

TEST_F(Datenbank, ListsTablesAndFields) {
    CGlobal().Exists(1);
    EXPECT_EQ(database.ListTables().FetchRow().Cell(0), "global");
    CResult fields = database.ListFields("global");
    EXPECT_STREQ(database.FetchFields(fields), "ID");
    EXPECT_STREQ(database.FetchFields(fields), "Wert");
}

TEST_F(Datenbank, AnUnreachableServerLeavesItsErrorOnTheClipboard) {
    CDataServer other;
    EXPECT_EQ(other.Connect("127.0.0.1", "x", "", 1, "", ""), nullptr);
    EXPECT_THAT(clipboard, HasSubstr("Can't connect"));
    EXPECT_STREQ(other.GetServerInfo(), "Konnte nicht an Server konnektieren.");
    EXPECT_STREQ(other.ShutDown(), "Keine Verbindung zum Server.");
    EXPECT_EQ(CDatenbank("x").OpenDatabase(nullptr), 0);
}

TEST_F(Datenbank, AConnectionIsClosedOnceWhoeverClosesIt) {
    CDataServer owner;
    st_mysql* handle = owner.Connect("localhost", DatabaseUser(), "", 3306, "", "");
    // The copy refers to the same connection, so closing it through one object, through the bare
    // handle or at the end of the scope must not close it a second time.
    CDataServer copy = owner;
    CDatenbank user(database.Name);
    ASSERT_TRUE(user.OpenDatabase(handle));
    CDataServer other;
    ASSERT_TRUE(other.Connect("localhost", DatabaseUser(), "", 3306, "", ""));

    CloseMySql(handle);
    other.CloseConnection();
    CloseMySql(handle);
    owner.CloseConnection();
    EXPECT_EQ(user.GetMySQL(), nullptr);
    EXPECT_FALSE(user.Query("SELECT 1"));
}

TEST_F(Datenbank, ALostConnectionIsMadeAgainOutsideATransactionAndFailsTheOneItWasLostIn) {
    CGlobal settings;
    settings.Set("geheim", 1);
    ExpectSqlErrors();
    // The session number is asked for on the test's own connection before the colleague uses it,
    // so the kill hits exactly that connection. The client notices only at its next statement.
    const auto killed = [&] { AsColleague("KILL CONNECTION " + SqlValue("SELECT CONNECTION_ID()")); };
    const auto session = [&] { return SqlRows("SELECT @@tx_isolation, @@sql_mode LIKE '%STRICT_ALL_TABLES%'"); };
    const auto before = session();

    // Outside a transaction the next statement connects again, with the same settings, and is answered.
    killed();
    testing::internal::CaptureStderr();
    // The 7 is what a failed read would return, so 1 proves that the row was really read over the
    // new connection.
    EXPECT_EQ(settings.GetZahl("geheim", 7), 1);
    EXPECT_TRUE(settings.Set("geheim", 2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(session(), before);
    EXPECT_THAT(before, ElementsAre("READ-COMMITTED|1"));

    // Inside one, the transaction fails whole, with one line; the next one connects again.
    {
        CTransaction transaction(settings);
        settings.Set("geheim", 3);
        killed();
        testing::internal::CaptureStderr();
        // This must not connect again: the server has already rolled back the 3, and "neu" would
        // be stored without the rest of its transaction.
        EXPECT_FALSE(settings.Set("neu", 4));
        EXPECT_FALSE(transaction.Commit());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("kandora: the connection to the database server was lost: [A-Za-z ]+\n"));
    }
    {
        CTransaction transaction(settings);
        EXPECT_TRUE(settings.Set("geheim", 5));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_THAT(SqlRows("SELECT Wert, Zahl FROM global"), ElementsAre("geheim|5"));
}

TEST_F(Datenbank, OnlyAStatementThatCannotHaveRunIsSentAgainAfterTheConnectionBrokeUnderIt) {
    CGlobal settings;
    settings.Set("a", 1);
    // A colleague kills the connection while the statement runs; a read is answered on a new one, a write fails.
    const struct {
        const char* statement;
        bool answered;
    } cases[] = {{"SELECT Zahl + 0 * SLEEP(1) FROM global WHERE Wert='a'", true},
                 {"UPDATE global SET Zahl = Zahl + 1 + 0 * SLEEP(1) WHERE Wert='a'", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // Process 0 runs the statement, which sleeps for a second without changing the value;
        // process 1 waits 300 ms, finds it in the process list by its text and kills it while it
        // still runs.
        const auto answers = InProcesses(2, [&](int i) {
            ExpectSqlErrors();
            if (i == 0) return std::string(Sql(c.statement) || database.Success ? "answered" : "failed");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Its own text contains the pattern too, so it has to exclude its own connection.
            const std::string running = SqlValue(
                "SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE '%0 * SLEEP(1)%' AND ID != "
                "CONNECTION_ID()");
            Sql("KILL CONNECTION " + running);
            return running;
        });
        EXPECT_EQ(answers[0], c.answered ? "answered" : "failed");
        EXPECT_NE(answers[1], "");
        EXPECT_THAT(SqlRows("SELECT Zahl FROM global"), ElementsAre("1")) << "a killed write is rolled back";
    }
}

TEST_F(Datenbank, AConnectionLostWhileANamedLockIsHeldFailsWhatTheLockGuards) {
    CGlobal settings;
    settings.Set("nummer", 1);
    ExpectSqlErrors();
    const std::string session = SqlValue("SELECT CONNECTION_ID()");
    {
        const CServerLock lock(settings, "nummer");
        ASSERT_TRUE(lock);
        // The server frees a named lock when its session ends. A silent new connection would
        // therefore carry on without the lock, so reads and writes fail until the lock object is
        // gone.
        AsColleague("KILL CONNECTION " + session);
        // Another process may hold the lock by now.
        EXPECT_FALSE(settings.Set("nummer", 2));
        EXPECT_EQ(settings.GetZahl("nummer", 7), 7);
    }
    EXPECT_TRUE(settings.Set("nummer", 3));
    EXPECT_THAT(SqlRows("SELECT Zahl FROM global"), ElementsAre("3"));
}

TEST_F(Datenbank, AServerThatCannotBeReachedFailsEveryCallWithOneLineAndNoData) {
    CGlobal settings;
    settings.Set("geheim", 1);
    LoseTheServer();

    // The outage was reported when it was found; from then on each transaction that it fails says so once.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(settings.Set("geheim", 2));
        EXPECT_EQ(settings.GetZahl("geheim", 7), 7);
        CTransaction transaction(settings);
        EXPECT_EQ(settings.Insert(), 0u);
        EXPECT_FALSE(settings.Set("neu", 2));
        EXPECT_FALSE(transaction.Commit());
    }
    // Three rounds give three lines: the calls outside a transaction fail silently, and the three
    // failures inside each transaction are reported together.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("(kandora: a transaction failed: the database server cannot be reached\n){3}"));

    ASSERT_TRUE(database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", "")));
    EXPECT_THAT(SqlRows("SELECT Zahl FROM global"), ElementsAre("1"));
}

}  // namespace
