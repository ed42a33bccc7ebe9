/*
 * Builds a test's sandbox by replacing the process-wide desktop hooks with lambdas that record
 * into the fixture's members or answer from them. The lambdas hold `this`, so the destructor
 * clears the hooks before those members go. NearlyFullDisk likewise changes settings of the whole
 * process and puts them back when it ends.
 */
#include "tests/support/desktop_test.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/desktop/desktop.h"
#include "shared/datumzeit.h"

DesktopTest::DesktopTest() {
    tempFolder = std::filesystem::temp_directory_path() / "kandora-test-XXXXXX";
    if (!mkdtemp(tempFolder.data())) std::abort();
    // mkdtemp needs the six X at the end of the path, so the slash follows only once they are
    // filled in.
    tempFolder += '/';

    desktop::CurrentHooks() = {
        .message = [this](const auto& text, const auto& caption) { messages.push_back(caption + ": " + text); },
        .question =
            [this](const auto& text) {
                questions.push_back(text);
                return answer;
            },
        .clipboard = [this](const auto& text) { clipboard = text; },
        .open =
            [this](const auto& target) {
                opened.push_back(target);
                return true;
            },
        .tempFolder = [this] { return tempFolder; },
    };
    // Must follow the assignment of the hooks, which would wipe the clock again.
    SetClock("2024-06-15 12:00:00");
}

DesktopTest::~DesktopTest() {
    desktop::CurrentHooks() = {};
    std::error_code ignored;
    std::filesystem::remove_all(tempFolder, ignored);
}

void DesktopTest::SetClock(const char* time) {
    CDatumZeit moment;
    moment = time;
    desktop::CurrentHooks().clock = [now = moment.Get_time_t()] { return now; };
}

NearlyFullDisk::NearlyFullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops; the unchanged hard limit lets the destructor raise it again.
    const rlimit limit = {bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

NearlyFullDisk::~NearlyFullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
}
