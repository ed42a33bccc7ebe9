#include "kdFundus/ui/bound_field.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <limits>

#include "kdFundus/ui/dialog_with_fields.h"
#include "shared/feld.h"

void CBoundField::Refresh() {
    if (edited_) return;
    const QScopedValueRollback showing(showing_, true);
    ShowValue();
}

bool CBoundField::Commit() {
    if (!edited_) return true;
    // Cleared first, because a message box takes the focus and would bring us here again.
    edited_ = false;
    const bool accepted = StoreValue() && (!onCommitted || onCommitted());
    if (accepted) {
        Refresh();
        return true;
    }
    edited_ = true;
    // The focus may be on its way elsewhere just now.
    const auto takeFocus = [this] { control_.setFocus(); };
    QMetaObject::invokeMethod(&control_, takeFocus, Qt::QueuedConnection);
    return false;
}

void CBoundField::Rebind() {
    edited_ = false;
    Refresh();
}

void CBoundField::Edited() {
    if (showing_) return;
    edited_ = true;
    if (CDialog* dialog = GetDialog(&control_); dialog && automaticSave_) OfferToSave(*dialog);
}

void CBoundField::FocusLost(const QFocusEvent& event) {
    // A menu or another window borrows the focus only; and what a closing dialog has not stored is discarded.
    if (event.reason() == Qt::PopupFocusReason || event.reason() == Qt::ActiveWindowFocusReason) return;
    if (const CDialog* dialog = GetDialog(&control_); !dialog || dialog->IsOpen()) Commit();
}

int CBoundField::MaxLength(const void* member) const {
    const CFeld* column = Column(member);
    return column && column->width > 0 ? static_cast<int>(column->width) : std::numeric_limits<int>::max();
}

const CFeld* CBoundField::Column(const void* member) const {
    const auto* dialog = dynamic_cast<CDialogWithFields*>(GetDialog(&control_));
    return dialog ? dialog->Column(member) : nullptr;
}
