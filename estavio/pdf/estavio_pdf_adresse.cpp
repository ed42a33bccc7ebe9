#include <algorithm>

#include "estavio/parties/adresse.h"
#include "estavio/pdf/estavio_pdf.h"

void CEstavioPDF::AdrPDFOutput(CAdresse& address, PDFlib& pdf, float x, float& y, float lineheight, float width) {
    constexpr int blockLines = 7;
    int line = 0;
    const auto print = [&](const std::string& text, int gap = 0) {
        if (text.empty()) return;
        for (const std::string& part : width > 0 ? CPDF::WrapLines(pdf, text, width) : std::vector{text})
            pdf.fit_textline(part, x, y - static_cast<float>(line++) * lineheight, "position {0 0}");
        line += gap;
    };
    print(address.GetAnrede(0));
    print(address.GetName());
    print(address.FirmenName2);
    print(address.GetZHd());
    print(address.GetStrasse(), 1);
    print(address.GetLandPlzOrt());
    y -= static_cast<float>(std::max(line, blockLines)) * lineheight;
}
