/*
 * Checks that a setting is found by its key, owner and table, whichever way it is read, and that
 * writing one changes neither its neighbours nor its other columns. The fixture's list of sent
 * statements shows how often the server was asked. The last test breaks the look-up to see that a
 * write then gives up.
 */
#include "shared/global.h"

#include <optional>

#include "shared/read_cache.h"
#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;
using Global = DatabaseTest;

TEST_F(Global, KeepsValuesByKeyOwnerAndTable) {
    // The second call overwrites the first, so five calls leave four rows. The apostrophe must
    // survive the quoting.
    CGlobal(7).Set("O'Zahl", 1);
    CGlobal(7).Set("O'Zahl", 42);
    CGlobal(7).Set("Betrag", 0.123456789);
    CGlobal(7).Set("Datum", CDatum(5, 3, 1960));
    CGlobal(7).Set("Leer", "");
    EXPECT_EQ(CountRows("global"), 4);

    // One by one, all at once, and while a print's read cache lives, which answers them all from one statement.
    enum { OneByOne, Preloaded, InAPrint };
    for (const auto& [way, statementsSent] : {std::pair{OneByOne, std::size_t{5}}, {Preloaded, 0}, {InAPrint, 1}}) {
        std::optional<CReadCache> print;
        if (way == InAPrint) print.emplace();
        CGlobal settings(7);
        if (way == Preloaded) settings.Preload();
        // Cleared after Preload, so that its own query does not count towards the reads.
        statements.clear();
        // Keys match without regard to case in all three ways.
        EXPECT_EQ(settings.GetZahl("o'zahl", 5), 42);
        EXPECT_EQ(settings.GetBetrag("Betrag", 5).Value(), 0.123456789);
        EXPECT_EQ(settings.GetDatum("Datum").Long(), 19600305);
        // A stored empty text counts as missing and gives the default.
        EXPECT_EQ(settings.GetText("Leer", "Vorgabe"), "Vorgabe");
        EXPECT_EQ(settings.GetBetrag("Fehlt", 4.5).Value(), 4.5);
        EXPECT_EQ(statements.size(), statementsSent) << way;
        EXPECT_EQ(CGlobal(8).GetZahl("O'Zahl", 5), 5) << way;
        EXPECT_EQ(CUserVal(7).GetZahl("O'Zahl", 5), 5) << way;
    }
}

TEST_F(Global, ASetterWritesOnlyTheValueItIsGiven) {
    CGlobal settings;
    settings.Set("a", 3);
    settings.Set("b", CString("x\\y"));
    settings.Set("c", "x\\y");
    settings.Set("d", CDatum(5, 3, 1960));
    settings.Set("e", 2.5);
    settings.Set("A ", "Text");
    // "A " found the row of "a" and added its text beside the 3, so there are five rows and not
    // six. Adding 0e0 or 0 turns the amount and the date into plain numbers for the comparison.
    EXPECT_THAT(
        SqlRows("SELECT Wert, Zahl, Text, Betrag + 0e0, Datum + 0, IDOwner FROM global ORDER BY ID"),
        ElementsAre("a|3|Text|0|0|0", "b|0|x\\\\y|0|0|0", "c|0|x\\y|0|0|0", "d|0||0|19600305|0", "e|0||2.5|0|0"));
    CGlobal(7).Set("a", 4);
    EXPECT_EQ(CountRows("global", "IDOwner=7 AND Wert='a' AND Zahl=4 AND Text=''"), 1);
}

TEST_F(Global, AFailedLookUpInsertsNoDuplicate) {
    CGlobal().Set("a", 1);
    // The look-up orders by this column; an insert does not name it.
    Sql("ALTER TABLE global RENAME COLUMN ID TO Nummer");
    // Must come before the failing call, as the fixture otherwise fails the test on an SQL error.
    ExpectSqlErrors();
    // A failed look-up must not pass for "no such key": that would insert a second row for "a".
    EXPECT_FALSE(CGlobal().Set("a", 2));
    EXPECT_THAT(SqlRows("SELECT Zahl FROM global"), ElementsAre("1"));
}

}  // namespace
