/*
 * A label takes its wording from the setting under a key, or else from the text it had at first.
 * Init supplies the key and must come before a rename, which writes under it.
 */
#include "kdFundus/ui/var_dlg_text.h"

#include <QInputDialog>
#include <QMouseEvent>

#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/qt_text.h"
#include "shared/global.h"

void CVarDlgText::Init(std::string key, std::string_view mode) {
    // Taken only while no key is set, because later the label may already show a stored wording
    // instead of the template's.
    if (key_.empty()) templateText_ = GetText();
    key_ = std::move(key);
    rightClick_ = mode == "RightClick";
    setToolTip(ToQt(rightClick_ ? "Mit der rechten Maustaste umbenennen" : ""));
    setText(ToQt(CGlobal().GetText(key_, templateText_)));
}

std::string CVarDlgText::GetText() const {
    return FromQt(text());
}

void CVarDlgText::mousePressEvent(QMouseEvent* event) {
    if (rightClick_ && event->button() == Qt::RightButton)
        Rename();
    else
        QLabel::mousePressEvent(event);
}

void CVarDlgText::Rename() {
    QInputDialog input(this);
    input.setWindowTitle(ToQt("Beschriftung ändern"));
    input.setLabelText(ToQt("Beschriftung"));
    input.setCancelButtonText(ToQt("Abbrechen"));
    input.setTextValue(text());
    if (input.exec() != QDialog::Accepted) return;

    // The setting is written before the label changes, so after a failure the old caption stays.
    if (!CGlobal().Set(key_, Trimmed(FromQt(input.textValue())))) return NotifyNotSaved();
    setText(ToQt(CGlobal().GetText(key_, templateText_)));
    if (CDialog* dialog = GetDialog(this)) OfferToSave(*dialog);
}
