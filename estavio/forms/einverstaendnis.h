#pragma once

#include "estavio/forms/formular.h"

/// The consent of the first two buyers to a financing enquiry, with the agent's confirmation.
class CEinverstaendnis : public CFormular {
public:
    void Pdf() override;

private:
    void PrintAntragsteller();
    void PrintVermittlerteil();
};
