/*
 * Checks the user's level before a click reaches the dialog's handler, and greys the button out
 * when it is offered to someone below that level. Both paths ask IsAllowed.
 */
#include "kdFundus/ui/kd_button.h"

#include <QMouseEvent>

#include "kdFundus/application.h"
#include "kdFundus/ui/button_rights.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/element_rights.h"
#include "kdFundus/ui/qt_text.h"

CKdButton::CKdButton() {
    connect(this, &QPushButton::clicked, this, [this] {
        if (IsAllowed()) Fire();
    });
}

// The lookup waits for the first use because the IDs exist only once the button is attached. A
// call before that would look up ID 0 and keep the answer.
bool CKdButton::IsAllowed() {
    if (!allowed_) {
        const unsigned required =
            CElementRights().GetRights(GetDlgCtrlID(this), GetDlgID(this), CElementRights::Button);
        // A negative level counts as 0; the cast alone would turn -1 into the largest unsigned
        // value and pass the check.
        allowed_ = static_cast<unsigned>(std::max(CKdApp::Current().GetUserRights(), 0)) >= required;
    }
    return *allowed_;
}

void CKdButton::Fire() {
    if (onClicked) onClicked();
}

bool CKdButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    // Dialogs enable their buttons by the selection, without a thought of rights.
    const bool offered = event->type() == QEvent::Show || (event->type() == QEvent::EnabledChange && isVisible());
    // Disabling sends another EnabledChange through here, and isEnabled() ends that second round.
    if (offered && isEnabled() && !IsAllowed()) setEnabled(false);
    return handled;
}

void CKdButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QPushButton::mouseDoubleClickEvent(event);
    const std::string caption = FromQt(text().isEmpty() ? toolTip() : text());
    CKdButtonRights{Format("Schaltfläche: %s", caption.c_str()), GetDlgCtrlID(this), GetDlgID(this)}.Show(window());
}
