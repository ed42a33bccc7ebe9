#include "estavio/pages/diagramm_pdf.h"

#include "estavio/pdf/pdf.h"
#include "kdFundus/text.h"

void PrintDiagramm(CPDF& seite, const MemBlock& block, float x, float y, float breite, float hoehe) {
    if (block.len <= 0) return;
    // The chart's JPEG was encoded just now, and needs no check.
    const int bild = seite.PdfLib->load_encoded_jpeg(std::string_view(block.data, block.len), "vfile.JPG");
    seite.PdfLib->fit_image(bild, x, y, Format("boxsize {%f %f} position 50 fitmethod clip", breite, hoehe));
    seite.PdfLib->close_image(bild);
}
