#pragma once

#include "estavio/pages/blockseite.h"

/// The costs of the purchase item by item, the way from their total to the loan need, and the loans.
/// Where the equity just pays the incidental costs, a bracket in the margin can join the two.
class CKostenUndDarlehensbedarf : public CBlockSeite {
public:
    CKostenUndDarlehensbedarf();

private:
    Abschnitte Inhalt() override;
    void BlattErgaenzen(const Abschnitte& inhalt) override;
    PDFBlock Kosten();
    PDFBlock Bedarf();
    void AddKaufpreis(PDFBlock& block);
    void AddGebuehren(PDFBlock& block);
    void AddEigenkapital(PDFBlock& block);
    void AddErlaeuterung(PDFBlock& block, const std::string& text);

    unsigned long farbe_ = 0;  ///< Of the bracket and the amounts that it joins; 0 for none.
};
