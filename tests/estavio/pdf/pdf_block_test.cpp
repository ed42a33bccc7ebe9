/*
 * Builds blocks of rows, lets them print on a page and checks text, rules, markers and cursor. A
 * PDFBlock gathers rows and knows its height, while a PDFPrintBlock places several blocks below
 * each other, shares the spare room among them and lowers the line height when they do not fit. A
 * block printed by itself needs its total height set before Print. The last test covers how
 * marked-up names become plain text.
 */
#include "estavio/pdf/pdf_block.h"

#include <gmock/gmock.h>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/html_marks.h"
#include "tests/estavio/pdf/sketch.h"

using namespace testing;

namespace {

// Gives the block exactly the height of its rows, so no spare room shifts them and positions can
// be compared directly.
void PrintAtItsHeight(PDFBlock& block) {
    block.SetTotalHeight(block.Height());
    block.Print();
}

PDFBlock BlankLines(CEstavioPDF& page, float lines) {
    PDFBlock block(&page);
    block.AddBlankRow(lines);
    return block;
}

TEST(PdfBlock, PrintsEveryKindOfRow) {
    const PdfCheck pdf = PrintOnePage<CEstavioPDF>([](CEstavioPDF& page) {
        page.LineHeight = 14;
        PDFBlock block(&page);
        block.AddTitle("<b>Kosten</b>", PDFROW_TITLE);
        EXPECT_EQ(block.AddRow("Preis je m&sup2;<br>gesamt", CMoney(123456.5)), 14);
        // An empty amount drops the row, and the returned height is 0. With PDFROW_SHOW_ZERO, as
        // in the next row, the same amount prints as 0,--.
        EXPECT_EQ(block.AddRow("fehlt", CMoney()), 0);
        block.AddRow("Notar", CMoney(), " (2 &#x25;)", PDFROW_SHOW_ZERO);
        block.AddTightRow("davon", -50);
        block.AddMoneyLine();
        block.AddBoldRow("Summe", 1000, "<b></b>");
        EXPECT_EQ(block.Rows.back().Type, PDFROW_BOLD_MONEY);
        block.AddBoldRow("Rest", 7, " netto");
        block.AddMoneyDoubleLine();
        block.AddBlankRow(0.5);
        // A line feed in the text vanishes, which joins "zu" and "sammen" into one word, while a
        // <BR> in either case starts a new line.
        block.AddRow("zu\nsammen<BR>getrennt", false, 8, "right");
        block.AddLine();
        EXPECT_EQ(block.Height(), 7.5 * 14 + 10 + 8);
        PrintAtItsHeight(block);
        EXPECT_EQ(page.Y, 700 - block.Height());
    });
    EXPECT_EQ(pdf.Text(),
              "Kosten\nPreis je m² 123.457,-- EUR\ngesamt\nNotar (2 %) 0,-- EUR\ndavon -50,-- EUR\nSumme 1.000,-- EUR\n"
              "Rest netto 7,-- EUR\nzusammen\ngetrennt\n");
    // Amounts end at 490 and their currency at 520. The tight row sets its amount further left,
    // ending at 410.
    for (const auto& [word, right] : {std::pair{"123.457,--", 490}, {"EUR", 520}, {"-50,--", 410}, {"getrennt", 520}})
        EXPECT_NEAR(pdf.Word(word).right, right, 0.01) << word;
    EXPECT_NEAR(pdf.Word("netto").FontSize(), 8, 0.01);
    for (const char* rule :
         {"1.5 w\n75 683 m\n405 683 l", "410 631 m\n520 631 l", "410 603 m", "410 601 m", "75 574 m"})
        EXPECT_THAT(pdf.Operators(), HasSubstr(rule));
}

TEST(PdfBlock, ANarrowTitleIsUnderlinedToItsEnd) {
    const PdfCheck pdf = PrintOnePage<CEstavioPDF>([](CEstavioPDF& page) {
        page.SchmaleTitellinien = true;
        PDFBlock block(&page);
        // Four letters of 5 points each are 20 points wide, so the rule ends at 75 + 20 = 95. The
        // rule of PDFROW_TITLE_LINE runs to 520 in spite of the narrow setting.
        block.AddTitle("zzzz", PDFROW_TITLE);
        block.AddTitle("Titel", PDFROW_TITLE_LINE);
        PrintAtItsHeight(block);
    });
    EXPECT_THAT(pdf.Operators(), AllOf(HasSubstr("1 w\n75 687 m\n95 687 l"), HasSubstr("0.5 w\n75 677 m\n520 677 l")));
}

TEST(PdfBlock, MarkersReachTheBlockThatTheRowsBelongTo) {
    const PdfCheck pdf = PrintOnePage<CEstavioPDF>([](CEstavioPDF& page) {
        PDFBlock built(&page);
        built.AddRow("rot", CMoney(1), PDFROW_HIDE_ZERO, 0x0000FF);
        built.AddBlankRow(2);
        built.AddRow("blau", CMoney(2), " klein", PDFROW_HIDE_ZERO, 0xFF0000);
        // The rows move to another object and built is filled anew below. The markers must show up
        // in block, so a row may not go on writing to the object it was first added to.
        PDFBlock block = std::move(built);
        PDFPrintBlock blocks;
        blocks.AddBlock(block, PDFBLOCK_TOP);
        blocks.AddBlock(built = BlankLines(page, 1), PDFBLOCK_TOP);
        page.Y = 510;
        blocks.Print();
        EXPECT_EQ(block.ClipLineTop, 503);
        // The red row and two blank lines of 10 points lie between the markers: 503 - 30 = 473.
        EXPECT_EQ(block.ClipLineBottom, 473);
    });
    // The lowest byte of the colour value is red: 0x0000FF prints as 1 0 0 and 0xFF0000 as 0 0 1.
    EXPECT_THAT(pdf.Operators(), ContainsRegex("1 0 0 rg.*526 503 m\n543 503 l\nS\n0 0 0 rg.*0 0 1 rg.*526 473 m"));
}

TEST(PdfBlock, SpareRoomIsSharedByHeightAndPlacedByOrientation) {
    PrintOnePage<CEstavioPDF>([](CEstavioPDF& page) {
        std::vector<float> starts;
        PDFPrintBlock blocks;
        for (const auto& [height, orientation] :
             {std::pair{100, PDFBLOCK_CENTER}, {200, PDFBLOCK_TOP}, {100, PDFBLOCK_BOTTOM}}) {
            // This object ends with each pass, before Print runs, so what is added has to work
            // without it. The function refers to starts and page, which live longer.
            PDFBlock block(&page);
            block.FixedHeight = height;
            block.PrintFunction = [&](PDFBlock* printed) {
                starts.push_back(page.Y);
                page.Y -= printed->FixedHeight;
            };
            blocks.AddBlock(block, orientation);
        }
        page.Y = 900;
        blocks.Print();
        // From 900 down to 100 there are 800 points for blocks of 400, so each gets twice its
        // height: 900 to 700, 700 to 300 and 300 to 100. The first is centred in its part and
        // starts at 850, the second starts at the top of its part, and the third stands on the
        // bottom and starts at 200.
        EXPECT_THAT(starts, ElementsAre(850, 700, 200));
        EXPECT_EQ(page.Y, 100);
    });
}

TEST(PdfBlock, FittingLowersTheLineHeightButAlwaysEnds) {
    struct Case {
        float lines, cursor, lineHeight, end;
    };
    // From 450 down to 100 there are 350 points: 40 lines need 360 at a line height of 9 but 340
    // at 8.5. 500 lines fit at no height, so the search stops at 1 and they run on to 450 - 500 =
    // -50. Without lines the cursor stays put, even when it starts below 100 and the line height
    // sinks to 1.
    for (const Case& c : {Case{40, 450, 8.5, 100}, {500, 450, 1, -50}, {0, 450, 10, 450}, {0, 50, 1, 50}})
        PrintOnePage<CEstavioPDF>([&](CEstavioPDF& page) {
            page.Y = c.cursor;
            PDFPrintBlock{{BlankLines(page, c.lines / 4), BlankLines(page, c.lines * 3 / 4)}}.Print();
            EXPECT_EQ(page.LineHeight, c.lineHeight);
            EXPECT_FLOAT_EQ(page.Y, c.end);
        });
}

TEST(HtmlMarks, HerrnChangesOnlyAsTheSalutation) {
    // "Herrn" loses its n at the start of a line when a blank or a line end follows. Longer words
    // that begin with it and the surname within a line stay as they are.
    EXPECT_EQ(PdfErwerberText("Herrn<br>Otto Herrnberger<br>Herrnstraße 1<BR>Herrn Udo Herrn, Anteil 50 &#x25;"),
              "Herr\nOtto Herrnberger\nHerrnstraße 1\nHerr Udo Herrn, Anteil 50 %");
}

}  // namespace
