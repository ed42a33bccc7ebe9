/*
 * Gives each test a database of its own on a real server and tools to disturb the work on it.
 * SetUp installs an observer that records each statement, runs the test's hook and fails the test
 * on an SQL error that was not announced; TearDown removes it and drops the database. The helpers
 * build on this: some break writes or connections, some hold locks from a second session, and some
 * run work in forked processes that answer through files.
 */
#include "tests/support/database_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "kdFundus/text.h"
#include "platform/desktop/files.h"
#include "shared/connection.h"

// Null when the variable is not set, which SetUp turns into a failed test.
const char* DatabaseTest::DatabaseUser() {
    return std::getenv("KANDORA_DB_USER");
}

void DatabaseTest::SetUp() {
    ASSERT_TRUE(DatabaseUser()) << "this test needs a database server: run it through scripts/with-db";
    SetSqlObserver([this](std::string_view statement, unsigned error, std::string_view message) {
        statements.emplace_back(statement);
        // The hook is taken out while it runs, since a statement it sends itself would come back
        // here and call it again. Afterwards it is put back.
        if (auto hook = std::exchange(hook_, nullptr)) {
            hook(statement);
            hook_ = std::move(hook);
        }
        if (!error) return;
        ++errors_;
        EXPECT_TRUE(errorsExpected_) << "SQL error " << error << ": " << message
                                     << "\nin: " << statement.substr(0, 2000);
    });

    static int count = 0;
    // The process number keeps tests running side by side apart, the counter those that follow
    // each other in one process: test_4711_1, then test_4711_2.
    database.Name = Format("test_%d_%d", getpid(), ++count);
    ASSERT_TRUE(database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", ""))) << clipboard;
    SetDefaultDatabase(&database);
    // Drops what opening the database sent, so that a test counts only its own statements.
    statements.clear();
}

void DatabaseTest::TearDown() {
    // Announcing an error that never comes is a failure too.
    EXPECT_TRUE(!errorsExpected_ || errors_ > 0) << "the expected SQL error did not occur";
    // The observer refers to this fixture and must not outlive it. Removing it first also keeps
    // the drop out of the checks.
    SetSqlObserver({});
    database.Query("DROP DATABASE IF EXISTS " + QuoteName(database.Name));
}

CResult DatabaseTest::Sql(const std::string& statement) {
    database.OpenDatabase(database.GetMySQL());
    return database.Query(statement);
}

std::string DatabaseTest::SqlValue(const std::string& statement) {
    return std::string(Sql(statement).FetchRow().Cell(0));
}

std::vector<std::string> DatabaseTest::SqlRows(const std::string& statement) {
    const CResult result = Sql(statement);
    std::vector<std::string> rows;
    for (const CRow& row : result) {
        std::string& text = rows.emplace_back();
        // The separator stands before each cell but the first: three cells give "1|x|0".
        for (int i = 0; i < result.GetNumFields(); ++i) text.append(i ? "|" : "").append(row.Cell(i));
    }
    return rows;
}

int DatabaseTest::CountRows(const std::string& table, const std::string& condition) {
    return Sql("SELECT COUNT(*) AS n FROM " + QuoteName(table) + " WHERE " + condition).FetchRow().GetIntField("n");
}

void DatabaseTest::AsColleague(const std::string& statement) {
    // Connected at the first call and then kept, so transactions, locks and session settings of
    // one statement still hold for the next.
    if (!colleague_) {
        colleague_.emplace(database.Name);
        ASSERT_TRUE(colleague_->OpenDatabase(
            colleagueServer_.Connect("localhost", DatabaseUser(), "", 3306, database.Name.c_str(), nullptr)));
    }
    colleague_->Query(statement);
    EXPECT_TRUE(colleague_->Success) << statement;
}

void DatabaseTest::FailWrites(const std::string& table, const std::string& event) {
    // The trigger makes the server refuse each row of this event. Errors are announced only
    // afterwards, so a failure to create the trigger itself still shows.
    Sql(Format("CREATE TRIGGER `fail_%s_%s` BEFORE %s ON `%s` FOR EACH ROW SIGNAL SQLSTATE '45000'", table.c_str(),
               event.c_str(), event.c_str(), table.c_str()));
    ExpectSqlErrors();
}

// Runs the operation again and again, killing its connection after the first statement inside a
// transaction, then after the second, and so on, until it gets through because there are fewer
// statements than the kill waits for. If three statements leave the transaction open, rounds one
// to three fail, the fourth succeeds and the result is 3. After each failure the tables must be as
// they were before.
int DatabaseTest::KillAtEveryStatement(const std::vector<std::string>& tables, const std::function<bool()>& operation) {
    const auto dump = [&] {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& table : tables) rows.push_back(SqlRows("SELECT * FROM " + QuoteName(table)));
        return rows;
    };
    const auto before = dump();
    CDataServer otherServer;
    CDatenbank killer;
    killer.OpenDatabase(otherServer.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
    ExpectSqlErrors();

    for (int failures = 0;; ++failures) {
        // Asked anew each round, as the connection is made again at the end of the one before.
        const std::string session = SqlValue("SELECT CONNECTION_ID()");
        int left = failures + 1;
        AfterEachStatement([&](std::string_view) {
            if (InsideTransaction() && --left == 0) killer.Query("KILL CONNECTION " + session);
        });
        const bool succeeded = operation();
        // Must precede the reconnect and the dump, whose statements are not part of the operation.
        // The hook also refers to variables of this round.
        AfterEachStatement(nullptr);
        EXPECT_TRUE(database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", "")));
        if (succeeded) return failures;
        EXPECT_EQ(dump(), before) << "killed after statement " << failures + 1;
        // A count still above 0 means the kill never came and the operation failed by itself.
        EXPECT_LE(left, 0) << "it failed on a sound connection";
        // Without this an operation that never succeeds would loop forever.
        if (HasFailure()) return failures;
    }
}

bool DatabaseTest::InsideTransaction() const {
    const auto connection = database.OpenConnection();
    return connection && connection->InTransaction();
}

// Moves to an account made for this purpose and drops it while connected. The open session goes
// on, but once it is killed nobody can log in with that account again, so a reconnect fails as
// well.
void DatabaseTest::LoseTheServer() {
    const std::string account = Format("'gone_%d'@'localhost'", getpid());
    Sql("CREATE USER " + account + " IDENTIFIED BY 'gone'");
    Sql("GRANT ALL ON *.* TO " + account);
    ASSERT_TRUE(database.OpenDatabase(
        server.Connect("localhost", Format("gone_%d", getpid()).c_str(), "gone", 3306, database.Name.c_str(), "")));
    Sql("DROP USER " + account);
    ExpectSqlErrors();
    Sql("KILL CONNECTION CONNECTION_ID()");
}

void DatabaseTest::WhileAnotherLocks(const std::string& table, const std::function<void()>& work) {
    CDataServer otherServer;
    CDatenbank other(database.Name);
    other.OpenDatabase(otherServer.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
    // The server's default wait for a table lock is a year; one second lets `work` fail soon. Set
    // before the lock is taken and restored after it is released.
    database.Query("SET SESSION lock_wait_timeout=1");
    other.Query("LOCK TABLES " + other.QualifiedName(table) + " WRITE");
    work();
    other.Query("UNLOCK TABLES");
    database.Query("SET SESSION lock_wait_timeout=DEFAULT");
}

// Process 0 takes the lock and holds it for 1500 ms. Process 1 starts its work after 200 ms, when
// the lock should be held, and gives up a wait after 1 s, at about 1200 ms and so before the
// commit. The result is the clerk's answer with the number of lines it wrote to stderr, such as
// "x, 1 lines".
std::string DatabaseTest::WhileAColleagueHolds(const std::string& lockingRead,
                                               const std::function<std::string()>& clerk) {
    const auto answers = InProcesses(2, [&](int i) {
        using std::chrono::milliseconds;
        if (i == 0) {
            Sql("START TRANSACTION");
            Sql(lockingRead);
            std::this_thread::sleep_for(milliseconds(1500));
            Sql("COMMIT");
            return std::string("committed");
        }
        ExpectSqlErrors();
        Sql("SET SESSION innodb_lock_wait_timeout=1");
        std::this_thread::sleep_for(milliseconds(200));
        testing::internal::CaptureStderr();
        const std::string answer = clerk();
        const std::string errors = testing::internal::GetCapturedStderr();
        return Format("%s, %zu lines", answer.c_str(), static_cast<std::size_t>(std::ranges::count(errors, '\n')));
    });
    EXPECT_EQ(answers.at(0), "committed");
    return answers.at(1);
}

long long DatabaseTest::MillisecondsOf(const std::function<void()>& work) {
    // The steady clock is not moved when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// Forks one child per number and collects their answers in the order of the numbers, not in that
// of finishing. Memory is not shared after the fork, so each answer comes back in a file.
std::vector<std::string> DatabaseTest::InProcesses(int count, const std::function<std::string(int)>& work) {
    const auto answerPath = [&](int i) { return TempPath(Format("answer-%d", i)); };
    // Output still in the buffers would be copied into each child and written more than once.
    std::fflush(nullptr);

    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        // The child leaves through _exit: a destructor would close the connection it shares with the parent.
        CDataServer own;
        database.OpenDatabase(own.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
        const bool answered = desktop::WriteFile(answerPath(i), work(i));
        // _exit does not flush the buffers. The exit code carries the child's failed expectations,
        // which the parent would otherwise not learn of.
        std::fflush(nullptr);
        _exit(answered && !HasFailure() ? 0 : 1);
    }

    std::vector<std::string> answers;
    for (int i = 0; i < count; ++i) {
        // Stays -1 if waitpid fails, which then counts as a failed process.
        int status = -1;
        waitpid(children[i], &status, 0);
        EXPECT_EQ(status, 0) << "process " << i;
        answers.push_back(desktop::ReadFile(answerPath(i)).value_or(""));
    }
    return answers;
}
