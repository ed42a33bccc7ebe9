#pragma once

#include "estavio/pages/blockseite.h"

/// What the calculation rests on: the buyers and their incomes, the object, the rents, the costs and their growth.
class CBerechnungsgrundlagen : public CBlockSeite {
public:
    CBerechnungsgrundlagen();

    /// The page has only its title for a head.
    void PdfPageHeader() override;

private:
    float MeasurePageHeader() override;
    Abschnitte Inhalt() override;

    PDFBlock Mieten();
    PDFBlock Steigerungen();
    PDFBlock Hinweis();
    /// A titled text in small print; an empty block for an empty text.
    PDFBlock Absatz(const std::string& titel, const std::string& text);
    void AddKleingedrucktes(PDFBlock& block, const std::string& text, bool bold = false) const;
};
