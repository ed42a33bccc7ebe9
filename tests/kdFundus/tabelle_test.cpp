#include "kdFundus/tabelle.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include "kdFundus/query.h"
#include "kdFundus/transaction.h"
#include "kdFundus/undo.h"
#include "kdFundus/wertauswahl.h"
#include "platform/desktop/files.h"
#include "shared/bindata.h"
#include "shared/connection.h"
#include "shared/datumzeit.h"
#include "tests/support/database_test.h"
#include "tests/support/german_locale.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Probe : CTabelle {
    explicit Probe(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;
    CMoney Betrag, Satz;
    CDatum Datum;
    CDatumZeit Moment;
    CBinData Bytes;
    int IDParent = 0;

    // A reserved word, to show that names are quoted.
    std::string TableName() const override { return "order"; }
    void BindColumns(CFeldListe& columns) override {
        columns.Add("ID", ID);
        columns.Add("Name", Name, 20, 10, Indexed);
        columns.Add("Betrag", Betrag, 12, 2);
        columns.Add("Satz", Satz, 2, 2);
        columns.Add("Datum", Datum);
        columns.Add("Moment", Moment);
        columns.Add("Bytes", Bytes);
        columns.Add("IDParent", IDParent, 2);
    }
    void DeleteUnuseables() override { DeleteOrphans("IDParent", CWertauswahl()); }
};

struct ProbeCopy : Probe {
    int Extra = 5;

    std::string TableName() const override { return "kopie"; }
    void BindColumns(CFeldListe& columns) override {
        Probe::BindColumns(columns);
        columns.Add("Extra", Extra);
    }
};

class Tabelle : public DatabaseTest {
protected:
    std::vector<std::string> Names() { return SqlRows("SELECT Name FROM `order` ORDER BY ID"); }
};

/// A second user writes the same rows on a connection of their own.
class ZweiNutzer : public Tabelle {
protected:
    void SetUp() override {
        Tabelle::SetUp();
        ASSERT_TRUE(kollege.OpenDatabase(
            server_.Connect("localhost", DatabaseUser(), "", 3306, database.Name.c_str(), nullptr)));
        for (Probe* probe : {&a, &b, &c}) ASSERT_TRUE(probe->Insert());
    }

    void Kollege(const std::string& statement) {
        kollege.Query(statement);
        EXPECT_TRUE(kollege.Success) << statement;
    }
    std::vector<std::string> Rows() { return SqlRows("SELECT Name, Betrag, Satz FROM `order` ORDER BY ID"); }

    Probe a{"a"}, b{"b"}, c{"c"};
    CDataServer server_;
    CDatenbank kollege{database.Name};
};

TEST_F(Tabelle, ValuesSurviveWithAnotherDatabaseCurrentAndAGermanLocale) {
    const GermanLocale german;
    Sql("USE information_schema");
    std::string allBytes(256, '\0');
    std::iota(allBytes.begin(), allBytes.end(), '\0');

    Probe stored("' \\ % ä €");
    stored.Betrag = 1234.56;
    stored.Satz = 19;
    stored.IDParent = 2024;
    stored.Moment = "1955-03-05 14:03:00";
    stored.Bytes.SetData(allBytes.data(), 256);

    Probe loaded;
    loaded.Datum.Today();
    ASSERT_EQ(loaded.Seek(stored.Insert()), 1u);
    EXPECT_EQ(loaded.Name, "' \\ % ä €");
    EXPECT_EQ(loaded.Betrag.Value(), 1234.56);
    EXPECT_EQ(loaded.Satz.Value(), 19);
    EXPECT_EQ(loaded.IDParent, 2024);
    EXPECT_TRUE(loaded.Datum.IsEmpty());
    EXPECT_EQ(loaded.Moment.Str(), "05.03.1955, 14:03:00");
    EXPECT_EQ(loaded.Bytes.Bytes(), allBytes);
    EXPECT_EQ(SqlValue("SELECT HEX(CONVERT(RIGHT(Name, 1) USING utf8mb4)) FROM `order`"), "E282AC");
}

TEST_F(Tabelle, CopiedAssignedAndSlicedRecordsSaveTheirOwnValues) {
    auto source = std::make_unique<ProbeCopy>();
    source->Name = "Quelle";
    source->Insert();
    Probe sliced = *source, assigned;
    assigned.Insert();
    assigned = *source;
    ProbeCopy copy = *source;
    source.reset();

    sliced.Name += " 1";
    assigned.Name += " 2";
    copy.Extra = 6;
    ASSERT_TRUE(sliced.Insert() && assigned.Insert() && copy.Save());
    EXPECT_THAT(Names(), ElementsAre("", "Quelle 1", "Quelle 2"));
    EXPECT_THAT(SqlRows("SELECT Name, Extra FROM kopie"), ElementsAre("Quelle|6"));
}

TEST_F(Tabelle, ACopyKeepsWhatItRemembersOfTheRowApartFromItsSource) {
    // Another user, on a connection of their own.
    CDataServer zweiterServer;
    CDatenbank kollege{database.Name};
    ASSERT_TRUE(kollege.OpenDatabase(
        zweiterServer.Connect("localhost", DatabaseUser(), "", 3306, database.Name.c_str(), nullptr)));
    Probe stored("A");
    stored.Betrag = 1;
    Probe original;
    ASSERT_EQ(original.Seek(stored.Insert()), 1u);
    Probe kopie = original;

    // The copy is to write its amount again; its source still holds nothing that it changed.
    kopie.MarkChanged("Betrag");
    kollege.Query("UPDATE `order` SET Betrag=5 WHERE ID=1");
    ASSERT_TRUE(kollege.Success);
    ASSERT_EQ(original.Save(), 1u);
    EXPECT_EQ(SqlValue("SELECT Betrag FROM `order`"), "5.00");
    ASSERT_EQ(kopie.Save(), 1u);
    EXPECT_EQ(SqlValue("SELECT Betrag FROM `order`"), "1.00");

    // The source renames the row; the copy, which did not, leaves that name alone.
    Probe zweite = original;
    original.Name = "B";
    ASSERT_EQ(original.Save(), 1u);
    ASSERT_EQ(zweite.Save(), 1u);
    EXPECT_EQ(SqlValue("SELECT Name FROM `order`"), "B");
}

TEST_F(Tabelle, WhatDoesNotFitIsCutEmptiedOrRefused) {
    Probe probe(std::string(30, 'x'));
    probe.Datum = "45.01.2024";
    probe.Insert();
    probe.Datum = "31.02.2024";
    probe.Insert();
    EXPECT_THAT(SqlRows("SELECT LENGTH(Name), Datum FROM `order`"), ElementsAre("20|0000-00-00", "20|2024-02-31"));

    ExpectSqlErrors();
    for (double satz : {100.0, 1e300, double(NAN), double(INFINITY)}) {
        probe.Satz = satz;
        probe.ID = 1;
        EXPECT_EQ(probe.Save(), 0u) << satz;
        EXPECT_EQ(probe.Insert(), 0u) << satz;
    }
    EXPECT_EQ(CountRows("order", "Satz=0"), 2);
}

TEST_F(Tabelle, WithoutKeyOrConditionNothingIsTouched) {
    Probe("a").Insert();
    Probe probe("b");
    EXPECT_FALSE(probe.Update() || probe.QuickUpdate() || probe.Delete());
    EXPECT_THAT(Names(), ElementsAre("a"));
    EXPECT_TRUE(probe.Update("Name='a'"));
    EXPECT_THAT(Names(), ElementsAre("b"));

    SetDefaultDatabase(nullptr);
    EXPECT_FALSE(probe.Insert() || probe.Seek(1) || probe.Delete("1") || probe.Exists(1));
}

TEST_F(Tabelle, ReadsByColumnName) {
    Probe probe("bleibt");
    const CRow row = Sql("SELECT 1234.5 AS betrag, 7 AS Betrag, DATE '2024-03-05' AS DATUM, NULL AS Satz").FetchRow();
    probe.Satz = 3;
    probe.GetData(row);
    EXPECT_EQ(probe.Name + probe.Betrag.Text() + probe.Satz.Text() + probe.Datum.Text(), "bleibt1.234,5005.03.2024");
    EXPECT_EQ(row.GetLongField("Datum"), 20240305);
    EXPECT_EQ(row.GetIntField("fehlt"), 0);
    probe.GetData({});
    EXPECT_EQ(probe.Name + probe.Betrag.Text(), "");
}

TEST_F(Tabelle, ResultsStayOpenAcrossSeeksAndWrites) {
    for (const char* name : {"a", "b ORDER BY c"}) Probe(name).Insert();
    Probe probe;
    CQuery query(probe, probe.SelectWhere("Name<>'\\' ORDER BY x'"));
    while (query.GetRowData()) {
        probe.Name += "!";
        probe.Insert();
        probe.Seek(1);
    }
    EXPECT_EQ(probe.ID, 0u);
    EXPECT_EQ(probe.Name, "a");
    EXPECT_THAT(Names(), ElementsAre("a", "b ORDER BY c", "a!", "b ORDER BY c!"));
    EXPECT_EQ(probe.SeekWhere("1 ORDER BY Name DESC"), 4u);
}

TEST_F(Tabelle, ExistsAddsColumnsAndKeepsTheRest) {
    EXPECT_EQ(Probe().Exists(), 0);
    Sql("CREATE TABLE `order` (ID INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(50), Fremd INT)");
    Sql("INSERT INTO `order` VALUES (1, REPEAT('x', 50), 9)");
    EXPECT_EQ(Probe().Exists(1), 1);
    EXPECT_THAT(SqlRows("SELECT LENGTH(Name), Fremd, Betrag FROM `order`"), ElementsAre("50|9|0.00"));
}

TEST_F(Tabelle, OrphansGoAlsoWhenTheParentTableIsOnlyJoined) {
    Probe probe;
    probe.IDParent = 1;
    probe.Insert();
    probe.DeleteUnuseables();
    EXPECT_EQ(CountRows("order"), 0);

    probe.IDParent = CWertauswahl().Insert();
    probe.Insert();
    probe.DeleteUnuseables();
    EXPECT_EQ(CountRows("order"), 1);
}

TEST_F(Tabelle, ExportsToAFileAndToAnotherDatabase) {
    Probe probe;
    for (const char* name : {"a", "b;c", "d\"e", "f\ng"}) Probe(name).Insert();
    const std::string select = Format("SELECT ID, Name FROM %s ORDER BY ID", probe.GetFullTableName());
    EXPECT_EQ(probe.QueryInFile(select, TempPath("liste"), ";", "\r\n"), 1);
    EXPECT_EQ(desktop::ReadFile(TempPath("liste")), "1;a\r\n2;\"b;c\"\r\n3;\"d\"\"e\"\r\n4;\"f\ng\"\r\n");
    EXPECT_EQ(probe.QueryInFile(select, "/dev/full", ";", "\r\n"), 0);

    CDatenbank target(database.Name + "_`ziel");
    ASSERT_TRUE(target.OpenDatabase(database.GetMySQL()));
    EXPECT_EQ(probe.Export(&target), 1);
    Sql("DELETE FROM `order`");
    probe.SetDatabase(&target);
    EXPECT_EQ(probe.SeekWhere("Name='b;c'"), 2u);
}

TEST_F(Tabelle, ATransactionStoresAllOrNothing) {
    Probe probe("a");
    {
        CTransaction abandoned(probe, CWertauswahl());
        probe.Insert();
        CWertauswahl().Insert();
    }
    {
        CTransaction outer(probe);
        probe.Insert();
        { CTransaction abandoned(probe); }
        EXPECT_FALSE(outer.Commit());
    }
    {
        ExpectSqlErrors();
        CTransaction unnamedTable(probe);
        probe.Insert();
        EXPECT_FALSE(ProbeCopy().Insert());
        EXPECT_FALSE(probe.Insert());
        EXPECT_FALSE(unnamedTable.Commit());
    }
    EXPECT_EQ(CountRows("order") + CountRows("wertauswahl"), 0);

    CTransaction good(probe);
    probe.Insert();
    EXPECT_TRUE(good.Commit());
    EXPECT_THAT(InProcesses(1, [&](int) { return Names().at(0); }), ElementsAre("a"));
}

TEST_F(Tabelle, ALockKeepsOtherProcessesOutUntilTheOutermostTransactionEnds) {
    Probe probe;
    // The other process tries for no time, in a transaction that a lock it cannot have fails, with a line saying so.
    const auto tryLock = [&](int) {
        testing::internal::CaptureStderr();
        CTransaction transaction(probe);
        const bool got = static_cast<bool>(CServerLock(probe, "nummer", 0));
        const bool committed = transaction.Commit();
        return Format("%s %d %s", got ? "got" : "busy", committed, testing::internal::GetCapturedStderr().c_str());
    };
    const std::string busy = "busy 0 kandora: the lock \"nummer\" could not be had within 0 s\n";
    {
        const CServerLock lock(probe, "nummer");
        EXPECT_THAT(InProcesses(1, tryLock), ElementsAre(busy));
    }
    EXPECT_THAT(InProcesses(1, tryLock), ElementsAre("got 1 "));
    {
        CTransaction outer(probe);
        {
            CTransaction inner(probe);
            const CServerLock lock(probe, "nummer");
            ASSERT_TRUE(lock);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_THAT(InProcesses(1, tryLock), ElementsAre(busy));
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_THAT(InProcesses(1, tryLock), ElementsAre("got 1 "));
}

TEST_F(ZweiNutzer, ARollbackTakesBackOnlyWhatItsOwnRecordsLearntInIt) {
    // `a` takes no part, `b` writes in a transaction that is rolled back, `c` in one that is committed.
    {
        CTransaction abandoned(b);
        b.Betrag = 7;
        ASSERT_EQ(b.Save(), b.ID);
    }
    {
        CTransaction committed(c);
        c.Betrag = 3;
        ASSERT_EQ(c.Save(), c.ID);
        ASSERT_TRUE(committed.Commit());
    }
    ASSERT_THAT(Rows(), ElementsAre("a|0.00|0.00", "b|0.00|0.00", "c|3.00|0.00"));
    Kollege("UPDATE `order` SET Betrag=5 WHERE Name='a'");
    Kollege("UPDATE `order` SET Satz=0.75 WHERE Name='b'");
    Kollege("UPDATE `order` SET Betrag=9 WHERE Name='c'");

    // Each writes what it changed since what it knows; `b` knows the row as before the transaction again, so its
    // amount, which was not stored, is written now.
    for (Probe* probe : {&a, &b, &c}) {
        probe->Name += "2";
        EXPECT_EQ(probe->Save(), probe->ID);
    }
    EXPECT_THAT(Rows(), ElementsAre("a2|5.00|0.00", "b2|7.00|0.75", "c2|9.00|0.00"));
}

TEST_F(ZweiNutzer, ASaveOfARowThatTheOtherUserDeletedFails) {
    // A record that read its row writes the changed column only, one filled by hand all of them; an open undo scope
    // reads the row first. In a transaction the failure fails the whole. There the colleague deletes the row also
    // after the transaction's first read, whose snapshot still holds it.
    for (const bool scope : {false, true})
        for (const bool known : {true, false})
            for (const bool inSnapshot : {false, true}) {
                SCOPED_TRACE(Format("scope %d, known %d, in the snapshot %d", scope, known, inSnapshot));
                Probe stored("weg");
                ASSERT_TRUE(stored.Insert());
                Probe probe = known ? stored : Probe("weg");
                probe.ID = stored.ID;
                const std::string weg = Format("DELETE FROM `order` WHERE ID=%u", stored.ID);
                if (!inSnapshot) Kollege(weg);

                std::optional<CUndoScope> undo;
                if (scope) undo.emplace();
                probe.Betrag = 4;
                if (!inSnapshot) {
                    EXPECT_EQ(probe.Save(), 0u);
                    EXPECT_EQ(probe.QuickUpdate(), 0);
                }
                {
                    CTransaction transaction(probe);
                    Probe("neu").Insert();
                    if (inSnapshot) {
                        ASSERT_EQ(Probe().Seek(a.ID), a.ID);
                        Kollege(weg);
                    }
                    EXPECT_EQ(probe.Save(), 0u);
                    EXPECT_FALSE(transaction.Commit());
                }
                EXPECT_EQ(CountRows("order", "Name IN ('weg', 'neu')"), 0);
            }
    // A row that holds already what is written is there.
    Probe same("a");
    same.ID = a.ID;
    EXPECT_EQ(same.Save(), a.ID);
}

TEST_F(ZweiNutzer, AfterARollbackASaveWritesNoColumnThatItsCallerLeftAsRead) {
    // The record meets its row before the transaction or first inside it, and reads or writes it there; the
    // transaction is rolled back. Then the colleague changes the amount or the rate, and the caller renames the row.
    // What the record wrote in the transaction is written again; what it read there is not.
    const struct {
        const char* name;
        bool readBefore;
        std::function<void(Probe&)> inside;
        const char* colleague;
        const char* expected;
    } cases[] = {
        {"first read inside", false, [](Probe& p) { p.Seek(p.ID); }, "Betrag=5.55, Satz=0.75", "x2|5.55|0.75"},
        {"read again inside", true,
         [this](Probe& p) {
             Kollege(Format("UPDATE `order` SET Betrag=6 WHERE ID=%u", p.ID));
             p.Seek(p.ID);
         },
         "Betrag=4.44", "x2|4.44|0.00"},
        {"written inside", false,
         [](Probe& p) {
             p.Seek(p.ID);
             p.Betrag = 7;
             p.Save();
         },
         "Satz=0.75", "x2|7.00|0.75"},
        {"written and read again inside", true,
         [](Probe& p) {
             p.Betrag = 7;
             p.Save();
             p.Seek(p.ID);
         },
         "Satz=0.75", "x2|7.00|0.75"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe stored("x");
        ASSERT_TRUE(stored.Insert());
        Probe probe;
        probe.ID = stored.ID;
        if (c.readBefore) {
            ASSERT_EQ(probe.Seek(stored.ID), stored.ID);
        }
        {
            CTransaction abandoned(probe);
            c.inside(probe);
        }
        Kollege(Format("UPDATE `order` SET %s WHERE ID=%u", c.colleague, stored.ID));
        probe.Name = "x2";
        EXPECT_EQ(probe.Save(), stored.ID);
        EXPECT_EQ(SqlValue(Format("SELECT CONCAT_WS('|', Name, Betrag, Satz) FROM `order` WHERE ID=%u", stored.ID)),
                  c.expected);
        Sql(Format("DELETE FROM `order` WHERE ID=%u", stored.ID));
    }
}

TEST_F(Tabelle, AnUndoThatTheServerRefusesIsReportedAsNotTakenBack) {
    Probe a("a"), b("b");
    a.Insert();
    b.Insert();
    const CUndoScope scope;
    a.Name = "a2";
    a.Update();
    Probe("c").Insert();
    // A change is taken back by an update of its columns; a new row by deleting it.
    FailWrites("order", "UPDATE");
    EXPECT_FALSE(CTabelle::UndoChanges());
    // What the server takes is still taken back.
    EXPECT_THAT(Names(), ElementsAre("a2", "b"));
}

TEST_F(Tabelle, AJournalledWriteThatALockWaitTimeoutFailsIsRunAgainUnlessTheHostOpenedTheTransaction) {
    // A colleague holds the row a little longer than the clerk's server waits for a lock.
    const struct {
        const char* name;
        std::function<bool(Probe&)> write;
        std::vector<std::string> written;
    } cases[] = {
        {"an update", [](Probe& probe) { return probe.Name = "a2", probe.Update() != 0; }, {"a2", "b"}},
        {"a delete", [](Probe& probe) { return probe.Delete() != 0; }, {"b"}},
    };
    for (const auto& c : cases)
        for (const bool host : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (host ? " in the host's transaction" : " in the library's own"));
            Probe a("a"), b("b");
            a.GetFullTableName();
            Sql("DELETE FROM `order`");
            a.Insert();
            b.Insert();
            const std::string answer =
                WhileAColleagueHolds(Format("SELECT * FROM `order` WHERE ID=%u FOR UPDATE", a.ID), [&] {
                    const CUndoScope scope;
                    std::optional<CTransaction> transaction;
                    if (host) transaction.emplace(a);
                    const bool stored = c.write(a) && (!transaction || transaction->Commit());
                    transaction.reset();
                    const std::vector<std::string> written = Names();
                    const bool undone = CTabelle::UndoChanges() && Names() == std::vector<std::string>{"a", "b"};
                    return Format("%s, %s, %s", stored ? "stored" : "refused",
                                  written == c.written ? "written" : "not written", undone ? "undone" : "not undone");
                });
            EXPECT_EQ(answer, host ? "refused, not written, undone, 1 lines" : "stored, written, undone, 0 lines");
        }
}

TEST_F(Tabelle, UndoRevertsTheInnermostScope) {
    Probe a("a"), b("b");
    a.Insert();
    b.Insert();

    const CUndoScope outer;
    {
        const CUndoScope accepted;
        a.Name = "a2";
        a.Update();
        CTabelle::ClearUndoList();
        EXPECT_TRUE(CTabelle::UndoChanges());
    }
    {
        const CUndoScope cancelled;
        Probe("c").Insert();
        b.Delete();
        EXPECT_TRUE(CTabelle::UndoChanges());
    }
    EXPECT_THAT(Names(), ElementsAre("a2", "b"));
    CTabelle::UndoChanges();
    EXPECT_THAT(Names(), ElementsAre("a", "b"));
}

}  // namespace

TEST_F(Tabelle, UndoTakesBackOnlyWhatItsScopeWroteAndWhatStillHoldsIt) {
    Probe a("a"), b("b"), c("c");
    a.Betrag = 1;
    a.Satz = 0.5;
    for (Probe* probe : {&a, &b, &c}) probe->Insert();
    {
        const CUndoScope scope;
        a.Name = "A";
        a.Betrag = 2;
        a.Satz = 0.25;
        a.Update();
        b.Delete();
        c.Delete();
        Probe d("d"), e("e");
        d.Insert();
        e.Insert();
        // Another writer: a new name that differs from ours only in case, an amount of its own; the key of a
        // deleted row taken; a new row changed.
        Sql(Format("UPDATE `order` SET Name='a', Betrag=5 WHERE ID=%u", a.ID));
        Sql(Format("INSERT INTO `order` SET ID=%u, Name='x'", c.ID));
        Sql(Format("UPDATE `order` SET Betrag=7 WHERE ID=%u", e.ID));
        EXPECT_FALSE(CTabelle::UndoChanges()) << "the changed new row stays";
    }
    EXPECT_EQ(SqlRows("SELECT Name, Betrag, Satz FROM `order` ORDER BY ID"),
              (std::vector<std::string>{"a|5.00|0.50", "b|0.00|0.00", "x|0.00|0.00", "e|7.00|0.00"}));
}

TEST_F(Tabelle, AnUndoDoesNotTakeBackWhatARolledBackTransactionWrote) {
    Probe a("a"), b("b");
    for (Probe* probe : {&a, &b}) probe->Insert();
    {
        const CUndoScope scope;
        a.Delete();
        {
            // Rolled back: the row stays, and the undo has nothing of it to take back.
            CTransaction transaction(b);
            b.Delete();
        }
        // Another user deletes the row that the rolled-back transaction had deleted.
        Sql(Format("DELETE FROM `order` WHERE ID=%u", b.ID));
        EXPECT_TRUE(CTabelle::UndoChanges());
    }
    EXPECT_EQ(SqlRows("SELECT Name FROM `order` ORDER BY ID"), std::vector<std::string>{"a"});
}

namespace {

/// A record with an index over two columns.
struct Buchung : CTabelle {
    int IDParent = 0, Art = 0;

    std::string TableName() const override { return "buchung"; }
    void BindColumns(CFeldListe& columns) override {
        columns.Add("ID", ID);
        columns.Add("IDParent", IDParent, 10, 0, Indexed);
        columns.Add("Art", Art, 2, 0, Indexed);
        columns.AddIndex("ParentArt", {"IDParent", "Art"});
    }
};

}  // namespace

TEST_F(Tabelle, AnIndexOverColumnsComesWithTheTableAndIsAddedToAnOlderOne) {
    const auto indexed = [this] {
        return SqlRows(
            "SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND "
            "TABLE_NAME='buchung' AND INDEX_NAME='ParentArt' ORDER BY SEQ_IN_INDEX");
    };
    Buchung().GetFullTableName();
    EXPECT_THAT(indexed(), ElementsAre("IDParent", "Art"));

    // The table check adds the index with the column it needs.
    Sql("DROP TABLE buchung");
    Sql("CREATE TABLE buchung (ID INT AUTO_INCREMENT PRIMARY KEY, IDParent INT NOT NULL DEFAULT 0)");
    EXPECT_EQ(Buchung().Exists(1), 1);
    EXPECT_THAT(indexed(), ElementsAre("IDParent", "Art"));

    // A connection that first uses an older table adds it too, but not inside a transaction, which it would commit.
    Sql("DROP TABLE buchung");
    Sql("CREATE TABLE buchung (ID INT AUTO_INCREMENT PRIMARY KEY, IDParent INT, Art INT)");
    Connection::Of(database.GetMySQL())->ForgetTables();
    {
        Probe probe;
        CTransaction transaction(probe);
        Buchung().Seek(1);
        EXPECT_THAT(indexed(), ElementsAre());
    }
    Buchung().Seek(1);
    EXPECT_THAT(indexed(), ElementsAre("IDParent", "Art"));
    statements.clear();
    Buchung().Seek(1);
    EXPECT_THAT(statements, ElementsAre(HasSubstr("SELECT")));
}

TEST_F(ZweiNutzer, AFirstUseOfAnOlderTableThatAnotherUserIsReadingNeitherWaitsNorAltersIt) {
    const auto indexed = [this] {
        return SqlRows(
            "SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND "
            "TABLE_NAME='buchung' AND INDEX_NAME='ParentArt' ORDER BY SEQ_IN_INDEX");
    };
    // Without the server's statistics thread, which takes the table for a moment after the insert, so that the
    // only one using it is the colleague.
    Sql("CREATE TABLE buchung (ID INT AUTO_INCREMENT PRIMARY KEY, IDParent INT, Art INT) STATS_AUTO_RECALC=0");
    Sql("INSERT INTO buchung SET IDParent=7, Art=2");
    // A clerk's transaction has read the table and stays open. Were the first use to wait for it, it would give up
    // after five seconds here, not after the server's day.
    Sql("SET SESSION lock_wait_timeout=5");
    Kollege("START TRANSACTION");
    Kollege("SELECT * FROM buchung");
    Connection::Of(database.GetMySQL())->ForgetTables();
    ExpectSqlErrors();

    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    Buchung buchung;
    EXPECT_EQ(buchung.Seek(1), 1u);
    EXPECT_EQ(buchung.IDParent, 7);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(1));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("the missing indexes of the table buchung were not added"));
    EXPECT_THAT(indexed(), ElementsAre());
    Kollege("COMMIT");

    // Once no one else is using the table, the next connection's first use adds the index.
    Connection::Of(database.GetMySQL())->ForgetTables();
    Buchung().Seek(1);
    EXPECT_THAT(indexed(), ElementsAre("IDParent", "Art"));
}
