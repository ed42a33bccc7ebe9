#pragma once

#include "estavio/pdf/estavio_pdf.h"

/// The cover: the title, the buyers' addresses, a picture and the intermediary. It counts as a page but shows no
/// number.
///
/// The picture is the property's stored main picture, or else the JPEG file `CImmobilie::DeckblattBild`. Printing
/// sets an empty `DeckblattBild` to "pictures/Deckblatt.jpg" under `Programmpfad`.
class CDeckblatt : public CEstavioPDF {
public:
    void Pdf() override;

private:
    void PrintZentriert(const std::string& text);
    void PrintTitel();
    void PrintErwerber();
    int BildLaden();
    void PrintBild();
    void PrintVermittler();
    void PrintFuss();
};
