/*
 * Runs the active text control through clicks, failing links, mouse and disabled states, and
 * fitting to its caption. Looks are checked by searching a grabbed picture for exact colours, and
 * clicks by a counter in the fixture, which each test gets anew.
 */
#include "MFC/kd_ctrl_active_text.h"
#include "platform/desktop/desktop.h"
#include "tests/support/ui/dialog_test.h"

using testing::ElementsAre;

namespace {

class ActiveText : public DialogTest {
protected:
    ActiveText() {
        text.SetTextFont("Arial", 40, 700);
        text.SetCaption("HI");
        text.onClicked = [this] { ++clicks; };
    }

    /// The leftmost column in which the control shows this colour; -1 when it does not.
    int LeftEdge(COLORREF colour) {
        // Columns form the outer loop, so the first hit is the leftmost at any height.
        const QImage picture = text.grab().toImage();
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (FromQColor(picture.pixelColor(x, y)) == colour) return x;
        return -1;
    }

    KDCtrlActiveText text;
    int clicks = 0;
};

}  // namespace

TEST_F(ActiveText, AClickGoesToTheDialogOrToTheLink) {
    InDialog(text, [&] {
        Click(ControlID);
        for (const char* link : {"https://example.org/?a=1; b", "--help"}) {
            text.SetLink(link);
            Click(ControlID);
        }
    });
    // Of the three clicks, the one made before a link was set reaches the handler; the others open
    // their links.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(text.GetVisited());
    // Blanks and semicolons arrive unchanged, and "./" makes a link with leading dashes a path
    // instead of an option.
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1; b", "./--help"));
}

TEST_F(ActiveText, ALinkThatWillNotOpenSaysWhy) {
    desktop::CurrentHooks().open = [](const std::string&) { return false; };
    const std::pair<std::string, std::string> cases[] = {
        {TempPath("gone.pdf"), "The specified file was not found."},
        {TempPath("gone/a.pdf"), "The specified path was not found."},
        {"odd://host/a", "There is no application associated\nwith the given filename extension."},
    };
    for (const auto& [link, reason] : cases) {
        // Messages pile up, so each link starts with an empty list.
        messages.clear();
        text.SetLink(link);
        text.click();
        EXPECT_THAT(messages, ElementsAre("Kandora: Unable to open hyperlink:\n\n" + reason));
    }
    EXPECT_FALSE(text.GetVisited());
}

TEST_F(ActiveText, SinksUnderTheMouseAndGreysWhenDisabled) {
    // A COLORREF holds blue in its high byte, so 0x660000 is a dark blue.
    constexpr COLORREF blue = 0x660000, shadow = 0xA0A0A0, grey = 0x787878;
    InDialog(text, [&] {
        Hover(ControlID, false);
        const int edge = LeftEdge(blue);
        // -1 would mean that no blue was found, and the comparisons below would have no base.
        ASSERT_GE(edge, 0);
        EXPECT_GT(LeftEdge(shadow), edge);
        Hover(ControlID, true);
        EXPECT_EQ(LeftEdge(blue), edge + 2);
        EXPECT_EQ(LeftEdge(shadow), -1);

        text.setEnabled(false);
        EXPECT_EQ(LeftEdge(grey), edge);
        text.SetDrawStyle(KDCtrlActiveText::Flat);
        // The control is still disabled here, yet the flat style shows blue.
        EXPECT_EQ(LeftEdge(blue), edge);
    });
}

TEST_F(ActiveText, FitsItsCaptionAndCanKeepItsRightEdge) {
    text.setGeometry(100, 10, 400, 200);
    text.SetFitToText(true, true);
    const int width = text.width();
    EXPECT_LT(width, 400);
    text.SetCaption("HIHI");
    EXPECT_GT(text.width(), width);
    // A left edge of 100 and a width of 400 end at pixel 100 + 400 - 1 = 499.
    EXPECT_EQ(text.geometry().topRight(), QPoint(499, 10));
}
