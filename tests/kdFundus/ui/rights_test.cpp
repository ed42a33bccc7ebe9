/*
 * Checks that a button obeys the level stored for it in elementrights, and who may store one. The
 * fixture's helper logs in a user of a given level and tries to fire the button; the tests change
 * the table in between and compare the outcome.
 */
#include "kdFundus/application.h"
#include "kdFundus/ui/element_rights.h"
#include "kdFundus/ui/kd_button.h"
#include "tests/support/ui/dialog_test.h"

namespace {

class Rights : public DialogTest {
protected:
    /// Whether a user of this level gets the button to fire, by any means.
    bool Fires(int level) {
        CKdApp::Current().SetCurrentUser(1, "Test", level);
        bool fired = false;
        CKdButton button;
        button.onClicked = [&] { fired = true; };
        InDialog(button, [&] {
            // Tries to lift the lock from outside. The signal emitted below bypasses the mouse, so
            // the handler must stay silent on that way as well.
            button.setEnabled(true);
            Click(ControlID);
            Q_EMIT button.clicked();
            EXPECT_EQ(button.isEnabled(), fired);
        });
        return fired;
    }
};

}  // namespace

TEST_F(Rights, AButtonAsksForTheLevelOfItsOwnRow) {
    // Two near misses: the same control in another dialog, and another control in the same dialog.
    // Neither may lock the button, so level 0 still fires it.
    CElementRights().SetRights(ControlID, DialogID + 1, CElementRights::Button, 90);
    CElementRights().SetRights(ControlID + 1, DialogID, CElementRights::Button, 90);
    EXPECT_TRUE(Fires(0));

    CElementRights().SetRights(ControlID, DialogID, CElementRights::Button, 50);
    // The stored level is the lowest that passes: 49 fails, 50 fires.
    EXPECT_FALSE(Fires(49));
    EXPECT_FALSE(Fires(-1));
    EXPECT_TRUE(Fires(50));
}

TEST_F(Rights, UnreadableRightsLetOnlyTheHighestLevelThrough) {
    // Proves that level 0 passes while the table is readable, so the later refusal comes from the
    // dropped column.
    ASSERT_TRUE(Fires(0));
    Sql("ALTER TABLE elementrights DROP COLUMN IDDialog");
    ExpectSqlErrors();
    EXPECT_FALSE(Fires(99));
    EXPECT_TRUE(Fires(CKdApp::MaxRights));
}

TEST_F(Rights, OnlyTheHighestLevelSetsALevelAndCancelDoesNotLiftIt) {
    CKdButton button;
    InDialog(button, [&] {
        CKdApp::Current().SetCurrentUser(1, "Test", 99);
        // No input is prepared for a dialog here, as level 99 must not get one.
        DoubleClick(ControlID, Qt::RightButton);

        CKdApp::Current().SetCurrentUser(1, "Test", CKdApp::MaxRights);
        // The second level has to replace the row of the first, which leaves one row with 60.
        for (const char* level : {"30", "60"}) {
            InNextDialog([&] {
                // Selects the old level so that typing overwrites it.
                Press(Qt::Key_A, Qt::ControlModifier);
                Type(level);
                Click(IDOK);
            });
            DoubleClick(ControlID, Qt::RightButton);
        }
    });
    EXPECT_THAT(SqlRows("SELECT IDDialog, IDElement, Type, Rights FROM elementrights"),
                testing::ElementsAre("77|500|1|60"));
}
