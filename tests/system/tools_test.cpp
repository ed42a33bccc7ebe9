#include <filesystem>

#include "tests/support/database_test.h"
#include "tests/support/process.h"

namespace {

TEST(WithDb, StartsWhereTheMachinesNameDoesNotResolve) {
    // A namespace of its own with a name that nothing resolves and no /etc/hosts, as in a bare container or chroot.
    const std::string bare = "mount --bind /dev/null /etc/hosts && hostname kandora-nowhere && ";
    if (RunProcess({"unshare", "-rmu", "sh", "-c", bare + "! getent hosts kandora-nowhere localhost"}).status != 0)
        GTEST_SKIP() << "this machine gives a process no namespace of its own";
    const ProcessResult run =
        RunProcess({"unshare", "-rmu", "sh", "-c", bare + "exec \"$0\" true 2>&1", WITH_DB_SCRIPT});
    EXPECT_EQ(run.status, 0) << run.output;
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
