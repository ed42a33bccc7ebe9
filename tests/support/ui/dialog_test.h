#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kdFundus/ui/dialog.h"
#include "tests/support/database_test.h"

class CListe;

/// Gives a test real windows, off the screen, with the host's templates, and a user to work them by key and mouse.
/// Controls are named by their ID in the dialog that is on top. The user has level 0.
class DialogTest : public DatabaseTest {
protected:
    using Script = std::function<void()>;
    using Lines = std::vector<std::string>;

    DialogTest();
    ~DialogTest() override;

    /// Runs the dialog and returns its result. The script works in it and must close it.
    int Run(CDialog& dialog, Script script);
    /// The same for the dialog that the next action opens. One that opens unannounced fails the test.
    void InNextDialog(Script script);
    /// Puts a control into a dialog of its own, as control `ControlID` of dialog `DialogID`, and cancels after the
    /// script.
    void InDialog(QWidget& control, Script script);
    static constexpr int DialogID = 77;
    static constexpr int ControlID = 500;

    static QDialog& Top();
    static QWidget& Item(int id);
    static CListe& List(int id);
    /// What a label, button or field shows.
    static std::string TextOf(int id);
    static bool HasFocus(int id);

    static void Click(int id, Qt::MouseButton button = Qt::LeftButton);
    static void DoubleClick(int id, Qt::MouseButton button);
    static void ClickCell(int id, int row, int column = 0, Qt::KeyboardModifiers modifiers = {});
    static void DoubleClickCell(int id, int row, int column = 0);
    static void Hover(int id, bool over);
    /// Replaces the text of a field and stays in it.
    static void Enter(int id, const std::string& text);
    /// These go to the control that has the focus.
    static void Type(const std::string& text);
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Lets posted events, timers and painting happen.
    static void Settle(int milliseconds = 0);

    /// The rows as shown, each as its cells joined by "|".
    static Lines Rows(const CListe& list);
    static std::string Titles(const CListe& list);

private:
    class Desktop;
    std::unique_ptr<Desktop> desktop_;
};
