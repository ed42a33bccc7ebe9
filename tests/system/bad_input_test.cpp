// Random cases, each decided by its seed alone. KANDORA_FUZZ_SEED is the first seed and KANDORA_FUZZ_CASES their
// number. A seed is printed before its case runs, and a case that runs alone also prints its calls:
//
//     KANDORA_FUZZ_SEED=17 KANDORA_FUZZ_CASES=1 scripts/test -R BadInput.Property
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/xpicture.h"
#include "examples/calculation/sample_flat.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pictures.h"
#include "tests/support/process.h"
#include "tests/system/random_caller.h"
#include "tests/system/system_test.h"

namespace {

/// Neither "nan" nor "inf" stands in the text as a word of its own.
testing::AssertionResult AllNumbersAreFinite(std::string_view text) {
    // An index outside the text counts as no letter. For a match at the very start, at - 1 wraps
    // round to the largest size_t, which fails the size check too, so a text that begins with
    // "nan" is still caught. "Finanz" passes, as its "nan" has letters beside it. The mask keeps
    // bytes above 127 from reaching isalpha as negative values.
    const auto isLetter = [&](std::size_t at) { return at < text.size() && std::isalpha(text[at] & 0xFF); };
    for (const char* word : {"nan", "inf"})
        for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1))
            if (!isLetter(at - 1) && !isLetter(at + 3))
                return testing::AssertionFailure() << text.substr(at - std::min<std::size_t>(at, 150), 200);
    return testing::AssertionSuccess();
}

// Runs a test body once for each seed and checks the PDFs that the body leaves in tempFolder.
class BadInput : public SystemTest {
protected:
    // With a first seed of 17 and a count of 3, the cases are 17, 18 and 19. Each gets a generator
    // of its own, so its values don't depend on the cases before it.
    void ForEachSeed(int usualCount, const std::function<void(RandomValues&)>& runCase) {
        const int first = FromEnvironment("KANDORA_FUZZ_SEED", 1);
        const int count = FromEnvironment("KANDORA_FUZZ_CASES", usualCount);
        // The tests hand this to their RandomCaller inside runCase, so it must be set before the
        // loop.
        trace = count == 1;
        for (int seed = first; seed < first + count; ++seed) {
            SCOPED_TRACE(Format("seed %d", seed));
            std::fprintf(stderr, "seed %d\n", seed);
            RandomValues random(seed);
            runCase(random);
            // The next case starts with an empty folder, so a file found there is its own. Input
            // that several cases share has to be kept in memory or in the database.
            for (const auto& file : std::filesystem::directory_iterator(tempFolder)) std::filesystem::remove_all(file);
            statements.clear();
        }
    }

    /// For a PDF that was reported as written.
    void ExpectSound(const std::string& name) {
        SCOPED_TRACE(name);
        const std::string path = TempPath(name + ".pdf");
        // qpdf ends with 0 only if it has neither errors nor warnings to report, so a file that it
        // could repair fails here too.
        const ProcessResult check = RunProcess({"qpdf", "--check", path});
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_TRUE(AllNumbersAreFinite(RunProcess({"pdftotext", "-raw", path, "-"}).output));
    }

    bool trace = false;
};

/// Prints one picture, as the cover does with a file.
class PictureSheet : public CPDF {
public:
    // The picture file's content, to be set before MakePdfFile() runs Pdf().
    std::string Bytes;
    void Pdf() override {
        PdfPageHeader();
        // A negative number means that the picture could not be loaded. The page is then finished
        // without it, so damaged bytes still have to give a sound PDF.
        if (const int image = LoadPicture(Bytes); image >= 0) FitPicture(image, 50, 50, 400, 300);
        PdfPageFooter("");
    }
};

TEST_F(BadInput, PropertyPrintsEveryPage) {
    const unsigned layout = LayoutWithEveryPage();
    const unsigned stored = StoreExampleProperty();
    ForEachSeed(8, [&](RandomValues& random) {
        // The second chance applies to what the first leaves over: 15 % of the cases start from an
        // empty property, and the sample flat and the stored example get 42.5 % each.
        const int property = random.Chance(15)   ? CreateProperty()
                             : random.Chance(50) ? CreateSampleFlat()
                                                 : api::handles::Own(LoadExampleProperty(stored));
        RandomCaller caller(random, trace);
        caller.Change(property);

        // Collects the pages that PrintHtml() writes to the output, so that their numbers can be
        // checked as one text.
        const output::Capture html;
        caller.PrintHtml(property, TempPath("Seite.html"));
        EXPECT_TRUE(AllNumbersAreFinite(html.Text()));

        // No value is a reason to refuse a report.
        EXPECT_EQ(EstavioPDF(property), 1) << testing::PrintToString(messages);
        ExpectSound("Berechnung");
        EXPECT_EQ(Tilgungsplan(property, "Plan"), 1);
        // A plan may succeed without leaving a file, so only an existing one is checked.
        if (std::filesystem::exists(TempPath("Plan.pdf"))) ExpectSound("Plan");
        EXPECT_TRUE(WriteReport(property, layout, "Bericht")) << testing::PrintToString(messages);
        ExpectSound("Bericht");
        DeleteProperty(property);
    });
}

TEST_F(BadInput, PortalSendsOnlyWellFormedStatements) {
    // The server may refuse a value that does not fit its column; any other error is ours.
    static constexpr unsigned outOfRange = 1264, wrongDate = 1292, tooLong = 1406;
    // The observer judges the statements as they are sent, so a malformed one fails the test even
    // if the portal function that sent it reports nothing.
    SetSqlObserver([](std::string_view statement, unsigned error, std::string_view message) {
        EXPECT_THAT(error, testing::AnyOf(0u, outOfRange, wrongDate, tooLong))
            << message << "\nin: " << statement.substr(0, 500);
    });
    TablesExists();
    StoreExampleProperty();
    // UsePortal() asks for the offer "Angebot" half of the time, and this name lets such calls
    // match the stored property.
    Sql("UPDATE immobilien SET Bezeichnung='Angebot' WHERE 1");

    ForEachSeed(20, [&](RandomValues& random) {
        // Rows that one case wrote would change what the next one reads, and its seed alone would
        // no longer decide it. The property's own table is kept, because it is filled only once,
        // before the first case.
        for (const std::string& table : SqlRows("SHOW TABLES"))
            if (table != "immobilien" && CountRows(table) > 0) Sql("TRUNCATE " + QuoteName(table));
        RandomCaller caller(random, trace);
        const output::Capture html;
        // Some portal functions return their HTML instead of writing it. Writing the result here
        // puts both kinds into the captured text.
        for (int call = 0; call < 60; ++call) output::Write(caller.UsePortal(TempPath("Liste.csv")));
        EXPECT_TRUE(AllNumbersAreFinite(html.Text()));
    });
}

TEST_F(BadInput, LoanFileIsRefusedOrGivesAPlan) {
    const std::string path = TempPath("Darlehen");
    std::vector<std::string> files;
    const auto example = ExampleProperty();
    // Every loan is saved once with each of the four values of Tilgungsart, so two loans would
    // give eight files to damage.
    for (const auto& loan : example->Darlehen)
        for (int tilgungsart = 0; tilgungsart < 4; ++tilgungsart) {
            loan->SetTilgungsart(tilgungsart);
            ASSERT_TRUE(loan->SaveBinary(path.c_str()));
            // Kept as bytes, because the next save overwrites the file and ForEachSeed() empties
            // the folder.
            files.push_back(*desktop::ReadFile(path));
        }

    ForEachSeed(60, [&](RandomValues& random) {
        desktop::WriteFile(path, random.Damaged(random.OneOf(files)));
        CDarlehen loan;
        // Refusing the file is a valid outcome. A loan that was accepted must give finite numbers
        // and a plan that can be printed.
        if (!loan.LoadBinary(path.c_str())) return;
        EXPECT_TRUE(AllNumbersAreFinite(loan.HtmlTabelle()));
        EXPECT_TRUE(loan.Tilgungsplan("Plan"));
        ExpectSound("Plan");
    });
}

TEST_F(BadInput, PictureIsRefusedOrPrinted) {
    ForEachSeed(100, [&](RandomValues& random) {
        const char* sample = random.OneOf({"red_blue.bmp", "red_blue.gif", "red_blue.jpg", "red_blue.png",
                                           "red_blue.tif", "red_blue_144dpi.jpg", "red_clear.png"});
        PictureSheet sheet;
        sheet.Bytes = random.Damaged(*desktop::ReadFile(SamplePicture(sample)));
        // The import reads a file and the sheet takes bytes, so both ways get the same damaged
        // picture. The file keeps the sample's name and with it the extension.
        desktop::WriteFile(TempPath(sample), sheet.Bytes);

        CXPicture picture;
        const imaging::Size size = picture.ImportFile(TempPath(sample));
        // The export must succeed exactly when the import found a picture with a width, so neither
        // a false success nor a lost picture passes.
        EXPECT_EQ(picture.ExportJpeg(tempFolder.c_str(), 100, 100, picture.ID, true), size.width > 0);
        EXPECT_TRUE(sheet.MakePdfFile("Bild", false));
        ExpectSound("Bild");
    });
}

}  // namespace
