#pragma once

#include <QPixmap>

#include "kdFundus/ui/kd_button.h"

/// A button that consists of a picture for each of its states.
class CClickField : public CKdButton {
public:
    /// Takes the host's bitmaps with these IDs. Without the first, the button looks like any other.
    void LoadBitmaps(int up, int down, int focus, int disabled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_, down_, focus_, disabled_;
};
