#pragma once

#include "estavio/pages/blockseite.h"

/// The fund savings plan year by year, between its assumptions and the use of its final balance.
/// Up to 50 years fit on one sheet, in a smaller font where they need it.
class CInvestmentfonsverlauf : public CBlockSeite {
public:
    CInvestmentfonsverlauf();

private:
    Abschnitte Inhalt() override;
    PDFBlock Titel();
    PDFBlock Annahmen();
    PDFBlock Verwendung();
};
