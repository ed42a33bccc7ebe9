/*
 * Sends the same short document to a file, to a callback, to standard output and as an HTTP
 * response, and checks the bytes, the messages and the files that were opened. One sketch prints a
 * correct page, and a second one fails after a correct page, so failures come when content already
 * exists. Both live in the fixture, and several tests print one object repeatedly, so an output
 * may not leave state behind that spoils the next. Further tests cover substitute fonts,
 * letterhead, footer and picture pages, partly with the pdfinfo, pdffonts and pdfimages tools.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "estavio/pdf/picture_pdf.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"
#include "tests/estavio/pdf/sketch.h"
#include "tests/support/desktop_test.h"
#include "tests/support/german_locale.h"
#include "tests/support/pictures.h"

using namespace testing;

namespace {

constexpr char sample[] = "Größe 75 m² 1.234,-- €";

// The header opens the page and the footer closes it. Text must be shown between the two, which is
// what the faulty sketch breaks on purpose.
void PrintSample(CPDF& pdf) {
    pdf.PdfPageHeader();
    pdf.ShowLeft(sample, 75.5);
    pdf.UseFont(pdf.FontBold);
    pdf.ShowLine("fett", 75, 680, PDF_LEFT);
    pdf.PdfPageFooter("");
}

void ExpectSample(const PdfCheck& pdf) {
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_EQ(pdf.Text(), std::string(sample) + "\nfett\nprinted by kandora\n");
}

class PdfOutput : public DesktopTest {
protected:
    Sketch<CPDF> document{PrintSample};
    Sketch<CPDF> faulty{[](CPDF& pdf) {
        PrintSample(pdf);
        pdf.ShowLeft("outside a page", 0);
    }};
};

TEST_F(PdfOutput, WritesIntoTheTemporaryFolderAndOpensTheFile) {
    // A German locale writes 75.5 with a comma, which is no number in PDF syntax. The sample
    // therefore starts at 75.5 and must still come out valid.
    const GermanLocale locale;
    document.Title = "Übersicht";
    ASSERT_TRUE(document.MakePdfFile("Brief", true));
    EXPECT_THAT(opened, ElementsAre(TempPath("Brief.pdf")));
    EXPECT_EQ(document.FileName, "Brief.pdf");
    EXPECT_EQ(document.PdfLib, nullptr);
    const PdfCheck pdf = PdfCheck::FromFile(TempPath("Brief.pdf"));
    ExpectSample(pdf);
    EXPECT_THAT(pdf.Run({"pdfinfo", "FILE"}), AllOf(HasSubstr("Übersicht"), HasSubstr("Norvale - kandora")));

    // The result covers opening too: when the file cannot be opened, the call returns false.
    desktop::CurrentHooks().open = [](const std::string&) { return false; };
    EXPECT_FALSE(document.MakePdfFile("Brief", true));
}

TEST_F(PdfOutput, NumbersTheNameWhileItIsTakenAndGivesUpAfter100) {
    // Folder and name have 200 characters each, so the path exceeds 400 while each part stays
    // within the usual limit of 255.
    const std::string name = TempPath(std::string(200, 'a') + "/" + std::string(200, 'b'));
    // Directories occupy the plain name and the numbers 1 to 99, because a file cannot take the
    // place of a directory. That leaves 100 as the first free number.
    std::filesystem::create_directories(name + ".pdf");
    for (int number = 1; number < 100; ++number) mkdir((name + "_" + std::to_string(number) + ".pdf").c_str(), 0700);
    ASSERT_TRUE(document.NewMakePdfFile(name.c_str(), false));
    EXPECT_EQ(document.FileName, std::string(200, 'b') + "_100.pdf");

    // Now the last number is taken as well, so the output fails with one message and opens
    // nothing.
    std::filesystem::remove(name + "_100.pdf");
    std::filesystem::create_directory(name + "_100.pdf");
    EXPECT_FALSE(document.MakePdfFile(name.c_str(), true));
    EXPECT_THAT(messages, ElementsAre(StartsWith("kandora - Fehlermeldung: Konnte die Datei nicht")));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(PdfOutput, AFailureLeavesNoFileAndKeepsTheOldOne) {
    EXPECT_FALSE(faulty.MakePdfFile("neu", true));
    EXPECT_EQ(faulty.PdfLib, nullptr);
    // Without files there are no pages, and a document without pages counts as a failure.
    EXPECT_FALSE(CPicturePDF().MakePdfFile("ohne Seiten", true));

    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // A size limit of 100 bytes stands in for a full disk, as the document is longer and writing
    // breaks off.
    const rlimit fullDisk{100, before.rlim_max};
    // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that the
    // code can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = document.MakePdfFile("voll", true);
    // The limit holds for the whole process, including files the test run writes itself, so it is
    // lifted before the result is checked.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(written);
    // Covers all three failures so far: none of them may leave a partial file in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(tempFolder));

    desktop::WriteFile(TempPath("alt.pdf"), "alt");
    // The existing file must keep its content, so a failing output may not touch it before the new
    // document is complete.
    EXPECT_FALSE(faulty.MakePdfFile("alt", true));
    EXPECT_EQ(desktop::ReadFile(TempPath("alt.pdf")), "alt");
    // One message for each failed output: "neu", "ohne Seiten", "voll" and "alt".
    EXPECT_THAT(messages, AllOf(SizeIs(4), Each(StartsWith("Fehler: Fehler Nummer: "))));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(PdfOutput, WithoutANameGoesToTheCallbackOrStandardOutput) {
    const output::Capture capture;
    ExpectSample(PdfCheck::Of(document));
    EXPECT_TRUE(document.NewMakePdfFile("", true));
    // With an empty name NewMakePdfFile leaves standard output untouched, while MakePdfFile below
    // writes the whole document there.
    EXPECT_EQ(capture.Text(), "");
    document.Y = 700;
    EXPECT_TRUE(document.MakePdfFile("", true));
    ExpectSample(PdfCheck(capture.Text()));
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(PdfOutput, AnswersAsAnHttpResponse) {
    // An empty name gives no Content-Disposition line. Line breaks are taken out of a name, so
    // "Set-Cookie: x" stays part of the file name and does not become a header line of its own.
    for (const auto& [name, disposition] :
         {std::pair{"", ""},
          {"a.pdf\r\nSet-Cookie: x", "Content-Disposition: attachment; filename=a.pdfSet-Cookie: x\n"}}) {
        const output::Capture capture;
        EXPECT_TRUE(Sketch<CPDF>(PrintSample).InternetOutput(name));
        const std::string header =
            std::string("Content-type: application/pdf\nCache-Control: no-cache, must-revalidate\n") + disposition +
            "Expires: Mon, 1 Jul 1992 05:00:00 GMT\n\n";
        ASSERT_THAT(capture.Text(), StartsWith(header + "%PDF"));
        // The document starts right after the blank line that ends the header, so it is cut off at
        // the header's length.
        ExpectSample(PdfCheck(capture.Text().substr(header.size())));
    }
    const output::Capture capture;
    EXPECT_FALSE(faulty.InternetOutput(""));
    // A failed output answers with an HTML header and the error text. The PDF header may therefore
    // not go out before the document has succeeded.
    EXPECT_THAT(capture.Text(), StartsWith("Content-Type: text/html\n\nFehler Nummer: 1\n\n"));
}

TEST_F(PdfOutput, SubstituteFontsFallBackToHelveticaTogether) {
    const std::string folder = "/usr/share/fonts/truetype/liberation2";
    const std::string normal = folder + "/LiberationSerif-Regular.ttf";
    // The first 40 bytes of a real font: the file exists but cannot be loaded, unlike "fehlt.ttf",
    // which is not there at all.
    desktop::WriteFile(TempPath("kaputt.ttf"), desktop::ReadFile(normal).value().substr(0, 40));
    struct Case {
        std::string searchPath, normal, bold, used, unused;
    };
    // A font may be given as a full path, or as a name with or without its ending when a search
    // path is set. If either font fails, both texts use Helvetica, even when the normal font is
    // good. The blank after "Helvetica" tells it from "Helvetica-Bold" in the list of pdffonts.
    for (const Case& c : {Case{"", normal, "", "LiberationSerif", "Helvetica-Bold "},
                          {folder, "LiberationSerif-Regular", "LiberationSerif-Bold.ttf", "Serif-Bold", "Helvetica "},
                          {"", "fehlt.ttf", "", "Helvetica-Bold ", "Liberation"},
                          {"", normal, TempPath("kaputt.ttf"), "Helvetica ", "Liberation"}}) {
        Sketch<CPDF> letter(PrintSample);
        letter.SearchPath = c.searchPath;
        letter.ArialErsatz = c.normal;
        letter.ArialBoldErsatz = c.bold;
        const PdfCheck pdf = PdfCheck::Of(letter);
        ExpectSample(pdf);
        EXPECT_THAT(pdf.Run({"pdffonts", "FILE"}), AllOf(HasSubstr(c.used), Not(HasSubstr(c.unused))));
    }
}

TEST_F(PdfOutput, LetterheadFollowsThePageCountOfEachOutput) {
    Sketch<CPDF> letter([](CPDF& pdf) {
        // The qualified call runs CPDF's own Pdf and not an override of it.
        for (int page = 0; page < 2; ++page) pdf.CPDF::Pdf();
    });
    letter.BriefpapierOn = true;
    letter.Briefpapier = SamplePicture("red_blue.jpg");
    // Each call prints the document anew. The page count has to start again each time, or the
    // first page of the second output would no longer get the first letterhead.
    const auto pictures = [&] { return PdfCheck::Of(letter).Run({"pdfimages", "-list", "FILE"}); };
    // Without a second letterhead picture, page 2 has no picture at all.
    EXPECT_THAT(pictures(), AllOf(ContainsRegex("\n +1 +0 image[^\n]*jpeg"), Not(ContainsRegex("\n +2 "))));
    letter.Briefpapier2 = SamplePicture("red_blue.png");
    EXPECT_THAT(pictures(), ContainsRegex("\n +1 +0 image[^\n]*jpeg.*\n +2 +1 image[^\n]* image "));
}

TEST_F(PdfOutput, FooterStandsAtTheBottomOrBelowTheCursor) {
    // The footer normally stands at 60. A cursor at 40 is already lower, so the footer moves to 12
    // points below it, at 28.
    for (const auto& [cursor, footer] : {std::pair{700, 60}, {40, 28}}) {
        CPDF page;
        page.Y = cursor;
        const PdfWord word = PdfCheck::Of(page).Word("kandora");
        EXPECT_NEAR(word.Baseline(), footer, 0.01);
        EXPECT_NEAR(word.right, 545, 0.01);
    }
}

TEST_F(PdfOutput, PictureDocumentHasAPageForEachFile) {
    CPicturePDF pictures;
    pictures.Landscape = true;
    // The missing file still takes page 2, which has its footer but no picture.
    pictures.Files = {SamplePicture("red_blue.jpg"), "fehlt.jpg", SamplePicture("red_blue.png")};
    const PdfCheck pdf = PdfCheck::Of(pictures);
    ASSERT_EQ(pdf.PageCount(), 3);
    // On a landscape page of 842 by 595 the picture fills the height and is centred across: (842 -
    // 793.33) / 2 = 24.33.
    for (int page : {1, 3}) EXPECT_THAT(pdf.Operators(page), ContainsRegex("793.33[0-9]* 0 0 595 24.33[0-9]* 0 cm"));
    EXPECT_THAT(pdf.Operators(2), Not(HasSubstr(" Do")));
    EXPECT_NEAR(pdf.Word("kandora", 2).right, 800, 0.01);
}

}  // namespace
