/*
 * Draws small documents with PDFlib and reads them back through PdfCheck, so that the finished PDF
 * is judged as well as what the calls return. The fixture opens a document in memory with one page
 * and one font; a test draws on it and then calls Finish, which closes both and hands the bytes to
 * PdfCheck, so nothing can be drawn afterwards. Expected positions follow from Courier's fixed
 * width: at 10 pt, five characters take 30 pt. Two tests turn to PdfCheck itself and make sure
 * that it reports untidy pages.
 */
#include "platform/pdfkit/pdfkit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "tests/support/pdf_check.h"
#include "tests/support/pictures.h"

using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

/// An open page with Courier at 10 pt, whose characters are all 6 pt wide.
class PdfKit : public testing::Test {
protected:
    PdfKit() {
        kit.open_file("");
        kit.begin_page(595, 842);
        kit.setfont(kit.load_font("Courier", "host"), 10);
    }

    // Ends the page first, because close throws while one is open, and fetches the buffer only
    // after close. Every document that passes through here must be valid, whatever else the test
    // expects. A test that changes pages itself must leave one open for this call.
    PdfCheck Finish() {
        kit.end_page();
        kit.close();
        const PdfCheck pdf{std::string(kit.get_buffer())};
        EXPECT_TRUE(pdf.IsValid());
        return pdf;
    }

    PDFlib kit;
};

TEST_F(PdfKit, BreaksLinesAndCountsWhatIsLeft) {
    struct Case {
        std::string_view text;
        std::size_t lines;
        std::string_view afterFirstLine;
    };
    // Five characters fit into 30 pt. Blanks at a break are dropped, as in "abcde   f", but blanks
    // after a line feed are kept: "   bcd" has six characters, does not fit and breaks once more,
    // which makes three lines.
    for (const auto& [text, lines, afterFirstLine] : {
             Case{"", 0, ""},
             {"abcde", 1, ""},
             {"ab cd ef", 2, "ef"},
             {"ab cde", 2, "cde"},
             {"abcde   f", 2, "f"},
             {"abcde  \r\nf", 2, "f"},
             {"a\n", 1, ""},
             {"a\r\n\r\nb", 3, "\r\nb"},
             {"a\n   bcd", 3, "   bcd"},
             {"abcdefghijk", 3, "fghijk"},
         }) {
        EXPECT_EQ(kit.count_lines(text, 30), lines) << text;
        // show_boxed returns how many characters at the end of the text found no room. Lines are
        // 10 pt apart, so a height of 19 holds just one: for "ab cd ef" the result is 2, which
        // leaves "ef".
        EXPECT_EQ(text.substr(text.size() - kit.show_boxed(text, 0, 0, 30, 19, "left", "blind")), afterFirstLine);
    }
    // Each line takes at least one character even where none fits, so breaking comes to an end at
    // zero width too.
    EXPECT_EQ(kit.count_lines("abc", 0), 3u);
    EXPECT_EQ(Finish().Text(), "");
}

TEST_F(PdfKit, AlignsLinesAndBoxes) {
    kit.fit_textline("links", 100, 800, "position {0 0 }");
    kit.fit_textline("mitte", 100, 780, "position {50 0}");
    kit.fit_textline("rechts", 100, 760, "position {100 0 }");
    kit.show_boxed("right ", 100, 700, 60, 10, "right", "");
    kit.show_boxed("center", 100, 680, 60, 10, "center", "");
    kit.show_boxed("  lead", 100, 660, 60, 10, "left", "");
    // Ten characters fit into 60 pt, so the first line is "aa bb"; its only gap takes the 30 pt
    // left over and moves "bb" to 160 - 12 = 148. A line that ends at a line feed is not
    // stretched: "d" stays at 100 + 7 * 6 = 142.
    kit.show_boxed("aa bb cccccc d\ne f", 100, 600, 60, 30, "justify", "");
    const PdfCheck pdf = Finish();
    for (const auto& [word, left] : {std::pair{"links", 100},
                                     {"mitte", 85},
                                     {"rechts", 64},
                                     {"right", 130},
                                     {"center", 112},
                                     {"lead", 112},
                                     {"bb", 148},
                                     {"d", 142},
                                     {"f", 112}})
        EXPECT_NEAR(pdf.Word(word).left, left, 0.01) << word;
}

TEST_F(PdfKit, TextPositionFollowsBoxedTextAndSurvivesAFontChange) {
    kit.show_boxed("abcde fg", 100, 500, 30, 40, "left", "");
    // Measuring must not move the text position. It stays behind "fg", at 100 + 2 * 6 = 112, and
    // two lines of 10 pt below the top of the box at 540.
    kit.show_boxed("only measured", 0, 0, 30, 40, "left", "blind");
    kit.setfont(kit.load_font("Helvetica", "host"), 8);
    EXPECT_DOUBLE_EQ(kit.get_value("textx"), 112);
    EXPECT_DOUBLE_EQ(kit.get_value("texty"), 520);
    kit.set_text_pos(200, 300);
    kit.show2("(a\\b)\n€");
    EXPECT_EQ(Finish().Text(), "abcde\nfg\n(a\\b) €\n");
}

TEST_F(PdfKit, SetsNoFontThatIsInForceAndKeepsNoSpacingOrStrokeBeyondItsLine) {
    const int courier = static_cast<int>(kit.get_value("font"));
    const int bold = kit.load_font("Courier", "host", "fontstyle bold");
    for (int line = 0; line < 3; ++line) kit.show_xy2("gleich", 100, 800 - 20 * line);
    kit.show_boxed("aa bb cccccc d", 100, 700, 60, 10, "justify", "");
    kit.show_xy2("nach dem Blocksatz", 100, 600);
    kit.setfont(bold, 10);
    kit.show_xy2("fett", 100, 580);
    kit.setfont(courier, 10);
    kit.show_xy2("und wieder normal", 100, 560);
    kit.setfont(courier, 12);
    kit.show_xy2("groesser", 100, 540);
    const PdfCheck pdf = Finish();

    const std::string operators = pdf.Operators();
    const auto count = [&operators](const std::string& needle) {
        std::size_t found = 0;
        for (std::size_t at = operators.find(needle); at != operators.npos; at = operators.find(needle, at + 1))
            ++found;
        return found;
    };
    // One for 10 pt and one for 12 pt. The bold style sets no font of its own, and going back to
    // the plain one needs none either, because Q restores the state saved before it.
    EXPECT_EQ(count(" Tf"), 2u) << operators;
    // Courier's characters are 6 pt wide at 10 pt: the blanks after the justified line are plain ones again.
    EXPECT_NEAR(pdf.Word("dem").left, 130, 0.01);
    EXPECT_NEAR(pdf.Word("wieder").left, 124, 0.01);
    EXPECT_NEAR(pdf.Word("groesser").right - pdf.Word("groesser").left, 8 * 7.2, 0.01);
    // Only the bold line strokes its outlines.
    EXPECT_EQ(count(" Tr"), 1u) << operators;
    EXPECT_LT(operators.find(" Tr"), operators.find("(fett)"));
    EXPECT_LT(operators.find("(fett)"), operators.find("Q"));
    EXPECT_LT(operators.find("Q"), operators.find("(und wieder normal)"));
}

TEST(PdfKitFile, AFileHoldsTheWholeDocumentThatMemoryWouldHold) {
    const std::string folder = desktop::NewTempFolder("pdfkit");
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "Dokument.pdf";
    std::string memory;
    // Long enough for the document to lie in many pieces; the last line shows that none was left out.
    for (const std::string& target : {path, std::string()}) {
        PDFlib kit;
        kit.open_file(target);
        kit.setfont(kit.load_font("Courier", "host"), 10);
        for (int page = 0; page < 40; ++page) {
            kit.begin_page(595, 842);
            for (int line = 0; line < 60; ++line)
                kit.show_xy2("Seite " + std::to_string(page) + " Zeile " + std::to_string(line), 50, 800 - 12 * line);
            kit.end_page();
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
        kit.close();
        if (target.empty()) memory = kit.get_buffer();
    }
    const std::string file = desktop::ReadFile(path).value_or("");
    // A file that cannot be read becomes an empty string above; the size keeps two empty results
    // from passing as equal.
    EXPECT_GT(file.size(), 20'000u);
    EXPECT_EQ(file, memory);
    const PdfCheck pdf(file);
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_THAT(pdf.Text(40), HasSubstr("Seite 39 Zeile 59"));
    std::filesystem::remove_all(folder);
}

TEST_F(PdfKit, WrongUseThrowsWithTheOperation) {
    // All calls go to the same kit, so one that throws must leave it able to report the next. The
    // last two fail because the fixture's page is still open.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"stroke", [&] { kit.stroke(); }},
        {"moveto", [&] { kit.moveto(NAN, 0); }},
        {"setfont", [&] { kit.setfont(7, 10); }},
        {"load_font", [&] { kit.load_font("Unbekannt", "host"); }},
        {"fit_textline", [&] { kit.fit_textline("a", 0, 0, "position {x}"); }},
        {"fit_image", [&] { kit.fit_image(-1, 0, 0); }},
        {"begin_page", [&] { kit.begin_page(595, 842); }},
        {"close", [&] { kit.close(); }},
    };
    for (const auto& [operation, call] : cases)
        EXPECT_THAT(call, testing::Throws<PDFlib::Exception>(
                              testing::Property(&PDFlib::Exception::get_apiname, testing::StrEq(operation))));
}

TEST_F(PdfKit, EmbedsEachPictureOnceAndGoesOnAfterABrokenOne) {
    std::string bytes = desktop::ReadFile(SamplePicture("red_blue.jpg")).value();
    // Without its last four bytes the JPEG is incomplete, which load_image reports by a negative
    // handle and not by an exception. A name that was deleted fails the same way and can then be
    // given to the whole picture.
    kit.create_pvf("v", bytes.data(), bytes.size() - 4);
    EXPECT_LT(kit.load_image("auto", "v"), 0);
    kit.delete_pvf("v");
    EXPECT_LT(kit.load_image("auto", "v"), 0);
    EXPECT_LT(kit.load_image("jpeg", SamplePicture("red_blue.png")), 0);

    kit.create_pvf("v", bytes.data(), bytes.size());
    // Spoils the caller's bytes: the kit must hold its own copy by now.
    bytes.assign(bytes.size(), 'x');
    for (const std::string& file : {std::string("v"), SamplePicture("red_blue.jpg"), SamplePicture("red_blue.tif"),
                                    SamplePicture("red_clear.png")}) {
        const int image = kit.load_image("auto", file);
        EXPECT_EQ(kit.get_value("imagewidth", image), 8);
        EXPECT_EQ(kit.get_value("imageheight", image), 6);
        kit.fit_image(image, 0, 0);
        kit.close_image(image);
        kit.end_page();
        kit.begin_page(842, 595);
    }
    const PdfCheck pdf = Finish();
    // The first and the last place are the same, so the picture loaded from memory and the equal
    // file on disk share one embedded stream.
    EXPECT_EQ(pdf.Bytes().find("JFIF"), pdf.Bytes().rfind("JFIF"));
    EXPECT_THAT(pdf.Run({"pdfimages", "-list", "FILE"}),
                ContainsRegex("2 +1 image.*3 +2 image.*4 +3 image.*4 +4 smask"));
    EXPECT_EQ(pdf.GetPage(1).width, 595);
    EXPECT_EQ(pdf.GetPage(2).width, 842);
}

TEST_F(PdfKit, PlacesPictures) {
    const int image = kit.load_image("jpeg", SamplePicture("red_blue_144dpi.jpg"));
    kit.fit_image(image, 10, 20);
    // "meet" scales by the smaller ratio, 80 / 4 = 20, to 80 × 60; half of the 40 pt left over
    // lifts the picture from 20 to 40.
    kit.fit_image(image, 10, 20, "boxsize {80.000000 100.000000} position 50 fitmethod meet");
    kit.fit_image(image, 10, 20, "boxsize {100 30} position 100 fitmethod meet");
    // "clip" takes one point per pixel whatever the resolution, so 8 × 6 is centred on a box of 4
    // × 10: x is 10 + (4 - 8) / 2 = 8 and y is 20 + (10 - 6) / 2 = 22. The box becomes the
    // clipping path first, because the picture reaches beyond it.
    kit.fit_image(image, 10, 20, "boxsize {4 10} position 50 fitmethod clip");
    // 8 × 6 pixels at 144 dpi are 4 × 3 pt: "auto" keeps that in a larger box and shrinks it into a smaller one.
    kit.fit_image(image, 10, 20, "boxsize {80 100} position 100 fitmethod auto");
    kit.fit_image(image, 10, 20, "boxsize {2 10} position 0 fitmethod auto");
    const std::string operators = Finish().Operators();
    for (const char* placed : {"4 0 0 3 10 20 cm", "80 0 0 60 10 40 cm", "40 0 0 30 70 20 cm",
                               "10 20 4 10 re\nW\nn\nq\n8 0 0 6 8 22 cm", "4 0 0 3 86 117 cm", "2 0 0 1.5 10 20 cm"})
        EXPECT_THAT(operators, HasSubstr(placed));
}

TEST_F(PdfKit, ThePdfCheckFindsAPictureThatCoversWordsPrintedBeforeIt) {
    // A picture under later text is a background; one over earlier text hides it. 8 × 6 pixels at 144 dpi: 4 × 3 pt,
    // here scaled to 40 × 30 pt.
    const int image = kit.load_image("jpeg", SamplePicture("red_blue_144dpi.jpg"));
    kit.fit_image(image, 90, 690, "boxsize {40 30} fitmethod meet");
    kit.fit_textline("(unter) (ihm)", 100, 700, "");
    kit.fit_textline("verdeckt", 100, 600, "");
    kit.fit_textline("daneben", 200, 600, "");
    // Covers x from 90 to 130 and y from 590 to 620: the start of "verdeckt" lies inside,
    // "daneben" at 200 does not.
    kit.fit_image(image, 90, 590, "boxsize {40 30} fitmethod meet");
    const PdfCheck pdf = Finish();
    ASSERT_EQ(pdf.GetPage(1).pictures.size(), 2u);
    EXPECT_EQ(pdf.GetPage(1).pictures[1].wordsBefore, 4);
    const testing::AssertionResult tidy = pdf.IsTidy();
    EXPECT_FALSE(tidy);
    EXPECT_THAT(tidy.message(), testing::AllOf(HasSubstr("covers \"verdeckt\""), testing::Not(HasSubstr("unter")),
                                               testing::Not(HasSubstr("daneben"))));
}

TEST_F(PdfKit, WritesInformationLinksAndNestedBookmarks) {
    kit.set_info2("Title", "zuerst");
    kit.set_info2("Title", "Größe in €");
    kit.add_weblink(0, 0, 10, 10, "https://a.example/(x)");
    kit.add_weblink(0, -40000, 10, -39990, "https://far.example/");  // Beyond what a PDF can hold.
    const int parent = kit.add_bookmark2("Müller", 0, 0);
    kit.add_bookmark2("Stühle", parent, 0);
    kit.add_bookmark2("Schulz", 0, 0);
    const PdfCheck pdf = Finish();
    EXPECT_THAT(pdf.Run({"pdfinfo", "FILE"}), HasSubstr(" Größe in €\n"));
    EXPECT_THAT(pdf.Run({"pdfinfo", "-url", "FILE"}), HasSubstr("https://a.example/(x)"));
    // qpdf lists the children of a bookmark before its own title.
    EXPECT_THAT(pdf.Run({"qpdf", "--json", "--json-key=outlines", "FILE"}), ContainsRegex("Stühle.*Müller.*Schulz"));
}

// The page tests rely on this check, so it must be able to fail.
TEST_F(PdfKit, TidinessCheckFindsOverlapsAndWordsOffThePaper) {
    kit.show_xy2("unten", 100, -300);
    kit.show_xy2("erstes", 100, 400);
    // "erstes" reaches from 100 to 136, so a word that starts at 120 on the same line overlaps it
    // by 16 pt.
    kit.show_xy2("zweites", 120, 400);
    // The message belongs to a temporary result, so it is copied into a string before that is
    // gone.
    const std::string faults = Finish().IsTidy().message();
    EXPECT_THAT(faults, ContainsRegex("unten[^\n]*off the paper"));
    EXPECT_THAT(faults, ContainsRegex("zweites[^\n]*overlaps \"erstes"));
}

}  // namespace
