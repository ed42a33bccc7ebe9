#pragma once

#include "estavio/forms/auftragsformular.h"

/// The order to local brokers to find the first tenant, for a number of monthly rents.
class CABErstvermietung : public CAuftragsformular {
public:
    void Pdf() override;

private:
    void PrintInhalt() override;
    void PrintGebuehr();
};
