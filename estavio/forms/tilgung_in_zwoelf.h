#pragma once

#include "estavio/forms/formular.h"

/// A landscape page: what is left to pay each month when the whole loan need is repaid in twelve years.
class CTilgungInZwoelf : public CFormular {
public:
    void Pdf() override;

private:
    void PrintSpaltentitel();
    void PrintTilgung(const CMoney& darlehen, const CMoney& tilgung);
    void PrintUeberschuss(const CMoney& ueberschuss);
    void PrintErgebnis(const CMoney& monatlich);
    void ShowEuro(const CMoney& betrag, float x, int align = PDF_RIGHT);
};
