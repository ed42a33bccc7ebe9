/*
 * Prints text, tables and simple shapes on single pages and compares positions, returned rests and
 * drawing operators. ShowBoxed and ShowWrapped break a text into lines, and GetHeightWhenShowBoxed
 * must predict what ShowBoxed then prints. After a box LowestY holds the baseline of its last
 * line, and a limited box returns the text that did not fit, so a long text can run over many
 * pages. Tables work in two steps: columns are first tied to variables, then each row prints the
 * values these hold at that moment.
 */
#include <gmock/gmock.h>

#include "estavio/pdf/pdf.h"
#include "estavio/pdf/pdf_strip.h"
#include "kdFundus/text.h"
#include "shared/datum.h"
#include "shared/money.h"
#include "tests/estavio/pdf/sketch.h"

using namespace testing;

namespace {

TEST(PdfText, BoxedLinesLieOneFontSizeApart) {
    const PdfCheck pdf = PrintOnePage<CPDF>([](CPDF& page) {
        // A value that none of the boxes touch, to show below that ShowBoxed leaves the cursor
        // alone.
        page.Y = 400;
        page.ShowBoxed("eins zwei\r\ndrei", 75, 700, 30, "left", "");
        EXPECT_EQ(page.LowestY, 680);
        // An empty text prints no line, so LowestY keeps the value of the box before.
        page.ShowBoxed("", 75, 750, 30, "left", "");
        EXPECT_EQ(page.LowestY, 680);
        // In blind mode nothing is drawn, but the lines are counted. The line break at the end
        // opens an empty second line, so LowestY is 600 - 10 = 590.
        page.ShowBoxed("blind\r\n", 75, 600, 30, "left", "blind");
        EXPECT_EQ(page.LowestY, 590);
        EXPECT_EQ(page.Y, 400);
        // Three lines of 10 points: "eins", "zwei" and the empty one after the line break.
        EXPECT_EQ(page.GetHeightWhenShowBoxed("eins zwei\r\n", 0, 0, 30, "left"), 30);
    });
    EXPECT_EQ(pdf.Text(), "eins\nzwei\ndrei\n");
    for (const auto& [word, y] : {std::pair{"eins", 700}, {"zwei", 690}, {"drei", 680}})
        EXPECT_NEAR(pdf.Word(word).Baseline(), y, 0.01);
}

TEST(PdfText, AWideWordShrinksABoxToSevenPointsAndThenBreaksAtTheEdgeAsTheMeasuredHeightSays) {
    // An "x" is half as wide as the font size, a hyphen a third.
    const std::string word30(30, 'x');
    const struct {
        std::string text;
        float width, size;
        std::vector<std::string> lines;
        double printedSize;
    } cases[] = {
        // 10 x need 8.2 pt for 41.2 pt.
        {"a " + std::string(10, 'x'), 41.2F, 10, {"a", std::string(10, 'x')}, 8.2},
        // At 7 pt 14 x and a hyphen fill 51.3 pt of 52; the last line keeps three letters.
        {"ab " + word30 + " cd", 52, 10, {"ab", std::string(14, 'x') + "-", std::string(13, 'x') + "-", "xxx cd"}, 7},
        // A box set in a size below 7 pt keeps it.
        {word30, 52, 6, {std::string(16, 'x') + "-", std::string(14, 'x')}, 6},
        // A letter and a hyphen are all that fit, so each letter takes a line.
        {"yy", 6, 10, {"y-", "y"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float height = 0, lowest = 0;
        const PdfCheck pdf = PrintOnePage<CPDF>([&](CPDF& page) {
            page.UseFont(page.FontNormal, c.size);
            height = page.GetHeightWhenShowBoxed(c.text, 0, 0, c.width, "left");
            page.ShowBoxed(c.text, 75, 700, c.width, "left", "");
            lowest = page.LowestY;
            // Shrinking holds for the box alone, and the font size set before is back afterwards.
            EXPECT_EQ(page.CurrentFontSize(), c.size);
        });
        std::vector<std::string> printed;
        // Starts above any real baseline, so the first word opens the first line. After that, a
        // drop of more than half a point starts a new line.
        double lastBaseline = 1e9;
        for (const PdfWord& word : pdf.GetPage(1).words) {
            if (word.Baseline() < lastBaseline - 0.5) printed.emplace_back();
            printed.back() += (printed.back().empty() ? "" : " ") + word.text;
            lastBaseline = word.Baseline();
            EXPECT_LE(word.right, 75 + c.width + 0.01) << word.text;
            EXPECT_NEAR(word.FontSize(), c.printedSize, 0.01) << word.text;
        }
        EXPECT_EQ(printed, c.lines);
        // The last baseline lies where the measured height ends.
        EXPECT_NEAR(lowest, lastBaseline, 0.01);
        EXPECT_NEAR(height, c.lines.size() * c.printedSize, 0.01);
        // The first baseline lies at 700 itself, so the last one is one line less than the height
        // below it. Four lines of 7 points have a height of 28 and end at 700 - 28 + 7 = 679.
        EXPECT_NEAR(700 - height + c.printedSize, lastBaseline, 0.01);
    }
}

TEST(PdfText, AWordLongerThanItsFieldBreaksAtTheEdgeWithAHyphenOnceShrinkingToSevenPointsIsNotEnough) {
    // An "x" is half as wide as the font size, a hyphen a third.
    const std::string word30(30, 'x');
    const struct {
        std::string text;
        float width, smallest;
        std::vector<std::string> lines;
    } cases[] = {
        // At 10 pt nine x and a hyphen fill 48.3 pt of 52.
        {word30, 52, 10, {"xxxxxxxxx-", "xxxxxxxxx-", "xxxxxxxxx-", "xxx"}},
        {"ab " + word30 + " cd", 52, 10, {"ab", "xxxxxxxxx-", "xxxxxxxxx-", "xxxxxxxxx-", "xxxcd"}},
        // The last line keeps three letters.
        {std::string(11, 'x'), 52, 10, {"xxxxxxxx-", "xxx"}},
        // Shrinking to 7 pt is enough here, so nothing breaks.
        {std::string(14, 'x'), 50, 7, {std::string(14, 'x')}},
        // Line feeds end lines.
        {"eins\nzwei\n", 100, 10, {"eins", "zwei"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float depth = 0;
        const PdfCheck pdf =
            PrintOnePage<CPDF>([&](CPDF& page) { depth = page.ShowWrapped(c.text, 75, 700, c.width, c.smallest); });
        const std::vector<PdfWord>& words = pdf.GetPage(1).words;
        std::vector<std::string> printed;
        double lastBaseline = 1e9;
        for (const PdfWord& word : words) {
            if (word.Baseline() < lastBaseline - 0.5) printed.emplace_back();
            // Words of a line are joined without a blank here, so "xxx cd" is expected as "xxxcd".
            printed.back() += word.text;
            lastBaseline = word.Baseline();
            EXPECT_LE(word.right, 75 + c.width + 0.01) << word.text;
            EXPECT_GE(word.FontSize(), c.smallest - 0.05) << word.text;
        }
        EXPECT_EQ(printed, c.lines);
        // The returned depth is the way from the first baseline to the last, so four lines of 10
        // points give 30. A line feed at the end adds nothing: "eins" and "zwei" give 10.
        EXPECT_NEAR(depth, 700 - words.back().Baseline(), 0.01);
    }
}

TEST(PdfText, TheStripsAndTablesWrapAsTheTextDoes) {
    PrintOnePage<CPDF>([](CPDF& page) {
        // In Helvetica at 10 pt "Rentenversicher-" is 76.1 pt wide, and "Rentenversicheru-" 81.7.
        EXPECT_THAT(WrapLines(page, "Tilgung durch Rentenversicherung", 80),
                    ElementsAre("Tilgung durch", "Rentenversicher-", "ung"));
        EXPECT_THAT(WrapLines(page, "", 80), IsEmpty());
        // Two line feeds in a row keep the empty line between them, while an empty text has no
        // lines at all.
        EXPECT_THAT(WrapLines(page, "a\n\nb", 80), ElementsAre("a", "", "b"));
    });
}

TEST(PdfText, AHeightLimitReturnsExactlyTheRest) {
    const PdfCheck pdf = PrintOnePage<CPDF>([](CPDF& page) {
        // Two lines of 10 points fit into 29 and a third does not. The break after "zwei" is used
        // up, and the rest begins with the break of the empty line, so that line is not lost on
        // the next page.
        EXPECT_EQ(page.ShowBoxed("eins\r\nzwei\r\n\r\ndrei", 75, 700, 100, 29, "left", ""), "\r\ndrei");
        EXPECT_EQ(page.LowestY, 690);
        // One line is printed even when the height is 0. A caller that pages through a text thus
        // gets a shorter rest each time and comes to an end.
        EXPECT_EQ(page.ShowBoxed("vier\nfünf", 75, 600, 100, 0, "left", ""), "fünf");
        EXPECT_EQ(page.ShowBoxed("", 75, 100, 100, 50, "left", ""), "");
        EXPECT_EQ(page.LowestY, 600);
        // ClipText fills its line to the edge and splits a word without a hyphen. Five x of 5
        // points and a blank of 2.8 take 27.8 of 30, and a sixth x would not fit.
        EXPECT_EQ(page.ClipText("xx xxxxxx", 75, 500, 30, 10, "left", ""), "xxx");
    });
    EXPECT_EQ(pdf.Text(), "eins\nzwei\nvier\nxx xxx\n");
}

TEST(PdfText, ALongTextPagesToItsEndWithNothingLost) {
    std::string text;
    for (int i = 0; i < 900; ++i) text += Format("Wort%d%s", i, i % 40 == 0 ? "\r\n" : " ");
    // A word of 300 letters is far wider than the box of 200 points, so it has to be broken in the
    // middle of the long text.
    text.insert(3000, " " + std::string(300, 'x') + " ");
    Sketch<CPDF> letter([&](CPDF& page) {
        // Keeps the footer's own text out of the comparison with the input.
        page.PrintedByOn = false;
        // The page limit ends the loop should the rest ever stop getting shorter.
        for (std::string rest = text; !rest.empty() && page.PageCounter < 100;) {
            page.PdfPageHeader();
            rest = page.ShowBoxed(rest, 75, 700, 200, 300, "left", "");
            // 300 points hold 30 lines of 10. The first stands at 700, so the last stands at 700 -
            // 290 = 410.
            EXPECT_GE(page.LowestY, 410);
            page.PdfPageFooter("");
        }
    });
    const PdfCheck pdf = PdfCheck::Of(letter);
    EXPECT_GT(pdf.PageCount(), 5);
    EXPECT_TRUE(pdf.IsTidy());
    // Wrapping turns blanks into line breaks, so both are removed from the two texts before they
    // are compared.
    std::string printed = pdf.Text();
    // The long word breaks with hyphens, which the text has none of.
    for (std::string* s : {&text, &printed})
        std::erase_if(*s, [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '-'; });
    EXPECT_EQ(printed, text);
}

TEST(PdfText, ExtractsBetweenMarkers) {
    int pos = 0;
    // The position ends on the closing marker, index 2 for "a" and index 7 for "bc". The last "["
    // has no closing marker, so the result is empty and the position stays at 7.
    for (const auto& [expected, after] : {std::pair{"a", 2}, {"bc", 7}, {"", 7}}) {
        EXPECT_EQ(CPDF::ExtractTextBetweenS1AndS2("[a] [bc] [d", "[", "]", pos), expected);
        EXPECT_EQ(pos, after);
    }
}

TEST(PdfTable, RowsPrintTheCurrentValuesOfTheirVariables) {
    const PdfCheck pdf = PrintOnePage<CPDF>([](CPDF& page) {
        CMoney betrag = 1234.5;
        CDatum datum(5, 1, 2024);
        // The columns refer to these variables and do not keep their first values, so the
        // variables have to live until the last row is printed.
        std::string text = "eins zwei drei";
        int menge = 3;
        page.Col = {.X = 75, .Width = 30, .Title = "Text"};
        page.AddCol(text);
        page.Col = {.X = 150};
        page.AddCol(menge);
        // Col keeps its settings after AddCol, so changing X alone is enough for a further column
        // of the same kind.
        page.Col.X = 200;
        page.AddCol("Stück");
        page.Col = {.X = 300, .Title = "Datum", .Align = PDF_CENTER};
        page.AddCol(datum);
        page.Col = {.X = 400, .Title = "Betrag", .Align = PDF_RIGHT};
        page.AddCol(betrag);
        page.Col = {.X = 500, .Align = PDF_RIGHT, .MoneyStyle = PDFCol::ShortMoney};
        page.AddCol(betrag);

        page.LineHeight = 12;
        page.PdfTableTitle(0.5, 0);
        // The first text needs three lines in its width of 30. One line height of 12 and two
        // further lines of 10 give 32, which the row then takes from the cursor: 685 - 32 = 653.
        EXPECT_EQ(page.PdfTableRowHeight(), 32);
        EXPECT_EQ(page.Y, 685);
        page.PdfTableRow();
        EXPECT_EQ(page.Y, 653);
        // An amount of zero leaves its cell empty in both money columns, as the last line of the
        // expected text shows.
        betrag = 0;
        text = "vier";
        menge = 4;
        page.PdfTableRow();
        EXPECT_EQ(page.Y, 641);
    });
    EXPECT_EQ(pdf.Text(),
              "Text Datum Betrag\neins 3 Stück 05.01.2024 1.234,50 1.234,5\nzwei\ndrei\nvier 4 Stück 05.01.2024\n");
    EXPECT_NEAR(pdf.Word("1.234,50").right, 400, 0.01);
    // X is the middle of a centred column, so the left and right ends add up to 2 * 300. For a
    // column aligned to the right, X is its right edge.
    EXPECT_NEAR(pdf.Word("05.01.2024").left + pdf.Word("05.01.2024").right, 600, 0.01);
    EXPECT_THAT(pdf.Operators(), HasSubstr("0.5 w\n75 697 m\n500 697 l\nS"));
}

TEST(PdfTable, CellsLineUpAndOnlyFilledOnesHaveABox) {
    const PdfCheck pdf = PrintOnePage<CPDF>([](CPDF& page) {
        page.PrintTableCell("links", 100, 16, 2, "left", "", "FF0000", "");
        page.PrintTableCell("rechts", 100, 16, 2, "right", "00FF00", "0000FF", "FFFFFF");
        // Each cell moves X on by its width: 75 + 100 + 100 = 275.
        EXPECT_EQ(page.X, 275);
    });
    EXPECT_NEAR(pdf.Word("links").left, 79, 0.01);
    EXPECT_NEAR(pdf.Word("rechts").right, 271, 0.01);
    EXPECT_NEAR(pdf.Word("rechts").Baseline(), 704, 0.01);
    // The first cell has a border colour but no fill, so no box is drawn and its red does not
    // appear. Afterwards both colours go back to black, so later text is not tinted.
    EXPECT_THAT(pdf.Operators(), AllOf(HasSubstr("0 0 1 RG\n0 1 0 rg\n175 700 100 16 re\nB"),
                                       Not(HasSubstr("1 0 0 RG")), EndsWith("0 0 0 rg\n0 0 0 RG\n")));
}

TEST(PdfDrawing, ReadsColoursOfAnyLengthAndDrawsCheckBoxes) {
    const PdfCheck pdf = PrintOnePage<CPDF>([](CPDF& page) {
        // Each string sets a colour, however short or malformed it is, and the empty one gives
        // black.
        for (const char* colour : {"ff00FF", "ffzz12345ff", "", "00ff"}) page.Textfarbe(colour);
        page.UseFont(page.FontNormal, 8);
        page.Checkbox(100, 500, "Ja", true, 0.5);
        page.Checkbox(100, 400);
    });
    // The box with a label is 6 points wide and stands at the given height. The one without is 8
    // points wide and stands 2 points lower.
    EXPECT_THAT(pdf.Operators(),
                AllOf(HasSubstr("1 0 1 rg\n1 0 1 rg\n0 0 0 rg\n0 1 1 rg\n"), HasSubstr("100 500 6 6 re"),
                      HasSubstr("106 500 m\n100 506 l"), HasSubstr("100 398 8 8 re")));
    // The label starts 6 points to the right of the box: 100 + 6 + 6 = 112.
    EXPECT_NEAR(pdf.Word("Ja").left, 112, 0.01);
}

}  // namespace
