#pragma once

#include "estavio/pdf/pdf.h"

/// Measures texts outside any output, in the standard fonts, so that pages can be counted before there is a document.
class Messblatt : public CPDF {
public:
    Messblatt() {
        PdfLib = &kit_;
        kit_.open_file("");
        LoadArial();
    }

private:
    PDFlib kit_;
};
