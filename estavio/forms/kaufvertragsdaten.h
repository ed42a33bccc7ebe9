#pragma once

#include "estavio/forms/formular.h"

/// What the notary needs to draw up the purchase contract: the first two buyers, the object and the parts of its price.
class CKaufvertragsdaten : public CFormular {
public:
    void Pdf() override;
    void PdfPageHeader() override;

private:
    void PrintUeberschrift(std::string_view text);
    void PrintErwerber();
    void PrintObjekt();
    void PrintGrundbuchUndFlaechen();
    void PrintKaufpreis();
    void PrintBetrag(std::string_view label, const CMoney& betrag);
    void PrintAbschluss();
};
