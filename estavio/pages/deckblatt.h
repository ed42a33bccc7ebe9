#pragma once

#include <string>
#include <vector>

#include "estavio/pdf/estavio_pdf.h"

class CErwerber;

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
    /// The buyers' addresses in columns side by side; `zeilen` when each buyer stands on a line of its own.
    struct Satz {
        std::vector<std::string> spalten;
        bool zeilen = false;
    };
    static std::vector<std::string> Spalten(const std::vector<std::string>& erwerber, std::size_t anzahl);
    static std::string AufEinerZeile(const CErwerber& erwerber);
    float Spaltenbreite(const Satz& satz) const;
    float Groesse(const Satz& satz, float hoehe);
    void PrintErwerber();
    int BildLaden();
    void PrintBild();
    void PrintVermittler();
    void PrintFuss();
};
