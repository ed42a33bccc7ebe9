#pragma once

#include <vector>

#include "estavio/forms/formular.h"

class CObjektsteckbrief;
struct Steckbriefzeile;

/// The profile of the property's project. Printing stores an empty profile where there is none yet.
class CObjektsteckbriefPDF : public CFormular {
public:
    void Pdf() override;

private:
    using Zeilen = std::vector<Steckbriefzeile>;

    /// The room for labels and values: the values begin at `valueX` and end at `right` at the latest.
    struct Tabellenspalte {
        float labelX;
        float valueX;
        float right;
        int align;
    };

    void PrintKopfzeilen(const CObjektsteckbrief& steckbrief);
    void PrintAbschnitte(const CObjektsteckbrief& steckbrief);
    void PrintUeberschrift(std::string_view titel);
    /// Prints the rows that have a value, and returns their number.
    int PrintZeilen(const Zeilen& zeilen, const Tabellenspalte& spalte);
    /// Two columns and the text below them, padded to `rows` rows so that the next section keeps its place.
    void PrintZweispaltig(const Zeilen& links, const Tabellenspalte& linkeSpalte, const Zeilen& rechts,
                          const Tabellenspalte& rechteSpalte, const std::string& freitext, int rows);
    void PrintFreitext(const std::string& text);
    /// Moves down by points of the unshrunk page.
    void Down(float points);
};
