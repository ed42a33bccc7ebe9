/*
 * Turns series of values into pictures, either written to a file or held in memory as a JPEG for a
 * PDF. For bar and area charts Art describes the kind, Entwurf adds sheet, margins and format, and
 * Ablegen writes or holds the rendered result. Pie and line charts build their description
 * themselves but share the same ways out. A picture held in memory belongs to the diagram, so the
 * block handed out is good only until the next one is held or the diagram is gone.
 */
#include "estavio/html/diagramm.h"

#include <algorithm>
#include <utility>

#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"

namespace {

using charts::ImageFormat;
using Kind = charts::XYChart::Kind;

/// What a chart is drawn as in the file `datei`: a JPEG when its name says so, else a PNG.
ImageFormat FormatOf(const char* datei) {
    const std::string endung = ToUpper(GetAfterLast(datei, "."));
    return endung == "JPG" || endung == "JPEG" ? ImageFormat::Jpeg : ImageFormat::Png;
}

template <class Chart>
bool WriteImage(const Chart& chart, const char* datei) {
    // The test for null stands first because FormatOf reads the name; without a name nothing is
    // drawn.
    return datei && CDiagramm::Schreiben(charts::Render(chart, FormatOf(datei)), datei);
}

/// What the margins leave of a sheet.
charts::Rect Inside(const charts::Sheet& sheet, double links, double rechts, double oben, double unten) {
    // Left, top, width, height: on a sheet of 450 by 290 the PDF margins 50, 50, 50 and 40 leave
    // 350 by 200.
    return {links, oben, sheet.width - links - rechts, sheet.height - oben - unten};
}

}  // namespace

bool CDiagramm::Schreiben(const std::string& bild, const char* datei) {
    // An empty picture means that drawing failed, so no file is written for it.
    if (!bild.empty() && desktop::WriteFile(datei, bild)) return true;
    output::NoteMissingFile();
    // Without a folder there is no path, and the folder's check has said why.
    if (!*datei) return false;
    desktop::ShowMessage(bild.empty() ? std::string("cannot draw ") + datei : desktop::WriteFailure(datei), "kandora");
    return false;
}

void CDiagramm::AddWert(const CDiagrammWert& wert, int reihe) {
    (reihe == 2 ? Reihe2 : Reihe1).push_back(wert);
}

void CDiagramm::Clear() {
    Reihe1.clear();
    Reihe2.clear();
}

std::vector<charts::Series> CDiagramm::Reihen() const {
    std::vector<charts::Series> reihen{{.colour = Farbe1}, {.colour = Farbe2}};
    // The first series sets the length: if it has three values and the second five, the last two
    // of the second are dropped. Both series are returned even when empty, which callers that
    // index them rely on.
    for (std::size_t i = 0; i < Reihe1.size(); ++i) {
        reihen[0].values.push_back(Reihe1[i].Wert);
        if (i < Reihe2.size()) reihen[1].values.push_back(Reihe2[i].Wert);
    }
    return reihen;
}

charts::Drawing CDiagramm::Entwurf(charts::XYChart chart, const char* datei, bool pdf) {
    if (pdf) {
        // The fixed size replaces the members and stays in them after the call.
        Breite = 450;
        Hoehe = 290;
    }
    chart.sheet = {.width = Breite, .height = Hoehe, .gold = !pdf, .title = Titel};
    chart.plot =
        pdf ? Inside(chart.sheet, 50, 50, 50, 40) : Inside(chart.sheet, RandLinks, RandRechts, RandOben, RandUnten);
    if (pdf) return {std::move(chart), ImageFormat::Jpeg};

    Freigeben();
    // Without a name the design stays empty, and Ablegen writes nothing for it.
    if (!datei) return {};
    return {std::move(chart), FormatOf(datei)};
}

MemBlock CDiagramm::Ablegen(std::string bild, const char* datei, bool pdf) {
    if (pdf) return Halten(std::move(bild));
    if (datei) Schreiben(bild, datei);
    return {};
}

MemBlock CDiagramm::ZeichnenXY(charts::XYChart chart, const char* datei, bool pdf) {
    const charts::Drawing entwurf = Entwurf(std::move(chart), datei, pdf);
    return Ablegen(charts::Render(entwurf), datei, pdf);
}

MemBlock CDiagramm::Halten(std::string jpeg) {
    // Replaces the picture held before, which makes an earlier block invalid.
    Chart = std::make_unique<std::string>(std::move(jpeg));
    return {static_cast<int>(Chart->size()), Chart->data()};
}

charts::XYChart CBalkenDiagramm::Art() const {
    // Only the first series is drawn; the second colour marks its negative bars.
    charts::Series balken = Reihen().front();
    balken.negativeColour = Farbe2;
    return {.kind = Kind::Bars, .series = {balken}};
}

charts::XYChart CDoppelBalkenDiagramm::Art() const {
    return {.kind = Kind::Bars, .depth = 5, .series = Reihen()};
}

charts::XYChart CFlaechenDiagramm::Art() const {
    return {.kind = Kind::Areas, .depth = 3, .series = Reihen()};
}

charts::XYChart CFlaechenDiagramm3D::Art() const {
    return {.kind = Kind::StackedAreas, .series = Reihen()};
}

MemBlock CBalkenDiagramm::Zeichnen(const char* datei, bool pdf) {
    return ZeichnenXY(Art(), datei, pdf);
}

MemBlock CDoppelBalkenDiagramm::Zeichnen(const char* datei, bool pdf) {
    return ZeichnenXY(Art(), datei, pdf);
}

MemBlock CFlaechenDiagramm::Zeichnen(const char* datei, bool pdf) {
    return ZeichnenXY(Art(), datei, pdf);
}

MemBlock CFlaechenDiagramm3D::Zeichnen(const char* datei, bool pdf) {
    return ZeichnenXY(Art(), datei, pdf);
}

std::vector<charts::Sector> CTortenDiagramm::Sektoren(unsigned explodieren, double abstand) const {
    std::vector<charts::Sector> sektoren;
    for (const CDiagrammWert& wert : Reihe1) {
        // The size so far is the index of this sector. With explodieren 2 and abstand 20 the
        // offsets are 40, 20 and then 0; no more than four sectors are pulled out.
        const bool herausgezogen = sektoren.size() < std::min(explodieren, 4U);
        const double weite = sektoren.empty() ? 2 * abstand : abstand;
        sektoren.push_back({wert.Wert, wert.Beschriftung, wert.Farbe, herausgezogen ? weite : 0});
    }
    return sektoren;
}

bool CTortenDiagramm::Zeichnen(const char* datei, unsigned explodieren, int breite, int hoehe) {
    Freigeben();
    // The radius is divided as a whole number: a height of 200 gives 66.
    const charts::PieChart torte{.sheet = {.width = breite, .height = hoehe, .gold = true},
                                 .radius = static_cast<double>(hoehe / 3),
                                 .labelPoints = 10,
                                 .sectors = Sektoren(explodieren, 20)};
    return WriteImage(torte, datei);
}

MemBlock CTortenDiagramm::ZeichnenPDF(const char* /*datei*/, unsigned explodieren, int breite, int hoehe) {
    return Halten(charts::Render(EntwurfPDF(explodieren, breite, hoehe)));
}

// Leaves the diagram unchanged, so the design can be had without replacing a held picture.
charts::Drawing CTortenDiagramm::EntwurfPDF(unsigned explodieren, int breite, int hoehe) const {
    return {.chart = charts::PieChart{.sheet = {.width = breite, .height = hoehe},
                                      .radius = static_cast<double>(hoehe / 4),
                                      .depth = 15,
                                      .labelPoints = 8,
                                      .sectors = Sektoren(explodieren, 15)},
            .format = ImageFormat::Jpeg};
}

void CLinienDiagramm::Zeichnen(const char* datei, int breite, int hoehe) {
    Breite = breite;
    Hoehe = hoehe;
    charts::XYChart chart{.sheet = {.width = breite, .height = hoehe}, .kind = Kind::Lines, .depth = 0};
    chart.plot = Inside(chart.sheet, 25, 5, 20, 20);
    chart.series = Reihen();
    // These colours replace Farbe1 and Farbe2, which Reihen has put in.
    chart.series[0].colour = 0xFF0000;
    chart.series[0].lineWidth = 3;
    chart.series[1].colour = 0x0000FF;
    WriteImage(chart, datei);
}
