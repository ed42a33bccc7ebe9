/*
 * Lets system tests write a property's report and read numbers from the environment.
 */
#include "tests/system/system_test.h"

#include <cstdlib>

#include "estavio/api/handles.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

bool SystemTest::WriteReport(int property, unsigned layout, const std::string& name) {
    return CEstavioPDF().Output(name.c_str(), api::handles::Find<CImmobilie>(property), layout, "", false);
}

int SystemTest::FromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty still goes to ParseInt.
    return value ? ParseInt(value) : otherwise;
}
