/*
 * Binds an editable combo box to a string member and fills its list with the distinct values of a
 * column. Typing or choosing marks the field as edited through CBoundField, which writes the
 * member when the focus leaves. Assign has to come before LoadData, which does nothing without a
 * record.
 */
#include "kdFundus/ui/combo_box_feld.h"

#include <QLineEdit>

#include "kdFundus/tabelle.h"
#include "kdFundus/ui/qt_text.h"

CComboBoxFeld::CComboBoxFeld() : CBoundField(static_cast<QWidget&>(*this)) {
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Completion would turn a new value into a longer one that begins the same.
    setCompleter(nullptr);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Edited(); });
    // Choosing the entry that is already stored also fires this signal; the comparison keeps that
    // from counting as an edit.
    connect(this, &QComboBox::activated, this, [this] {
        if (member_ && FromQt(currentText()) != *member_) Edited();
    });
}

void CComboBoxFeld::Assign(CTabelle& record, std::string column, std::string& member) {
    record_ = &record;
    column_ = std::move(column);
    member_ = &member;
    if (isEditable()) lineEdit()->setMaxLength(MaxLength(&member));
    Rebind();
}

void CComboBoxFeld::LoadData() {
    if (!record_) return;
    const std::string column = QuoteName(column_);
    clear();
    for (const CRow& row : record_->NewQuery("SELECT DISTINCT %s FROM %s WHERE %s<>'' ORDER BY 1", column.c_str(),
                                             record_->GetFullTableName(), column.c_str()))
        addItem(ToQt(row.Cell(0)));
    // Clearing and refilling the list has changed the text shown, so the member's value is put
    // back; an edit still pending is dropped.
    Rebind();
}

void CComboBoxFeld::AddString(const std::string& text) {
    addItem(ToQt(text));
    Refresh();
}

void CComboBoxFeld::ShowValue() {
    if (!member_) return;
    const QString text = ToQt(*member_);
    // A value missing from the list gives index -1, which empties the text; the next line then
    // writes the value itself.
    setCurrentIndex(findText(text));
    if (currentText() != text) setEditText(text);
}

bool CComboBoxFeld::StoreValue() {
    if (member_) *member_ = FromQt(currentText());
    return true;
}

void CComboBoxFeld::focusOutEvent(QFocusEvent* event) {
    FocusLost(*event);
    QComboBox::focusOutEvent(event);
}
