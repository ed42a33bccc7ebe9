#pragma once

#include <string>

#include "estavio/pdf/estavio_pdf.h"

class PDFBlock;
class Vermoegensrechnung;

/// The asset-growth page: what the investment leaves the buyers, and the yield of the money they put in.
class CVermoegenszuwachs : public CEstavioPDF {
public:
    /// A `BarwertAb` of 0 or less is replaced by the usual threshold, in the property too.
    void Pdf() override;

private:
    struct Renditen;

    void PrintTitel();
    void PrintEinleitung();
    PDFBlock Bilanz(const Vermoegensrechnung& rechnung);
    PDFBlock Barwertanalyse(const Renditen& renditen);
    PDFBlock Fussnoten(const Vermoegensrechnung& rechnung, const Renditen& renditen);
    bool MitEigennutzung() const;
};
