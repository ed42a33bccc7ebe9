#pragma once

#include <QWidget>

class CEditFeld;

/// Two arrows that count the amount in a field up and down.
class CSpinButton : public QWidget {
public:
    explicit CSpinButton(CEditFeld& buddy);

    /// Also the range of what may be typed into the field.
    void SetRange(int lowest, int highest);

private:
    void Step(int by);

    CEditFeld& buddy_;
    int lowest_ = 0;
    int highest_ = 100;
};
