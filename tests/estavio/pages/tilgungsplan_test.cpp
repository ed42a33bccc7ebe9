/*
 * Compares the printed repayment plan of a loan, as PDF and as HTML table, with literal lines
 * worked out from the loan's terms. The tests take a sample loan of 100,000 at 5 % from January
 * 2025, change a few terms and print it. Amounts that are zero leave their cell blank, and the
 * extracted PDF text closes up over the gap, so the place of a number in an expected line does not
 * tell its column.
 */
#include "tests/estavio/financing/beispiel.h"
#include "tests/support/desktop_test.h"
#include "tests/support/pdf_check.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using Tilgungsplan = DesktopTest;

/// Pays 1,200 a year into a policy, which repays it in January 2027.
CDarlehen Policendarlehen() {
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ENDFAELLIG);
    darlehen.Beitrag = 1200;
    darlehen.SetAblaufleistung(100'000);
    darlehen.SetAblaufJahr(2027);
    return darlehen;
}

// 5 % interest and 2 % repayment of 100,000 make a constant 7,000 a year. Interest is charged on a
// debt that falls during the year, so 2025 costs 4,954 instead of 5,000, and the 46 saved raise
// the repayment to 2,046.
TEST_F(Tilgungsplan, AnAnnuityLoanIsPrintedUntilItIsRepaid) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.Nummer = 2;
    darlehen.SetDisagioProzent(4);
    ASSERT_TRUE(darlehen.Tilgungsplan(TempPath("plan").c_str()));
    // The method gets the path without an extension, appends .pdf itself and opens the result.
    EXPECT_THAT(opened, ElementsAre(TempPath("plan.pdf")));

    const PdfCheck pdf = PdfCheck::FromFile(TempPath("plan.pdf"));
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_TRUE(pdf.IsTidy());
    EXPECT_THAT(pdf.Text(),
                StartsWith("Tilgungsplan\n"
                           "Darlehen 2 Konditionen\n"
                           "Darlehenssumme 100.000,-- Nominalzins 5,00 %\n"
                           "Auszahlung 96,00 % 96.000,-- Effektivzins gemäß PAngV 5,66 %\n"
                           "Disagio 4,00 % 4.000,-- Zinsbindungsdauer 10 Jahre\n"
                           "Darlehensbeginn 01. Januar 2025\n"
                           "Tilgung\n"
                           "Die Tilgung erfolgt annuitätisch, anfänglich p.a. mit 2,00 % der Darlehenssumme.\n"
                           "Jahr Zinsen Tilgung Restschuld\n"
                           "2025 4.954,-- 2.046,-- 97.954,--\n"));
    // The line break ties the year to the start of a row, so that no amount can match.
    EXPECT_THAT(pdf.Text(), AllOf(HasSubstr("\n2049 "), Not(HasSubstr("\n2050 "))));
    // The leading 100.000,-- closes the row of totals: the repayments add up to the whole loan.
    EXPECT_THAT(pdf.Text(),
                HasSubstr(" 100.000,--\n"
                          "Im Jahr 2034 endet die Zinsbindungsfrist. Der Anschlusszins wurde mit 6,00 % angenommen.\n"
                          "Die Restschuld beträgt zum Ende der Zinsbindungsfrist 74.120,--.\n"
                          "Alle Angaben ohne Gewähr, 15.06.2024 printed by kandora"));
    EXPECT_FALSE(darlehen.Tilgungsplan(TempPath("missing/plan").c_str()));
}

TEST_F(Tilgungsplan, OneOffRepaymentsAndContributionsAreInTheTable) {
    CDarlehen police = Policendarlehen();
    // Repaid in January, 2027 has neither interest nor contribution. Its 100.000,-- is the
    // repayment, while in the rows above the same number is the remaining debt. The totals are 2 x
    // 5,000 and 2 x 1,200. As nothing is owed in 2034, the sentence on the follow-up rate is
    // missing.
    EXPECT_THAT(PdfCheck::Of(police).Text(), HasSubstr("Die Tilgung erfolgt endfällig per LV.\n"
                                                       "Jahr Zinsen Beiträge Tilgung Restschuld\n"
                                                       "2025 5.000,-- 1.200,-- 100.000,--\n"
                                                       "2026 5.000,-- 1.200,-- 100.000,--\n"
                                                       "2027 100.000,--\n"
                                                       "10.000,-- 2.400,-- 100.000,--\n"
                                                       "Im Jahr 2034 endet die Zinsbindungsfrist.\nAlle Angaben"));

    CDarlehen bausparen = Bauspardarlehen();
    bausparen.SetSondertilgung2(3000);
    bausparen.SetSTJahr2(2028);
    bausparen.SetInvestmentfondsSondertilgung(90'000, 12, 2030);
    const PdfCheck pdf = PdfCheck::Of(bausparen);
    EXPECT_TRUE(pdf.IsTidy());
    EXPECT_THAT(pdf.Text(), AllOf(HasSubstr("in Höhe von EUR 3.000,--.\nJahr Zinsen BSV-Rate Tilgung Restschuld\n"),
                                  HasSubstr("\n2026 4.816,-- 1.200,-- 7.565,-- 92.436,--\n")));
}

TEST_F(Tilgungsplan, AFailedSearchForTheEffectiveRateLeavesItsCellEmpty) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.SetNominalProzent(40);
    // The line ends right after the label, where a rate that was found would follow.
    EXPECT_THAT(PdfCheck::Of(darlehen).Text(), HasSubstr("Effektivzins gemäß PAngV\n"));
}

TEST_F(Tilgungsplan, WithStepsTheRatesAreThoseOfTheFirstStep) {
    CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ENDFAELLIG);
    darlehen.AddZinssatz(10, 3);
    // 3 % charged monthly: (1 + 0.03 / 12)^12 - 1 = 3.04 %, not the 5.12 % of the column's 5 %. It is not the
    // effective rate of the whole loan, so it is not called that.
    const std::string text = PdfCheck::Of(darlehen).Text();
    EXPECT_THAT(text, AllOf(HasSubstr("Nominalzins 3,00 %"), HasSubstr("anf. eff. Zins 3,04 %"),
                            HasSubstr("2025 3.000,--"), Not(HasSubstr("PAngV"))));
}

// Two pages hold at most 2 x 35 = 70 rows, so 71 need a third. A text of 100 characters makes the
// head tall enough to push out the 35th row. With 100,000 characters 51 rows still take two pages,
// so the first keeps room for at least 51 - 35 = 16, however long the text is.
TEST_F(Tilgungsplan, TheCountedPagesAreThosePrinted) {
    // Under the shortest head 35 rows begin above the lower limit.
    const struct {
        int jahre;
        std::size_t textLaenge;
        int seiten;
    } cases[] = {{35, 2, 1}, {36, 2, 2}, {35, 100, 2}, {71, 2, 3}, {51, 100'000, 2}};
    for (const auto& c : cases) {
        // The index of the case. It needs c to be a reference into the array, since a copy would
        // have an unrelated address.
        SCOPED_TRACE(&c - cases);
        CDarlehen darlehen = Beispieldarlehen(TILGUNGSART_ENDFAELLIG);
        darlehen.SetEnde({31, 12, 2024 + c.jahre});
        while (darlehen.LVText.size() < c.textLaenge) darlehen.LVText += " und LV";
        EXPECT_EQ(darlehen.PageCount(), c.seiten);

        const PdfCheck pdf = PdfCheck::Of(darlehen);
        EXPECT_EQ(pdf.PageCount(), c.seiten);
        EXPECT_TRUE(pdf.IsTidy());
        EXPECT_THAT(pdf.Text(c.seiten), AllOf(HasSubstr("Jahr Zinsen"), HasSubstr(Format("\n%d ", 2024 + c.jahre))));
    }
}

TEST_F(Tilgungsplan, TheHtmlTableHasTheContributionsAfterTheRepayment) {
    const std::string html = Replaced(Policendarlehen().HtmlTabelle(), "\n", "");
    EXPECT_THAT(html, HasSubstr("Tilgung</td><td align=right class=bold>Beiträge</td>"));
    // Unlike the PDF text, the HTML keeps a visible place for a missing amount: 2026 has no
    // repayment.
    EXPECT_THAT(html, HasSubstr("<tr><td align=left>2026</td><td align=right>5.000,--</td><td align=right>&nbsp;</td>"
                                "<td align=right>1.200,--</td><td align=right>100.000,--</td></tr>"));
    EXPECT_THAT(html, EndsWith("<td align=right class=bold>2.400,--</td><td align=right class=bold>&nbsp;</td></tr>"
                               "<tr><td colspan=5><br>Im Jahr  2034 endet die Zinsbindungsfrist. Der Anschlusszins "
                               "wurde mit 6,00 &#x25; angenommen.</td></tr></table>"));
    // Without contributions there are four columns instead of five, and the colspan has to follow.
    EXPECT_THAT(Beispieldarlehen().HtmlTabelle(),
                HasSubstr("<tr>\n<td colspan= 4>\n<hr noshade size=2>\n</td>\n</tr>\n"));
}

}  // namespace
