/*
 * Paints the button's pictures in code: one routine draws the same shapes for each state, and a
 * table supplies colours and offset. Registering stores functions, so a picture is painted when
 * its function is called.
 */
#include "kdhost/app/bitmaps.h"

#include <QPainter>
#include <QPixmap>

#include "kdFundus/ui/resources.h"
#include "kdhost/resource.h"

namespace {

struct Look {
    res::Bitmap id;
    QColor plate;
    QColor rim;
    QColor ink;
    int sunk = 0;
};

constexpr QColor blue(0, 0, 102);
constexpr Look looks[] = {
    {res::MonitorUp, {252, 252, 252}, {171, 171, 171}, blue},
    {res::MonitorDown, {214, 218, 232}, {115, 123, 165}, blue, 1},
    {res::MonitorFocus, {236, 242, 252}, {48, 140, 198}, blue},
    {res::MonitorDisabled, {239, 239, 239}, {200, 200, 200}, {160, 160, 160}},
};

/// A printer with a sheet in it, on a plate.
QPixmap Printer(const Look& look) {
    // The pixmap has 72 by 60 pixels, while the painter still works in units of 36 by 30.
    constexpr int pixelsPerPoint = 2;
    QPixmap picture(QSize(36, 30) * pixelsPerPoint);
    picture.setDevicePixelRatio(pixelsPerPoint);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Puts the middle of the one-unit outline on half units, so that 0 to 35 reaches the picture's
    // edges.
    painter.translate(0.5, 0.5);
    painter.setPen(look.rim);
    painter.setBrush(look.plate);
    painter.drawRoundedRect(0, 0, 35, 29, 3, 3);

    painter.translate(look.sunk, look.sunk);
    painter.setPen(look.ink);
    painter.setBrush(look.ink);
    painter.drawRoundedRect(7, 11, 21, 9, 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(11, 5, 13, 6);
    painter.drawRect(11, 16, 13, 8);
    for (const int y : {19, 21}) painter.drawLine(14, y, 21, y);
    return picture;
}

}  // namespace

void AddBitmaps(CResources& resources) {
    // The captured reference stays valid because looks lives as long as the program.
    for (const Look& look : looks) resources.bitmaps[look.id] = [&look] { return Printer(look); };
}
