/*
 * Checks how a list turns database values into cell text and how it selects, copies and deletes
 * rows. The fixture stores three records and loads them into a list; the tests then work on that
 * list through mouse, keyboard or direct calls and compare the table afterwards.
 */
#include "kdFundus/ui/liste.h"

#include "kdFundus/wertauswahl.h"
#include "tests/support/ui/dialog_test.h"

using testing::ElementsAre;

namespace {

class Liste : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The records get the IDs 1 to 3 in this order. "4711.10" looks like a number on purpose:
        // as one it would lose its last zero.
        for (const char* text : {"4711.10", "Bär", "Maus"}) {
            record.Text = text;
            record.Insert();
        }
        list.SetTabelle(record);
        list.AddColumns({{"Nr", 50, "ID"}, {"Text", 100, "Text", Align::Left, DisplayKind::Number}});
        list.LoadData(record.SelectWhere("1"));
    }

    CWertauswahl record;
    CListe list;
};

}  // namespace

TEST_F(Liste, CellsAreShownByTheirKind) {
    const struct {
        const char* value;
        DisplayKind display;
        const char* shown;
    } cases[] = {
        {"1234.5 AS x", DisplayKind::Money, "1.234,50"},
        {"NULL AS x", DisplayKind::Money, ""},
        {"DATE('2024-03-05') AS x", DisplayKind::Date, "05.03.2024"},
        {"'0000-00-00' AS x", DisplayKind::Date, ""},
        {"1.000000 AS x", DisplayKind::Number, "1"},
        {"-10.250 AS x", DisplayKind::Number, "-10,25"},
        {"1000 AS x", DisplayKind::Number, "1000"},
        {"'00A.10' AS x", DisplayKind::Number, "00A.10"},
        {"2.0 AS x", DisplayKind::NumberOrOne, "2"},
        {"2.0 AS other", DisplayKind::NumberOrOne, "1"},
        {"2.0 AS other", DisplayKind::Number, ""},
    };
    // The cell is looked up under the name x. Where the column is called other, NumberOrOne falls
    // back to "1" and Number to an empty text.
    for (const auto& [value, display, shown] : cases)
        EXPECT_EQ(CellText(Sql(Format("SELECT %s", value)).FetchRow(0), "x", display), shown) << value;
    EXPECT_EQ(list.GetItemText(0, 1), "4711.10") << "a text column is no number";
}

TEST_F(Liste, RowsAreDeletedOnlyAfterYesAndNeverByKey) {
    InDialog(list, [&] {
        ClickCell(ControlID, 2);
        // Row 2 is selected before row 1, yet the copy follows the order of the list.
        ClickCell(ControlID, 1, 0, Qt::ControlModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard, "2\tBär\n3\tMaus\n");

        // The question is answered with no until answer is set.
        EXPECT_FALSE(list.DeleteSelected(true));
        answer = true;
        // Yes is already set here, so three remaining rows prove that the key itself deletes
        // nothing.
        Press(Qt::Key_Delete);
        EXPECT_EQ(CountRows("wertauswahl"), 3);
        EXPECT_TRUE(list.DeleteSelected(true));
        EXPECT_THAT(SqlRows("SELECT ID FROM wertauswahl"), ElementsAre("1"));
    });
}

TEST_F(Liste, AFailedDeleteIsReported) {
    FailWrites("wertauswahl", "DELETE");
    list.SelectRowByID(2);
    // With false no question is asked, so the refused DELETE is reached without an answer.
    EXPECT_FALSE(list.DeleteSelected(false));
    EXPECT_THAT(messages, testing::Contains("Kandora: Der Eintrag konnte nicht gelöscht werden."));
}
