#pragma once

#include "estavio/forms/formular.h"

/// The buyers' brokerage and reservation order with prices and financed costs, and on a second page their right to
/// cancel it.
class CVermittlungsauftrag : public CFormular {
public:
    void Pdf() override;
    int PageCount() override { return 2; }
    /// Prints the second page.
    void Widerrufsbelehrung();

private:
    /// Returns the lower of the two addresses' last baselines.
    float PrintErwerber();
    void PrintPosten(std::string_view label, std::string_view detail, const CMoney& betrag);
    void PrintErklaerung(std::string_view text, float gap);
    void PrintSeitenende();
};
