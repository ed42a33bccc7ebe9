#include "estavio/api/entry.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
