/*
 * Draws a button from up to four bitmaps that the host registers by ID. Without the first bitmap,
 * size and painting fall back to CKdButton.
 */
#include "kdFundus/ui/click_field.h"

#include <QPainter>

#include "kdFundus/ui/resources.h"

namespace {

QPixmap Bitmap(int id, const QPixmap& fallback = {}) {
    const auto& bitmaps = CResources::Current().bitmaps;
    const auto found = bitmaps.find(id);
    return found == bitmaps.end() ? fallback : found->second();
}

}  // namespace

void CClickField::LoadBitmaps(int up, int down, int focus, int disabled) {
    up_ = Bitmap(up);
    // The other states borrow up_ when their ID is not registered, so up_ has to be loaded first.
    down_ = Bitmap(down, up_);
    focus_ = Bitmap(focus, up_);
    disabled_ = Bitmap(disabled, up_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

QSize CClickField::sizeHint() const {
    return up_.isNull() ? CKdButton::sizeHint() : up_.deviceIndependentSize().toSize();
}

void CClickField::paintEvent(QPaintEvent* event) {
    if (up_.isNull()) return CKdButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The first state that applies wins: a pressed button that also has the focus shows down_.
    painter.drawPixmap(0, 0, !isEnabled() ? disabled_ : isDown() ? down_ : hasFocus() ? focus_ : up_);
}
