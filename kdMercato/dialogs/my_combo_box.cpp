/*
 * Fills an editable combo box from a stored query and reports what the user changes.
 * SetQueryString only keeps the query; LoadData runs it. SetText and focusOutEvent share
 * lastText_, against which the text is compared on leaving.
 */
#include "kdMercato/dialogs/my_combo_box.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <utility>

#include "kdFundus/text.h"
#include "kdFundus/ui/qt_text.h"
#include "shared/datenbank.h"

CMyComboBox::CMyComboBox() {
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Completion would turn a new value into a longer one that begins the same.
    setCompleter(nullptr);
    // Both signals come from user actions alone, so SetText and LoadData do not mark the dialog as
    // changed.
    const auto changed = [this] { SetOK.SetSpeichernAbbrechen(this); };
    connect(lineEdit(), &QLineEdit::textEdited, this, changed);
    connect(this, &QComboBox::activated, this, changed);
}

void CMyComboBox::SetQueryString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    query_ = FormatList(format, arguments);
    va_end(arguments);
}

void CMyComboBox::LoadData(const char* column) {
    const QString text = currentText();
    clear();
    if (CDatenbank* database = DefaultDatabase(); database && column && !query_.empty())
        for (const CRow& row : database->Query(query_)) addItem(ToQt(row.Cell(column)));
    // For a text that is not among the entries, findText gives -1 and the edit field is emptied,
    // so the text is put back afterwards.
    setCurrentIndex(findText(text));
    setEditText(text);
}

void CMyComboBox::SetText(const std::string& text) {
    lastText_ = text;
    setEditText(ToQt(text));
}

std::string CMyComboBox::GetText() const {
    return FromQt(currentText());
}

void CMyComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the drop-down list also takes the focus, but the user has not left the box.
    if (event->reason() == Qt::PopupFocusReason) return;
    // lastText_ is renewed before the handler runs, so a further loss of focus does not report the
    // same change twice.
    if (std::exchange(lastText_, GetText()) != GetText() && onKillfocus) onKillfocus();
}
