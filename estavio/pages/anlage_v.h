#pragma once

#include <vector>

#include "estavio/pdf/estavio_pdf.h"

/// A preview of the tax form for income from letting, and under it what that income does to the buyers' tax.
/// The calculation for many buyers continues on further sheets. Without a property the form is empty.
class CAnlageV : public CEstavioPDF {
public:
    CAnlageV();

    void Pdf() override;
    int PageCount() override;

private:
    struct Zeile;
    using Blatt = std::vector<Zeile>;

    std::vector<Zeile> Steuerrechnung(int jahr);
    /// The lines of the calculation with their heights on the paper; at least one sheet.
    std::vector<Blatt> Blaetter();
    int Formularjahr() const;
    void PrintZeile(const Zeile& zeile, bool unterVordruck);
    void PrintBetrag(const CMoney& betrag, float right);
};
