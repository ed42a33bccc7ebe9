#pragma once

#include <string>

#include "tests/support/database_test.h"
#include "tests/support/estavio/full_report.h"

/// A test of the library as a whole.
class SystemTest : public DatabaseTest {
protected:
    /// Writes the report of a layout to `name` + ".pdf". False when that failed.
    static bool WriteReport(int property, unsigned layout, const std::string& name);

    /// The number in an environment variable, or `otherwise` when it is not set.
    static int FromEnvironment(const char* variable, int otherwise);
};
