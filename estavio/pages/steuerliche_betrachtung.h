#pragma once

#include "estavio/pages/blockseite.h"

class Steueransicht;

/// The tax view of one year: the result from letting, the buyers' income tax, and the outlay.
class CSteuerlicheBetrachtung : public CBlockSeite {
public:
    int Jahr = 0;

    CSteuerlicheBetrachtung();

private:
    Abschnitte Inhalt() override;

    PDFBlock Steuerrechnung(const Steueransicht& ansicht);
    PDFBlock Einkommensteuer(const Steueransicht& ansicht);
    PDFBlock Aufwand(const Steueransicht& ansicht);
    void AddVermietungsergebnis(PDFBlock& block, const Steueransicht& ansicht);
    void AddMonatswerte(PDFBlock& block, const Steueransicht& ansicht);
};
