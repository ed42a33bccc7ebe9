/*
 * Checks the yearly sales forecast, which sets sales against targets by category and manufacturer
 * and closes with a summary. CSalesForecast serves both as the stored record of targets and as the
 * report, with ReportYear choosing the year to print. Value lists have to supply the categories
 * and manufacturers, and the fixture creates the sales with their customers. Cells without a
 * figure leave nothing in the text, so an expected row lists just the months, quarters and year
 * that have one.
 */
#include "kdMercato/printing/salesforecast.h"

#include "kdFundus/wertauswahl.h"
#include "kdMercato/records/kundenkategorie.h"
#include "tests/kdMercato/printing/print_test.h"

class Forecast : public PrintTest {
protected:
    // Adds the texts to one value list in the given order, reusing one record for the inserts.
    // Duplicates are stored as well.
    static void Werte(int liste, std::initializer_list<std::string> texte) {
        CWertauswahl wert;
        wert.Type = liste;
        for (const std::string& text : texte) {
            wert.Text = text;
            wert.Insert();
        }
    }
    /// An invoice, or with `Beleg` a credit note, of one piece to a new customer of the category.
    template <class Beleg = CRechnung>
    static void Verkauf(const char* kategorie, const CDatum& datum, const char* referenz, double preis) {
        CKundenKategorie kunde;
        kunde.IDAdr = Adresse("Kunde");
        kunde.Kategorie = kategorie;
        kunde.Insert();
        // The qualification is needed because the template parameter Beleg hides the inherited
        // function of the same name.
        auto beleg = PrintTest::Beleg<Beleg>(1, kunde.IDAdr);
        beleg.Datum = datum;
        beleg.Update();
        // A credit note takes back what was invoiced to the customer, here in a year outside the report.
        if (beleg.ALRType == alr::Gutschrift)
            Ware(referenz, preis,
                 {{alr::Rechnung, PrintTest::Beleg<CRechnung>(1, kunde.IDAdr).ID}, {beleg.ALRType, beleg.ID}});
        else
            Ware(referenz, preis, {{beleg.ALRType, beleg.ID}});
    }
};

// January's 2.500 and 1.700 make 4, February's 999,99 stays empty, and the year shows 11, the sum
// of the printed thousands. Targets of 1,5 print as 1 but add up to 3 for the quarter. Differences
// use the printed figures: 4 - 1 = 3, 0 - 1 = -1, and 4 - 3 = 1 for the quarter.
TEST_F(Forecast, ComparesSalesWithTargetsInWholeThousands) {
    // The category listed twice must not get a second page: two categories and the summary make
    // three.
    Werte(CSalesForecast::Categories, {"Juwelier's", "Export", "Juwelier's"});
    Werte(CSalesForecast::Manufacturers, {"ALP", "BER"});
    Verkauf("Juwelier's", {10, 1, 2023}, "A-1", 2500);
    Verkauf("Juwelier's", {20, 1, 2023}, "A-2", 1700);
    Verkauf("Juwelier's", {10, 2, 2023}, "A-1", 999.99);
    Verkauf("Juwelier's", {10, 12, 2023}, "A-1", 7000);
    Verkauf("Juwelier's", {10, 1, 2022}, "A-1", 50000);
    Verkauf("Export", {10, 5, 2023}, "B-1", 20000);
    CSalesForecast report;
    report.Kategorie = "Juwelier's";
    report.Hersteller = "ALP";
    report.Soll01 = report.Soll02 = 1.5;
    report.Soll07 = 2;
    for (int jahr : {2023, 2024, 2025}) {
        report.Jahr = jahr;
        report.Insert();
    }

    // Jahr still holds 2025 from the loop, so the year printed has to come from ReportYear.
    report.ReportYear = 2023;
    const PdfCheck pdf = Print(report);
    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(pdf.Text(1), HasSubstr("Juwelier's\nALP\nSales 4 4 7 7 11\nForecast 1 1 3 2 2 5\n"
                                       "Difference 3 -1 1 -2 -2 7 7 6\nBER\nSales\nForecast\nDifference\n-1-"));
    // The text alone does not tell which month a figure belongs to; its right edge does.
    EXPECT_NEAR(pdf.Word("20", 2).right, 349, 0.1) << "May";
    EXPECT_THAT(pdf.Text(3), HasSubstr("Total\nSales 4 4 20 20 7 7 31\nForecast 1 1 3 2 2 5\n"));

    report.ReportYear = 2024;
    EXPECT_THAT(Print(report).Text(3), HasSubstr("Total\nSales\nForecast 1 1 3 2 2 5\nDifference -1 -1 -3\n"))
        << "differences end with June";
    report.ReportYear = 2025;
    EXPECT_THAT(Print(report).Text(1), HasSubstr("2 2 5\nDifference\n"));
}

TEST_F(Forecast, CategoriesAndTheSummaryContinueOnNewPages) {
    for (char c = 'A'; c < 'I'; ++c) {
        Werte(CSalesForecast::Categories, {Format("Kategorie %c", c)});
        Werte(CSalesForecast::Manufacturers, {{c}});
    }
    CSalesForecast report;
    const PdfCheck pdf = Print(report);
    ASSERT_EQ(pdf.PageCount(), 8 * 2 + 2);
    // Eight categories with eight manufacturers each, then eight rows and the total in the
    // summary.
    EXPECT_EQ(Count(pdf.Text(), "Difference"), 8 * 8 + 8 + 1);
    ExpectOnPages(pdf, 2, "Kategorie A");
    ExpectOnPages(pdf, 18, "Jan Feb Mar");
    EXPECT_THAT(pdf.Text(18), HasSubstr("Total"));
}

TEST_F(Forecast, ACreditNoteCountsAgainstTheSalesOfItsMonth) {
    Werte(CSalesForecast::Categories, {"Export"});
    Werte(CSalesForecast::Manufacturers, {"ALP"});
    // March: 3,000 invoiced, 1,500 credited: 1,500, one thousand. May: 2,000 credited of an earlier sale.
    Verkauf("Export", {10, 3, 2023}, "A-1", 3000);
    // The rest of 1.500 counts as 1, so thousands are cut off, not rounded up.
    Verkauf<CGutschrift>("Export", {20, 3, 2023}, "A-1", 1500);
    Verkauf<CGutschrift>("Export", {5, 5, 2023}, "A-2", 2000);
    Verkauf<CGutschrift>("Export", {5, 5, 2022}, "A-2", 9000);
    CSalesForecast report;
    report.ReportYear = 2023;
    EXPECT_THAT(Print(report).Text(2), HasSubstr("Total\nSales 1 1 -2 -2 -1\n"));
}

// Sales find their manufacturer by the first letter of the reference, and "A-1" fits both codes.
// The total must still count the 5.000 once: 5 for January, the quarter and the year, not 10.
TEST_F(Forecast, TwoCodesWithOneInitialDoNotDoubleTheSales) {
    Werte(CSalesForecast::Categories, {"Export"});
    Werte(CSalesForecast::Manufacturers, {"ALP", "Arosa"});
    Verkauf("Export", {10, 1, 2023}, "A-1", 5000);
    CSalesForecast report;
    report.ReportYear = 2023;
    EXPECT_THAT(Print(report).Text(2), HasSubstr("Total\nSales 5 5 5\n"));
}
