/*
 * Two stacked arrows change the amount in a neighbouring field by one. The field holds the amount;
 * the widget keeps only the limits and gives them to the field as well.
 */
#include "kdFundus/ui/spin_button.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "kdFundus/ui/edit_feld.h"

CSpinButton::CSpinButton(CEditFeld& buddy) : buddy_(buddy) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const int by : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // A click must not take the focus out of the field.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(18, 11);
        connect(arrow, &QToolButton::clicked, this, [this, by] { Step(by); });
        layout->addWidget(arrow);
    }
}

void CSpinButton::SetRange(int lowest, int highest) {
    // std::clamp needs the lower limit first, so 10 and 1 become 1 to 10.
    lowest_ = std::min(lowest, highest);
    highest_ = std::max(lowest, highest);
    // What is typed keeps to the range that the arrows count in.
    buddy_.SetRange(lowest_, highest_);
}

// At a limit the amount stays: 100 plus 1 in 0 to 100 enters 100 again.
void CSpinButton::Step(int by) {
    buddy_.EnterBetrag(std::clamp<double>(buddy_.Betrag() + by, lowest_, highest_));
}
