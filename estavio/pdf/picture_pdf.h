#pragma once

#include <string>
#include <vector>

#include "estavio/pdf/pdf.h"

/// A document with one page for each picture file. A picture that cannot be loaded leaves its page empty.
class CPicturePDF : public CPDF {
public:
    bool Landscape = false;
    std::vector<std::string> Files;

    void Pdf() override;
};
