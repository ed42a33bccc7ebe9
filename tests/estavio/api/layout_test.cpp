/*
 * Tests the layouts that decide which pages and table columns a report shows. A layout owns its
 * pages and tables through IDLayout, and a table owns its columns through IDEstavioTab;
 * Reihenfolge orders pages from 0 and columns from 1. The tests change them through the classes
 * and read the rows back by SQL as texts joined with '|', so they check what is stored and not
 * what an object still holds.
 */
#include "estavio/api/estaviotab.h"
#include "estavio/api/immolayout.h"
#include "estavio/api/immopages.h"
#include "tests/support/database_test.h"

using testing::ElementsAre;

namespace {

class Layout : public DatabaseTest {
protected:
    std::vector<std::string> Pages(unsigned layout) {
        return SqlRows(Format(
            "SELECT Reihenfolge, Title, Drucken, HTML, PDF FROM immopages WHERE IDLayout=%u ORDER BY Reihenfolge",
            layout));
    }
    // The inner join drops tables that have no columns, so an empty table does not show up here.
    std::vector<std::string> Columns(unsigned layout) {
        return SqlRows(
            Format("SELECT Tabellenname, Reihenfolge, Spaltentitel FROM estaviotab t JOIN estaviotabspalte s ON "
                   "s.IDEstavioTab=t.ID WHERE IDLayout=%u ORDER BY Tabellenname, Reihenfolge",
                   layout));
    }
};

TEST_F(Layout, AUserWithoutOneGetsTheStandardLayout) {
    // User 7 has no layout yet, so this call creates one. Asked again below, it returns the same
    // one instead of making a second.
    const unsigned standard = CImmoLayout().GetLayout(7);
    const auto pages = Pages(standard);
    ASSERT_EQ(pages.size(), 25u);
    EXPECT_EQ(pages[0], "0|Deckblatt|1|1|1");
    EXPECT_EQ(pages[10], "10|Prognoseberechnung|1|1|0");
    EXPECT_EQ(pages[24], "24|Vermittlungsauftrag|0|0|1");
    // Of the 25 pages, Prognoseberechnung has PDF 0, which leaves 24. Vermittlungsauftrag has
    // Drucken 0, so 23 of them are printed.
    EXPECT_EQ(CImmoPages().PdfPageCount(standard), 24);
    EXPECT_EQ(CImmoPages().CountPdfPageToPrint(standard), 23);
    EXPECT_EQ(CImmoLayout().GetLayout(7), standard);

    CImmoLayout first;
    first.IDUser = 7;
    first.Name = "Angebot";
    first.Insert();
    // Once the user has a layout of his own, it takes the place of the standard one.
    EXPECT_EQ(CImmoLayout().GetLayout(7), first.ID);
}

TEST_F(Layout, InitAddsOnlyWhatIsMissing) {
    CImmoPages pages;
    pages.Init(1);
    // Init must tell a choice from a defect: Drucken stays 0 as deselected here, while the PDF
    // flag cleared below comes back as 1. The option adds a 26th page at the end.
    pages.SelectNone(1);
    Sql("UPDATE immopages SET PDF=0 WHERE Title='Deckblatt'");
    pages.Options = CImmoPages::MitTilgungInZwoelf;
    pages.Init(1);

    ASSERT_EQ(Pages(1).size(), 26u);
    EXPECT_EQ(Pages(1).front(), "0|Deckblatt|0|1|1");
    EXPECT_EQ(Pages(1).back(), "25|Tilgung in 12 Jahren|1|0|1");

    // A layout that already has a table gets none of the standard ones from Init.
    CEstavioTab().Add(1);
    CEstavioTab().Init(1);
    EXPECT_THAT(SqlRows("SELECT Tabellenname FROM estaviotab"), ElementsAre("unbenannt"));
}

TEST_F(Layout, ACopyHasPagesTablesAndColumnsOfItsOwn) {
    CImmoLayout source;
    source.Add(1, 0);
    source.Gesamttabelle = 1;
    source.TextGesamttabelle = "Hinweis";
    source.Update();
    // Departs from the standard, so a copy that was merely filled with default pages would be
    // noticed.
    Sql("UPDATE immopages SET Drucken=0 WHERE Title='Grafiken'");
    const auto pages = Pages(source.ID);
    const auto columns = Columns(source.ID);
    ASSERT_EQ(columns.size(), 16u);
    EXPECT_EQ(columns.front(), "Kosten / Einnahmen|1|Zinsen");
    EXPECT_EQ(columns.back(), "steuerliche Betrachtung|8|Aufwand p.m.");

    const unsigned copy = CImmoLayout().Add(2, source.ID);
    EXPECT_EQ(Columns(source.ID), columns);
    // The copy must stand alone once its source is gone. The 25 pages counted below are the
    // copy's, so those of the source were deleted.
    source.DeleteComplete();

    EXPECT_THAT(SqlRows("SELECT IDUser, Name, Gesamttabelle, TextGesamttabelle FROM immolayout"),
                ElementsAre("2|unbenannt|1|Hinweis"));
    EXPECT_EQ(Pages(copy), pages);
    EXPECT_EQ(Columns(copy), columns);
    EXPECT_EQ(CountRows("immopages"), 25);
}

TEST_F(Layout, AFailedCopyLeavesNothingBehind) {
    const unsigned source = CImmoLayout().Add(1, 0);
    // Only the column inserts fail, so layout and page rows of the copy would stay behind if the
    // copy were not undone as a whole.
    FailWrites("estaviotabspalte", "INSERT");
    EXPECT_EQ(CImmoLayout().Add(1, source), 0u);
    EXPECT_EQ(CountRows("immolayout"), 1);
    EXPECT_EQ(CountRows("immopages"), 25);
}

TEST_F(Layout, PagesMoveWithinTheirEnds) {
    CImmoPages page;
    // The apostrophe in b's checks that titles are quoted in the SQL.
    for (const char* title : {"a", "b's", "c"}) page.AddPage(title, 0, 1, 1);
    const auto order = [&] {
        return SqlValue("SELECT GROUP_CONCAT(Reihenfolge, Title ORDER BY Reihenfolge) FROM immopages");
    };

    page.Get("b's", 1);
    // The first move brings b's from 1 to 0. The second finds it at the top, changes nothing and
    // still returns the ID.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(page.MoveUp(1), page.ID);
    EXPECT_EQ(order(), "0b's,1a,2c");
    // Two moves reach the end, from 0 to 2, and the third has no effect.
    for (int i = 0; i < 3; ++i) page.MoveDown(1);
    EXPECT_EQ(order(), "0a,1c,2b's");

    // The page is looked up by its title, so with an unknown one nothing moves, although the ID is
    // still that of b's.
    page.Title = "unknown";
    page.MoveUp(1);
    EXPECT_EQ(order(), "0a,1c,2b's");
}

TEST_F(Layout, AWalkStartsAgainAndIsNotSharedWithCopies) {
    CImmoPages walk;
    // The arguments after the title are the HTML flag and then the PDF flag, unlike the row texts
    // above, where Drucken comes first.
    walk.AddPage("html", 1, 0, 1);
    walk.AddPage("Vermittlungsauftrag", 0, 1, 1);
    walk.AddPage("pdf", 0, 1, 1);

    EXPECT_EQ(walk.GetPageToPrint(1), "html");
    EXPECT_EQ(CImmoPages(walk).GetPageToPrint(1), "html");
    // The walk goes on at pdf although the copy has just started again at html. The empty title
    // marks the end, and the next call begins anew. Vermittlungsauftrag is left out of this walk,
    // but not out of the PDF pages below.
    for (const char* title : {"pdf", "", "html", "pdf", ""}) EXPECT_EQ(walk.GetPageToPrint(1), title);

    std::vector<std::string> inPdf;
    while (const CImmoPages* page = walk.GetPdfPage(1)) inPdf.push_back(page->Title);
    EXPECT_THAT(inPdf, ElementsAre("Vermittlungsauftrag", "pdf"));
}

TEST_F(Layout, APageOrColumnThatCannotBeReadIsNotAddedAgain) {
    // Both calls look for an existing row before they insert. If a failed read counted as not
    // found, the second round would store duplicates.
    const auto add = [] {
        CImmoPages().AddPage("Deckblatt", 1, 1, 1);
        CEstavioTabSpalte().Add(1, "Zinsen");
    };
    add();
    const std::string tables[] = {"immopages", "estaviotabspalte"};
    // This fails reads, but no insert.
    for (const std::string& table : tables) Sql("ALTER TABLE " + table + " RENAME COLUMN ID TO Nummer");
    ExpectSqlErrors();
    add();
    for (const std::string& table : tables) EXPECT_EQ(CountRows(table), 1) << table;
}

TEST_F(Layout, ColumnsStayNumberedWithoutGaps) {
    CEstavioTab table;
    table.Add(1);
    CEstavioTabSpalte column;
    // The second a is not added, since titles are unique within a table. That leaves a, b, c, d as
    // 1 to 4.
    for (const char* title : {"a", "b", "a", "c", "d"}) column.Add(table.ID, title);

    column.Get(table.ID, "b");
    EXPECT_TRUE(column.MoveUp());
    EXPECT_FALSE(column.MoveUp());
    column.Get(table.ID, "a");
    // After the move the order is b, a, c, d. Deleting a at place 2 must pull c and d down to 2
    // and 3.
    column.Delete();
    EXPECT_THAT(Columns(1), ElementsAre("unbenannt|1|b", "unbenannt|2|c", "unbenannt|3|d"));

    table.AddAllColumns();
    EXPECT_EQ(Columns(1).size(), 34u);
    // Deletes the table together with its columns, so both counts must be 0.
    table.DeleteComplete();
    EXPECT_EQ(CountRows("estaviotab") + CountRows("estaviotabspalte"), 0);
}

}  // namespace
