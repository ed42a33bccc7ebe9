#pragma once

#include "estavio/forms/auftragsformular.h"

/// The confirmation of the offer for a fitted kitchen.
class CABEinbaukueche : public CAuftragsformular {
public:
    void Pdf() override;

private:
    void PrintInhalt() override;
};
