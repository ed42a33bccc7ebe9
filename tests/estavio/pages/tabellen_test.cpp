/*
 * Prints the table of chosen columns by year, the total table and a whole layout as PDF, and
 * checks their rows, sums, notes and page counts. Each single table goes through one shared
 * helper, which hands it the current property, asks for its page count and compares that with what
 * was printed. Tests change the property between printings, so the order of those changes matters.
 * Many use a plain let property whose figures can be followed in the head.
 */
#include <gmock/gmock.h>

#include "estavio/api/immolayout.h"
#include "estavio/financing/darlehen.h"
#include "estavio/financing/vkosten.h"
#include "estavio/pages/denkmalschutztabelle.h"
#include "estavio/pages/immotabelle.h"
#include "estavio/property/erwerber.h"
#include "shared/global.h"
#include "tests/estavio/tax/einkommenszeile.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/html_check.h"
#include "tests/support/pdf_check.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Holds markup and printf conversions; wherever a test looks for it, it must come out letter for
// letter.
constexpr const char* hostile = "<script>x</script> 5%s%n";

class TablePages : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        immo = ExampleProperty();
    }

    /// Every table must be sound, and print and number exactly the pages that it announced.
    PdfCheck Print(CEstavioPDF& table) {
        // Set for each printing, since tests replace `immo` while a table lives on, and set before
        // `PageCount`, which depends on the property.
        table.Immobilie = immo.get();
        const int pages = immo->Seitenanzahl = table.PageCount();
        // One property is printed several times within a test, and the numbering has to start over
        // each time.
        immo->Seitenzaehler = 0;
        PdfCheck pdf = PdfCheck::Of(table);
        EXPECT_TRUE(pdf.IsValid());
        EXPECT_TRUE(pdf.IsTidy());
        EXPECT_EQ(pdf.PageCount(), pages);
        EXPECT_THAT(pdf.Text(pdf.PageCount()), HasSubstr(Format("Seite %d von %d", pages, pages)));
        return pdf;
    }

    /// Instead of the example: 100,000 euros at 3 % that are never repaid, 6,000 euros of rent, no costs and no tax.
    void UsePlainProperty() { immo = PlainLetProperty(2033); }

    void AddSpecialRepayment() {
        immo->Darlehen[0]->SetSondertilgung(10'000);
        immo->Darlehen[0]->SetSTMonat(12);
        immo->Darlehen[0]->SetSTJahr(2026);
    }

    /// Stores the property and trusted costs of 1,200 euros for the year.
    void AddTrustedCosts(int year) {
        // The costs refer to the property by ID, so it needs one first. The stored row keeps the
        // values of this moment, whatever a test changes in `immo` later.
        if (immo->ID == 0) immo->Insert();
        CVKosten costs;
        costs.IDParent = immo->ID;
        costs.Jahr = year;
        costs.Betrag = 1'200;
        costs.Insert();
    }

    // The fee is two months' rent without VAT: 2 x 1,020 = 2,040 for the example, 2 x 500 = 1,000
    // for the plain property.
    void AddRentGuarantee() {
        immo->MietgaNichtFinanz = 1;
        immo->MietgarantieMonate = 2;
        immo->MietgarantieMwSt = 0;
        immo->MietgarantieJahr = 2025;
    }

    std::unique_ptr<CImmobilie> immo;
};

class YearTable : public TablePages {
protected:
    // Builds a new table for each call, so no column is left over from an earlier one. A `summary`
    // of 1 adds the closing lines below the table.
    PdfCheck Print(const std::vector<std::string>& titles, int summary = 0) {
        CImmoTabelle table;
        table.Titel = "Kosten / Einnahmen";
        table.SubText = summary;
        for (const std::string& title : titles) table.Spalten.push_back({title});
        return TablePages::Print(table);
    }

    // Takes the names from the property's own list of columns; `at` throws if there are fewer than
    // `count`.
    std::vector<std::string> FirstTitles(std::size_t count) const {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < count; ++i) titles.push_back(immo->TabellenSpalten.at(i).Name);
        return titles;
    }
};

// The figures of 2026 are those of the example's calculation by hand.
TEST_F(YearTable, ShowsTheChosenFiguresAndSumsOnlyFlows) {
    const PdfCheck pdf = Print({"Zinsen", "Tilgung", "Instandhaltung", "Verwaltung", "Mieteinnahmen", "Steuerersparnis",
                                "Aufwand p.a.", "Aufwand p.m."},
                               1);
    // The outlay is costs less rent and refund: 10,129 + 7,051 + 499 + 687 - 12,485 - 7,489 =
    // -1,608. A surplus therefore reads as a negative outlay.
    EXPECT_THAT(pdf.Text(), HasSubstr("2026 10.129,-- 7.051,-- 499,-- 687,-- 12.485,-- 7.489,-- -1.608,-- -134,--\n"));
    EXPECT_NEAR(pdf.Word("10.129,--").right, (595 - 500) / 2.0 + 70, 0.1);

    UsePlainProperty();
    // The tax column stays blank, and the debt has no sum because it is a balance. The rent,
    // chosen twice, is printed and summed twice: 10 x 6,000.
    EXPECT_THAT(Print({"Mieteinnahmen", "Steuern", "Restschuld", "Mieteinnahmen"}).Text(),
                HasSubstr("2033 6.000,-- 100.000,-- 6.000,--\n60.000,-- 60.000,--\n"));
}

TEST_F(YearTable, YearsAndColumnsContinueOnCountedPages) {
    struct Case {
        std::size_t columns;
        int years, pages;
        double width;
    };
    // Up to eight columns stand upright, nine turn the sheet. 38 and 39 years, and 45 and 46, lie
    // on either side of a page break. The last case fits three sheets of years for each of three
    // groups of columns. Without columns and years there is still one page.
    for (const auto& [columns, years, pages, width] : {Case{0, 0, 1, 595},
                                                       {8, 38, 1, 595},
                                                       {8, 39, 2, 595},
                                                       {9, 22, 1, 842},
                                                       {13, 45, 2, 842},
                                                       {9, 46, 3, 842},
                                                       {34, 50, 9, 842}}) {
        SCOPED_TRACE(Format("%zu columns, %d years", columns, years));
        // The table begins in 2024, so 2023 + `years` gives that many rows.
        immo->TabellenBis = 2023 + years;
        const PdfCheck pdf = Print(FirstTitles(columns));
        EXPECT_EQ(pdf.PageCount(), pages);
        EXPECT_EQ(pdf.GetPage(1).width, width);
        // The result is not needed: the call looks up the last year on the last page.
        if (years > 0) pdf.Word(std::to_string(immo->TabellenBis), pages);
        // Compares two truths: the row with these two figures at its end must be there with 34
        // columns and must be absent in the other cases.
        EXPECT_EQ(pdf.Text().find(" 687,-- 10.129,--\n") != std::string::npos, columns == 34) << "the last columns";
    }
}

TEST_F(YearTable, SummaryAddsEquitySpecialRepaymentsAndOutlay) {
    UsePlainProperty();
    immo->TabellenBis = 2026;
    AddSpecialRepayment();
    // Moves the repayment to December 2024, which saves one month's interest in that year: 10,000
    // x 3 % / 12 = 25, hence 2,975.
    immo->Darlehen[0]->SetSTJahr(2024);
    immo->WDZuschuss = 4'000;
    immo->WDZuschussNeutral = 1;
    // The equity is the transfer tax of 5 %. Of 18,000 in rent, interest takes 2,975 and twice 2,700.
    const std::string text = Print({"Tilgung"}, 1).Text();
    EXPECT_THAT(text, HasSubstr("2024 10.000,--\n"));
    // The grant of 4,000 leaves 6,000 of the repayment to the owner. 5,000 + 6,000 - 9,625 =
    // 1,375. The proceeds are the value of 100,000 less the remaining debt of 90,000.
    EXPECT_THAT(text, HasSubstr("Das Eigenkapital einmalig zu Beginn 5.000,--\n"
                                "Von Ihnen geleistete oder dargestellte Sondertilgungen 6.000,--\n"
                                "./. Ihre Überschüsse über die dargestellten Jahre hinweg kumuliert 9.625,--\n"
                                "Summe Ihrer gesamten Aufwendungen und Beiträge 1.375,--\n"
                                "Ihr möglicher Erlös aus dieser Investition 10.000,--\n"));
}

TEST_F(YearTable, NotesComeWithTheirColumnsAndMoveToFurtherPages) {
    AddSpecialRepayment();
    AddRentGuarantee();
    const char* guarantee = "Im Jahr 2025 fallen EUR 2.040,-- Mietgarantiegebühr an. Diese sind im Aufwand enthalten.";
    // The note on the guarantee belongs to the outlay, the one on the special repayment to the
    // interest. Each must stay away when its column is not chosen.
    EXPECT_THAT(Print({"Aufwand p.m."}).Text(), testing::AllOf(HasSubstr(guarantee), Not(HasSubstr("10.000"))));
    EXPECT_THAT(Print({"Zinsen"}).Text(), testing::AllOf(Not(HasSubstr(guarantee)), HasSubstr("10.000")));

    // 2024 to 2061 are 38 years, which already fill an upright sheet, so the notes have to move
    // on.
    immo->TabellenBis = 2061;
    for (int line = 1; line <= 100; ++line) immo->FinanzText += Format("Zeile %d %s<br>", line, hostile);
    // The long word offers no place to break a line. The rest repeats the other note, so two long
    // texts follow each other.
    immo->VKlText = std::string(40, 'W') + " " + immo->FinanzText;
    const PdfCheck pdf = Print({"Zinsen", "Vertraute Kosten"}, 1);
    EXPECT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(pdf.Text(3), HasSubstr(Format("Zeile 100 %s\nIhre Aufwendungen", hostile)));
}

TEST_F(YearTable, MonthlyFiguresOfThePurchaseYearCountItsMonths) {
    UsePlainProperty();
    immo->delDarlehen(nullptr);
    // Has to come before `Kauf` changes, because it stores the property with its purchase in
    // January.
    AddTrustedCosts(2024);
    immo->Bezug = CDatum(1, 1, 2025);
    // The stored property was bought in January, so all 1,200 euros fall into the year.
    for (const auto& [purchase, row] : {std::pair{CDatum(10, 10, 2024), "2024 -400,--\n2025 -600,--\n"},
                                        {CDatum(20, 10, 2024), "2024 -600,--\n"},
                                        {CDatum(20, 12, 2024), "2024 -1.200,--\n"}}) {
        immo->Kauf = purchase;
        EXPECT_THAT(Print({"Aufwand p.m. ohne Vertraute Kosten"}).Text(), HasSubstr(row));
    }
    immo->MonatswerteAbFolgejahr = 1;
    // The year stays in the table, only its monthly figure is blank.
    EXPECT_THAT(Print({"Aufwand p.m. ohne Vertraute Kosten"}).Text(), HasSubstr("2024\n2025 -600,--\n"));
}

TEST_F(YearTable, HeadingsNameTheTrustedCostsOnce) {
    AddTrustedCosts(2026);
    // An empty name falls back to the standard wording; a name of its own replaces it in both
    // headings.
    for (const auto& [name, heading, without] :
         {std::tuple{"", "Vertraute", "ohne vertraute Kosten"}, {"Hausgeld", "Hausgeld", "ohne Hausgeld"}}) {
        immo->VKlText = name;
        const std::string text = Print({"Aufwand p.a. ohne Vertraute Kosten", "Vertraute Kosten"}).Text();
        EXPECT_THAT(text, HasSubstr(Format("Aufwand p.a. %s\n%s", heading, without)));
        // Leaving out the first letter finds the word in either spelling, so a second "Ohne" would
        // be noticed too.
        EXPECT_EQ(Occurrences(text, "hne"), 1) << text;
    }
}

TEST_F(YearTable, ALaterFirstYearKeepsTheLossesCarriedIntoIt) {
    // Large enough to use up the owners' income beyond the first year.
    immo->Marketing = 900'000;
    immo->IF_Ende = 1;  // Without an end year the fund plan evaluates no tax on the way.
    const auto row2026 = [this](int firstYear) {
        immo->TabellenVon = firstYear;
        const std::string text = Print({"Steuerlast neu", "Steuerlicher Verlust"}).Text();
        const std::size_t start = text.find("2026");
        return text.substr(start, text.find('\n', start) - start);
    };
    // Printed first, so that the table from 2024 on cannot have worked out the earlier losses for
    // it.
    const std::string alone = row2026(2026);
    EXPECT_EQ(alone, row2026(2024));
    // A single blank means the year and one figure: the loss is there and the tax cell is empty.
    EXPECT_EQ(std::ranges::count(alone, ' '), 1) << "no tax is left: " << alone;
}

// The plain property yields 3,000 a year. With 30,000 of expenses in 2024, its owner's income of 20,000 leaves 7,000
// of the loss of 27,000 to carry into 2025, whose loss then reads 4,000; the years' own results add up to 18,000.
TEST_F(TablePages, TheSumOfTheTaxableLossCountsACarriedLossOnce) {
    UsePlainProperty();
    immo->TabellenBis = 2027;
    immo->NotarProzent = 0;
    CErwerber& erwerber = *immo->addErwerber(1);
    erwerber.Anteil = 100;
    erwerber.Steuerdaten.AddEinkommen(Einkommenszeile(2024, 20'000));
    immo->addWerbkost(2024, "", 30'000);

    CImmoTabelle jahre;
    jahre.Spalten.push_back({"Steuerlicher Verlust"});
    // The sum is 27,000 - 3 x 3,000 = 18,000. Adding up the printed rows would give 25,000 and
    // count the 7,000 twice.
    EXPECT_THAT(Print(jahre).Text(), HasSubstr("2024 27.000,--\n2025 4.000,--\n2026 -3.000,--\n2027 -3.000,--\n"
                                               "18.000,--\n"));
    CDenkmalschutzTabelle gesamt;
    // The sum row: income, tax, interest, then the loss.
    EXPECT_THAT(Print(gesamt).Text(), testing::ContainsRegex("\n80.000,-- [0-9.]+,-- 12.000,-- 18.000,-- "));
}

class TotalTable : public TablePages {
protected:
    PdfCheck Print() { return TablePages::Print(table); }

    // Kept between the printings of a test, so its texts and colours stay set while the property
    // changes.
    CDenkmalschutzTabelle table;
};

TEST_F(TotalTable, CoversTheYearsOfTheListedBuilding) {
    const PdfCheck pdf = Print();
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_EQ(pdf.GetPage(1).width, 842);
    const std::string text = pdf.Text();
    // The first two figures add up both owners: 112,211 + 81,608 of income and 27,552 + 16,124 of
    // tax.
    EXPECT_THAT(text, HasSubstr("2026 193.819,-- 43.676,-- 10.129,-- 7.051,-- 687,-- 499,-- 2.818,-- 19.125,-- "
                                "20.273,-- 7.489,-- 12.485,-- 1.608,--\n"));
    // The formula names the columns that make up the loss: interest, management and the two
    // write-offs, less the rent. Rounding aside, 10,129 + 687 + 2,818 + 19,125 - 12,485 = 20,273.
    EXPECT_THAT(text, HasSubstr("(3 + 5 + 7 + 8 ./. 11)"));
    EXPECT_THAT(text, testing::AllOf(HasSubstr("\n2035 "), Not(HasSubstr("\n2036 "))));
    EXPECT_THAT(text, HasSubstr("Nach nur 12 Jahren ist eine Entschuldung der Immobilie um "));
    EXPECT_THAT(text, Not(HasSubstr("Ertrag")));
    // A second printing of the same object must not carry over anything from the first.
    EXPECT_EQ(Print().Text(), text);
}

TEST_F(TotalTable, WithoutRepaymentTheColumnsMoveUp) {
    UsePlainProperty();
    const PdfCheck pdf = Print();
    // The repayment was column 4. Without it, the later numbers in the formula each drop by one.
    EXPECT_THAT(pdf.Text(), HasSubstr("(3 + 4 + 6 + 7 ./. 10)"));
    EXPECT_THAT(pdf.Text(), Not(HasSubstr("Entschuldung")));
    const auto centre = [&](const char* word) { return (pdf.Word(word).left + pdf.Word(word).right) / 2; };
    EXPECT_NEAR(centre("Ausgaben"), centre("4"), 0.1);
    EXPECT_NEAR(centre("Einnahmen"), (centre("9") + centre("10")) / 2, 0.1);
}

TEST_F(TotalTable, SetsTheSavingsAgainstTheDebt) {
    UsePlainProperty();
    immo->IF_Bezeichnung = "Sparkonto";
    // Without interest or a surcharge the savings are simply the deposits, here over 120 months.
    immo->IF_Zinssatz = 0;
    immo->IF_Augabeaufschlag = 0;
    immo->RenditeInDenkmal = 1;
    immo->IF_Verwendung = CImmobilie::FondsWirdAusgezahlt;
    const auto expectWith = [this](double deposit, std::initializer_list<const char*> parts) {
        immo->IF_MonatlicheEinzahlungen = deposit;
        const std::string text = Print().Text();
        for (const char* part : parts) EXPECT_THAT(text, HasSubstr(part));
        return text;
    };

    // 120 x 500 = 60,000 pays off 60 % of the debt. The rent of 6,000 is 15 % of the remaining
    // 40,000, and less 5 % interest on 40,000 or on 100,000 it leaves 4,000 or 1,000.
    expectWith(500,
               {"Nach nur 10 Jahren ist eine Entschuldung der Immobilie um 60 % möglich:", "Ertrag ab dem 11. Jahr:",
                "./. Guthaben aus Sparkonto 60.000,--", "Verbleibende Restschuld 40.000,--",
                "Restbelastung von nur 800,-- pro m²", "Nettomietrendite von 15 %.", "angenommene Verzinsung 0 %",
                "5 % Darlehenszinsen 2.000,-- 5.000,--", "Ertrag 4.000,-- 1.000,--"});
    expectWith(1'000, {"vollständige Entschuldung", "Verbleibendes Guthaben 20.000,--",
                       "Verbliebens Guthaben / Restschuld 20.000,-- 100.000,--", "Ertrag 6.000,-- 1.000,--"});
    // 120 x 166 = 19,920 is just under a fifth of the debt, and the sentence about paying it off
    // is not printed.
    EXPECT_THAT(expectWith(166, {"Verbliebene Restschuld 80.080,-- 100.000,--"}), Not(HasSubstr("Entschuldung")));

    // With no debt there is no interest to deduct, so both yields are the full rent.
    immo->delDarlehen(nullptr);
    expectWith(500, {"Ertrag 6.000,-- 6.000,--"});
}

TEST_F(TotalTable, ABuildingSavingsContractCountsBeforeAndAtItsAllotment) {
    UsePlainProperty();
    CDarlehen& loan = *immo->Darlehen[0];
    loan.SetTilgungsart(TILGUNGSART_BSV);
    // No interest and no fee, so the contract stays at its starting balance of 40,000.
    loan.SetBSV_Guthabenzins(0);
    loan.SetBSV_AbschlussgebuehrProzent(0);
    loan.SetBSV_Startguthaben(40'000);
    loan.SetBSV_Monat(12);
    // The table ends in 2033: once the allotment lies beyond it, once it falls into December of
    // its last year. Both must leave 100,000 - 40,000.
    for (const int allotment : {2035, 2033}) {
        loan.SetBSV_Jahr(allotment);
        EXPECT_THAT(Print().Text(),
                    testing::AllOf(HasSubstr("BSV-Guthaben"), HasSubstr("Restschuld Darlehen 100.000,--"),
                                   HasSubstr("./. Guthaben aus BSV 40.000,--"),
                                   HasSubstr("Verbleibende Restschuld 60.000,--")));
    }
}

TEST_F(TotalTable, NamesTheYearInWhichTheLoansArePaidOff) {
    UsePlainProperty();
    immo->Darlehen[0]->SetAblaufleistung(100'000);
    immo->Darlehen[0]->SetAblaufMonat(12);
    immo->Darlehen[0]->SetAblaufJahr(2030);
    // From 2024 to the payment in December 2030 are seven years.
    EXPECT_THAT(Print().Text(), HasSubstr("Nach nur 7 Jahren ist eine vollständige Entschuldung"));
}

TEST_F(TotalTable, TheColouredNoteHasAnArrowOnlyFromAPrintedCell) {
    UsePlainProperty();
    AddRentGuarantee();
    CGlobal().Set("Firmenspezifische Optionen", 3);
    CGlobal().Set("ESTAVIO Gesamttab Farbe Text unter der Darlehensauflistung", 0x008000);
    table.TextGesamttabelle = hostile;
    // The lowest byte is red: 0x0000FF appears in the PDF as "1 0 0 rg".
    table.AddGesamtTabFarbSpalte("Mieteinnahmen", 0x0000FF);
    immo->MietgarantieJahr = 2024;

    const PdfCheck pdf = Print();
    EXPECT_THAT(pdf.FlowingText(), HasSubstr("Im Jahr 2024 fallen EUR 1.000,-- Mietgarantiegebühr an. Diese sind im "
                                             "laufenden Ergebnis der Immobilie enthalten."));
    EXPECT_THAT(pdf.Text(), HasSubstr(hostile));
    // The rent of 6,000 less 3,000 of interest leaves 3,000, which is 3 % of the loan. 500 a month
    // for 50 square metres are 10.00 each.
    EXPECT_THAT(pdf.FlowingText(), HasSubstr("Darlehen € 100.000 x 3% Tilgung = € 3.000,00 das heißt: Aus der "
                                             "Vermietung mit € 10,00/m² trägt sich die Immobilie mit ca. 3% Tilgung."));
    EXPECT_THAT(pdf.Operators(), HasSubstr("1 0 0 rg"));
    // The last of the 11 columns ends at 761.
    EXPECT_THAT(pdf.Operators(), HasSubstr("\n779 "));

    // Two years are too few rows for the cell from which the arrow starts.
    immo->TabellenBis = 2025;
    EXPECT_THAT(Print().Operators(), Not(HasSubstr("\n779 ")));
}

TEST_F(TotalTable, TheRentSentenceNeedsALoanAndALetFlat) {
    UsePlainProperty();
    CGlobal().Set("Firmenspezifische Optionen", 1);
    EXPECT_THAT(Print().FlowingText(), HasSubstr("trägt sich die Immobilie mit ca. 3% Tilgung."));
    immo->FlaecheSelbstgenutzt = 50;
    EXPECT_THAT(Print().FlowingText(), Not(HasSubstr("Tilgung =")));
    // The flat is let again, so only the missing loan can explain the missing sentence.
    immo->FlaecheSelbstgenutzt = 0;
    immo->delDarlehen(immo->Darlehen[0].get());
    EXPECT_THAT(Print().FlowingText(), Not(HasSubstr("Tilgung =")));
}

TEST_F(TotalTable, AwkwardPropertiesStayOnThePaper) {
    immo->KpNeubau = immo->Denkmal;
    immo->Denkmal = 0;
    immo->IF_Bezeichnung = immo->KuecheBezeichnung = table.TextGesamttabelle = hostile;
    immo->IF_MonatlicheEinzahlungen = immo->SSP_MonatlicheEinzahlung = 100;
    immo->SSP_EinmaligeEinzahlung = 5'000;
    immo->IF_Zinssatz = immo->SSP_Zinssatz = 3;
    AddSpecialRepayment();
    // The number of years decides how much room is left for the notes and savings below the table,
    // hence the steps from one page to three.
    for (const auto& [years, pages] : {std::pair{16, 1}, {20, 2}, {35, 2}, {50, 3}}) {
        immo->TabellenBis = 2023 + years;
        EXPECT_EQ(Print().PageCount(), pages) << years;
    }

    immo->Kauf = CDatum(20, 12, 2024);
    immo->delErwerber(nullptr);
    immo->delDarlehen(nullptr);
    // The result is not used: the checks within `Print` are the test.
    Print();
    immo = std::make_unique<CImmobilie>();
    EXPECT_EQ(Print().PageCount(), 1);
}

TEST_F(TablePages, ALayoutPrintsItsTotalTableBeforeItsYearTables) {
    CImmoLayout layout;
    layout.Add(exampleUser, 0);
    layout.Gesamttabelle = 1;
    // `Output` receives only the layout's ID, so the change has to be stored first.
    layout.Update();
    Sql("UPDATE estaviotab SET SubText=1 WHERE Tabellenname='Kosten / Einnahmen'");
    std::string bytes;
    CEstavioPDF report;
    // `assign` replaces earlier data, so the whole document is expected in one call. `bytes` is
    // declared before the report, because the callback refers to it.
    report.OutputCallback = [&bytes](const char* data, long length) { bytes.assign(data, length); };
    ASSERT_TRUE(report.Output("", immo.get(), layout.ID, "Tabellen", false));

    const PdfCheck pdf(bytes);
    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(pdf.Text(1), testing::AllOf(HasSubstr("Ausgaben Einnahmen"), HasSubstr("Seite 1 von 3")));
    // The closing lines on this page come from the `SubText` set above.
    EXPECT_THAT(pdf.Text(2), testing::AllOf(HasSubstr("Jahr Zinsen Tilgung"), HasSubstr("Ihr möglicher Erlös")));
    EXPECT_THAT(pdf.Text(3), testing::AllOf(HasSubstr("steuerliche Betrachtung"), HasSubstr("Seite 3 von 3")));
}

}  // namespace
