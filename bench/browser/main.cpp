// The full report beside a browser that prints the library's own HTML pages of the same property to PDF, and beside
// the floor: the report's own pages written again with the PDF library alone.
//
//     bench/browser-ratio [ROUNDS]
//
// Runs the three in turn, so that all meet the same load, and prints their medians, the ratios of these, and the peak
// memory of the library and of the browser.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/floor/floor.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"
#include "shared/datenbank.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/estavio/full_report.h"

extern char** environ;

namespace {

constexpr int years = 30;

/// The HTML pages of the report's property in one file, as the calculation example writes them, with the fund's page
/// and the forecast added.
bool WriteHtml(unsigned property, const std::string& path) {
    const auto immobilie = LoadExampleProperty(property);
    CImmobilie& i = *immobilie;
    i.TabellenBis = i.TabellenVon + years - 1;
    output::ToFile file(path);
    if (!file.IsOpen()) return false;
    for (auto page :
         {&CImmobilie::DeckblattDrucken, &CImmobilie::WerZahltWasDrucken, &CImmobilie::BerechnungsgrundlagenDrucken,
          &CImmobilie::KurzbetrachtungDrucken, &CImmobilie::VermoegenszuwachsbetrachtungDrucken,
          &CImmobilie::KostenDarlehensbedarfDrucken, &CImmobilie::BemessungsgrundlagenDrucken}) {
        (i.*page)(0);
    }
    i.SteuerlicheBetrachtungDrucken(0, i.Kauf.Jahr + 1);
    i.TabellenDrucken(0, 0);
    for (auto page :
         {&CImmobilie::GesamtTabelleDrucken, &CImmobilie::PrognoseberechnungDrucken,
          &CImmobilie::InvestmentfondsverlaufDrucken, &CImmobilie::GrafikenDrucken, &CImmobilie::HinweiseDrucken}) {
        (i.*page)(0);
    }
    return file.Close();
}

/// Starts a program, found on the path, with its output thrown away. 0 when it could not start.
pid_t Spawn(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : 0;
}

bool Succeeded(pid_t pid, pid_t ended, int status) {
    return pid && ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs a program and waits for it. True when it succeeded.
bool RunProgram(std::vector<std::string> words) {
    const pid_t pid = Spawn(std::move(words));
    int status = 0;
    return Succeeded(pid, pid ? waitpid(pid, &status, 0) : -1, status);
}

/// The report's pages, read back from its PDF for the floor: qpdf lays the file out, pdfimages takes its JPEGs.
std::optional<floor_pdf::Pages> FloorPages(const std::string& folder) {
    const std::string report = folder + "Bericht.pdf", laidOut = folder + "Bericht.qdf";
    if (!RunProgram({"qpdf", "--qdf", "--object-streams=disable", report, laidOut}) ||
        !RunProgram({"pdfimages", "-all", report, folder + "bild"}))
        return {};
    std::vector<std::string> pictures;
    for (int i = 0;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bild-%03d.jpg", i);
        std::ifstream file(folder + name, std::ios::binary);
        if (!file) break;
        pictures.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return floor_pdf::Read(laidOut, std::move(pictures));
}

/// The process and all its descendants, from the parent of each process in /proc.
std::set<pid_t> ProcessTree(pid_t root) {
    std::multimap<pid_t, pid_t> children;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", unreadable)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The name in parentheses may hold spaces; the state and the parent follow the last parenthesis.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent)
            children.emplace(parent, static_cast<pid_t>(std::atoi(entry.path().filename().c_str())));
    }
    std::set<pid_t> tree{root};
    for (std::vector<pid_t> open{root}; !open.empty();) {
        const pid_t pid = open.back();
        open.pop_back();
        for (auto [child, end] = children.equal_range(pid); child != end; ++child)
            if (tree.insert(child->second).second) open.push_back(child->second);
    }
    return tree;
}

/// The proportional set size in MB of these processes together: what each owns, and its share of what it shares.
double SummedPss(const std::set<pid_t>& processes) {
    double kilobytes = 0;
    for (pid_t pid : processes) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);)
            if (line.starts_with("Pss:")) kilobytes += std::strtod(line.c_str() + 4, nullptr);
    }
    return kilobytes / 1024;
}

struct BrowserRun {
    double seconds = -1;  ///< Wall time; negative when the browser failed.
    double peakMB = 0;    ///< With `measureMemory`, the peak of the process tree's summed PSS.
};

/// One run of the browser. Measuring its memory looks at /proc every few milliseconds, so it is left out of the
/// timed runs.
BrowserRun RunBrowser(const std::string& browser, const std::string& html, const std::string& folder,
                      bool measureMemory) {
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({browser, "--headless", "--disable-gpu", "--no-sandbox", "--disable-background-networking",
                             "--no-first-run", "--user-data-dir=" + folder + "profile",
                             "--print-to-pdf=" + folder + "browser.pdf", "file://" + html});
    if (!pid) return {};

    BrowserRun run;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, measureMemory ? WNOHANG : 0)) == 0) {
        run.peakMB = std::max(run.peakMB, SummedPss(ProcessTree(pid)));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!Succeeded(pid, ended, status)) return {};
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return run;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    const char* browser = std::getenv("BROWSER_PROGRAM");
    const char* user = std::getenv("KANDORA_DB_USER");
    CDataServer server;
    CDatenbank database("bench_browser");
    if (!browser || rounds < 1 || !user ||
        !database.OpenDatabase(server.Connect("localhost", user, "", 3306, "", ""))) {
        std::fputs("usage: bench/browser-ratio [ROUNDS]\n", stderr);
        return EXIT_FAILURE;
    }
    SetDefaultDatabase(&database);

    const std::string folder = desktop::TempFolder();
    const unsigned property = StoreExampleProperty();
    const FullReport report(property);
    const std::string html = folder + "Bericht.html";
    if (folder.empty() || !WriteHtml(property, html) || !report.Print(years)) {
        std::fputs("bench_browser: the pages could not be written\n", stderr);
        return EXIT_FAILURE;
    }
    // The report's peak, before the floor's pages are read into memory.
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const std::optional<floor_pdf::Pages> floorPages = FloorPages(folder);
    const std::string floorFile = folder + "Boden.pdf";
    if (!floorPages || !floor_pdf::Write(*floorPages, floorFile)) {
        std::fputs("bench_browser: the floor could not be written; it needs qpdf and pdfimages\n", stderr);
        return EXIT_FAILURE;
    }
    // The first run of each fills caches that the others find; the browser's also measures its memory.
    const double chromiumMB = RunBrowser(browser, html, folder, true).peakMB;

    std::vector<double> library, chromium, floor;
    for (int round = 0; round < rounds; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        if (!report.Print(years)) return EXIT_FAILURE;
        library.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        const auto floorBegin = std::chrono::steady_clock::now();
        if (!floor_pdf::Write(*floorPages, floorFile)) return EXIT_FAILURE;
        floor.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - floorBegin).count());
        const double seconds = RunBrowser(browser, html, folder, false).seconds;
        if (seconds < 0) {
            std::fputs("bench_browser: the browser failed\n", stderr);
            return EXIT_FAILURE;
        }
        chromium.push_back(seconds);
    }
    const double ours = Median(library), theirs = Median(chromium);
    std::printf("%d rounds, %d pages, %d years\n", rounds, FullReport::PrintedPages(), years);
    std::printf("library  %8.1f ms  peak %6.1f MB (resident set size)\n", ours * 1000,
                static_cast<double>(self.ru_maxrss) / 1024);
    std::printf("browser  %8.1f ms  peak %6.1f MB (proportional set size summed over its processes)\n", theirs * 1000,
                chromiumMB);
    std::printf("floor    %8.1f ms  the same %zu pages written again with the PDF library alone\n",
                Median(floor) * 1000, floorPages->pages.size());
    std::printf("ratio    %8.3f of the browser's time, %.2f times the floor's\n", ours / theirs, ours / Median(floor));
    database.Query("DROP DATABASE " + database.Name);
    return EXIT_SUCCESS;
}
