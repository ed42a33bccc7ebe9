#pragma once

#include <vector>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/pdf_strip.h"

/// A preview of the tax form for income from letting, and under it what that income does to the buyers' tax.
/// The calculation for many buyers continues on further sheets. Without a property the form is empty.
class CAnlageV : public CEstavioPDF {
public:
    CAnlageV();

    void Pdf() override;
    int PageCount() override;

private:
    struct Zeile;

    std::vector<Zeile> Steuerrechnung(int jahr);
    /// The lines of the calculation on each sheet; at least one. Sets `anfang_`.
    std::vector<PDFStrips> Blaetter();
    /// Where the calculation begins on a further sheet.
    float Oberkante() const;
    int Formularjahr() const;
    float TextX(const Zeile& zeile) const;
    float TextWidth(const Zeile& zeile) const;
    void UseFontOf(const Zeile& zeile);
    /// How far the last line of the text stands below its first.
    float TextDepth(const Zeile& zeile);
    /// With its last line and its amount on the cursor's baseline, the first `depth` above it.
    void PrintZeile(const Zeile& zeile, float depth);
    void PrintBetrag(const CMoney& betrag, float right);

    float anfang_ = 0;            ///< Where the calculation begins under the form.
    bool unterVordruck_ = false;  ///< On the first sheet, whose form a line points to.
};
