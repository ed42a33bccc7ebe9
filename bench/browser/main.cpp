// The full report beside a browser that prints the library's own HTML pages of the same property to PDF:
//
//     bench/browser-ratio [ROUNDS]
//
// Runs the two alternately, so that both meet the same load, and prints their medians and the ratio of these.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

/// Seconds of wall time, and the peak memory in MB of the largest process, of one run of the browser.
std::pair<double, double> RunBrowser(const std::string& browser, const std::string& html, const std::string& folder) {
    std::vector<std::string> words{browser,
                                   "--headless",
                                   "--disable-gpu",
                                   "--no-sandbox",
                                   "--disable-background-networking",
                                   "--no-first-run",
                                   "--user-data-dir=" + folder + "profile",
                                   "--print-to-pdf=" + folder + "browser.pdf",
                                   "file://" + html};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, browser.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (!started || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1, 0};
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return {took.count(), static_cast<double>(std::max(usage.ru_maxrss, children.ru_maxrss)) / 1024};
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
    // The first run of each fills caches that the others find.
    RunBrowser(browser, html, folder);

    std::vector<double> library, chromium, chromiumMB;
    for (int round = 0; round < rounds; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        if (!report.Print(years)) return EXIT_FAILURE;
        library.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        const auto [seconds, megabytes] = RunBrowser(browser, html, folder);
        if (seconds < 0) {
            std::fputs("bench_browser: the browser failed\n", stderr);
            return EXIT_FAILURE;
        }
        chromium.push_back(seconds);
        chromiumMB.push_back(megabytes);
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);

    const double ours = Median(library), theirs = Median(chromium);
    std::printf("%d rounds, %d pages, %d years\n", rounds, FullReport::PrintedPages(), years);
    std::printf("library  %8.1f ms  peak %6.1f MB\n", ours * 1000, static_cast<double>(self.ru_maxrss) / 1024);
    std::printf("browser  %8.1f ms  peak %6.1f MB (its largest process)\n", theirs * 1000, Median(chromiumMB));
    std::printf("ratio    %8.3f of the time\n", ours / theirs);
    database.Query("DROP DATABASE " + database.Name);
    return EXIT_SUCCESS;
}
