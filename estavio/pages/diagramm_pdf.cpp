#include "estavio/pages/diagramm_pdf.h"

#include "estavio/pdf/pdf.h"
#include "kdFundus/text.h"

void PrintDiagramm(CPDF& seite, const MemBlock& block, float x, float y, float breite, float hoehe) {
    if (block.len <= 0) return;
    const int bild = seite.LoadPicture(std::string_view(block.data, block.len));
    seite.PdfLib->fit_image(bild, x, y, Format("boxsize {%f %f} position 50 fitmethod clip", breite, hoehe));
    seite.PdfLib->close_image(bild);
}
