#pragma once

#include <QImage>
#include <QRect>

/// Paints a soft shadow along the right and the bottom edge of a rectangle, by darkening what lies there.
class CExtWndShadow {
public:
    /// `lowest` and `highest` are the percent of brightness kept next to the rectangle and at the outer edge.
    /// With `snapshot` the shadow is kept, and later calls with the same measures only copy it to the new place.
    /// False when there is something to paint and the surface has no 32-bit pixels.
    bool Paint(QImage& surface, const QRect& rect, unsigned size, unsigned lowest, unsigned highest, bool snapshot);

private:
    struct Measures {
        QSize body;
        int size = 0;
        int lowest = 0;
        int highest = 0;
        bool operator==(const Measures&) const = default;
    };

    static void Darken(QImage& surface, QPoint origin, const Measures& measures);

    Measures kept_;
    QImage right_;
    QImage bottom_;
};
