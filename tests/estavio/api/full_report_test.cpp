#include "tests/support/estavio/full_report.h"

#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

namespace {

using FullReportTest = DatabaseTest;

TEST_F(FullReportTest, MoreYearsTakeNoMoreStatements) {
    const FullReport report(StoreExampleProperty());
    ASSERT_TRUE(report.Print(15));  // creates the remaining tables

    const auto statementsFor = [&](int years) {
        statements.clear();
        EXPECT_TRUE(report.Print(years));
        return statements.size();
    };
    EXPECT_EQ(statementsFor(40), statementsFor(15));
}

}  // namespace
