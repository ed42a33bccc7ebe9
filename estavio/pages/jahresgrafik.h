#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "estavio/html/diagramm.h"

class CImmobilie;

/// One of the six charts of a property with its values, one for each year, for the HTML page and the PDF report.
class Jahresgrafik {
public:
    using Diagramm = std::variant<CBalkenDiagramm, CFlaechenDiagramm3D, CFlaechenDiagramm, CDoppelBalkenDiagramm>;

    /// The charts that are switched on and have a value, in print order. Runs the fund plan and the tax first.
    static std::vector<Jahresgrafik> Gewaehlte(CImmobilie& immobilie);
    /// Charts to a sheet, in the PDF report and on the HTML page alike.
    static constexpr std::size_t jeBlatt = 2;

    /// An `ImmobilieCharts::ChartIndex`.
    int Index() const { return index_; }
    const std::string& Titel() const { return titel_; }
    /// The explanation, with `zeilenende` for its line ends.
    std::string Text(std::string_view zeilenende) const;
    CDiagramm& Daten();

    /// Draws the chart with its title into `ordner`, which ends in "/", and returns the path of the file.
    /// Without a folder, or when the file cannot be written, it returns the empty text.
    std::string Speichern(const std::string& ordner);
    /// Draws it without a title. The bytes live as long as this object, or until it is drawn again.
    MemBlock AlsJpeg();

    // The same in two halves, so that several charts can be drawn side by side between them (`charts::Batch`).

    /// What `Speichern(ordner)` draws.
    charts::Drawing DateiEntwurf(const std::string& ordner);
    /// Writes the file drawn from `DateiEntwurf(ordner)`, as `Speichern(ordner)` does.
    std::string Speichern(const std::string& ordner, std::string bild);
    /// What `AlsJpeg()` draws.
    charts::Drawing JpegEntwurf();
    /// Holds the JPEG drawn from `JpegEntwurf()`, as `AlsJpeg()` does.
    MemBlock AlsJpeg(std::string bild);

private:
    Jahresgrafik(CImmobilie& immobilie, int index);
    std::string Pfad(const std::string& ordner) const;
    charts::Drawing Entwurf(const char* datei, bool pdf);

    int index_;
    std::string titel_;
    std::string text_;
    Diagramm diagramm_;
};
