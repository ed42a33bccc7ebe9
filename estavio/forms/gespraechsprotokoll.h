#pragma once

#include "estavio/forms/formular.h"

/// One buyer's declarations for a loan application, with the credit-bureau clause and the agent's status and fees.
class CGespraechsprotokoll : public CFormular {
public:
    int ErwerberIndex = 0;  ///< The slot of that buyer.

    void Pdf() override;
    int PageCount() override { return 3; }

protected:
    void PdfSeite2();
    void PdfSeite3();
    /// A value on a rule behind its label, and small captions in the line below; moves down two lines.
    void LinieRechts(const std::string& label, const std::string& sublabel, const std::string& value,
                     const std::string& caption = {}, const std::string& captionRight = {});
    /// A framed row of a label column and three equal ones, down to `height` below the cursor, which moves below it.
    void PdfKastenzeile(float height, bool shadeColumn2, bool shadeColumns3And4);
    /// A scale of four boxes joined by dashes. The cursor stays.
    void PdfAuswalkaesten(float = 0);

    float WertX = 0;  ///< The two ends of the rules of `LinieRechts`.
    float WertEndeX = 0;
    float EinzugX = 0;  ///< Of choices and bullets.

private:
    void PrintBeteiligte();
    void PrintKontakt(CAdresse& adresse, float gap);
    void PrintFinanzierung();
    void PrintWirtschaftlichBerechtigten();
    void PrintSchufaKlausel();
    void PrintUnterschriftszeile(std::string_view caption, float gap);
};
