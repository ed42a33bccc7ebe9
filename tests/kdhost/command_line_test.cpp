/*
 * Starts the host program as a separate process without a display and checks its exit status and
 * output. Help and version end with 0, a wrong command line with 2 and the usage, and a window
 * that can't be shown with 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/process.h"

namespace {

using testing::HasSubstr;

/// A server has no desktop: neither a display nor a platform named for Qt.
ProcessResult WithoutDisplay(std::vector<std::string> arguments, bool errorsToo = false) {
    // The variables are removed by env for the child alone, so the environment of the test process
    // stays as it is.
    arguments.insert(arguments.begin(),
                     {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", KDHOST});
    return RunProcess(arguments, errorsToo);
}

TEST(CommandLine, HelpNeedsNoDisplay) {
    for (const char* help : {"--help", "-h", "--help-all"}) {
        const ProcessResult run = WithoutDisplay({help});
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_THAT(run.output, HasSubstr("--database <NAME>")) << help;
        EXPECT_THAT(run.output, HasSubstr("\n  artikelliste\n")) << help;
    }
    const ProcessResult unknown = WithoutDisplay({"Keinfenster"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, HasSubstr("Windows:"));
}

TEST(CommandLine, AWrongCommandLineIsAnsweredWithTheUsageWithoutDisplay) {
    const ProcessResult version = WithoutDisplay({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("kdhost [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    // The last case names a Qt platform as well. It must still end with the usage, not with a
    // complaint about the display.
    const std::vector<std::string> wrong[] = {
        {"--unbekannt"},   {"--kind"},         {"--kind", "x"},          {"--id", "-1"},
        {"--id", "12abc"}, {"--level", "101"}, {"artikelliste", "zwei"}, {"-platform", "xcb", "--level", "x"}};
    for (const auto& arguments : wrong) {
        const ProcessResult run = WithoutDisplay(arguments);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_THAT(run.output, HasSubstr("Windows:")) << arguments.front();
    }
}

TEST(CommandLine, AWindowWithoutDisplaySaysSoInOneLine) {
    // An empty command line asks for a window too, so it fails in the same way.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"artikelliste", "--id", "3"}}) {
        const ProcessResult run = WithoutDisplay(arguments, true);
        EXPECT_EQ(run.status, 1);
        // The pattern has to match the whole output, error stream included, so a second line from
        // Qt would fail the test.
        EXPECT_THAT(run.output, testing::MatchesRegex("kdhost: the windows need a display[^\n]*\n"));
    }
}

}  // namespace
