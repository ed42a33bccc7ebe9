#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "estavio/api/estavio_cxx.h"
#include "estavio/parties/user.h"
#include "examples/calculation/sample_flat.h"
#include "platform/desktop/output.h"
#include "tests/support/answer_cutter.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"
#include "tests/support/process.h"
#include "tests/system/system_test.h"

namespace {

int StoreAddress() {
    return SaveAddress(1, 0, "Frau", "", "Katrin", "Schäfer", "Parkstraße 18", "04229", "Leipzig", "12.04.1983");
}

/// The calls that write to the database. Each gives 0 on failure.
const std::pair<const char*, int (*)()> writingCalls[] = {
    {"SaveAddress", StoreAddress},
    {"AddAdresse", [] { return AddAdresse("Herr", "", "Jürgen", "Groß", "Am Tor 1", "70173", "Stuttgart", 4); }},
    {"AddVermittler", [] { return AddVermittler("Jörg", "Beispiel"); }},
    {"SaveZugriff", [] { return SaveZugriff("Jörg", "Beispiel", "10.0.0.1", 4, 1, 1); }},
    {"ReservierungVornehmen", [] { return ReservierungVornehmen(1, 4, 1); }},
    {"SaveDarlehenskondition", [] { return SaveDarlehenskondition(0, 3.5, 3.6, 100, 10, "Bank"); }},
    {"GetNewBerechnungsnummer", [] { return static_cast<int>(GetNewBerechnungsnummer().size()); }},
};

class ServerFault : public SystemTest {
protected:
    void TearDown() override {
        SetSqlObserver({});
        CloseKandoraDatabaseConnection();
        SystemTest::TearDown();
    }

    int Connect() { return ConnectToKandoraDatabase("localhost", DatabaseUser(), "", "", database.Name.c_str()); }

    /// Lets `fault` happen once `count` more statements have been answered.
    void AfterStatements(int count, std::function<void()> fault) {
        happened = false;
        SetSqlObserver([this, count, fault](auto...) mutable {
            if (happened || --count > 0) return;
            happened = true;
            fault();
        });
    }

    /// "table rows" for each table that has rows.
    std::vector<std::string> RowCounts() {
        std::vector<std::string> counts;
        for (const std::string& table : SqlRows("SHOW TABLES"))
            if (const int rows = CountRows(table)) counts.push_back(Format("%s %d", table.c_str(), rows));
        return counts;
    }

    void EmptyTables() {
        for (const std::string& count : RowCounts()) Sql("TRUNCATE " + QuoteName(count.substr(0, count.find(' '))));
    }

    bool happened = false;
};

TEST_F(ServerFault, ACallThatLosesItsConnectionWritesAllOrNothing) {
    for (const auto& [name, call] : writingCalls) {
        ASSERT_EQ(Connect(), 1);
        ASSERT_NE(call(), 0) << name;
        const std::vector<std::string> complete = RowCounts();

        for (int answered = 1; answered == 1 || happened; ++answered) {
            SCOPED_TRACE(Format("%s, cut off after statement %d", name, answered));
            EmptyTables();
            ASSERT_EQ(Connect(), 1);
            const std::string session(g_Datenbank->Query("SELECT CONNECTION_ID()").FetchRow().Cell(0));
            AfterStatements(answered, [&] { Sql("KILL CONNECTION " + session); });
            const bool succeeded = call() != 0;
            SetSqlObserver({});
            EXPECT_EQ(RowCounts(), succeeded ? complete : std::vector<std::string>());
        }
        EmptyTables();
    }
}

/// Returns when the process has ended.
void Kill(pid_t process) {
    pollfd ended = {.fd = static_cast<int>(syscall(SYS_pidfd_open, process, 0)), .events = POLLIN};
    ASSERT_GE(ended.fd, 0);
    kill(process, SIGKILL);
    poll(&ended, 1, -1);
    close(ended.fd);
}

/// Starts the server again as it was started: with the same program, data and socket. Returns its process.
pid_t Restart(const std::vector<std::string>& commandLine) {
    const pid_t server = fork();
    if (server == 0) {
        // Not left running when a test that started it crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::vector<char*> arguments;
        for (const std::string& argument : commandLine) arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    return server;
}

std::vector<std::string> CommandLineOf(pid_t process) {
    // The file's size is 0 to a reader that asks for it first.
    std::ifstream file(Format("/proc/%d/cmdline", process));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1)
        arguments.push_back(text.substr(start, (end = text.find('\0', start)) - start));
    return arguments;
}

TEST_F(ServerFault, CallsGoOnWithoutANewConnectOnceTheServerIsBack) {
    // Killing and restarting the server is only done to a server of the test's own.
    if (!std::getenv("KANDORA_OWN_SERVER")) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const ProcessResult run =
            RunProcess({"env", "KANDORA_OWN_SERVER=1", WITH_DB_SCRIPT, std::filesystem::read_symlink("/proc/self/exe"),
                        "--gtest_filter=ServerFault." + test});
        EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 1 test") != run.output.npos) << run.output;
        return;
    }
    ASSERT_EQ(Connect(), 1);
    for (const auto& [name, call] : writingCalls) ASSERT_NE(call(), 0) << name;
    const pid_t first = FromEnvironment("KANDORA_DB_PID", 0);
    const std::vector<std::string> commandLine = CommandLineOf(first);
    ASSERT_FALSE(commandLine.empty());
    Kill(first);
    ExpectSqlErrors();

    // While it is gone every call fails, with a line or none, but not one for each statement.
    testing::internal::CaptureStderr();
    for (const auto& [name, call] : writingCalls) EXPECT_EQ(call(), 0) << name;
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_LE(std::ranges::count(lines, '\n'), std::ssize(writingCalls)) << lines;
    EXPECT_THAT(lines, testing::HasSubstr("kandora: the database server cannot be reached"));

    const pid_t second = Restart(commandLine);
    bool back = false;
    for (int i = 0; i < 600 && !back; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        back = CDataServer().Connect("localhost", DatabaseUser(), "", 3306, "", "") != nullptr;
    }
    ASSERT_TRUE(back) << "the server did not start again";
    for (const auto& [name, call] : writingCalls) EXPECT_NE(call(), 0) << name;
    EXPECT_EQ(CountRows("adressen"), 3) << "two forms saved, and one address imported twice";
    Kill(second);
    waitpid(second, nullptr, 0);
}

/// Starts `test` again beside a server of its own, which it may kill and restart, and expects it to pass there.
void OnAServerOfItsOwn(const std::string& test) {
    const ProcessResult run =
        RunProcess({"env", "KANDORA_OWN_SERVER=1", WITH_DB_SCRIPT, std::filesystem::read_symlink("/proc/self/exe"),
                    "--gtest_filter=ServerFault." + test});
    EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 1 test") != run.output.npos) << run.output;
}

/// Kills the server and starts it again as it was; returns once it takes connections, with its process.
pid_t KillAndRestart(pid_t server) {
    const std::vector<std::string> commandLine = CommandLineOf(server);
    Kill(server);
    const pid_t again = Restart(commandLine);
    for (int i = 0; i < 600; ++i) {
        if (CDataServer().Connect("localhost", std::getenv("KANDORA_DB_USER"), "", 3306, "", "")) return again;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "the server did not start again";
    return again;
}

// The server is killed and started again while a caller prints through the C interface, once before the print and
// once after a statement of it, while the print's read cache holds what it read: the next read finds the connection
// lost, makes it again and goes on. The report is the very one printed without a fault.
TEST_F(ServerFault, APrintGoesOnWithTheSameReportWhenTheServerIsRestartedMeanwhile) {
    if (!std::getenv("KANDORA_OWN_SERVER"))
        return OnAServerOfItsOwn(testing::UnitTest::GetInstance()->current_test_info()->name());
    // What was stored before a kill must be there after it.
    Sql("SET GLOBAL innodb_flush_log_at_trx_commit=1");
    ASSERT_EQ(Connect(), 1);
    const int flat = CreateSampleFlat();
    ASSERT_EQ(EstavioPDF(flat), 1);
    std::vector<std::string> sent;
    SetSqlObserver([&](std::string_view statement, auto...) { sent.emplace_back(statement); });
    ASSERT_EQ(EstavioPDF(flat), 1);
    const std::string clean = PdfCheck::FromFile(TempPath("Berechnung.pdf")).FlowingText();

    // Before the first and before the last read that the cache keeps, so that the read is the one that is lost.
    std::vector<int> reads;
    for (int i = 0; i < std::ssize(sent); ++i)
        if (sent[i].starts_with("SELECT * ")) reads.push_back(i);
    ASSERT_GE(reads.size(), 2U);
    pid_t server = FromEnvironment("KANDORA_DB_PID", 0);
    for (const int answered : {reads.front(), reads.back()}) {
        SCOPED_TRACE(Format("restarted after statement %d of %zu", answered, sent.size()));
        if (answered == 0)
            server = KillAndRestart(server);
        else
            AfterStatements(answered, [&] { server = KillAndRestart(server); });
        testing::internal::CaptureStderr();
        EXPECT_EQ(EstavioPDF(flat), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(answered == 0 || happened);
        SetSqlObserver({});
        EXPECT_EQ(PdfCheck::FromFile(TempPath("Berechnung.pdf")).FlowingText(), clean);
    }
    DeleteProperty(flat);
    Kill(server);
    waitpid(server, nullptr, 0);
}

TEST_F(ServerFault, CallsFailWhileTheServerIsDeadAndANewConnectWorks) {
    // The client library reads the socket's name only once, so the test starts itself again beside a server that it
    // may kill. The shared server then stands in for the restarted one.
    const std::string socket = std::getenv("MYSQL_UNIX_PORT");
    const char* spareSocket = std::getenv("KANDORA_SPARE_SOCKET");
    if (!spareSocket) {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const ProcessResult run =
            RunProcess({"env", "KANDORA_SPARE_SOCKET=" + socket, WITH_DB_SCRIPT,
                        std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=ServerFault." + test});
        EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 1 test") != run.output.npos) << run.output;
        return;
    }

    ASSERT_EQ(Connect(), 1);
    const unsigned unit = StoreExampleProperty();
    const unsigned layout = LayoutWithEveryPage();
    const int address = StoreAddress();
    ASSERT_NE(address, 0);
    AfterStatements(2, [] { Kill(FromEnvironment("KANDORA_DB_PID", 0)); });
    EXPECT_EQ(StoreAddress(), 0);
    ASSERT_TRUE(happened);

    for (const auto& [name, call] : writingCalls) EXPECT_EQ(call(), 0) << name;
    EXPECT_EQ(GetMaximalesDarlehen(unit, 0), 0);
    EXPECT_EQ(WritePropertyList(TempPath("Liste.csv").c_str()), 0) << "an empty list would look like a sold-out offer";
    {
        // A blank form for the stored address would erase it when posted.
        const output::Capture page;
        AddressEditWindow(1, address, 0, 0, "Liste.php");
        EXPECT_THAT(page.Text(), testing::Not(testing::HasSubstr("<input")));
    }
    EXPECT_STREQ(AddressWindow_c(address, 0), "");
    EXPECT_EQ(Connect(), 0);

    const int flat = CreateSampleFlat();
    EXPECT_FALSE(WriteReport(flat, layout, "Bericht"));
    EXPECT_EQ(EstavioPDF(flat), 0) << "defaults would stand in for the stored settings";
    EXPECT_FALSE(std::filesystem::exists(TempPath("Berechnung.pdf")));
    DeleteProperty(flat);

    std::filesystem::remove(socket);
    std::filesystem::create_symlink(spareSocket, socket);
    ASSERT_EQ(Connect(), 1);
    for (const auto& [name, call] : writingCalls) EXPECT_NE(call(), 0) << name;
    g_Datenbank->Query("DROP DATABASE " + QuoteName(database.Name));
}

/// Its connections pass through an `AnswerCutter`.
class LostAnswer : public ServerFault {
protected:
    void SetUp() override {
        if (const char* server = std::getenv("KANDORA_SERVER_SOCKET"))
            cutter.emplace(std::getenv("MYSQL_UNIX_PORT"), server);
        ServerFault::SetUp();
    }

    std::optional<AnswerCutter> cutter;
};

// A write whose answer the network loses has run on the server: the call fails with one line that says the write may
// have been stored and is to be checked before it is repeated, and nothing sends it again, so it is stored once.
TEST_F(LostAnswer, AWriteWhoseAnswerIsLostIsSaidToBeMaybeStoredAndIsNotSentAgain) {
    if (!cutter) {
        // The client library reads the socket's name once, so the test starts itself again with the cutter's.
        const std::string socket = std::getenv("MYSQL_UNIX_PORT");
        const ProcessResult run =
            RunProcess({"env", "KANDORA_SERVER_SOCKET=" + socket, "MYSQL_UNIX_PORT=" + socket + ".cut",
                        std::filesystem::read_symlink("/proc/self/exe"),
                        "--gtest_filter=LostAnswer." +
                            std::string(testing::UnitTest::GetInstance()->current_test_info()->name())});
        EXPECT_TRUE(run.status == 0 && run.output.find("[  PASSED  ] 1 test") != run.output.npos) << run.output;
        return;
    }
    ASSERT_EQ(Connect(), 1);
    Sql("CREATE TABLE notiz (ID INT AUTO_INCREMENT PRIMARY KEY, Text VARCHAR(20))");
    const struct {
        const char* name;
        std::function<int()> call;
        const char* cut;
        const char* table;
        const char* line;
    } cases[] = {
        {"a statement that writes, on its own",
         [&] {
             database.Query("INSERT INTO notiz SET Text='Anruf'");
             return database.Success;
         },
         "INSERT", "notiz", "a statement that writes was sent; it was made again, but the write may have been stored"},
        {"SaveAddress, whose commit's answer is lost", StoreAddress, "COMMIT", "adressen",
         "while a transaction was committed; it may have been stored"},
        {"SaveZugriff", writingCalls[3].second, "INSERT", "zugriffe", "the write may have been stored"},
        // Under the named lock that keeps e-mail addresses apart, outside a transaction.
        {"a new user",
         [] {
             CUser user;
             user.Name = "Eva";
             user.Email = "eva@example.org";
             return user.Insert() != 0 ? 1 : 0;
         },
         "INSERT", "user", "a statement that writes was sent; the write may have been stored"},
    };
    CUser().Exists(1);
    ExpectSqlErrors();
    int cuts = 0;
    for (const auto& [name, call, cut, table, line] : cases) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        cutter->CutAnswerTo(cut);
        EXPECT_EQ(call(), 0);
        const std::string lines = testing::internal::GetCapturedStderr();
        EXPECT_EQ(cutter->Cuts(), ++cuts) << "the answer was not cut";
        EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
        EXPECT_THAT(lines, testing::HasSubstr(line));
        EXPECT_THAT(lines, testing::HasSubstr("check what is stored before it is repeated"));
        EXPECT_EQ(CountRows(table), 1);
    }
}

}  // namespace
