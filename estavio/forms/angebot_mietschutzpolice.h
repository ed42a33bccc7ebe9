#pragma once

#include "estavio/forms/formular.h"

/// The buyers' choice for or against a landlord's insurance. Where the settings name a partner office, they also
/// consent to passing their data to it.
class CAngebotMietschutzpolice : public CFormular {
public:
    void Pdf() override;

private:
    void PrintWahl(std::string_view text, float boxX, float textX, float gap);
    void PrintWeitergabe(CAdresse& partner);
};
