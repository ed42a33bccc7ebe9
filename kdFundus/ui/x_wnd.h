#pragma once

#include <QLabel>

/// An instruction to the user, set off from the rest of a dialog.
class CXWnd : public QLabel {
public:
    CXWnd();
};
