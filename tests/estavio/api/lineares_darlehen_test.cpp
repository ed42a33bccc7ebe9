#include <gmock/gmock.h>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "tests/support/desktop_test.h"
#include "tests/support/html_check.h"
#include "tests/support/pdf_check.h"

using api::handles::Find;
using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Land for 100,000 bought on 1 January 2026, all of it on a linear loan at 4 % set through the C interface.
class LinearesDarlehen : public DesktopTest {
protected:
    LinearesDarlehen() {
        SetPropertySData(handle, "Kauf", "01.01.2026");
        SetPropertyData(handle, "Wohnflaeche", 50);
        SetPropertyData(handle, "KpGrund", 100'000);
        SetLoanData(loan, "Brutto", 100'000);
        SetLoanData(loan, "NominalProzent", 4);
        SetLoanData(loan, "Tilgungsart", TILGUNGSART_LINEAR);
    }
    ~LinearesDarlehen() override { DeleteProperty(handle); }

    std::string Plan() {
        EXPECT_EQ(Tilgungsplan(handle, TempPath("plan").c_str()), 1);
        return PdfCheck::FromFile(TempPath("plan.pdf")).Text();
    }

    const int handle = CreateProperty();
    const int loan = AddLoan(handle);
    CImmobilie& immobilie = *Find<CImmobilie>(handle);
};

TEST_F(LinearesDarlehen, RepaysItsRateOfTheLoanEachYear) {
    SetLoanData(loan, "TilgungProzent", 3);
    Printed(Kurzbetrachtung, handle);  // settles the loan's dates, as every page does
    // 3,000 a year, 250 a month: eleven years to the end of 2036 leave 67,000.
    EXPECT_NEAR(immobilie.sumTilgung(2026).Value(), 3'000, 0.005);
    EXPECT_NEAR(immobilie.sumRestschuld(2036).Value(), 67'000, 0.005);
    EXPECT_THAT(Plan(), AllOf(HasSubstr("Die Tilgung erfolgt linear, monatlich mit einem Betrag in Höhe von 250,00"),
                              HasSubstr("2026 3.945,-- 3.000,-- 97.000,--")));

    // The pension plan sells the flat at the end of 2036 and repays what is owed then.
    immobilie.RAPEnde = immobilie.RAPInvestmentfonds.Fondsende = CDatum(31, 12, 2036);
    immobilie.RAPRentenJahre = 10;
    EXPECT_THAT(VisibleText(Printed(RAP, handle)), AllOf(HasSubstr("abzüglich der Restschuld von etwa 67.000,-- EUR"),
                                                         HasSubstr("./. Restschuld der Darlehen -67.000,--")));
}

TEST_F(LinearesDarlehen, AnAmountAndItsIntervalAreSetByName) {
    // 2,000 each half year is 4,000 a year, whatever the rate says.
    SetLoanData(loan, "TilgungProzent", 3);
    EXPECT_EQ(SetLoanData(loan, "Tilgungsbetrag", 2'000), 1);
    EXPECT_EQ(SetLoanData(loan, "Tilgungsverrechnung", TILGUNGSVERRECHNUNG_HALBJAEHRLICH), 1);
    Printed(Kurzbetrachtung, handle);
    EXPECT_NEAR(immobilie.sumTilgung(2026).Value(), 4'000, 0.005);
    EXPECT_NEAR(immobilie.sumRestschuld(2030).Value(), 80'000, 0.005);
    EXPECT_THAT(Plan(), HasSubstr("Die Tilgung erfolgt linear, halbjährlich mit einem Betrag in Höhe von 2.000,00"));
}

}  // namespace
