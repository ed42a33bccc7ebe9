#include "estavio/api/entry.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "estavio/api/estavio.h"
#include "tests/support/process.h"

namespace {

template <class Result>
Result Fail() {
    throw std::runtime_error("expected by the test");
}

TEST(Entry, AnExceptionBecomesTheFailureValue) {
    api::Guard(Fail<void>);
    EXPECT_EQ(api::Guard(Fail<int>), 0);
    EXPECT_EQ(api::GuardOr(-1, Fail<int>), -1);
    EXPECT_EQ(api::GuardOr(-1, [] { return 5; }), 5);
    EXPECT_STREQ(api::GuardText(Fail<std::string>), "");
}

/// A web server loads the library beside others: its own data must not take up their names. Scoped names (classes,
/// namespaces) are mangled; the only plain ones are the connection's globals that a C++ caller may set.
TEST(Entry, TheLibraryExportsNoDataOfItsOwnButTheConnectionGlobals) {
    Dl_info library{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&CreateProperty), &library), 0);
    const ProcessResult symbols = RunProcess({"nm", "-D", "--defined-only", library.dli_fname});
    ASSERT_EQ(symbols.status, 0);

    std::vector<std::string> plainData, plainFunctions;
    std::istringstream lines(symbols.output);
    for (std::string address, type, name; lines >> address >> type >> name;) {
        if (name.starts_with('_')) continue;
        (std::string("BDGRSVu").find(type) != std::string::npos ? plainData : plainFunctions).push_back(name);
    }
    EXPECT_THAT(plainData, testing::UnorderedElementsAre("g_Connection", "g_Datenbank", "g_PlzDatenbank"));
    EXPECT_THAT(plainFunctions, testing::IsSupersetOf({"CreateProperty", "EstavioPDF", "AddressWindow_c"}));
}

}  // namespace
