/*
 * Paints shadows on small plain images and checks single pixels for the fade, the area left alone
 * and the reuse of a snapshot. The images are grey, so the red channel stands for all three.
 */
#include <gtest/gtest.h>

#include "MFC/ext_wnd_shadow.h"

namespace {

QImage Surface(QRgb colour = 0xFFFFFFFF) {
    QImage surface(100, 80, QImage::Format_RGB32);
    surface.fill(colour);
    return surface;
}

int Grey(const QImage& surface, int x, int y) {
    return qRed(surface.pixel(x, y));
}

}  // namespace

TEST(Shadow, FadesOutwardsAndRoundsItsEnds) {
    QImage surface = Surface();
    ASSERT_TRUE(CExtWndShadow().Paint(surface, QRect(10, 10, 50, 40), 5, 60, 100, false));

    // 255 at 60, 68, 76, 84 and 92 percent, then untouched.
    const int expected[] = {153, 173, 193, 214, 234, 255};
    // Each pixel adds (100 - 60) / 5 = 8 percent, and fractions are cut: 76 percent of 255 is
    // 193.8 and gives 193.
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(Grey(surface, 60 + n, 35), expected[n]);
        EXPECT_EQ(Grey(surface, 35, 50 + n), expected[n]);
        EXPECT_EQ(Grey(surface, 20 - n, 50), expected[n]);
        EXPECT_EQ(Grey(surface, 60, 20 - n), expected[n]);
    }
    EXPECT_EQ(Grey(surface, 60, 50), 153);
    // This pixel is about 5.7 away from the corner pixel, beyond the size of 5, so a round end
    // leaves it white.
    EXPECT_EQ(Grey(surface, 64, 54), 255);
    EXPECT_EQ(surface.copy(10, 10, 50, 40), Surface().copy(10, 10, 50, 40));
}

TEST(Shadow, StaysWithinItsArea) {
    QImage surface = Surface();
    EXPECT_TRUE(CExtWndShadow().Paint(surface, QRect(10, 10, 50, 40), 0, 60, 100, false));
    EXPECT_TRUE(CExtWndShadow().Paint(surface, QRect(), 5, 60, 100, false));
    // The rectangle ends at the image's last pixel, x 99 and y 79, so its shadow falls outside.
    EXPECT_TRUE(CExtWndShadow().Paint(surface, QRect(-20, -20, 120, 100), 5, 60, 100, false));
    EXPECT_EQ(surface, Surface());

    CExtWndShadow().Paint(surface, QRect(0, 0, 2, 2), 5, 60, 100, false);
    EXPECT_EQ(surface.copy(7, 0, 90, 80), Surface().copy(7, 0, 90, 80));
}

TEST(Shadow, ASnapshotMovesAlongButIsTakenAnewForAnotherSize) {
    CExtWndShadow shadow;
    QImage white = Surface(), grey = Surface(qRgb(100, 100, 100));
    shadow.Paint(white, QRect(0, 0, 50, 40), 5, 60, 100, true);
    shadow.Paint(grey, QRect(10, 10, 50, 40), 5, 60, 100, true);
    // 60 percent of the white in the snapshot; the grey beneath would give 60.
    EXPECT_EQ(Grey(grey, 60, 35), 153);
    shadow.Paint(grey, QRect(0, 0, 90, 70), 5, 60, 100, true);
    EXPECT_EQ(Grey(grey, 90, 65), 60);
}
