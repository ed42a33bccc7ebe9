/*
 * Checks the HTML that the grid, form, input and page classes produce, mostly character by
 * character, so attribute order, double blanks and line breaks are part of the expectation.
 * Elements are set up through their fields and then written into a string by the Written helpers.
 * The page tests run on the desktop fixture instead, because they print to the output channel or
 * write files and have them opened.
 */
#include "estavio/api/estavio.h"
#include "estavio/api/html_form.h"
#include "estavio/api/html_page.h"
#include "estavio/api/html_table.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"
#include "shared/datum.h"
#include "shared/money.h"
#include "tests/support/desktop_test.h"
#include "tests/support/german_locale.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using HtmlPage = DesktopTest;

std::string Written(CHtmlElement& element) {
    std::string html;
    element.Write(html);
    return html;
}

// Takes temporaries. The named parameter is an lvalue, so the call inside reaches the overload
// above and not this one again.
std::string Written(CHtmlElement&& element) {
    return Written(element);
}

TEST(HtmlElement, AGridHidesTheCellsRightOfAndBelowASpan) {
    // A German locale formats 0.5 as 0,5, but the border attribute must keep its point.
    const GermanLocale german;
    CHtmlGrid grid(2, 3);
    grid.Border = 0.5;
    grid.Cell(1, 1).ColSpan = 2;
    // Cells count from 1. The column span leaves out cell (1, 2) and the row span cell (2, 1), so
    // the second row writes (2, 2) and (2, 3). The 9 is written as it is, although the grid has
    // two rows.
    grid.Cell(1, 1).RowSpan = 9;
    grid.Cell(1, 1).AddText("<b>A</b>");
    grid.Cell(2, 2).CellClass = "zahl";
    grid.Row(2).Height = "20";
    EXPECT_EQ(Written(grid),
              "<TABLE border=\"0.5\" cellpadding=\"0\" cellspacing=\"0\">\n<TR>\n"
              "<TD colspan=\"2\" rowspan=\"9\" valign=\"top\">\n<b>A</b></TD>\n"
              "<TD valign=\"top\">\n&nbsp;\n</TD>\n</TR>\n<TR height=\"20\">\n"
              "<TD class=zahl valign=\"top\">\n&nbsp;\n</TD>\n"
              "<TD valign=\"top\">\n&nbsp;\n</TD>\n</TR>\n</TABLE>\n");
}

TEST(HtmlElement, InputsShowTheirValueInGermanFormAndEscaped) {
    // Unescaped, the quote and bracket in this value would end the attribute and the tag.
    EXPECT_EQ(Written(CHtmlInput("a", "\"><i>")), "<INPUT type=\"TEXT\" name=\"a\" value=\"&quot;&gt;&lt;i&gt;\">\n");
    EXPECT_EQ(Written(CHtmlInput("a", CDatum(5, 3, 2024))), "<INPUT type=\"TEXT\" name=\"a\" value=\"05.03.2024\">\n");
    EXPECT_EQ(Written(CHtmlInput("a", CMoney(1234.5))),
              "<INPUT style=\"text-align:right;\"  type=\"TEXT\" name=\"a\" value=\"1.234,50\">\n");
    // A whole number 0 is shown as an empty field: the value attribute is missing, while the right
    // alignment of numbers stays.
    EXPECT_EQ(Written(CHtmlInput("a", 0)), "<INPUT style=\"text-align:right;\"  type=\"TEXT\" name=\"a\">\n");

    // The field's value is empty, and the button for \"0\" is still written as checked: empty
    // counts as 0 here.
    CHtmlInput radio("a", "");
    radio.Type = "radio";
    radio.RadioValue = "0";
    radio.RadioLabel = "<1";
    radio.OnClick = "go('a')";
    radio.Enable(0);
    EXPECT_EQ(Written(radio),
              "<INPUT class=readonly readonly type=\"radio\" name=\"a\" class=radio value=\"0\" checked "
              "onClick=\"go('a')\">&lt;1\n");

    CHtmlTextArea area("a", "</TEXTAREA>");
    // The answer is not the new state: it is false, while the area written below is read-only.
    EXPECT_FALSE(area.SetReadOnly(true));
    EXPECT_EQ(Written(area),
              "<TEXTAREA wrap=\"virtual\" name=\"a\" class=readonly readonly>&lt;/TEXTAREA&gt;</TEXTAREA>\n");
}

TEST(HtmlElement, ASelectMarksItsChoiceAndQuotesValuesThatNeedIt) {
    CHtmlSelect towns("Ort", "Bonn");
    // Bonn needs no quotes as an attribute value. The blank and the brackets in the second name
    // do, and the brackets are escaped in the value and the label alike.
    towns.AddOption("Bonn");
    towns.AddOption("Bad <Ems>");
    EXPECT_EQ(Written(towns),
              "<SELECT name=\"Ort\">\n<option selected value=Bonn>Bonn</option>\n"
              "<option value=\"Bad &lt;Ems&gt;\">Bad &lt;Ems&gt;</option>\n</SELECT>\n");

    // Write asks FillOptions for the options, so a derived select supplies its list by overriding
    // it. The last argument marks the option as selected.
    struct Filled : CHtmlSelect {
        void FillOptions() override {
            AddOption("null", 0, false);
            AddOption("eins", 1, true);
        }
    };
    EXPECT_EQ(Written(Filled()),
              "<SELECT>\n<option value=0>null</option>\n<option selected value=1>eins</option>\n</SELECT>\n");
}

TEST(HtmlElement, ALinkSubmitsItsFormUnlessDisabled) {
    CHtmlLinkForm form("Weiter");
    form.Name = "ungenannt";
    form.NextPage = "b.php";
    form.FontSize.SetValue("8");
    form.Link.FieldName = "ToDo";
    // The value passes through two readers. The browser turns &#39; back into a quote, and the
    // backslash before it then keeps that quote from ending the script's string.
    form.Link.FieldValue = "a'b";
    EXPECT_EQ(Written(form),
              "<FORM method=\"POST\">\n"
              "<SPAN  style=\"color:#000066;cursor:hand;font-family:Arial, Helvetica, sans-serif;font-size:8;\" "
              "onMouseOver=\"this.style.color='0066CC'\"; \nonMouseOut=\"this.style.color='#000066'\"; \n"
              "onClick=\"ToDo.value='a\\&#39;b'; submit();\">Weiter</SPAN>\n"
              "<INPUT type=\"HIDDEN\" name=\"NextPage\" value=\"b.php\">\n</FORM>\n");

    // Disabled, the link turns grey and loses its mouse handlers and the submit, but still takes
    // the font size set on the form.
    form.Link.Enable(false);
    EXPECT_EQ(Written(form.Link),
              "<SPAN  style=\"color:#787878;font-family:Arial, Helvetica, sans-serif;font-size:8;\" >Weiter</SPAN>\n");
    EXPECT_EQ(Written(CHtmlButton("OK", "1")),
              "<input class=knopf type=\"SUBMIT\"  style=\"font-size:10pt;\" name=\"ToDo\" value=\"OK\" >\n");
}

TEST(HtmlElement, ADialogKeepsItsOwnCopiesOfTheFields) {
    CHtmlDialogForm dialog;
    dialog.FieldSize = "20";
    // AddField returns the stored field, so MaxLength still reaches the output. The field has no
    // size of its own and gets the dialog's 20.
    dialog.AddField("Name", "n", "Roth").MaxLength = "50";
    {
        // This input is gone before the dialog is written, so the dialog must hold a copy. Its own
        // size 3 wins over the dialog's 20.
        CHtmlInput years("j", 12);
        years.Size = "3";
        years.Color.SetValue("red");
        dialog.AddField(years);
    }
    const std::string html = Written(dialog);
    EXPECT_THAT(html, HasSubstr("<TD>\nName</TD>\n<TD align=\"right\">\n"
                                "<INPUT type=\"TEXT\" name=\"n\" value=\"Roth\" size=\"20\" maxlength=\"50\">\n</TD>"));
    EXPECT_THAT(html,
                HasSubstr("style=\"color:red;text-align:right;\"  type=\"TEXT\" name=\"j\" value=\"12\" size=\"3\">"));
    EXPECT_THAT(html, EndsWith("onClick=\"submit();\">Abbrechen</SPAN>\n</TD>\n</TR>\n</TABLE>\n</FORM>\n"));
}

TEST_F(HtmlPage, TheTestPageIsEmpty) {
    // The capture has to exist before the call. The call needs its leading colons because inside a
    // test class the plain name means the base class testing::Test.
    const output::Capture printed;
    ::Test();
    EXPECT_EQ(
        printed.Text(),
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n"
        "<HTML>\n<HEAD>\n<TITLE>Einkommensteuertabelle</TITLE>\n</HEAD>\n<BODY>\n</BODY>\n</HTML>\n<h1>leer</h1>");
}

TEST_F(HtmlPage, AFileIsNamedAfterTheTitleAndOpenedOnlyWhenWritten) {
    CHtmlPhpPage page;
    // With no file name given, the title serves as the path. The ampersand stays as it is in the
    // file name and is escaped only in the HTML.
    page.Title = TempPath("A&B");
    EXPECT_TRUE(page.WriteFile("", true));
    EXPECT_THAT(desktop::ReadFile(TempPath("A&B.php")).value_or(""), HasSubstr("A&amp;B</TITLE>"));
    // The folder does not exist, so the write fails and nothing is opened, although opening was
    // asked for.
    EXPECT_FALSE(page.WriteFile(TempPath("missing/page"), true));
    EXPECT_THAT(opened, ElementsAre(TempPath("A&B.php")));
}

}  // namespace
