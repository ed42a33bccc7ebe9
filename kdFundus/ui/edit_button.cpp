/*
 * Binds a check box to an int and stores a user's click at once; setChecked emits no clicked
 * signal, so showing a value does not write it back.
 */
#include "kdFundus/ui/edit_button.h"

CEditButton::CEditButton() : CBoundField(static_cast<QWidget&>(*this)) {
    connect(this, &QCheckBox::clicked, this, [this] {
        Edited();
        Commit();
    });
}

void CEditButton::Assign(int& member) {
    member_ = &member;
    Rebind();
}

void CEditButton::ShowValue() {
    if (member_) setChecked(*member_ != 0);
}

bool CEditButton::StoreValue() {
    if (member_) *member_ = isChecked();
    return true;
}
