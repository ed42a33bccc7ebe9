#pragma once

#include <memory>

#include "estavio/pdf/estavio_pdf.h"
#include "platform/charts/batch.h"

class Lastenverteilung;

/// The page "Wer zahlt was?": a pie of who has paid for the property, and a paragraph on each sector.
class CWerZahltWas : public CEstavioPDF {
public:
    void Pdf() override;
    void StartCharts() override;

private:
    /// `frueh` holds the pie begun early, if any.
    void PrintTorte(const Lastenverteilung& lasten, std::unique_ptr<charts::Batch> frueh);
    void SchriftAnpassen(const Lastenverteilung& lasten);
    /// From the cursor down to the last line, on which it stays. The `mode` is that of `ShowBoxed`.
    void PrintErlaeuterungen(const Lastenverteilung& lasten, const char* mode);

    std::unique_ptr<charts::Batch> frueh_;  ///< The pie, begun by `StartCharts`.
};
