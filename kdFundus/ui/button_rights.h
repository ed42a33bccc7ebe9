#pragma once

#include <string>

class QWidget;

/// The editor for the level that a button asks of its users.
class CKdButtonRights {
public:
    std::string Text;  ///< Tells the user which button is meant.
    int IDElement = 0;
    int IDDialog = 0;

    /// Runs the editor, but only for a user with the highest level. True when a level was stored.
    bool Show(QWidget* parent) const;
};
