#pragma once

#include <string>

#include "estavio/api/estavio_cxx.h"
#include "platform/desktop/output.h"
#include "tests/support/database_test.h"

/// What a function of the interface prints when it is called with these arguments.
template <class Function, class... Arguments>
std::string Printed(Function function, Arguments... arguments) {
    const output::Capture capture;
    function(arguments...);
    return capture.Text();
}
