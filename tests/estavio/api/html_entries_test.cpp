/*
 * Runs the page entries on a sample flat, named by its handle, and compares what they print to the
 * output channel with what the Print functions write into a file. Entries answer 1 for success and
 * 0 for failure. Between OpenOutpuFile and CloseOutpuFile the printed pages go into the opened
 * file. A flat carries its page counter, first-page flag and navigation list from one print to the
 * next, so tests that compare pages reset that state or use a fresh flat.
 */
#include <filesystem>
#include <functional>
#include <set>

#include "platform/desktop/files.h"
#include "tests/estavio/api/portal_test.h"
#include "tests/estavio/api/sample_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class HtmlEntries : public SampleTest {
protected:
    std::string File() const { return desktop::ReadFile(path).value_or("(no file)"); }

    const std::string path = TempPath("page.html");
};

/// What `print` writes for a flat that has printed nothing before, with the end of a pension plan, which only C++
/// can set.
template <class Print>
std::string OfAFreshFlat(Print print) {
    const int flat = CreateSampleFlat();
    api::handles::Find<CImmobilie>(flat)->RAPEnde = CDatum(31, 12, 2043);
    const std::string page = Printed(print, flat);
    DeleteProperty(flat);
    return page;
}

TEST_F(HtmlEntries, EachEntryPrintsAPageOfItsOwn) {
    SetPropertyData(flat, "IF_MonatlicheEinzahlungen", 100);
    // RAP and XRQTabelle answer 0 without this date.
    immobilie.RAPEnde = CDatum(31, 12, 2043);
    std::set<std::string> pages;
    for (const auto entry : {Deckblatt, Kurzbetrachtung, Berechnungsgrundlagen, KostenUndDarlehensbedarf,
                             Bemessungsgrundlage, Tabellen, GesamtTabelle, Prognoseberechnung, Ergebnis,
                             Investmentfondsverlauf, Grafiken, WerZahltWas, Hinweise, RAP, XRQTabelle, AnlageV}) {
        EXPECT_EQ(entry(0), 0);
        // Without this reset the pages would differ by their numbers alone, and the check that
        // each page is unique would prove nothing.
        immobilie.Seitenzaehler = 0;
        immobilie.ErsteSeite = true;
        const output::Capture page;
        EXPECT_EQ(entry(flat), 1);
        // AnlageV succeeds but prints nothing. It is the only empty page, so the set still accepts
        // it once.
        EXPECT_EQ(page.Text().empty(), entry == AnlageV) << "entry " << pages.size();
        EXPECT_TRUE(pages.insert(page.Text()).second) << "entry " << pages.size();
    }
}

TEST_F(HtmlEntries, AFileEntryWritesThePageOfItsName) {
    const struct {
        int (*toFile)(int, const char*);
        int (*toChannel)(int);
        // Text that the file holds ahead of the page, empty for most entries. AnlageV prints
        // nothing, so the file of PrintErgebnis must hold exactly this text.
        std::string before;
    } entries[] = {
        {PrintDeckblatt, Deckblatt},
        {PrintKostenUndDarlehensbedarf, KostenUndDarlehensbedarf},
        {PrintBemessungsgrundlage, Bemessungsgrundlage},
        {PrintTabellen, Tabellen},
        {PrintHinweise, Hinweise},
        {PrintRAP, RAP},
        {[](int property, const char* file) { return PrintSteuerlicheBetrachtung(property, file, 2026); },
         [](int property) { return SteuerlicheBetrachtung(property, 2026); }},
        {PrintBerechnungsgrundlagen, Berechnungsgrundlagen, "In work"},
        {PrintErgebnis, AnlageV, "In work"},
    };
    for (const auto& entry : entries) {
        // A file entry must leave the output channel empty. Both sides print from a fresh flat, so
        // their page numbers agree.
        EXPECT_EQ(OfAFreshFlat([&](int property) { EXPECT_EQ(entry.toFile(property, path.c_str()), 1); }), "");
        EXPECT_EQ(File(), entry.before + OfAFreshFlat(entry.toChannel));
    }
}

TEST_F(HtmlEntries, StandardOutputIsBackAfterEveryFile) {
    EXPECT_EQ(PrintDeckblatt(flat, path.c_str()), 1);
    EXPECT_EQ(PrintDeckblatt(flat, TempPath("missing/page.html").c_str()), 0);
    // Linux opens /dev/full without complaint and fails the writes for lack of space, so success
    // can only be reported once the data is flushed.
    EXPECT_EQ(PrintDeckblatt(flat, "/dev/full"), 0);
    EXPECT_EQ(OpenOutpuFile(nullptr), 0);
    // Opening works here, and it is the close that reports the lost page.
    const int full = OpenOutpuFile("/dev/full");
    Deckblatt(flat);
    EXPECT_EQ(CloseOutpuFile(full), 0);

    // Captures the process's real standard output, to show that the failed redirections above were
    // undone.
    testing::internal::CaptureStdout();
    Deckblatt(flat);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Katrin"));
}

TEST_F(HtmlEntries, OnAFullDiskAPageReplacesNothing) {
    // A page of 4096 bytes or fewer would fit on the limited disk below and the failure would
    // never occur.
    ASSERT_GT(Printed(KostenUndDarlehensbedarf, flat).size(), 4096u);
    ASSERT_TRUE(desktop::WriteFile(path, "alt"));
    {
        const NearlyFullDisk full(4096);
        EXPECT_EQ(PrintKostenUndDarlehensbedarf(flat, path.c_str()), 0);
        // The same failure by way of open, print and close: here too the old content must survive.
        const int file = OpenOutpuFile(path.c_str());
        ASSERT_NE(file, 0);
        KostenUndDarlehensbedarf(flat);
        EXPECT_EQ(CloseOutpuFile(file), 0);
    }
    EXPECT_EQ(File(), "alt");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(tempFolder))
        names.push_back(entry.path().filename().string());
    // The page that could not be finished must not leave its .part file beside the old one.
    EXPECT_THAT(names, testing::AllOf(testing::Contains("page.html"), testing::Each(Not(testing::EndsWith(".part")))));

    // With the space back the same print succeeds, so the disk was the only cause of the failure.
    EXPECT_EQ(PrintKostenUndDarlehensbedarf(flat, path.c_str()), 1);
    EXPECT_GT(File().size(), 4096u);
}

TEST_F(HtmlEntries, SeveralPagesGoIntoOneFileAndOneList) {
    // Asked for before any page is printed, the list has the same number afterwards and fills up
    // as pages are printed.
    const int list = Navigationlist(flat);
    const int file = OpenOutpuFile(path.c_str());
    KostenUndDarlehensbedarf(flat);
    // A PDF printed in between must not disturb the open file: the next HTML page is number 2, and
    // the list gets no entry for the PDF.
    EXPECT_EQ(EstavioPDF(flat), 1);
    KostenUndDarlehensbedarf(flat);
    EXPECT_EQ(CloseOutpuFile(flat), 1) << "not a file, so nothing happens";
    // Closing a file a second time is harmless and also answers 1.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CloseOutpuFile(file), 1);

    EXPECT_THAT(File(), testing::ContainsRegex("Seite 1[^0-9].*Seite 2[^0-9]"));
    EXPECT_THAT(File(), Not(HasSubstr("Seite 2 von")));
    EXPECT_EQ(Navigationlist(flat), list);
    // A page printed twice is listed twice.
    EXPECT_THAT(*ResolveNavigationlist(list),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::StrEq("KostenundDarlehensbedarf"))));
    // The list goes with its property, so its number leads nowhere afterwards.
    DeleteProperty(flat);
    EXPECT_EQ(ResolveNavigationlist(list), nullptr);
}

TEST_F(HtmlEntries, ThePensionPagesNeedTheEndOfThePlan) {
    const std::string file = TempPath("rap.html");
    // PrintRAP has to stay last: its file remains after the loop's second half, and each entry is
    // first checked to have left no such file.
    const std::function<int(int)> entries[] = {RAP, XRQTabelle, [](int property) { return XRQ(property, 1, 0); },
                                               [&](int property) { return PrintRAP(property, file.c_str()); }};
    for (const auto& entry : entries) {
        immobilie.RAPEnde = CDatum();
        const output::Capture page;
        EXPECT_EQ(entry(flat), 0);
        EXPECT_EQ(page.Text(), "");
        EXPECT_FALSE(desktop::ReadFile(file).has_value());

        immobilie.RAPEnde = CDatum(31, 12, 2043);
        EXPECT_EQ(entry(flat), 1);
        // Three entries print to the channel and PrintRAP writes the file, so either one counts as
        // output.
        EXPECT_TRUE(!page.Text().empty() || desktop::ReadFile(file).has_value());
    }
}

TEST_F(HtmlEntries, ThePartnerConceptTakesTheForecastSwitchFirst) {
    // Both switches are plain integers, so the compiler would not notice them exchanged. The print
    // script shows up as \"myprint\", the forecast by the longer page.
    const std::string withForecast = OfAFreshFlat([](int property) { XRQ(property, 1, 0); });
    const std::string withPrintScript = OfAFreshFlat([](int property) { XRQ(property, 0, 1); });
    EXPECT_THAT(withForecast, Not(HasSubstr("myprint")));
    EXPECT_THAT(withPrintScript, HasSubstr("myprint"));
    EXPECT_GT(withForecast.size(), withPrintScript.size());
}

}  // namespace
