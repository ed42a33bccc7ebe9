#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/datenbank.h"
#include "tests/support/desktop_test.h"

/// Gives a test an empty default database of its own on the server of `scripts/with-db`.
/// The libraries swallow SQL errors, so the test fails on every one that it did not expect.
class DatabaseTest : public DesktopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The account to log in with at "localhost"; it has no password.
    static const char* DatabaseUser();

    /// Runs a statement in the test's database, so table names need no qualifier.
    CResult Sql(const std::string& statement);
    /// The first cell of the first row; empty without one.
    std::string SqlValue(const std::string& statement);
    /// The rows, each as its cells joined by "|".
    std::vector<std::string> SqlRows(const std::string& statement);
    int CountRows(const std::string& table, const std::string& condition = "1");

    /// Makes every `event` ("INSERT", "UPDATE" or "DELETE") on an existing table fail, and expects that to happen.
    void FailWrites(const std::string& table, const std::string& event);
    /// Runs `operation` again and again, each time killing the connection one statement of its transactions later and
    /// connecting anew. It must answer false and leave `tables` as they were, until it gets through. Returns how often
    /// it failed. A connection lost outside a transaction is made again, so no kill is made there.
    int KillAtEveryStatement(const std::vector<std::string>& tables, const std::function<bool()>& operation);
    /// Runs `work` while another user holds `table` locked for writing, as a long write does. The test's own
    /// connection waits one second for it, then its statement fails.
    void WhileAnotherLocks(const std::string& table, const std::function<void()>& work);
    /// Calls `hook` with each statement once it has been answered, but not with those that the hook runs itself.
    void AfterEachStatement(std::function<void(std::string_view statement)> hook) { hook_ = std::move(hook); }
    /// Makes the connection of the test's database one that is lost and cannot be made again, as when the server has
    /// gone: it logs in as an account of its own, which is then dropped, and is killed. SQL errors are then allowed.
    void LoseTheServer();
    /// From here on SQL errors are allowed, and at least one must occur.
    void ExpectSqlErrors() { errorsExpected_ = true; }
    /// Runs a statement as another user, on a connection of their own in the test's database, and expects it to run.
    void AsColleague(const std::string& statement);

    /// Runs `work(0)` to `work(count - 1)` at once, each in a process and on a connection of its own, and returns
    /// what they return.
    std::vector<std::string> InProcesses(int count, const std::function<std::string(int)>& work);
    /// How many milliseconds `work` took.
    static long long MillisecondsOf(const std::function<void()>& work);
    /// Runs `clerk` in a process of its own while a colleague in another holds the rows of `lockingRead` (a SELECT
    /// … FOR UPDATE) 1.5 s, and the clerk's server waits 1 s for a lock. Returns what `clerk` returns and how many
    /// lines it wrote to standard error, as "stored, 0 lines". SQL errors are allowed in the clerk's process.
    std::string WhileAColleagueHolds(const std::string& lockingRead, const std::function<std::string()>& clerk);

    CDataServer server;
    CDatenbank database;
    /// True while the test's database has a transaction open.
    bool InsideTransaction() const;

    /// Every statement sent so far; clear it to count from a point.
    std::vector<std::string> statements;

private:
    std::function<void(std::string_view)> hook_;
    CDataServer colleagueServer_;
    std::optional<CDatenbank> colleague_;
    bool errorsExpected_ = false;
    int errors_ = 0;
};
