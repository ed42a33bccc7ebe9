#pragma once

#include "estavio/forms/auftragsformular.h"

/// The order to an expert to inspect the flat when it is handed over.
class CABWohnungsabnahme : public CAuftragsformular {
public:
    void Pdf() override;

private:
    void PrintInhalt() override;
};
