/*
 * Prints PDF reports of a sample property and checks the finished files: page count, order,
 * numbering and text. Tests change the property through its handle or through the object behind
 * it, which are the same property, then print by one of two routes. The fixed report needs just a
 * handle, while the report object takes its pages from a stored layout or from a single title.
 * Both routes share the property's page counters with the HTML pages, so several tests check that
 * a print leaves nothing behind. Failed writes and unreadable settings must come back as a result
 * of 0 or false.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "estavio/api/estaviotab.h"
#include "estavio/api/immolayout.h"
#include "estavio/api/immopages.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"
#include "tests/estavio/api/sample_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

class Report : public SampleTest {
protected:
    PdfCheck FixedReport(int property) {
        EXPECT_EQ(EstavioPDF(property), 1);
        return PdfCheck::FromFile(TempPath("Berechnung.pdf"));
    }

    /// A stored layout with the default tables that selects these pages, in this order.
    unsigned Layout(std::initializer_list<const char*> titles, int gesamttabelle = 0) {
        // The row has to be inserted first, because the tables and pages stored after it are keyed
        // by its ID.
        CImmoLayout layout;
        layout.Gesamttabelle = gesamttabelle;
        layout.TextGesamttabelle = "Text des Layouts";
        layout.Insert();
        CEstavioTab().Init(layout.ID);
        for (const char* title : titles) CImmoPages().AddPage(title, 1, 1, layout.ID);
        return layout.ID;
    }

    // With an empty title the layout's selection decides what is printed; any other title is
    // printed alone. The check on the result is not fatal, so the file is read even after a failed
    // print.
    PdfCheck Print(CImmobilie& property, unsigned layout, const std::string& title = "") {
        EXPECT_TRUE(report.Output("Bericht", &property, layout, title, false));
        return PdfCheck::FromFile(TempPath("Bericht.pdf"));
    }

    // Kept as a member so that a test can read the chosen pages and years after printing.
    CEstavioPDF report;
};

/// The pages that show no number. Every other one must show its own, and the real total.
std::vector<int> UnnumberedPages(const PdfCheck& pdf) {
    std::vector<int> unnumbered;
    for (int page = 1; page <= pdf.PageCount(); ++page) {
        const std::string text = pdf.Text(page);
        // The expected text ends in a space so that a wrong total cannot match by its beginning:
        // "Seite 1 von 1" is also found in "Seite 1 von 12".
        if (!testing::Value(text, ContainsRegex("Seite [0-9]+ von")))
            unnumbered.push_back(page);
        else
            EXPECT_THAT(text, HasSubstr(Format("Seite %d von %d ", page, pdf.PageCount())));
    }
    return unnumbered;
}

TEST_F(Report, TheFixedReportHasTwelveNumberedPages) {
    SetPropertyData(flat, "TabellenBis", 2038);
    const PdfCheck pdf = FixedReport(flat);

    EXPECT_TRUE(pdf.IsValid());
    EXPECT_TRUE(pdf.IsTidy());
    // Fatal, because the lines below read pages by number, up to page 12.
    ASSERT_EQ(pdf.PageCount(), 12);
    EXPECT_THAT(UnnumberedPages(pdf), ElementsAre(1));
    // Only page 10 is landscape, so the comparison of width and height must be true there and
    // false on the others.
    for (int page = 1; page <= 12; ++page)
        EXPECT_EQ(pdf.GetPage(page).width > pdf.GetPage(page).height, page == 10) << page;
    // Pages 6 to 9 belong to one year each: for year 3, page 9 must show 2027.
    for (int year = 0; year < 4; ++year) EXPECT_THAT(pdf.Text(6 + year), HasSubstr(std::to_string(2024 + year)));
    EXPECT_THAT(opened, ElementsAre(TempPath("Berechnung.pdf")));

    // A second print of the unchanged property gives the same text, so the first one may not leave
    // anything in it that alters a report.
    EXPECT_EQ(FixedReport(flat).Text(), pdf.Text());
}

TEST_F(Report, UnusualPropertiesGiveSoundReports) {
    const auto object = [](int property) -> CImmobilie& { return *api::handles::Find<CImmobilie>(property); };
    // Each change is applied to a flat of its own, so the cases do not add up. Passing nullptr to
    // the two delete methods removes all buyers or all loans.
    const std::pair<const char*, std::function<void(int)>> cases[] = {
        {"no buyer", [&](int property) { object(property).delErwerber(nullptr); }},
        {"no loan", [&](int property) { object(property).delDarlehen(nullptr); }},
        {"land only",
         [](int property) {
             for (const char* name : {"KpAltbau", "Denkmal", "AnzahlStellplatz", "Wohnflaeche"})
                 SetPropertyData(property, name, 0);
         }},
        {"60 loans",
         [](int property) {
             // The sample flat already has two loans, so counting from 2 to 59 adds 58 and makes
             // 60.
             for (int i = 2; i < 60; ++i) SetLoanData(AddLoan(property), "Brutto", 100);
         }},
        {"50 years", [](int property) { SetPropertyData(property, "TabellenBis", 2073); }},
        {"bought on 20 December",
         [](int property) {
             for (const char* name : {"Kauf", "Fertigstellung"}) SetPropertySData(property, name, "20.12.2024");
         }},
        {"owner-occupier", [](int property) { SetPropertyData(property, "FlaecheSelbstgenutzt", 72); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const int property = CreateSampleFlat();
        change(property);
        const PdfCheck pdf = FixedReport(property);
        // A division by zero would be printed as one of these words. The word boundaries are
        // needed because "Finanzierung" contains "nan".
        EXPECT_THAT(pdf.Text(), Not(ContainsRegex("\\b(nan|inf)\\b")));
        EXPECT_THAT(UnnumberedPages(pdf), ElementsAre(1));
        // The fixture deletes only its own flat, so each one made here is released by hand.
        DeleteProperty(property);
    }
}

TEST_F(Report, ALayoutChoosesPagesAndTheirOrder) {
    const unsigned layout = Layout({"Deckblatt", "Prognoseberechnung", "steuerliche Betrachtung", "Vermittlungsauftrag",
                                    "Tilgungspläne", "Haftungsausschluß"});
    const PdfCheck pdf = Print(immobilie, layout);

    // Six titles give four entries, as two of them name no page this report prints. The cover is
    // page 1 and the tax view takes pages 2 to 4, one for each year from 2024 to 2026, so the
    // repayment plans begin on page 5.
    EXPECT_THAT(report.Seiten, ElementsAre(0, 7, 15, 13));
    EXPECT_EQ(std::pair(report.JahrVon, report.JahrBis), std::pair(2024, 2026));
    std::vector<int> plans;
    for (int page = 1; page <= pdf.PageCount(); ++page)
        if (pdf.Text(page).starts_with("Tilgungsplan")) plans.push_back(page);
    ASSERT_GE(plans.size(), 2u);
    EXPECT_EQ(plans[0], 5);
    // The plans' pages are numbered like all others, the further sheets of a long plan too; the cover is not.
    EXPECT_EQ(UnnumberedPages(pdf), std::vector{1});
}

TEST_F(Report, EachSheetOfALongRepaymentPlanShowsItsOwnNumber) {
    // Repaid at 1 % a year, the loan runs for decades, and its plan takes several sheets.
    immobilie.Darlehen[0]->SetTilgungProzent(1);
    const PdfCheck pdf = Print(immobilie, Layout({"Deckblatt", "Tilgungspläne", "Haftungsausschluß"}));
    int plans = 0;
    for (int page = 1; page <= pdf.PageCount(); ++page) plans += pdf.Text(page).starts_with("Tilgungsplan");
    // Two loans with one sheet each would give 2, so 3 proves that a plan ran on to a further
    // sheet, which repeats the heading.
    EXPECT_GE(plans, 3);
    EXPECT_EQ(UnnumberedPages(pdf), std::vector{1});
}

TEST_F(Report, AStoredPageWithoutTitleIsSkippedAndNoneIsAdded) {
    const unsigned layout = Layout({"Deckblatt", "ohne Titel", "Haftungsausschluß"});
    CImmoPages().AddPage("", 1, 1, layout);
    // Still three rows: adding a page with an empty title stores nothing. That is why the next
    // statement blanks a stored title directly, to get a row the print has to skip.
    EXPECT_EQ(CountRows("immopages", Format("IDLayout=%u", layout)), 3);
    Sql("UPDATE immopages SET Title='' WHERE Title='ohne Titel'");

    Print(immobilie, layout);
    EXPECT_THAT(report.Seiten, ElementsAre(0, 13));
}

TEST_F(Report, TheTotalTableComesBeforeTheChosenYearTables) {
    const unsigned layout = Layout({"Tabellen"}, 1);
    Sql("UPDATE estaviotab SET ToPrint=0 WHERE Tabellenname='steuerliche Betrachtung'");
    // Add creates the row and its ID; the name is stored only by the Update, and the columns are
    // then attached to that ID.
    CEstavioTab added;
    added.Add(layout);
    added.Tabellenname = "Eigene Tabelle";
    added.Update();
    // "Rendite" names no column, and is left out like an unknown page.
    for (const char* column : {"Restschuld", "Rendite", "Zinsen"}) CEstavioTabSpalte().Add(added.ID, column);
    SetPropertyData(flat, "TabellenBis", 2033);
    const PdfCheck pdf = Print(immobilie, layout);

    // One page each for the total table, the added table and the default table still switched on.
    // With the tables ending in 2033, none runs on to a second page.
    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(UnnumberedPages(pdf), IsEmpty());
    EXPECT_THAT(pdf.Text(1), HasSubstr("Text des Layouts"));
    EXPECT_THAT(pdf.Text(2), StartsWith("Eigene Tabelle\nJahr Restschuld Zinsen\n"));
    EXPECT_THAT(pdf.Text(3), StartsWith("Kosten / Einnahmen\n"));
}

TEST_F(Report, EveryKindOfPageIsCountedAsItIsPrinted) {
    const auto example = ExampleProperty();
    const unsigned layout = Layout({"Objektsteckbrief"}, 1);
    CImmoPages pages;
    pages.Options = CImmoPages::MitTilgungInZwoelf;
    pages.Init(layout);
    pages.SelectAll(layout);
    const PdfCheck pdf = Print(*example, layout);

    EXPECT_EQ(report.Seiten.size(), 27u);
    // The total is counted before printing, so a kind of page counted wrongly would show as a last
    // page whose number differs from the real count.
    EXPECT_THAT(pdf.Text(pdf.PageCount()), HasSubstr(Format("Seite %d von ", pdf.PageCount())));
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_EQ(example->Seitenanzahl, 0) << "the counters are the HTML pages' again";
    EXPECT_LT(UnnumberedPages(pdf).size(), 10u);
}

TEST_F(Report, UnreadableSettingsFailThePrintButNoDatabaseDoesNot) {
    const int property = CreateSampleFlat();
    // Printed once while the settings can still be read, so the failure below is due to the
    // dropped column and not to the property.
    FixedReport(property);
    const auto stored = ExampleProperty();
    Sql("ALTER TABLE global DROP COLUMN Wert");
    ExpectSqlErrors();
    const output::Capture html;
    EXPECT_EQ(EstavioPDF(property), 0);
    EXPECT_EQ(Hinweise(property), 0);

    SetDefaultDatabase(nullptr);
    EXPECT_EQ(EstavioPDF(property), 1);
    EXPECT_EQ(Hinweise(property), 1);
    EXPECT_FALSE(report.Output("Bericht", stored.get(), 0, "Kurzbetrachtung", false));
    DeleteProperty(property);
}

TEST_F(Report, ASingleTitleIgnoresTheSelection) {
    const unsigned layout = Layout({"Deckblatt"});
    const PdfCheck protocols = Print(immobilie, layout, "Gesprächsprotokoll / SCHUFA-Klausel");
    // Two people get three pages each, so the second one's begin on page 4.
    ASSERT_EQ(protocols.PageCount(), 6);
    EXPECT_THAT(protocols.Text(1), HasSubstr("Katrin"));
    EXPECT_THAT(protocols.Text(4), HasSubstr("Jürgen"));

    // Forgets what the print above may have opened, so that the last check covers just the two
    // refused prints.
    opened.clear();
    EXPECT_FALSE(report.Output("Nichts", &immobilie, layout, "Prognoseberechnung", false));
    // No pages are stored under the next ID, and without a title there is then nothing to print.
    EXPECT_FALSE(report.Output("Nichts", &immobilie, layout + 1, "", false));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(Report, ThePlanOfALoanWithoutMaturityEndsWithTheForecast) {
    // Given a loan, this removes that one alone, so the text below holds a single plan.
    immobilie.delDarlehen(immobilie.Darlehen[1].get());
    CDarlehen& loan = *immobilie.Darlehen[0];
    loan.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    const std::string plan = Print(immobilie, 0, "Tilgungspläne").Text();

    EXPECT_THAT(plan, HasSubstr("\n2043 "));
    EXPECT_THAT(plan, Not(HasSubstr("\n2044 ")));
    // 180,000 at 4 % is 7,200 of interest in 2044, a year the plan no longer lists. The limit
    // belongs to the printed plan and must not change the loan.
    EXPECT_NEAR(loan.Zinsen(2044).Value(), 180'000 * 0.04, 0.005) << "the loan itself runs on";
    EXPECT_EQ(loan.Root, nullptr);
}

TEST_F(Report, GoesToTheWebAsAResponse) {
    const output::Capture response;
    report.RODORUOutput(&immobilie, false);
    // Checked before the second call, because the capture goes on collecting and would then hold
    // the PDF too.
    EXPECT_EQ(response.Text(), "");
    report.RODORUOutput(&immobilie, true);
    EXPECT_THAT(response.Text(), StartsWith("Content-type: application/pdf\n"));
    // The PDF starts after the headers. If its signature were missing, substr would throw and fail
    // the test.
    EXPECT_TRUE(PdfCheck(response.Text().substr(response.Text().find("%PDF"))).IsValid());
}

TEST_F(Report, AFailedWriteIsReported) {
    // The name is given without an extension; ".pdf" is added when the file is written.
    EXPECT_EQ(Tilgungsplan(flat, TempPath("Plan").c_str()), 1);
    EXPECT_THAT(PdfCheck::FromFile(TempPath("Plan.pdf")).Text(), HasSubstr("180.000,--"));

    const std::string nowhere = TempPath("missing/Plan");
    EXPECT_EQ(Tilgungsplan(flat, nowhere.c_str()), 0);
    EXPECT_FALSE(report.Output(nowhere.c_str(), &immobilie, 0, "Deckblatt", false));
    desktop::CurrentHooks().tempFolder = [&] { return TempPath("missing/"); };
    EXPECT_EQ(EstavioPDF(flat), 0);

    immobilie.delDarlehen(nullptr);
    EXPECT_EQ(Tilgungsplan(flat, nowhere.c_str()), 1) << "without a loan there is nothing to write";
}

TEST_F(Report, TheNextHtmlPageCountsAsIfNoReportHadBeenPrinted) {
    const std::function<void()> reports[] = {
        [&] { EXPECT_EQ(EstavioPDF(flat), 1); },
        [&] { EXPECT_TRUE(report.Output("Bericht", &immobilie, 0, "Kurzbetrachtung", false)); },
        [&] {
            // Takes the PDF's bytes and ends with this block, so they do not reach the page
            // captured afterwards.
            const output::Capture response;
            report.RODORUOutput(&immobilie, true);
        },
    };
    for (const auto& print : reports) {
        // Both counters start at zero, so the HTML page must be number 1 and show no total. A
        // total left over from the report would appear as " von ".
        immobilie.Seitenzaehler = immobilie.Seitenanzahl = 0;
        print();
        const output::Capture page;
        KostenUndDarlehensbedarf(flat);
        EXPECT_THAT(page.Text(), HasSubstr("Seite 1<"));
        EXPECT_THAT(page.Text(), Not(HasSubstr(" von ")));
    }
}

TEST_F(Report, WithoutAPrivateFolderNothingIsWrittenAnywhere) {
    const std::string work = TempPath("work"), tmp = TempPath("tmp");
    const std::string open = tmp + "/kandora-" + std::to_string(geteuid());
    for (const std::string& folder : {work, tmp}) ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The folder already exists under the expected name but is open to others, so it must be
    // refused and stay empty.
    ASSERT_EQ(mkdir(open.c_str(), 0755), 0);
    const char* const tmpdir = std::getenv("TMPDIR");
    // Copied, because setenv may invalidate the text getenv points to. Afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = tmpdir ? tmpdir : "";
    const std::filesystem::path before = std::filesystem::current_path();
    // From here to the restore below, checks must not be fatal: an early return would leave the
    // whole process in this folder. A file written under a relative name, such as "plan", would
    // turn up here.
    std::filesystem::current_path(work);
    // Without the hook, the folder is chosen from TMPDIR, which the loop sets.
    desktop::CurrentHooks().tempFolder = {};
    SetPropertyData(flat, "GrafikRestschuldDrucken", 1);

    // A folder of the user's name that others may read, and one in a TMPDIR that does not exist.
    for (const std::string& folder : {tmp, TempPath("missing")}) {
        setenv("TMPDIR", folder.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(EstavioPDF(flat), 0);
        EXPECT_EQ(Tilgungsplan(flat, "plan"), 0);
        {
            const output::Capture page;
            EXPECT_EQ(Grafiken(flat), 0) << "the chart has no place";
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        // One line for each of the three refused calls: the report, the plan and the chart.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 3) << errors;
        EXPECT_THAT(errors, HasSubstr(folder + "/kandora-"));
    }
    // A variable that was not set before is removed again, since an empty one is not the same.
    if (tmpdir)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::filesystem::current_path(before);

    // Without a name the bytes would go into the page being printed.
    const output::Capture page;
    // The cast gives both list elements one type; a bare nullptr beside a string would not compile
    // here.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) EXPECT_EQ(Tilgungsplan(flat, name), 0);
    EXPECT_EQ(page.Text(), "");
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(work));
    EXPECT_TRUE(std::filesystem::is_empty(open));
}

}  // namespace
