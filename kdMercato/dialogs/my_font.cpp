/*
 * Keeps a font and hands each change on to the assigned window, if any.
 */
#include "kdMercato/dialogs/my_font.h"

#include <QWidget>
#include <algorithm>

#include "kdFundus/ui/look.h"

CMyFont::CMyFont() : font_(FontOfHeight("Arial", 14, QFont::Normal)) {}

void CMyFont::Set(const char* face, int size, int weight) {
    // The cap applies before the addition, so lines reach 1006 pixels at most.
    font_ = FontOfHeight(face ? face : "", std::min(size, 1000) + 6, weight);
    if (window_) window_->setFont(font_);
}
