#include "tests/system/system_test.h"

#include <cstdlib>

#include "estavio/api/estaviotab.h"
#include "estavio/api/handles.h"
#include "estavio/api/immolayout.h"
#include "estavio/api/immopages.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

unsigned SystemTest::LayoutWithEveryPage() {
    CImmoLayout layout;
    layout.Gesamttabelle = 1;
    layout.Insert();
    CEstavioTab().Init(layout.ID);

    CImmoPages pages;
    pages.Options = CImmoPages::MitTilgungInZwoelf;
    pages.Init(layout.ID);
    pages.AddPage("Objektsteckbrief", 0, 1, layout.ID);
    pages.SelectAll(layout.ID);
    return layout.ID;
}

bool SystemTest::WriteReport(int property, unsigned layout, const std::string& name) {
    return CEstavioPDF().Output(name.c_str(), api::handles::Find<CImmobilie>(property), layout, "", false);
}

int SystemTest::FromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? ParseInt(value) : otherwise;
}
