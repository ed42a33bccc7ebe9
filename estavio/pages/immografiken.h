#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "estavio/html/diagramm.h"
#include "estavio/pdf/estavio_pdf.h"
#include "platform/charts/batch.h"

class Jahresgrafik;

/// The charts of the forecast, two to a sheet. It raises `Seitenzaehler` itself, for its first sheet too.
class CImmoGrafiken : public CEstavioPDF {
public:
    void Pdf() override;
    int PageCount() override;
    void PdfPageHeader() override;
    void StartCharts() override;

protected:
    /// A chart with its title above and its text below it, from the cursor down.
    void PDFPrintGrafik(const MemBlock& block, const std::string& title, const std::string& text);

private:
    /// `bilder` holds the charts of the report, the first of this sheet at `erstes`.
    void PrintBlatt(std::span<Jahresgrafik> grafiken, charts::Batch& bilder, std::size_t erstes);
    float PassendeTextgroesse(std::span<const Jahresgrafik> grafiken);

    float textgroesse_ = 0;                 ///< Of the explanations on the current sheet.
    std::unique_ptr<charts::Batch> frueh_;  ///< Begun by `StartCharts`.
};
