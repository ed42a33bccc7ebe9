#pragma once

#include <QPushButton>
#include <functional>
#include <optional>

/// A push button under the element rights: for a user below its level it is disabled and does not fire.
/// A user with the highest level sets that level with a right double-click.
class CKdButton : public QPushButton {
public:
    /// The dialog's handler. Use it rather than Qt's signal, which knows nothing of rights.
    std::function<void()> onClicked;

    CKdButton();

    /// Whether the current user may press the button. Asked once, and kept for the button's lifetime.
    bool IsAllowed();

protected:
    /// A click by a user who is allowed to; calls `onClicked`.
    virtual void Fire();

    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<bool> allowed_;
};
