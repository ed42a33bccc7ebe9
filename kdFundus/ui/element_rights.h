#pragma once

#include "kdFundus/tabelle.h"

/// The level that a user needs for one control of one dialog.
class CElementRights : public CTabelle {
public:
    /// The value of `Type` for the right to press a button.
    static constexpr int Button = 1;

    int IDDialog = 0;
    int IDElement = 0;
    int Type = 0;
    int Rights = 0;

    /// 0 without a row. When the table cannot be read, nobody below the highest level is let through.
    unsigned GetRights(int control, int dialog, int type);
    /// True when stored. It bypasses the undo journal, so cancelling the control's dialog does not lift a restriction.
    bool SetRights(int control, int dialog, int type, int level);

    std::string TableName() const override { return "elementrights"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
