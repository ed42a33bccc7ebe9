#include "kdFundus/ui/look.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "kdFundus/ui/qt_text.h"

QColor ToQColor(COLORREF colour) {
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

COLORREF FromQColor(const QColor& colour) {
    return Rgb(colour.red(), colour.green(), colour.blue());
}

QFont FontOfHeight(std::string_view face, int height, int weight) {
    QFont font(ToQt(face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight > 0 ? static_cast<QFont::Weight>(std::min(weight, 1000)) : QFont::Normal);

    // Qt sizes a font by its letters, so find out how much higher this face's lines are.
    constexpr int probe = 100;
    font.setPixelSize(probe);
    const double lineHeight = std::max<double>(QFontMetricsF(font).height(), probe);
    font.setPixelSize(std::max(1, static_cast<int>(std::clamp(height, 1, 1000) * probe / lineHeight)));
    return font;
}
