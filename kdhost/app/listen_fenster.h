#pragma once

#include <string_view>

#include "kdFundus/ui/dialog.h"

class CListe;

/// The face of a window that consists of one list and the closing buttons.
void ArrangeAroundList(CDialog& dialog, CListe& liste);

/// A window that shows a list of this class. Give the list its columns before `DoModal`.
template <class List>
class CListenFenster : public CDialog {
public:
    List Liste;

    explicit CListenFenster(std::string_view title, QWidget* parent = nullptr) : CDialog(0, parent) {
        SetWindowText(title);
    }

protected:
    bool CreateLayout() override {
        ArrangeAroundList(*this, Liste);
        return true;
    }
};
