/*
 * Pins the string helpers by exact input and result: formatting, replacing, escaping and
 * splitting. The splitting helpers write into strings owned by the caller, which the test reuses,
 * so a call has to overwrite whatever the previous one left there.
 */
#include "kdFundus/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, FormatHasNoLengthLimit) {
    // With the '!' added, 511 gives a result of exactly 512 characters, so the lengths lie on both
    // sides of that size.
    for (std::size_t length : {510, 511, 512, 100'000})
        EXPECT_EQ(Format("%s!", std::string(length, 'x').c_str()), std::string(length, 'x') + '!');
}

TEST(Text, ReplaceMakesOnePass) {
    // The first two blanks become one and the third is copied; the two blanks that result are not
    // joined again.
    EXPECT_EQ(Replaced("a   b", "  ", " "), "a  b");
    EXPECT_EQ(Replaced("a\\b", "\\", "\\\\"), "a\\\\b");
    EXPECT_EQ(Replaced("ab", "", "x"), "ab");
    std::string text = "Öl und öL";
    // The last argument ignores case, for umlauts too, and the return value counts the
    // replacements.
    EXPECT_EQ(Replace(text, "öl", "Gas", true), 2);
    EXPECT_EQ(text, "Gas und Gas");
}

TEST(Text, EscapesForSqlAndHtml) {
    EXPECT_EQ(Escape("O'Neil\\ 5%"), "O\\'Neil\\\\ 5%");
    // A wildcard gets two backslashes and a backslash becomes four, because the SQL string literal
    // takes one level away before LIKE reads the rest.
    EXPECT_EQ(EscapeLike("5%_\\"), "5\\\\%\\\\_\\\\\\\\");
    EXPECT_EQ(EscapeHtml("<a href=\"x\">&'"), "&lt;a href=&quot;x&quot;&gt;&amp;&#39;");
    EXPECT_EQ(ReplaceUmlaute("Größe"), "Gr&ouml;&szlig;e");
    EXPECT_EQ(UmlautToUTF8("Ü²"), "\xC3\x9C\xB2");
}

TEST(Text, Splits) {
    std::string before, middle, behind;
    EXPECT_TRUE(ParseInBeforeAndBehind("a--b--c", "--", before, behind));
    EXPECT_EQ(before + '|' + behind, "a|b--c");
    EXPECT_FALSE(ParseInBeforeAndBehind("abc", "--", before, behind));
    // Without the separator the whole text goes in front and the rest is emptied.
    EXPECT_EQ(before + '|' + behind, "abc|");
    // The last run of digits is split off with its leading zeros; the 2 stays in front.
    for (auto [text, parts] : {std::pair{"Haus 2 WE 009a", "Haus 2 WE |009|a"}, {"12", "|12|"}, {"EG", "EG||"}}) {
        ParseReverseInDigitsAndStrings(text, before, middle, behind);
        EXPECT_EQ(before + '|' + middle + '|' + behind, parts);
    }
    EXPECT_EQ(ParseLastWord("Bäckerei Hans Meier", before, behind), "Meier Bäckerei Hans");
    EXPECT_EQ(GetFilepath("/a/b.c") + '|' + GetFilename("b.c") + '|' + GetAfterLast("a.b.c", "."), "/a/|b.c|c");
    // Too large a length yields the whole text, a negative one nothing.
    EXPECT_EQ(GetLeft("abc", 9) + GetRight("abc", 2) + GetRight("abc", -1) + Trimmed("   "), "abcbc");
}

}  // namespace
