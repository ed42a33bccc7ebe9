#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/charts/chart.h"

/// A picture in memory. The bytes belong to the chart that drew them, until it is released or drawn again.
struct MemBlock {
    int len = 0;
    const char* data = nullptr;
};

struct CDiagrammWert {
    double Wert = 0;
    std::string Beschriftung;  ///< Shown only in a pie.
    int Farbe = 0;             ///< 0xRRGGBB; used only in a pie.
};

/// The data and the measures, in pixels, of one chart of the report.
///
/// A chart goes to a file for the HTML pages (PNG, or JPEG when the name says so) or into memory as a JPEG for the
/// PDF report. A file that cannot be written makes the next `output::Flush` fail.
class CDiagramm {
public:
    std::string Titel;
    int Breite = 600;
    int Hoehe = 350;
    int RandLinks = 100;
    int RandRechts = 100;
    int RandOben = 60;
    int RandUnten = 30;
    int Farbe1 = 0x6666FF;
    int Farbe2 = 0xFF0000;
    std::vector<CDiagrammWert> Reihe1;
    std::vector<CDiagrammWert> Reihe2;
    /// The picture last drawn into memory; null when none is held.
    std::unique_ptr<std::string> Chart;

    /// Appends to `Reihe2` for `reihe` 2, and to `Reihe1` for any other number.
    void AddWert(const CDiagrammWert& wert, int reihe);
    /// Empties both series.
    void Clear();
    /// Ends the life of the last block.
    void Freigeben() { Chart.reset(); }

    // `Zeichnen` in two halves, so that the drawing between them can run on another thread.

    /// Gives `chart` this object's title and measures and says what to draw: a JPEG with `pdf`, else the file that
    /// `datei` names, or nothing without it. With `pdf` the object takes the size of the report's charts for good.
    charts::Drawing Entwurf(charts::XYChart chart, const char* datei, bool pdf);
    /// Takes `bild`, drawn from the `Entwurf` with the same arguments: holds it with `pdf`, else writes it to `datei`.
    /// Without `pdf` the block is empty.
    MemBlock Ablegen(std::string bild, const char* datei, bool pdf);
    /// Writes a picture drawn for a file. Where it cannot, it notes the file as missing for the page, says why in one
    /// line, and gives false.
    static bool Schreiben(const std::string& bild, const char* datei);

protected:
    /// Both series in their colours; the second is cut to the length of the first.
    std::vector<charts::Series> Reihen() const;
    /// The two halves on this thread.
    MemBlock ZeichnenXY(charts::XYChart chart, const char* datei, bool pdf);
    MemBlock Halten(std::string jpeg);
};

/// Bars of `Reihe1`: in `Farbe1` from 0 upwards, in `Farbe2` below.
class CBalkenDiagramm : public CDiagramm {
public:
    MemBlock Zeichnen(const char* datei, bool pdf);
    /// The kind and the series, for `Entwurf`.
    charts::XYChart Art() const;
};

/// The bars of both series side by side.
class CDoppelBalkenDiagramm : public CDiagramm {
public:
    MemBlock Zeichnen(const char* datei, bool pdf);
    /// The kind and the series, for `Entwurf`.
    charts::XYChart Art() const;
};

/// The area of `Reihe2` in front of that of `Reihe1`.
class CFlaechenDiagramm : public CDiagramm {
public:
    MemBlock Zeichnen(const char* datei, bool pdf);
    /// The kind and the series, for `Entwurf`.
    charts::XYChart Art() const;
};

/// The area of `Reihe2` stacked on that of `Reihe1`.
class CFlaechenDiagramm3D : public CDiagramm {
public:
    MemBlock Zeichnen(const char* datei, bool pdf);
    /// The kind and the series, for `Entwurf`.
    charts::XYChart Art() const;
};

/// A pie of `Reihe1`. The first `explodieren` sectors, four at most, are pulled out; the first twice as far.
class CTortenDiagramm : public CDiagramm {
public:
    /// False when the file could not be written.
    bool Zeichnen(const char* datei, unsigned explodieren, int breite, int hoehe);
    /// `datei` is not used.
    MemBlock ZeichnenPDF(const char* datei, unsigned explodieren, int breite, int hoehe);
    /// The same in two halves: what it draws, and holding the JPEG drawn from it.
    charts::Drawing EntwurfPDF(unsigned explodieren, int breite, int hoehe) const;
    MemBlock HaltenPDF(std::string jpeg) { return Halten(std::move(jpeg)); }

private:
    std::vector<charts::Sector> Sektoren(unsigned explodieren, double abstand) const;
};

/// `Reihe1` as a thick red line and `Reihe2` as a thin blue one, without title or background.
class CLinienDiagramm : public CDiagramm {
public:
    void Zeichnen(const char* datei, int breite, int hoehe);
};
