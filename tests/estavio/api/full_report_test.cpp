#include "tests/support/estavio/full_report.h"

#include <regex>

#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/miete.h"
#include "kdFundus/text.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pdf_check.h"

namespace {

using FullReportTest = DatabaseTest;

TEST_F(FullReportTest, MoreYearsTakeNoMoreStatements) {
    const FullReport report(StoreExampleProperty());
    ASSERT_TRUE(report.Print(15));  // creates the remaining tables

    const auto statementsFor = [&](int years) {
        statements.clear();
        EXPECT_TRUE(report.Print(years));
        return statements.size();
    };
    EXPECT_EQ(statementsFor(40), statementsFor(15));
}

// A print reads what it asks for once, but each print asks again: what a colleague changes between two prints of a
// loaded property, in a buyer's stored address, a setting of the system or the project's profile, the second one
// shows, and the property loaded again shows the buyer's new name everywhere.
TEST_F(FullReportTest, EachPrintShowsWhatAColleagueChangedSinceTheLast) {
    const unsigned id = StoreExampleProperty();
    const unsigned layout = LayoutWithEveryPage();
    auto property = LoadExampleProperty(id);
    const auto shows = [&](std::initializer_list<const char*> texts, bool shown) {
        ASSERT_TRUE(CEstavioPDF().Output("Bericht", property.get(), layout, "", false));
        const std::string text = PdfCheck::FromFile(TempPath("Bericht.pdf")).FlowingText();
        for (const char* wanted : texts) EXPECT_EQ(text.find(wanted) != std::string::npos, shown) << wanted;
    };
    const auto before = {"Vorname Anna Jürgen", "Ihr Finanzierungsberater Jörg Beispiel", "PRODUKTSTECKBRIEF"};
    shows(before, true);  // stores the project's profile
    shows(before, true);

    // In a process of its own: a statement of ours, even on another connection, would empty what this one keeps.
    InProcesses(1, [&](int) {
        Sql("UPDATE personen SET Vorname='Annette' WHERE Vorname='Anna'");
        Sql("INSERT INTO global (IDOwner, Wert, Text) VALUES (0, 'ESTAVIO Vermittler-Bezeichnung', 'Ihr Betreuer')");
        Sql("UPDATE objektsteckbrief SET Titel='OBJEKTPROFIL' WHERE ID=1");
        return std::string();
    });
    shows({"Vorname Annette Jürgen", "Ihr Betreuer Jörg Beispiel", "OBJEKTPROFIL"}, true);
    shows(before, false);

    property = LoadExampleProperty(id);
    shows({"Frau Dr. Annette Müller"}, true);
    shows({"Anna"}, false);
}

// A connection that the server drops while no transaction is open is made again, and the print goes on with the
// very report, silently: killed between the load and the print, and after statements of the load and of the print,
// while their read caches hold what they read before.
TEST_F(FullReportTest, APrintWhoseConnectionIsKilledGoesOnWithTheSameReport) {
    const FullReport report(StoreExampleProperty());
    ASSERT_TRUE(report.Print(15));
    statements.clear();
    ASSERT_TRUE(report.Print(15));
    const int sent = static_cast<int>(statements.size());
    const std::string clean = PdfCheck::FromFile(TempPath("Bericht.pdf")).FlowingText();
    ExpectSqlErrors();

    const auto kill = [&] { AsColleague("KILL CONNECTION " + SqlValue("SELECT CONNECTION_ID()")); };
    const auto printKilledAfter = [&](int statement) {
        SCOPED_TRACE(Format("killed after statement %d of %d", statement, sent));
        testing::internal::CaptureStderr();
        int left = statement;
        AfterEachStatement([&](std::string_view) {
            if (--left == 0) kill();
        });
        const bool printed = report.Print(15, [&](CImmobilie&) {
            if (statement == 0) kill();
        });
        AfterEachStatement(nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(printed);
        EXPECT_EQ(PdfCheck::FromFile(TempPath("Bericht.pdf")).FlowingText(), clean);
    };
    for (const int statement : {0, 1, 2, sent / 3, sent - 1}) printKilledAfter(statement);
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
    ASSERT_TRUE(report.Print(15));

    const PdfCheck pdf = PdfCheck::FromFile(TempPath("Bericht.pdf"));
    ASSERT_GT(pdf.PageCount(), 30);
    for (int page = 1; page <= pdf.PageCount(); ++page)
        for (const char* raw : {"<b>", "</b>", "<br>", "&sup2;", "&#x25;"})
            EXPECT_THAT(pdf.Text(page), testing::Not(testing::HasSubstr(raw))) << "page " << page;
    EXPECT_THAT(pdf.Text(1), testing::HasSubstr("Vorschlag123 4²5%6"));
    EXPECT_THAT(pdf.FlowingText(), testing::HasSubstr("Haus123 4²5%6, WE123 4²5%6"));
}

// Every kind of page, for the example, for a flat let at a profit and for one with nine loans with interest steps.
TEST_F(FullReportTest, EveryKindOfPageIsTidyForAProfitAndForNineSteppedLoans) {
    const FullReport report(StoreExampleProperty());
    const auto profit = [](CImmobilie& flat) {
        // 5,000 a month are far more than interest, depreciation and costs.
        CMietJahr miete;
        miete.Jahr = 2025;
        miete.Objekt = 5'000;
        flat.Mieten.DeleteAll();
        flat.Mieten.AddMietJahr(miete);
    };
    const auto nineLoans = [](CImmobilie& flat) {
        for (int bank = 4; bank <= 9; ++bank) {
            CDarlehen& loan = *flat.addDarlehen();
            loan.Kreditinstitut = Format("Bank %d", bank);
            loan.SetBrutto(10'000);
            loan.SetNominalProzent(3.8);
            loan.SetTilgungProzent(2);
            loan.SetFestschreibung(10);
        }
        for (const auto& loan : flat.Darlehen)
            for (const double satz : {3.2, 4.4}) loan->AddZinssatz(3, satz);
    };
    const struct {
        const char* name;
        std::function<void(CImmobilie&)> change;
    } cases[] = {{"example", {}}, {"profit", profit}, {"nine loans", nineLoans}};
    for (const auto& [name, change] : cases) {
        ASSERT_TRUE(report.Print(15, change)) << name;
        const PdfCheck pdf = PdfCheck::FromFile(TempPath("Bericht.pdf"));
        ASSERT_GT(pdf.PageCount(), 30) << name;
        EXPECT_TRUE(pdf.IsTidy()) << name;
        // A page that is numbered carries its own place in the document and the count of all its pages.
        const std::regex numbered("Seite ([0-9]+) von ([0-9]+)");
        int numberedPages = 0;
        for (int page = 1; page <= pdf.PageCount(); ++page) {
            const std::string text = pdf.Text(page);
            std::smatch number;
            if (!std::regex_search(text, number, numbered)) continue;
            ++numberedPages;
            EXPECT_EQ(number[1].str(), std::to_string(page)) << name << ", page " << page;
            EXPECT_EQ(number[2].str(), std::to_string(pdf.PageCount())) << name << ", page " << page;
        }
        EXPECT_GT(numberedPages, pdf.PageCount() / 2) << name;
    }
}

}  // namespace
