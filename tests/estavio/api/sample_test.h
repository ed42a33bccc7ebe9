#pragma once

#include "estavio/api/estavio_cxx.h"
#include "estavio/api/handles.h"
#include "estavio/property/immobilie.h"
#include "examples/calculation/sample_flat.h"
#include "tests/support/database_test.h"

/// A test with the example program's flat, as a handle and as the object behind it.
class SampleTest : public DatabaseTest {
protected:
    ~SampleTest() override { DeleteProperty(flat); }

    const int flat = CreateSampleFlat();
    CImmobilie& immobilie = *api::handles::Find<CImmobilie>(flat);
};
