/*
 * Scales down the colour of the pixels right of and below a rectangle, by a percentage that
 * changes evenly with the distance from its edge. Paint turns its arguments into Measures, which
 * are both the input of Darken and the key under which a snapshot is used again. On a match the
 * two kept images are drawn and Darken does not run.
 */
#include "MFC/ext_wnd_shadow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned widestShadow = 1000;

int Percent(unsigned value) {
    // Limited before the cast, as a large unsigned value could turn negative.
    return static_cast<int>(std::min(value, 100u));
}

void DarkenPixel(QImage& surface, QPoint at, int percent) {
    if (!surface.valid(at)) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(surface.scanLine(at.y()))[at.x()];
    pixel =
        qRgba(qRed(pixel) * percent / 100, qGreen(pixel) * percent / 100, qBlue(pixel) * percent / 100, qAlpha(pixel));
}

}  // namespace

bool CExtWndShadow::Paint(QImage& surface, const QRect& rect, unsigned size, unsigned lowest, unsigned highest,
                          bool snapshot) {
    if (size == 0 || rect.isEmpty()) return true;
    if (surface.depth() != 32) return false;

    const Measures measures{rect.size(), static_cast<int>(std::min(size, widestShadow)), Percent(lowest),
                            Percent(highest)};
    const int s = measures.size;
    const QRect right(rect.x() + rect.width(), rect.y(), s, rect.height() + s);
    const QRect bottom(rect.x(), rect.y() + rect.height(), rect.width() + s, s);
    // A new object never matches: its kept size is 0, while the size is at least 1 here.
    if (measures == kept_) {
        QPainter painter(&surface);
        painter.drawImage(right, right_);
        painter.drawImage(bottom, bottom_);
        return true;
    }

    Darken(surface, rect.topLeft(), measures);
    if (snapshot) {
        kept_ = measures;
        // Copied after Darken, so the images hold the background together with its shadow.
        right_ = surface.copy(right);
        bottom_ = surface.copy(bottom);
    }
    return true;
}

void CExtWndShadow::Darken(QImage& surface, QPoint origin, const Measures& measures) {
    const int w = measures.body.width();
    const int h = measures.body.height();
    const int s = measures.size;
    const auto darken = [&](int x, int y, int distance) {
        if (x >= w + s || y >= h + s) return;
        // With lowest 40, highest 100 and s 5, distance 3 gives 40 + 3 * 60 / 5 = 76 percent.
        DarkenPixel(surface, origin + QPoint(x, y),
                    measures.lowest + distance * (measures.highest - measures.lowest) / s);
    };

    for (int n = 0; n < s; ++n) {
        // The strips start at 2 * s + 1 because the fading circles below reach up to 2 * s, and a
        // pixel met twice would be darkened twice.
        for (int x = 2 * s + 1; x < w; ++x) darken(x, h + n, n);
        for (int y = 2 * s + 1; y < h; ++y) darken(w + n, y, n);
        // Three quarter circles: the outer corner, and where each strip fades in.
        for (int m = 0; m < s && n * n + m * m <= s * s; ++m) {
            const int distance = static_cast<int>(std::sqrt(n * n + m * m));
            darken(w + n, h + m, distance);
            darken(2 * s - n, h + m, distance);
            darken(w + n, 2 * s - m, distance);
        }
    }
}
