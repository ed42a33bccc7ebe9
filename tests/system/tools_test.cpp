#include <filesystem>

#include "kdFundus/text.h"
#include "tests/support/database_test.h"
#include "tests/support/process.h"

namespace {

/// A namespace of its own with a name that nothing resolves and no /etc/hosts, as in a bare container or chroot; the
/// command follows, and its program is "$0".
constexpr char bareMachine[] = "mount --bind /dev/null /etc/hosts && hostname kandora-nowhere && ";

bool HasNamespaces() {
    return RunProcess(
               {"unshare", "-rmu", "sh", "-c", bareMachine + std::string("! getent hosts kandora-nowhere localhost")})
               .status == 0;
}

/// What makes CTest count a test as skipped.
constexpr char skipped[] = "[  SKIPPED ]";

bool Says(const ProcessResult& run, std::string_view text) {
    return run.output.find(text) != std::string::npos;
}

/// The output of a test program, shown so that it does not make the test that shows it skipped. So its checks
/// print no output of their own.
std::string Shown(const ProcessResult& run) {
    return Replaced(run.output, skipped, "[  skipped ]");
}

TEST(WithDb, StartsWhereTheMachinesNameDoesNotResolve) {
    if (!HasNamespaces())
        GTEST_SKIP() << "this machine gives a process no user namespace of its own (unshare -r fails)";
    const ProcessResult run =
        RunProcess({"unshare", "-rmu", "sh", "-c", bareMachine + std::string("exec \"$0\" true 2>&1"), WITH_DB_SCRIPT});
    EXPECT_EQ(run.status, 0) << run.output;
}

// The TLS tests set up a server of their own.
TEST(TestSetup, AFailedSetupIsAFailureAndNoSkip) {
    const ProcessResult run = RunProcess({"env", "PATH=/nowhere", TLS_TESTS, "--gtest_filter=TlsServer.*"});
    EXPECT_EQ(run.status, 1) << Shown(run);
    EXPECT_FALSE(Says(run, skipped)) << Shown(run);
    EXPECT_TRUE(Says(run, "[  FAILED  ] 3 tests")) << Shown(run);
}

TEST(TestSetup, TheTlsServerStartsWhereTheMachinesNameDoesNotResolve) {
    if (!HasNamespaces())
        GTEST_SKIP() << "this machine gives a process no user namespace of its own (unshare -r fails)";
    const ProcessResult run =
        RunProcess({"unshare", "-rmu", "sh", "-c",
                    bareMachine + std::string("exec \"$0\" --gtest_filter=TlsServer.* 2>&1"), TLS_TESTS});
    EXPECT_EQ(run.status, 0) << Shown(run);
    EXPECT_TRUE(Says(run, "[  PASSED  ] 3 tests")) << Shown(run);
}

using TradeExample = DatabaseTest;

TEST_F(TradeExample, LogsInWithThePasswordOfTheEnvironment) {
    Sql("CREATE USER kandora_kennwort@localhost IDENTIFIED BY 'geheim'");
    Sql("GRANT ALL ON kandora_handel.* TO kandora_kennwort@localhost");
    Sql("GRANT ALL ON plz.* TO kandora_kennwort@localhost");
    const auto example = [&](const char* password) {
        return RunProcess({"env", "KANDORA_DB_USER=kandora_kennwort", std::string("KANDORA_DB_PASSWORD=") + password,
                           EXAMPLE_TRADE, tempFolder});
    };
    const ProcessResult run = example("geheim");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(TempPath("Preisliste.pdf"))) << run.output;
    EXPECT_NE(example("falsch").status, 0);
    Sql("DROP DATABASE IF EXISTS kandora_handel");
    Sql("DROP USER kandora_kennwort@localhost");
}

}  // namespace
