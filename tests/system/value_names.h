#pragma once

#include <string>
#include <vector>

#include "tests/system/random_values.h"

struct ValueName {
    std::string name;
    Kind kind;
};

/// The names that the C interface knows for each of its objects.
extern const std::vector<ValueName> propertyNames, loanNames, buyerNames;
