// Printing on a full disk, in many processes at once, and again and again in one process.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "estavio/api/estavio.h"
#include "examples/calculation/sample_flat.h"
#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"
#include "tests/support/pdf_check.h"
#include "tests/support/process.h"
#include "tests/system/system_test.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

/// The files in a folder and below it, by their paths from there.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    return files;
}

long OpenFiles() {
    return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}

/// Cairo keeps freed contexts, clips and patterns for reuse, up to 16 of a kind: as many as were ever in use at once.
/// Charts drawn side by side use several at once, as many as the threads happen to meet, so that a later report may
/// still find the pools less full than any before it. Filled here, they cannot grow.
void FillTheDrawingPools() {
    constexpr int poolSize = 16;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    std::vector<cairo_t*> contexts;
    std::vector<cairo_pattern_t*> gradients;
    for (int i = 0; i < poolSize; ++i) {
        cairo_t* context = contexts.emplace_back(cairo_create(surface));
        cairo_rectangle(context, 0, 0, 1, 1);
        cairo_clip(context);
        cairo_set_source_rgb(context, 1, 0, 0);
        gradients.push_back(cairo_pattern_create_linear(0, 0, 0, 1));
    }
    for (cairo_t* context : contexts) cairo_destroy(context);
    for (cairo_pattern_t* gradient : gradients) cairo_pattern_destroy(gradient);
    cairo_surface_destroy(surface);
}

class Printing : public SystemTest {
protected:
    Printing() { SetPropertyData(flat, "GrafikRestschuldDrucken", 1); }
    ~Printing() override { DeleteProperty(flat); }

    /// Gives the flat a name of its own, which every page shows.
    void NameAfter(int process) { SetPropertySData(flat, "Bezeichnung", Name(process).c_str()); }
    static std::string Name(int process) { return Format("Haus-%d", process); }

    /// The processes out of `count` whose name a text holds.
    static std::vector<int> Named(const std::string& text, int count) {
        std::vector<int> named;
        for (int process = 0; process < count; ++process)
            if (text.find(Name(process)) != text.npos) named.push_back(process);
        return named;
    }

    const int flat = CreateSampleFlat();
};

TEST_F(Printing, AFullDeviceIsReported) {
    const char* full = "/dev/full";
    EXPECT_EQ(PrintDeckblatt(flat, full), 0);
    EXPECT_EQ(PrintErgebnis(flat, full), 0) << "these few bytes fail only when the file is closed";

    const int file = OpenOutpuFile(full);
    ASSERT_NE(file, 0);
    Kurzbetrachtung(flat);
    EXPECT_EQ(CloseOutpuFile(file), 0);

    fs::create_symlink(full, TempPath("Berechnung.pdf"));
    EXPECT_EQ(EstavioPDF(flat), 0);
    EXPECT_THAT(opened, testing::IsEmpty());

    const auto printToFullOutput = [&](int) {
        const bool failed = std::freopen(full, "w", stdout) && Deckblatt(flat) == 0;
        const bool recovered = std::freopen("/dev/null", "w", stdout) && Deckblatt(flat) == 1;
        return Format("failed %d, recovered %d", failed, recovered);
    };
    EXPECT_THAT(InProcesses(1, printToFullOutput), ElementsAre("failed 1, recovered 1"));
}

TEST_F(Printing, ADiskThatFillsUpKeepsTheEarlierReportAndNoFragment) {
    const unsigned layout = LayoutWithEveryPage();
    ASSERT_EQ(EstavioPDF(flat), 1);
    const auto earlier = desktop::ReadFile(TempPath("Berechnung.pdf"));
    NameAfter(1);

    const output::Capture html;
    std::vector<int> results;
    {
        // Nothing is expected in here: the test's own output may go to a file too.
        const NearlyFullDisk disk(1000);
        results = {EstavioPDF(flat), Tilgungsplan(flat, "Plan"), WriteReport(flat, layout, "Bericht"), Grafiken(flat),
                   WerZahltWas(flat)};
    }
    EXPECT_THAT(results, Each(0));
    EXPECT_THAT(FilesIn(tempFolder), ElementsAre("Berechnung.pdf"));
    EXPECT_TRUE(desktop::ReadFile(TempPath("Berechnung.pdf")) == earlier);

    EXPECT_EQ(Grafiken(flat), 1);
    EXPECT_EQ(EstavioPDF(flat), 1);
    EXPECT_THAT(PdfCheck::FromFile(TempPath("Berechnung.pdf")).Text(), HasSubstr(Name(1)));
}

/// Set inside the test's own file system, where it names the small folder that fills up.
constexpr char fullFolderVariable[] = "KANDORA_TEST_FULL_FOLDER";

TEST_F(Printing, AFullFolderIsSaidInOneLineAPictureAndNoPagePointsAtAMissingChart) {
    const char* inside = std::getenv(fullFolderVariable);
    if (!inside) {
        // The test runs itself again with a small file system of its own mounted over a folder.
        const std::string folder = TempPath("voll");
        ASSERT_TRUE(fs::create_directory(folder));
        const std::string self = fs::read_symlink("/proc/self/exe");
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        const ProcessResult run =
            RunProcess({"unshare", "-rm", "sh", "-c",
                        std::string("mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77; ") + fullFolderVariable +
                            "=\"$1\" exec \"$0\" --gtest_filter=Printing." + test + " 2>&1",
                        self, folder},
                       true);
        if (run.status == 77 || run.status == -1) GTEST_SKIP() << "no user and mount namespace here: " << run.output;
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test")) << run.output;
        return;
    }

    setenv("TMPDIR", inside, 1);
    desktop::CurrentHooks().tempFolder = {};
    desktop::CurrentHooks().message = {};
    const std::string folder = desktop::TempFolder();
    ASSERT_FALSE(folder.empty());
    // Fills the folder to the last byte.
    const std::string filler = folder + "filler";
    {
        std::FILE* file = std::fopen(filler.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        std::fclose(file);
    }

    std::string grafiken, torte;
    testing::internal::CaptureStderr();
    {
        const output::Capture page;
        EXPECT_EQ(Grafiken(flat), 0);
        grafiken = page.Text();
    }
    {
        const output::Capture page;
        EXPECT_EQ(WerZahltWas(flat), 0);
        torte = page.Text();
    }
    EXPECT_EQ(EstavioPDF(flat), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(grafiken, AllOf(HasSubstr("Grafiken"), Not(HasSubstr("<img"))));
    EXPECT_THAT(torte, AllOf(HasSubstr("Erläuterungen zur Grafik"), Not(HasSubstr("<img"))));

    // With room again, the same pages point at every chart they draw.
    fs::remove(filler);
    const output::Capture page;
    EXPECT_EQ(Grafiken(flat), 1);
    std::size_t charts = 0;
    for (std::size_t at = 0; (at = page.Text().find("<img", at)) != std::string::npos; ++at) ++charts;
    ASSERT_GT(charts, 0U);

    // A line for each chart, the pie and the report, each naming its file and the cause.
    std::vector<std::string> lines;
    std::istringstream text(errors);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    EXPECT_EQ(lines.size(), charts + 2) << errors;
    EXPECT_THAT(lines, Each(AllOf(HasSubstr(folder), EndsWith(": No space left on device"))));
    EXPECT_THAT(lines, Contains(HasSubstr("WerZahltWas.png")));
    EXPECT_THAT(lines.back(), StartsWith("Fehler: Fehler Nummer: 6, "));
    EXPECT_THAT(lines.back(), HasSubstr("Berechnung.pdf"));
}

TEST_F(Printing, EightProcessesNeverMixTheirFiles) {
    constexpr int count = 8;
    const unsigned layout = LayoutWithEveryPage();
    const auto ownFolder = [&](int process) { return TempPath(Format("%d/", process)); };
    const auto tempFolders = InProcesses(count, [&](int process) {
        NameAfter(process);
        // First all share one temporary folder and name their files; then each has a TMPDIR and the fixed name.
        EXPECT_TRUE(WriteReport(flat, layout, Name(process)));
        EXPECT_EQ(PrintKostenUndDarlehensbedarf(flat, TempPath(Name(process) + ".html").c_str()), 1);
        const output::Capture html;
        EXPECT_EQ(WerZahltWas(flat), 1);

        fs::create_directory(ownFolder(process));
        setenv("TMPDIR", ownFolder(process).c_str(), true);
        desktop::CurrentHooks().tempFolder = {};
        EXPECT_EQ(EstavioPDF(flat), 1);
        return desktop::TempFolder();
    });

    for (int process = 0; process < count; ++process) {
        EXPECT_THAT(tempFolders[process], testing::StartsWith(ownFolder(process)));
        for (const std::string& path : {TempPath(Name(process) + ".pdf"), tempFolders[process] + "Berechnung.pdf"}) {
            const PdfCheck pdf = PdfCheck::FromFile(path);
            EXPECT_TRUE(pdf.IsValid()) << path;
            EXPECT_THAT(Named(pdf.Run({"pdftotext", "FILE", "-"}), count), ElementsAre(process)) << path;
        }
        const std::string html = desktop::ReadFile(TempPath(Name(process) + ".html")).value_or("");
        EXPECT_THAT(Named(html, count), ElementsAre(process));
    }
    EXPECT_THAT(FilesIn(tempFolder), testing::Contains(testing::EndsWith(".png")).Times(count)) << "a chart for each";
}

TEST_F(Printing, TwoProcessesThatWriteOneNameLeaveOneWholeReport) {
    const std::string path = TempPath("Berechnung.pdf");
    InProcesses(2, [&](int process) {
        NameAfter(process);
        // The reports differ in length, so the rest of one would show behind the other.
        if (process == 1) SetPropertyData(flat, "TabellenBis", 2060);
        for (int round = 0; round < 5; ++round) {
            EXPECT_EQ(EstavioPDF(flat), 1);
            EXPECT_TRUE(PdfCheck::FromFile(path).IsValid());
        }
        return "";
    });

    const PdfCheck pdf = PdfCheck::FromFile(path);
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_EQ(Named(pdf.Text(), 2).size(), 1u);
    EXPECT_THAT(FilesIn(tempFolder), ElementsAre("Berechnung.pdf", "answer-0", "answer-1"));
}

// KANDORA_REPORTS sets the number of reports.
TEST_F(Printing, ReportsInOneProcessGrowNeitherMemoryNorOpenFiles) {
    SetSqlObserver({});
    const unsigned layout = LayoutWithEveryPage();
    const auto print = [&](int reports) {
        for (int i = 0; i < reports; ++i) {
            const int property = CreateSampleFlat();
            SetPropertyData(property, "GrafikRestschuldDrucken", 1);
            EXPECT_TRUE(WriteReport(property, layout, "Bericht"));
            EXPECT_EQ(PrintTabellen(property, TempPath("Tabellen.html").c_str()), 1);
            DeleteProperty(property);
            opened.clear();
        }
    };

    print(2);  // Fonts and tables are looked up once.
    FillTheDrawingPools();
    const long bytes = __sanitizer_get_current_allocated_bytes();
    const long files = OpenFiles();
    const int reports = FromEnvironment("KANDORA_REPORTS", 5);
    print(reports);
    const long growth = __sanitizer_get_current_allocated_bytes() - bytes;

    std::printf("%d reports: heap %ld bytes %+ld, open files %ld %+ld\n", reports, bytes, growth, files,
                OpenFiles() - files);
    EXPECT_LE(growth, 0);
    EXPECT_EQ(OpenFiles(), files);
}

}  // namespace
