#pragma once

class QWidget;

/// Lets a control tell its dialog that there is something to save.
class CMySetOK {
public:
    void DoNotSetSpeichernAbbrechen() { suppressed_ = true; }
    /// Relabels the OK button of the control's dialog and enables its Cancel button.
    void SetSpeichernAbbrechen(const QWidget* control) const;

private:
    bool suppressed_ = false;
};
