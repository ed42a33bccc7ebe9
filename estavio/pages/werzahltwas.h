#pragma once

#include "estavio/pdf/estavio_pdf.h"

class Lastenverteilung;

/// The page "Wer zahlt was?": a pie of who has paid for the property, and a paragraph on each sector.
class CWerZahltWas : public CEstavioPDF {
public:
    void Pdf() override;

private:
    void PrintTorte(const Lastenverteilung& lasten);
    void SchriftAnpassen(const Lastenverteilung& lasten);
    /// From the cursor down to the last line, on which it stays. The `mode` is that of `ShowBoxed`.
    void PrintErlaeuterungen(const Lastenverteilung& lasten, const char* mode);
};
