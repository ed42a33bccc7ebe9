#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>
#include <vector>

/// Gives a test a desktop of its own: an empty temporary folder, a clock that stands at noon on 15 June 2024, and
/// a record of what the user was shown.
class DesktopTest : public ::testing::Test {
protected:
    DesktopTest();
    ~DesktopTest() override;

    /// Sets the clock to a local time given as "2024-06-15 12:00:00".
    static void SetClock(const char* time);
    /// A path in the temporary folder.
    std::string TempPath(const std::string& name) const { return tempFolder + name; }

    std::string tempFolder;              ///< With a closing "/".
    std::vector<std::string> messages;   ///< "caption: text"
    std::vector<std::string> questions;  ///< Each is answered with `answer`.
    std::vector<std::string> opened;
    std::string clipboard;
    bool answer = false;
};

/// While it lives, no file of the process grows beyond `bytes`, as on a full disk. A write beyond fails instead of
/// ending the process.
class NearlyFullDisk {
public:
    explicit NearlyFullDisk(rlim_t bytes);
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;
    ~NearlyFullDisk();

private:
    rlimit before_{};
    void (*handler_)(int);
};
