/*
 * Base of the modal dialogs: it builds the controls once, runs the dialog and turns its end into
 * IDOK or IDCANCEL. Derived classes attach their controls under IDs in DoDataExchange, and a
 * layout, from a registered template or an override, then places them. OK clears the undo list,
 * while Cancel takes the noted changes back. The free functions at the end lead from a control to
 * its dialog and IDs.
 */
#include "kdFundus/ui/dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "kdFundus/tabelle.h"
#include "kdFundus/ui/qt_text.h"
#include "kdFundus/ui/resources.h"
#include "kdFundus/undo.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr char idProperty[] = "controlID";

}  // namespace

CDialog::CDialog(int templateID, QWidget* parent) : QDialog(parent), templateID_(templateID) {}

int CDialog::DoModal() {
    if (!Create()) {
        Notify(Format("Die Dialogvorlage %d fehlt.", templateID_));
        return IDCANCEL;
    }
    const CUndoScope undoScope;
    OnInitDialog();
    // Set only after OnInitDialog, so a field that loses the focus while the dialog is being
    // filled does not store anything.
    open_ = true;
    return exec() == Accepted ? IDOK : IDCANCEL;
}

bool CDialog::Create() {
    // A second DoModal reuses the controls and their layout; only OnInitDialog runs again.
    if (created_) return true;
    // Attach must have filled items_ before the layout runs, since controls are looked up there by
    // ID.
    DoDataExchange();
    if (!CreateLayout()) return false;
    // A control that the template leaves out must not turn into a window of its own when it is shown.
    auto* unused = new QWidget(this);
    unused->hide();
    for (const auto& [id, control] : items_)
        if (!control->parentWidget()) control->setParent(unused);
    // Otherwise Qt would emphasise whichever button comes first.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK))) ok->setDefault(true);
    return created_ = true;
}

bool CDialog::CreateLayout() {
    const auto& templates = CResources::Current().templates;
    const auto found = templates.find(templateID_);
    if (found == templates.end()) return false;
    found->second(*this);
    return true;
}

void CDialog::Attach(int id, QWidget& control) {
    control.setProperty(idProperty, id);
    // Only the pointer is kept, so the control must live as long as the dialog uses it. Attaching
    // another control under the same ID replaces the first.
    items_[id] = &control;
    // Labels show stored texts, which Qt must not take for markup.
    if (auto* label = qobject_cast<QLabel*>(&control)) label->setTextFormat(Qt::PlainText);
}

QWidget* CDialog::GetDlgItem(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}

void CDialog::SetDlgItemText(int id, std::string_view text) {
    QWidget* control = GetDlgItem(id);
    // At most one of the three casts succeeds; an unknown ID or another kind of control leaves
    // everything as it is.
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(ToQt(text));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(ToQt(text));
    if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(ToQt(text));
}

void CDialog::ShowDlgItem(int id, bool show) {
    if (QWidget* control = GetDlgItem(id)) control->setVisible(show);
}

void CDialog::EnableDlgItem(int id, bool enable) {
    if (QWidget* control = GetDlgItem(id)) control->setEnabled(enable);
}

void CDialog::SetWindowText(std::string_view title) {
    setWindowTitle(ToQt(title));
}

QWidget* CDialog::CreateButtons() {
    // Has no parent yet: the caller must put the returned row into a layout, which then gives it
    // one.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addStretch();
    const auto add = [&](int id, const char* text, void (CDialog::*handler)()) {
        auto* button = new QPushButton(ToQt(text));
        // A click leaves the focus where it is, so a field that refuses to be left cannot swallow it.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, handler);
        Attach(id, *button);
        layout->addWidget(button);
    };
    add(IDOK, "OK", &CDialog::accept);
    add(IDCANCEL, "Abbrechen", &CDialog::reject);
    return row;
}

void CDialog::OnOK() {
    // Cleared before done() hides the dialog: a bound field that loses the focus on the way out
    // must not commit any more.
    open_ = false;
    CTabelle::ClearUndoList();
    done(Accepted);
}

void CDialog::OnCancel() {
    open_ = false;
    // Runs with open_ already false, so the message it may show cannot make a field store its edit
    // after the changes were taken back.
    RevertChanges();
    done(Rejected);
}

// Enter moves to the next control, which makes a bound field commit its edit, where QDialog would
// press the default button. Other keys, such as Escape, keep their usual effect.
void CDialog::keyPressEvent(QKeyEvent* event) {
    // A button that has the focus takes Enter itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        focusNextChild();
    else
        QDialog::keyPressEvent(event);
}

CDialog* GetDialog(const QWidget* control) {
    // Null also when the control's top-level window is not a CDialog, for instance before the
    // control has been placed in one.
    return control ? dynamic_cast<CDialog*>(control->window()) : nullptr;
}

int GetDlgID(const QWidget* control) {
    const CDialog* dialog = GetDialog(control);
    // 0 stands both for no dialog and for a dialog built without a template, such as
    // CAdresseSuchen.
    return dialog ? dialog->TemplateID() : 0;
}

int GetDlgCtrlID(const QWidget* control) {
    // A control that was never attached has no such property, and the invalid QVariant converts to
    // 0.
    return control ? control->property(idProperty).toInt() : 0;
}

void OfferToSave(CDialog& dialog) {
    // Reached from each edit of a bound field with automatic saving; repeating it changes nothing.
    // The "&" makes Alt+P the shortcut.
    dialog.SetDlgItemText(IDOK, "S&peichern");
    dialog.EnableDlgItem(IDCANCEL, true);
}

void RevertChanges() {
    if (!CTabelle::UndoChanges(false)) Notify("Die Änderungen konnten nicht vollständig zurückgenommen werden.");
}

void Notify(const std::string& text) {
    desktop::ShowMessage(text, "Kandora");
}
