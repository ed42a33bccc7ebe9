/*
 * Drives a list, an edit and a combo box inside a dialog and checks what they show and report:
 * pixel colours, column widths, titles, heights, texts and callbacks. The list tests start from a
 * fixture that has already loaded its rows, and change the list before InDialog or within its
 * callback, where clicks and keys act on the control. Callbacks and the event filter write to
 * locals of the test, which are compared once the dialog is over.
 */
#include <QHeaderView>

#include "kdMercato/dialogs/liste_adresse.h"
#include "kdMercato/dialogs/my_combo_box.h"
#include "kdMercato/dialogs/my_edit.h"
#include "tests/support/ui/handel_test.h"

using testing::ElementsAre;

namespace {

constexpr COLORREF white = Rgb(255, 255, 255), yellow = Rgb(255, 255, 0), red = Rgb(255, 0, 0);

class MyList : public HandelTest {
protected:
    void SetUp() override {
        HandelTest::SetUp();
        list.SetTabelle(list.Adresse);
        list.AddColumns({{"Name", 100, "Suchbegriff"}, {"Ort", 100, "Ort"}, {"PLZ", 50, "Plz"}});
        // Formatting turns '%%' into the LIKE pattern '%'. The IDs 1, 2 and 3 give RowCol 0, 2 and
        // 4, so in the colour test only the middle row selects the second pair added.
        list.SetQueryString("SELECT *, ID * 2 - 2 AS RowCol FROM %s WHERE Ort LIKE '%%' ORDER BY ID", "adressen");
        list.LoadData();
    }

    COLORREF Pixel(QPoint at) { return FromQColor(list.grab().toImage().pixelColor(at)); }
    COLORREF Background(int row) {
        // visualRect counts from the viewport while grab() takes in the whole widget, so the
        // viewport's position is added. The point lies 3 pixels inside the cell's upper right
        // corner, away from a short left-aligned text.
        return Pixel(list.viewport()->pos() + list.visualRect(list.model()->index(row, 1)).topRight() + QPoint(-3, 3));
    }

    CListeAdresse list;
};

struct TimerWatch : QObject {
    std::vector<int> controls;
    bool eventFilter(QObject*, QEvent* event) override {
        // The cast holds only because the type was compared first. Returning false lets the event
        // go on to the dialog.
        if (event->type() == 1516) controls.push_back(static_cast<CMyList::TimerEvent*>(event)->controlID);
        return false;
    }
};

using MyControls = HandelTest;

}  // namespace

TEST_F(MyList, TheRecordFollowsTheSelection) {
    std::vector<unsigned> changed, doubleClicked;
    list.onRecordChanged = [&](unsigned id) { changed.push_back(id); };
    list.onRecordDblclk = [&](unsigned id) { doubleClicked.push_back(id); };
    InDialog(list, [&] {
        // The click on row 1 reports ID 2, the double click on row 0 first selects and reports ID
        // 1. Loading without a result then reports 0 and empties Adresse.
        ClickCell(ControlID, 1);
        DoubleClickCell(ControlID, 0);
        EXPECT_EQ(list.Adresse.Ort, "Köln");
        list.SetQueryString("%s", "");
        list.LoadData();
    });
    EXPECT_THAT(changed, ElementsAre(2, 1, 0));
    EXPECT_THAT(doubleClicked, ElementsAre(1));
    EXPECT_EQ(list.Adresse.Ort, "");
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(MyList, RowsTakeTheirColoursFromRowColUnlessEverySecondIsTinted) {
    list.AddRowCol(red, white);
    list.AddRowCol("0000FF", "FFFF00");
    InDialog(list, [&] {
        Press(Qt::Key_Tab);  // The focus would tint the first row.
        EXPECT_THAT((std::vector{Background(0), Background(1), Background(2)}), ElementsAre(white, yellow, white));
        EXPECT_EQ(list.ColoursOfRow(1)->text, Rgb(0, 0, 255));
        list.SetEverySecondRowBk(red);
        EXPECT_THAT((std::vector{Background(0), Background(1), Background(2)}), ElementsAre(white, red, white));
    });
}

TEST_F(MyList, BorderAndShadowTakeRoomFromTheStretchColumn) {
    InDialog(list, [&] {
        list.SetStrechColNo(2);
        // The shadow takes 5 pixels and the two fixed columns 100 each. Later, with a border and
        // no shadow, 2 replaces the 5: one pixel on either side.
        EXPECT_EQ(list.columnWidth(2), list.width() - 5 - 200);
        const QColor window = list.palette().color(QPalette::Window);
        // The lowest byte of a COLORREF is red. The shadow begins at 60 % of the window colour,
        // cut to a whole number: 240 would give 144.
        EXPECT_EQ(Pixel({list.width() - 5, 100}) & 0xFF, window.red() * 60u / 100);

        list.SetBordercolor(red);
        EXPECT_EQ(list.SetShadowSize(0, true), 5);
        Settle();
        EXPECT_EQ(Pixel({list.width() - 1, 100}), red);
        EXPECT_EQ(list.columnWidth(2), list.width() - 2 - 200);

        Top().resize(700, 300);
        Settle();
        EXPECT_GT(list.width(), 600);
        EXPECT_EQ(list.columnWidth(2), list.width() - 2 - 200);
    });
}

TEST_F(MyList, TitlesAreSetAndPainted) {
    list.SetTitleText(1, "Städte");
    // Only columns 0 to 2 exist, so this title is dropped; the format of column 3 reads as 1, that
    // of an untouched column as 0.
    list.SetTitleText(3, "none");
    list.SetHDFormat(1, CMyList::TitleRight);
    EXPECT_EQ(Titles(list), "Name|Städte|PLZ");
    EXPECT_EQ(list.GetTitleText(3), "");
    EXPECT_THAT((std::vector{list.GetHDFormat(0), list.GetHDFormat(1), list.GetHDFormat(3)}), ElementsAre(0, 2, 1));

    list.HighlightedColumn = 1;
    InDialog(list, [&] {
        const int bottom = list.header()->height() - 1;
        EXPECT_EQ(Pixel({90, 5}), Rgb(115, 123, 165));
        EXPECT_EQ(Pixel({110, 5}), red);
        EXPECT_EQ(Pixel({110, bottom}), Rgb(0, 0, 0));
        list.FlatHeader = true;
        list.TitleUnderline(1, yellow);
        EXPECT_EQ(Pixel({110, bottom}), yellow);
    });
}

TEST_F(MyList, TheTimerReportsOnce) {
    TimerWatch watch;
    InDialog(list, [&] {
        Top().installEventFilter(&watch);
        list.SetTimer(0);
        // Four rounds leave a repeating timer time to fire again, which would add a second entry.
        for (int i = 0; i < 4; ++i) Settle(10);
    });
    EXPECT_THAT(watch.controls, ElementsAre(ControlID));
}

TEST_F(MyControls, TheEditGrowsAndShrinksWithItsLines) {
    CMyEdit edit;
    InDialog(edit, [&] {
        const int before = edit.height();
        Type("a");
        EXPECT_EQ(edit.height(), before);

        const int line = edit.fontMetrics().height(), rest = 10 + 2 * edit.frameWidth();
        EXPECT_FALSE(edit.SetAutoHeight(true));
        for (int i = 0; i < 2; ++i) Press(Qt::Key_Return);
        EXPECT_EQ(edit.height(), 3 * line + rest);
        for (int i = 0; i < 2; ++i) Press(Qt::Key_Backspace);
        EXPECT_EQ(edit.height(), line + rest);
    });
}

TEST_F(MyControls, TheComboBoxReportsOnlyChanges) {
    CMyComboBox box;
    int changes = 0;
    box.onKillfocus = [&] { ++changes; };
    box.SetText("Ulm");
    box.SetQueryString("SELECT Ort FROM adressen WHERE ID<>%d ORDER BY Ort", 2);
    box.LoadData("Ort");
    EXPECT_EQ(box.count(), 2);
    InDialog(box, [&] {
        const auto leaveAndReturn = [] {
            Press(Qt::Key_Tab);
            Press(Qt::Key_Backtab);
        };
        // A text set by the program is no change, so leaving the untouched box keeps "OK". Of the
        // two departures after typing, only the first calls back.
        leaveAndReturn();
        EXPECT_EQ(TextOf(IDOK), "OK");
        Enter(ControlID, "Zürich");
        EXPECT_EQ(TextOf(IDOK), "S&peichern");
        leaveAndReturn();
        leaveAndReturn();
    });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.GetText(), "Zürich");
}

TEST_F(MyControls, TheComboBoxKeepsWhatWasTyped) {
    // "Kö" begins the entry "Köln"; leaving the box must not complete it.
    CMyComboBox box;
    box.SetQueryString("SELECT Ort FROM adressen WHERE Ort<>'' ORDER BY Ort");
    box.LoadData("Ort");
    InDialog(box, [&] {
        Enter(ControlID, "Kö");
        Press(Qt::Key_Tab);
    });
    EXPECT_EQ(box.GetText(), "Kö");
}
