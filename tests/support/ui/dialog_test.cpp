/*
 * Drives modal dialogs from test code by queueing scripts that run while the dialogs are open. The
 * application object notices each dialog being shown, takes the oldest script from the queue and
 * checks afterwards that the dialog was closed. The helpers for clicking, typing and reading a
 * control look it up in the active modal dialog at the moment of the call, so they work only while
 * one is open. A script must be queued before the action that opens its dialog.
 */
#include "tests/support/ui/dialog_test.h"

#include <QtCore/qtestsupport_core.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "kdFundus/ui/edit_feld.h"
#include "kdFundus/ui/liste.h"
#include "kdFundus/ui/qt_text.h"
#include "kdFundus/ui/resources.h"
#include "kdhost/app/host_app.h"

namespace {

// QApplication keeps references to these, so they must outlive it.
int argumentCount = 1;
char program[] = "test";
char* commandLine[] = {program, nullptr};

void Activate(QWidget& window) {
    // `isActiveWindow` would be true already while the dialog's parent is active.
    const auto active = [&] { return QApplication::activeWindow() == &window; };
    if (active()) return;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor(active));
}

QPoint CellCentre(CListe& list, int row, int column) {
    const QModelIndex cell = list.model()->index(row, column);
    list.scrollTo(cell);
    return list.visualRect(cell).center();
}

}  // namespace

/// The application, which plays a script in every dialog that appears.
class DialogTest::Desktop : public QApplication {
public:
    std::deque<Script> scripts;

    Desktop() : QApplication(argumentCount, commandLine) {}

    // The zero timer runs the script from the event loop, once the show event has been handled.
    // With the dialog as its context, it lapses if the dialog is destroyed first.
    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(receiver))
                QTimer::singleShot(0, dialog, [this, dialog] { Play(*dialog); });
        return QApplication::notify(receiver, event);
    }

private:
    void Play(QDialog& dialog) {
        if (!scripts.empty()) {
            const Script script = std::move(scripts.front());
            // The script leaves the queue before it runs, so a dialog that it opens itself takes
            // the next one.
            scripts.pop_front();
            Activate(dialog);
            script();
        }
        EXPECT_FALSE(dialog.isVisible()) << "left open: " << FromQt(dialog.windowTitle());
        // Closing a forgotten or unannounced dialog lets the blocked call return, so the test
        // fails instead of hanging.
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    }

    CKdHostApp host_;
};

DialogTest::DialogTest() {
    // Qt reads the platform when the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", tempFolder.c_str());
    desktop_ = std::make_unique<Desktop>();
}

DialogTest::~DialogTest() {
    EXPECT_TRUE(desktop_->scripts.empty()) << "a dialog that was announced did not appear";
}

int DialogTest::Run(CDialog& dialog, Script script) {
    InNextDialog(std::move(script));
    return dialog.DoModal();
}

void DialogTest::InNextDialog(Script script) {
    desktop_->scripts.push_back(std::move(script));
}

void DialogTest::InDialog(QWidget& control, Script script) {
    CResources::Current().templates[DialogID] = [&](CDialog& dialog) {
        auto* page = new QVBoxLayout(&dialog);
        page->addWidget(&control);
        page->addWidget(dialog.CreateButtons());
        dialog.resize(500, 300);
    };
    CDialog dialog(DialogID);
    dialog.Attach(ControlID, control);
    Run(dialog, [&] {
        script();
        dialog.reject();
    });
    // The layout made the dialog the control's parent; without this the dialog would delete the
    // caller's control when it goes out of scope.
    control.setParent(nullptr);
}

QDialog& DialogTest::Top() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) throw std::logic_error("no dialog is open");
    Activate(*dialog);
    return *dialog;
}

QWidget& DialogTest::Item(int id) {
    QWidget* control = dynamic_cast<CDialog&>(Top()).GetDlgItem(id);
    if (!control) throw std::logic_error("no control " + std::to_string(id));
    return *control;
}

CListe& DialogTest::List(int id) {
    return dynamic_cast<CListe&>(Item(id));
}

std::string DialogTest::TextOf(int id) {
    QWidget* control = &Item(id);
    if (auto* field = dynamic_cast<CEditFeld*>(control)) return field->GetText();
    if (auto* box = qobject_cast<QComboBox*>(control)) return FromQt(box->currentText());
    // Labels and buttons have a Qt property of this name; a control without it gives an empty
    // string.
    return FromQt(control->property("text").toString());
}

bool DialogTest::HasFocus(int id) {
    Settle();
    return Item(id).hasFocus();
}

void DialogTest::Click(int id, Qt::MouseButton button) {
    QWidget& control = Item(id);
    EXPECT_TRUE(control.isVisible()) << "control " << id;
    // A wide check box reacts only on its mark and label, so the click lands near the left edge
    // instead of the centre.
    QTest::mouseClick(&control, button, {}, QPoint(8, control.height() / 2));
}

void DialogTest::DoubleClick(int id, Qt::MouseButton button) {
    QTest::mouseDClick(&Item(id), button);
}

void DialogTest::ClickCell(int id, int row, int column, Qt::KeyboardModifiers modifiers) {
    CListe& list = List(id);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, CellCentre(list, row, column));
}

void DialogTest::DoubleClickCell(int id, int row, int column) {
    CListe& list = List(id);
    const QPoint centre = CellCentre(list, row, column);
    // The view accepts a double click only on the cell pressed last.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

void DialogTest::Hover(int id, bool over) {
    QWidget& control = Item(id);
    // Moving over the window rather than the control lets Qt produce the enter and leave events
    // itself.
    QTest::mouseMove(Top().windowHandle(), over ? control.mapTo(&Top(), control.rect().center()) : QPoint(1, 1));
    Settle();
}

void DialogTest::Enter(int id, const std::string& text) {
    Item(id).setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Item(id).hasFocus()) << "control " << id;
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Type(text);
}

void DialogTest::Type(const std::string& text) {
    // The character travels as the event's text, so umlauts need no key code of their own; key
    // handlers see X for every letter.
    for (const QChar letter : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, Top().focusWidget(), Qt::Key_X, QString(letter), {});
}

void DialogTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QDialog& dialog = Top();
    // Without a focused control the dialog itself gets the key, so Escape still reaches it.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key, modifiers);
}

void DialogTest::Settle(int milliseconds) {
    QTest::qWait(milliseconds);
}

DialogTest::Lines DialogTest::Rows(const CListe& list) {
    Lines rows(list.GetItemCount());
    // Empty cells keep their bar: "a", "" and "c" give "a||c".
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 0; column < list.model()->columnCount(); ++column)
            rows[row] += (column ? "|" : "") + FromQt(list.model()->index(row, column).data().toString());
    return rows;
}

std::string DialogTest::Titles(const CListe& list) {
    std::string titles;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        titles += (column ? "|" : "") + FromQt(list.model()->headerData(column, Qt::Horizontal).toString());
    return titles;
}
