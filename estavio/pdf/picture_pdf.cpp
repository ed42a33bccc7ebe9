#include "estavio/pdf/picture_pdf.h"

void CPicturePDF::Pdf() {
    if (Landscape) {
        PageWidth = A4Height;
        PageHeight = A4Width;
        LeftX = 30;
        RightX = 800;
    }
    SetMakerAsAuthor();
    for (const std::string& file : Files) {
        BriefpapierOn = false;
        PdfPageHeader();
        Y = 700;
        // Each picture is the letterhead of a first page.
        PageCounter = 1;
        BriefpapierOn = true;
        Briefpapier = file;
        PrintBriefpapier("");
        PdfPageFooter("");
    }
}
