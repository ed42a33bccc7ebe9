#pragma once

#include <QCheckBox>

#include "kdFundus/ui/bound_field.h"

/// A check box bound to a flag, which a click sets to 1 or 0.
class CEditButton : public QCheckBox, public CBoundField {
public:
    CEditButton();

    void Assign(int& member);

protected:
    void ShowValue() override;
    bool StoreValue() override;

private:
    int* member_ = nullptr;
};
