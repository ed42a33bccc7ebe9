#include "estavio/parties/adresse.h"
#include "estavio/pdf/estavio_pdf.h"

void CEstavioPDF::AdrPDFOutput(CAdresse& address, PDFlib& pdf, float x, float& y, float lineheight) {
    constexpr int blockLines = 7;
    int line = 0;
    const auto print = [&](const std::string& text, int lines = 1) {
        if (text.empty()) return;
        pdf.fit_textline(text, x, y - line * lineheight, "position {0 0}");
        line += lines;
    };
    print(address.GetAnrede(0));
    print(address.GetName());
    print(address.FirmenName2);
    print(address.GetZHd());
    print(address.GetStrasse(), 2);
    print(address.GetLandPlzOrt());
    y -= blockLines * lineheight;
}
