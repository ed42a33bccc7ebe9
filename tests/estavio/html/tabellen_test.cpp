/*
 * Checks the two yearly tables: the one with freely chosen columns and the total table with its
 * fixed ones. The fixture loads the example property and narrows the range to 2026, so a table has
 * one row and a total unless a test widens it. Expected amounts follow from the example's figures
 * or from a plain property with round numbers. Some tests compare exact markup, others the visible
 * text, where an empty cell shows up as a non-breaking space.
 */
#include <gmock/gmock.h>

#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/html_check.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class HtmlTables : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        immo = ExampleProperty();
        immo->TabellenVon = immo->TabellenBis = 2026;
    }

    std::string YearTable(std::initializer_list<const char*> columns, int withoutFrame) {
        // Columns stay on the property between prints, so the earlier choice has to be cleared
        // before the new one is added in order.
        immo->delCSpalte();
        for (const char* column : columns) immo->addCSpalte(column);
        return Printed(&CImmobilie::TabellenDrucken, immo, 0, withoutFrame);
    }

    std::string TotalTable() { return Printed(&CImmobilie::GesamtTabelleDrucken, immo, 0); }

    std::unique_ptr<CImmobilie> immo;
};

// The figures of 2026 are those of the example's calculation by hand.
TEST_F(HtmlTables, TheEmbeddedYearTableIsOnlyItsMarkup) {
    // The outlay of -134 is a surplus. Its total stays blank because monthly amounts do not add up
    // over the years, while the interest does get a sum.
    EXPECT_EQ(YearTable({"Zinsen", "Aufwand p.m."}, 1),
              "<table class=immotabelle cellspacing=0 cellpadding=4 border=1 align=center>\n\t<tr class=immotabelle>\n"
              "\t\t<td class=klein align=center>\n\t\t\t<b>Jahr</b>\n\t\t</td>\n"
              "\t\t<td  class=klein align=center>\n\t\t\t<b>Zinsen</b>\n\t\t</td>\n"
              "\t\t<td  class=klein align=center>\n\t\t\t<b>Aufwand p.m.</b>\n\t\t</td>\n\t</tr>\n"
              "\t<tr>\n\t\t<td class=klein align=\"center\">\n\t\t\t2026\n\t\t</td>\n"
              "\t\t<td nowrap class=klein align=right>\n\t\t\t10.129,--\n\t\t</td>\n"
              "\t\t<td nowrap class=klein align=right>\n\t\t\t-134,--\n\t\t</td>\n\t</tr>\n"
              "\t<tr>\n\t\t<td class=klein align=\"center\">\n\t\t\t&nbsp;\n\t\t</td>\n"
              "\t\t<td nowrap class=klein align=\"right\">\n\t\t\t<b>10.129,--</b>\n\t\t</td>\n"
              "\t\t<td nowrap class=klein align=\"right\">\n\t\t\t&nbsp;\n\t\t</td>\n\t</tr>\n</table>\n");
    // Without the frame the table leaves no anchor in the navigation.
    EXPECT_TRUE(immo->Navigation.empty());
}

TEST_F(HtmlTables, AColumnChosenTwiceKeepsItsSumAndAnUnknownOneIsEmpty) {
    immo->TabellenVon = 2025;
    const std::string page = YearTable({"Mieteinnahmen", "Steuern", "Mieteinnahmen", "Beiträge"}, 0);
    // Both rent columns total 12,240 + 12,485 = 24,725; a sum shared between them would come to
    // twice that. Columns without a value keep their cells, so the others do not shift.
    EXPECT_THAT(VisibleText(page), HasSubstr(" Beiträge 2025 12.240,-- &nbsp; 12.240,-- &nbsp; 2026 12.485,-- &nbsp; "
                                             "12.485,-- &nbsp; &nbsp; 24.725,-- &nbsp; 24.725,-- &nbsp; Seite 1 "));
    EXPECT_THAT(page, HasSubstr("<a name=\"Tabellen\">"));
}

TEST_F(HtmlTables, TheTotalTableShowsASurplusPositiveAndIsNoPageOfItsOwn) {
    const std::string page = TotalTable();
    // Used for the row and again for the total, which are equal over a single year. The surplus is
    // 12,485 + 7,489 - 7,051 - 10,129 - 687 - 499 = 1,608, or 134 a month.
    const std::string year = "193.819,-- 43.676,-- 7.051,-- 10.129,-- 687,-- 499,-- 7.489,-- 12.485,-- 1.608,-- ";
    EXPECT_THAT(VisibleText(page),
                HasSubstr("Jahr Einkommen Steuerschuld Tilgung Zinsen Verwaltung Instandhaltungs- rücklage "
                          "Minderung der Steuerlast Mieteinnahmen (-) Aufwand / Überschuss jährlich "
                          "monatlich 2026 " +
                          year + "134,-- &nbsp; " + year + "&nbsp; Alle Werte"));
    EXPECT_THAT(page,
                HasSubstr("\t\t<td width=10&#x25; nowrap class=klein align=\"right\">\n134,--\t\t</td>\n\t</tr>\n"));
    // Printed alone it is the first page, not page 0.
    EXPECT_EQ(immo->Seitenzaehler, 1);
    EXPECT_THAT(VisibleText(page), HasSubstr("Seite 1 "));

    immo->Erbpachtzinsen = 6'000;  // It has risen twice by 2 %, and turns the surplus into an outlay.
    // The ground rent gets a column of its own here: 6,000 x 1.02 x 1.02 = 6,242. The sign of the
    // outlay is checked, not its amount.
    EXPECT_THAT(VisibleText(TotalTable()),
                testing::ContainsRegex("Zinsen Erbpachtzinsen .* 10.129,-- 6.242,-- .* -[0-9]+,-- "));
}

TEST_F(HtmlTables, FinancedInterestMovesFromItsColumnToAFootnote) {
    immo->TabellenVon = immo->TabellenBis = 2024;
    immo->BauzeitzinsenArt = CImmobilie::BzKeine;
    // The baseline without any such interest, against which the next print must differ.
    const std::string without = YearTable({"Zinsen"}, 1);
    immo->BauzeitzinsenArt = CImmobilie::BzFesterBetrag;
    immo->BauzeitzinsenProzent1 = 100;
    immo->BauzeitzinsenBetrag = 4'000;
    EXPECT_NE(YearTable({"Zinsen"}, 1), without);
    // As long as the buyers pay the 4,000 themselves, the amount is in the column and needs no
    // footnote.
    EXPECT_THAT(TotalTable(), Not(HasSubstr("<sup>")));

    // Once financed, the amount is named in the footnote that the asterisk in the heading points
    // to.
    immo->BauzeitzinsenFinanzieren = 1;
    EXPECT_THAT(TotalTable(), testing::AllOf(HasSubstr("<b>Zinsen<sup>*</sup></b>"),
                                             HasSubstr("zusätzlich EUR 4.000,--  Bauzeitzinsen an.")));
}

// The plain property without fees, with a fund of 100 a month that repays the loan.
TEST_F(HtmlTables, WithAFundEachRowAddsUpToItsOutlay) {
    immo = PlainLetProperty(2026);
    immo->GrunderwerbsteuerAuf = CImmobilie::AufNichts;
    immo->NotarProzent = 0;
    immo->IF_MonatlicheEinzahlungen = 100;
    immo->IF_Bezeichnung = "Rentenfonds";

    // Interest 3,000 and the deposit 1,200 against the rent of 6,000; the 3,600 that the fund repays in 2026 are
    // the buyers' repayment in no year.
    const std::string text = VisibleText(TotalTable());
    // 6,000 - 3,000 - 1,200 leaves 1,800 a year or 150 a month, and three such years make 5,400.
    const std::string jahr = " &nbsp; &nbsp; &nbsp; 3.000,-- &nbsp; &nbsp; 1.200,-- &nbsp; 6.000,-- 1.800,-- 150,--";
    ExpectInOrder(
        text, {"Tilgung Zinsen Verwaltung Instandhaltungs- rücklage Investment- fonds ** Minderung", "2024" + jahr,
               "2025" + jahr, "2026" + jahr, "&nbsp; 9.000,-- &nbsp; &nbsp; 3.600,-- &nbsp; 18.000,-- 5.400,-- &nbsp;",
               "**Einzahlungen in den Rentenfonds abzüglich seiner Auszahlungen. Die EUR 3.600,--, mit "
               "denen er im Jahr 2026 das Darlehen tilgt, sind nicht in der Tilgung enthalten."});
    // The fund's payout does lower the debt to 96,400, even though the repayment column stays
    // empty.
    EXPECT_EQ(immo->sumRestschuld(2026).Value(), 100'000 - 3'600);

    // Without deposits the fund's column disappears.
    immo->IF_MonatlicheEinzahlungen = 0;
    EXPECT_THAT(TotalTable(), Not(HasSubstr("Investment-")));
}

TEST_F(HtmlTables, HeadingsNameTheTrustedCostsOnce) {
    const std::string page = YearTable({"Aufwand p.a. ohne Vertraute Kosten", "Vertraute Kosten"}, 1);
    // The column is chosen with a capital V, but inside the longer heading the words follow a line
    // break in lower case.
    EXPECT_THAT(page, HasSubstr("<b>Aufwand p.a. ohne <br>\nvertraute Kosten</b>"));
    EXPECT_THAT(page, HasSubstr("<b>Vertraute Kosten</b>"));
    EXPECT_THAT(page, Not(HasSubstr("Ohne")));
}

TEST_F(HtmlTables, OutsideTextsDoNotBecomeMarkup) {
    const char* hostile = "<script>x</script> 5%s%n";
    immo->VKlText = immo->IF_Bezeichnung = immo->MietgarantieText = hostile;
    immo->MietgaNichtFinanz = 1;
    immo->MietgarantieMonate = 2;
    // All pages are printed, in this order, before the first check runs.
    for (const std::string& page :
         {YearTable({hostile}, 0), YearTable({"Depotwert"}, 0), YearTable({"Vertraute Kosten"}, 0),
          YearTable({"Aufwand p.a. ohne Vertraute Kosten", "Aufwand p.m. ohne Vertraute Kosten"}, 0), TotalTable()}) {
        EXPECT_THAT(page, Not(HasSubstr("<script>x")));
        // Proves that the page shows one of the texts at all; a page that merely left them out
        // would pass the check above.
        EXPECT_THAT(page, HasSubstr("&lt;script&gt;x&lt;/script&gt; 5%s%n"));
    }
}

}  // namespace
