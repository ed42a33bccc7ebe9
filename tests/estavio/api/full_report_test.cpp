#include "tests/support/estavio/full_report.h"

#include "estavio/property/immobilie.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

namespace {

using FullReportTest = DatabaseTest;

TEST_F(FullReportTest, MoreYearsTakeNoMoreStatements) {
    const FullReport report(StoreExampleProperty());
    ASSERT_GT(report.Print(15), 0);  // creates the remaining tables

    const auto statementsFor = [&](int years) {
        statements.clear();
        EXPECT_GT(report.Print(years), 0);
        return statements.size();
    };
    EXPECT_EQ(statementsFor(40), statementsFor(15));
}

// The texts of a property are shared with the HTML pages, so they may hold marks. Each page heads, the cover and the
// forms print them converted, as the rows do.
TEST_F(FullReportTest, StoredTextsPrintTheirMarksConvertedOnEveryPage) {
    const unsigned id = StoreExampleProperty();
    const FullReport report(id);
    CImmobilie flat;
    flat.Seek(id);
    const std::string marks = "1<b>2</b>3<br>4&sup2;5&#x25;6";
    flat.Bezeichnung = "Haus" + marks;
    flat.Einheit = "WE" + marks;
    flat.Zusatztext = "Zusatz" + marks;
    flat.Finanzierungsvorschlag = "Vorschlag" + marks;
    flat.Vermittler = "Vermittler" + marks;
    ASSERT_TRUE(flat.Update());
    ASSERT_GT(report.Print(15), 0);

    const PdfCheck pdf = PdfCheck::FromFile(TempPath("Bericht.pdf"));
    ASSERT_GT(pdf.PageCount(), 30);
    for (int page = 1; page <= pdf.PageCount(); ++page)
        for (const char* raw : {"<b>", "</b>", "<br>", "&sup2;", "&#x25;"})
            EXPECT_THAT(pdf.Text(page), testing::Not(testing::HasSubstr(raw))) << "page " << page;
    EXPECT_THAT(pdf.Text(1), testing::HasSubstr("Vorschlag123 4²5%6"));
    EXPECT_THAT(pdf.FlowingText(), testing::HasSubstr("Haus123 4²5%6, WE123 4²5%6"));
}

}  // namespace
