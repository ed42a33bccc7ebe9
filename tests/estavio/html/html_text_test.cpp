#include "estavio/html/html_text.h"

#include <gmock/gmock.h>

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "tests/support/html_check.h"

namespace {

using namespace ::testing;

TEST(HtmlText, AFormattingTagThatATextOpensEndsWithTheText) {
    const struct {
        const char* text;
        const char* html;
    } cases[] = {
        {"Schäfer <b>", "Schäfer <b></b>"},
        {"<B>fett <i>und schräg", "<B>fett <i>und schräg</i></b>"},
        {"<b>fett</b> <small>klein", "<b>fett</b> <small>klein</small>"},
        // Closing an outer tag closes what was opened inside it first.
        {"<b>a<i>b</b>c", "<b>a<i>b</i></b>c"},
        // A line break closes nothing, and a closing tag that the text did not open is left as it was.
        {"a<br>b</br><br />c", "a<br>b</br><br />c"},
        {"x</b>y", "x</b>y"},
        {"<script>1 > 0", "&lt;script&gt;1 &gt; 0"},
    };
    for (const auto& [text, html] : cases) EXPECT_EQ(HtmlText(text), html) << text;
}

TEST(HtmlText, ABuyersNameCannotTurnTheRestOfTheCoverBold) {
    CImmobilie immobilie;
    CErwerber& erwerber = *immobilie.addErwerber(0);
    erwerber.Person.Name = "Schäfer <b>";
    const std::string cover = Printed(&CImmobilie::DeckblattDrucken, immobilie, 0);
    EXPECT_THAT(cover, HasSubstr("Schäfer <b><BR></b></h5>"));
    EXPECT_EQ(Occurrences(cover, "<b>"), Occurrences(cover, "</b>"));
}

}  // namespace
