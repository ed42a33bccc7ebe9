/*
 * Draws small charts with known values, loads the resulting picture and measures where each colour
 * lies. Zeichne() fills a chart of a given type, has it written to the file of the fixture and
 * returns it as a Bild, whose Suche() gives the extent of one exact colour. The tests then compare
 * those extents with each other, mostly within a few pixels. The form for the PDF is returned as a
 * block in memory and is checked through its JPEG header.
 */
#include "estavio/html/diagramm.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/desktop/files.h"
#include "platform/imaging/picture.h"
#include "tests/support/desktop_test.h"

namespace {

// Written as 0xRRGGBB, the same packing that Bild::Farbe returns, so the two can be compared
// directly.
constexpr int rot = 0xFF0000, blau = 0x6666FF, gruen = 0x006600;

/// Where a picture has exactly one colour.
struct Fleck {
    int pixel = 0;
    // The start values make the first hit win every comparison. If the colour does not occur,
    // rechts and unten stay -1 and Hoehe() is negative.
    int links = INT_MAX, rechts = -1, oben = INT_MAX, unten = -1;
    int Hoehe() const { return unten - oben + 1; }
};

class Bild {
public:
    // Size and pixels are copied, so several pictures can be compared although they were all
    // written to the same file.
    explicit Bild(const imaging::Picture& bild) : groesse_(bild.GetSize()), rgb_(bild.GetPlanes().rgb) {}
    explicit Bild(const std::string& datei) : Bild(imaging::Picture::Load(datei)) {}
    int Breite() const { return groesse_.width; }
    int Hoehe() const { return groesse_.height; }

    int Farbe(int x, int y) const {
        // Three bytes for each pixel, row after row: in a picture 600 wide, the pixel at x = 2, y
        // = 1 starts at 3 * 602 = 1806.
        const std::size_t i = 3 * (y * Breite() + x);
        // The mask is needed because char may be signed: a byte of 0xFF would become -1 and set
        // all the higher bits of the result.
        return (rgb_[i] & 0xFF) << 16 | (rgb_[i + 1] & 0xFF) << 8 | (rgb_[i + 2] & 0xFF);
    }

    // Only exact matches count, so pixels blended at an edge are left out. That is one reason why
    // the tests allow some tolerance.
    Fleck Suche(int farbe) const {
        Fleck f;
        for (int y = 0; y < Hoehe(); ++y)
            for (int x = 0; x < Breite(); ++x)
                if (Farbe(x, y) == farbe)
                    f = {f.pixel + 1, std::min(f.links, x), std::max(f.rechts, x), std::min(f.oben, y), y};
        return f;
    }

private:
    imaging::Size groesse_;
    std::string rgb_;
};

/// Width and height; 0 unless the block is a JPEG file.
std::pair<int, int> JpegGroesse(MemBlock block) {
    const auto kopf = imaging::ReadFileHeader(std::string(block.data, block.len));
    if (!kopf || kopf->format != imaging::FileFormat::Jpeg) return {};
    return {kopf->size.width, kopf->size.height};
}

class Diagramm : public DesktopTest {
protected:
    template <class Art>
    Bild Zeichne(const std::vector<double>& reihe1, const std::vector<double>& reihe2 = {}) {
        Art diagramm;
        for (double wert : reihe1) diagramm.AddWert({wert}, 1);
        for (double wert : reihe2) diagramm.AddWert({wert}, 2);
        // When drawing to a file the returned block is empty; the picture is then read back from
        // the file.
        EXPECT_EQ(diagramm.Zeichnen(datei.c_str(), false).len, 0);
        return Bild(datei);
    }

    const std::string datei = TempPath("diagramm.png");
};

TEST_F(Diagramm, LossesHangBelowTheAxisInTheSecondColour) {
    const Bild bild = Zeichne<CBalkenDiagramm>({-10'000, 30'000});
    const Fleck verlust = bild.Suche(rot), gewinn = bild.Suche(blau);

    EXPECT_EQ(std::pair(bild.Breite(), bild.Hoehe()), std::pair(600, 350));
    EXPECT_NEAR(verlust.oben, gewinn.unten, 4);
    // 30,000 against 10,000, so the bar of the gain is three times as high.
    EXPECT_NEAR(gewinn.Hoehe(), 3 * verlust.Hoehe(), 8);
    EXPECT_TRUE(verlust.links >= 100 && gewinn.rechts <= 500 && gewinn.oben >= 60 && verlust.unten <= 320);
}

TEST_F(Diagramm, TwoSeriesStandSideBySideBehindOrOnTopOfEachOther) {
    const Bild balken = Zeichne<CDoppelBalkenDiagramm>({100}, {200});
    EXPECT_LT(balken.Suche(blau).rechts, balken.Suche(rot).links);
    EXPECT_NEAR(balken.Suche(rot).Hoehe(), 2 * balken.Suche(blau).Hoehe(), 6);

    const Bild flaechen = Zeichne<CFlaechenDiagramm>({200, 200}, {100, 100});
    // The areas overlap: at this height only the series of 200 reaches, while further down the
    // series of 100 covers it.
    EXPECT_EQ(flaechen.Farbe(300, 120), blau);
    EXPECT_EQ(flaechen.Farbe(300, 260), rot);

    const Bild stapel = Zeichne<CFlaechenDiagramm3D>({200, 200}, {100, 100});
    // Here the second series starts where the first one ends, so the heights of 200 and 100 show
    // in full and none is hidden.
    EXPECT_NEAR(stapel.Suche(rot).unten, stapel.Suche(blau).oben, 4);
    EXPECT_NEAR(stapel.Suche(blau).Hoehe(), 2 * stapel.Suche(rot).Hoehe(), 6);
}

TEST_F(Diagramm, SeriesThatCannotBeShownGiveAnEmptyChart) {
    // No values, only zeros, a NaN beside a good value, an infinite value and a range too large to
    // draw. The chart must still have its normal size, but without a bar or an area.
    for (const std::vector<double>& werte : {std::vector<double>{}, {0, 0}, {5, NAN}, {INFINITY}, {1e300, -1e300}})
        for (const Bild& bild : {Zeichne<CBalkenDiagramm>(werte), Zeichne<CFlaechenDiagramm3D>(werte, werte)}) {
            EXPECT_EQ(bild.Breite(), 600);
            EXPECT_EQ(bild.Suche(blau).pixel + bild.Suche(rot).pixel, 0);
        }
}

TEST_F(Diagramm, PieSectorsHaveTheirShareAndOnlyTheFirstArePulledOut) {
    CTortenDiagramm torte;
    torte.Reihe1 = {{200, "Eigene Investition\nnach Steuern", rot}, {100, "Überschüsse", gruen}, {100, "Gewinn", blau}};
    torte.Zeichnen(datei.c_str(), 0, 600, 450);
    const Bild ganz(datei);
    torte.Zeichnen(datei.c_str(), 2, 600, 450);
    const Bild geteilt(datei);

    // 200 of 400 is half the pie and 100 a quarter, so red has twice the pixels of blue. The
    // centre lies at 300 and the radius is 150.
    EXPECT_NEAR(1.0 * ganz.Suche(rot).pixel / ganz.Suche(blau).pixel, 2, 0.05);
    EXPECT_NEAR(ganz.Suche(rot).rechts, 300 + 150, 2);
    // The first sector moves 40 to the right. The second moves 20 along a diagonal, which is about
    // 14 to the left, and the third stays where it was.
    EXPECT_NEAR(geteilt.Suche(rot).rechts - ganz.Suche(rot).rechts, 40, 1);
    EXPECT_NEAR(geteilt.Suche(gruen).links - ganz.Suche(gruen).links, -20 / std::sqrt(2), 1);
    EXPECT_EQ(geteilt.Suche(blau).links, ganz.Suche(blau).links);
}

TEST_F(Diagramm, ThePdfFormIsAJpegInMemoryAndFixesTheSize) {
    CBalkenDiagramm balken;
    balken.AddWert({1}, 3);
    EXPECT_EQ(balken.Reihe1.size(), 1U);
    EXPECT_EQ(JpegGroesse(balken.Zeichnen(datei.c_str(), true)), std::pair(450, 290));
    // Has to be checked before the next call, which does write the file.
    EXPECT_FALSE(desktop::ReadFile(datei));
    balken.Zeichnen(datei.c_str(), false);
    // The size of the PDF form stays with the chart, so the file is 450 wide and not 600.
    EXPECT_EQ(Bild(datei).Breite(), 450);
    EXPECT_EQ(balken.Chart, nullptr);

    CTortenDiagramm torte;
    EXPECT_EQ(JpegGroesse(torte.ZeichnenPDF(nullptr, 0, 470, 400)), std::pair(470, 400));
    EXPECT_EQ(torte.ZeichnenPDF(nullptr, 0, INT_MAX, -1).len, 0);
}

TEST_F(Diagramm, LinesAreRedAndBlueOnWhite) {
    CLinienDiagramm linien;
    linien.Reihe1 = {{10}, {10}};
    linien.Reihe2 = {{0}, {5}};
    linien.Zeichnen(datei.c_str(), 300, 200);
    const Bild bild(datei);

    EXPECT_EQ(bild.Farbe(150, 20), rot);
    EXPECT_EQ(bild.Farbe(299, 0), 0xFFFFFF);
    // The second line rises from 0 to 5 and is blended with the white ground here, so the test
    // asks only for more blue than red and not for the exact colour.
    const int mitte = bild.Farbe(160, 139);
    EXPECT_GT(mitte & 0xFF, mitte >> 16);
}

}  // namespace
