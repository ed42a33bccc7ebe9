#pragma once

#include <memory>

#include "estavio/property/immobilie.h"

/// The example property of the tests, newly loaded from the benchmarks' database.
std::unique_ptr<CImmobilie> FreshExample();
