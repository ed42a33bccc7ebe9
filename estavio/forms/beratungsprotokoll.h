#pragma once

#include "estavio/forms/formular.h"

/// The record of a sales conversation: who met, the object, and what the buyers were told and given.
class CBeratungsprotokoll : public CFormular {
public:
    void Pdf() override;
    int PageCount() override { return 2; }

protected:
    void PdfSeite2();
    /// The bar behind a section title on the cursor's line.
    void PDFBlueTitleLine(bool = false);
    /// A text in the first of three boxes; moves down three lines.
    void Tabellenzeile(const std::string& text);
    /// Boxes for the date and the length of six conversations. The cursor stays.
    void Tabellenzeile2();

private:
    void PrintAbschnitt(std::string_view titel, float gap);
    void ShowChoice(std::string_view text, float x) { Checkbox(x, Y, text, false, 0.5); }
    void PrintChoices(std::span<const char* const> texts, float between, float gap);
    /// A box of a table row, whose text would stand at `x` on the baseline `y`.
    void TraceBox(float x, float y, float width);

    void PrintGespraech();
    void PrintGespraechspartner();
    void PrintObjekt();
    void PrintAufklaerung();
    void PrintUnterlagen();
    void PrintErfahrung();
    void PrintUnterschriftszeile(std::span<const char* const, 3> captions, float gap);
};
