#pragma once

#include <functional>

class CFeld;
class QFocusEvent;
class QWidget;

/// What all controls share that show a value and write it back. A field writes only when the user edited it, so
/// passing through a field never changes a value by the way it is displayed.
class CBoundField {
public:
    /// Called after an edit was written to the member. Answering false refuses the edit: the field keeps its text,
    /// takes the focus back and asks again when it is left.
    std::function<bool()> onCommitted;

    /// Shows the member's value, unless an edit is pending.
    void Refresh();
    /// Writes a pending edit; false when it is refused. Happens by itself when the field is left.
    bool Commit();
    /// Off for a field whose member belongs to no record of the dialog: edits then do not mark the dialog as changed.
    void SetAutomaticSave(bool on) { automaticSave_ = on; }

protected:
    explicit CBoundField(QWidget& control) : control_(control) {}
    virtual ~CBoundField() = default;

    virtual void ShowValue() = 0;
    /// False, after a message, when the text is no value.
    virtual bool StoreValue() = 0;

    /// Shows a newly bound value and forgets what was typed for the one before.
    void Rebind();
    /// The control reports these two.
    void Edited();
    void FocusLost(const QFocusEvent& event);
    /// The characters that the member's column holds.
    int MaxLength(const void* member) const;
    /// The member's column; null when no record of the dialog binds it.
    const CFeld* Column(const void* member) const;

private:
    QWidget& control_;
    bool edited_ = false;
    bool showing_ = false;
    bool automaticSave_ = true;
};
