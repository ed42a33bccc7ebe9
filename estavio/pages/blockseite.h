#pragma once

#include <vector>

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/pdf_block.h"
#include "estavio/pdf/pdf_strip.h"

/// A report page that spreads blocks under the standard head. When they do not fit even at its smallest line height,
/// they follow each other at the normal one and continue on further sheets, each with head and page number.
class CBlockSeite : public CEstavioPDF {
public:
    void Pdf() override;
    /// Measures in the fonts of the running output; outside one in Helvetica.
    int PageCount() override;

protected:
    struct Satzspiegel {
        unsigned seitenart;  ///< The kind of page, which chooses the picture of the head.
        float zeilenhoehe;
        float kleinsteZeilenhoehe = 12;
        float unterKopf = 0;  ///< From the last line of the head to the top of the blocks.
        float unten = PDFPrintBlock::BottomY;
        /// The first line is the page's title, which further sheets repeat.
        bool titelWiederholen = false;
    };

    struct Abschnitt {
        PDFBlock block;
        /// The content of a block with a print function, in the pieces in which it may go to further sheets.
        PDFStrips (*streifen)(PDFBlock*) = nullptr;
    };
    using Abschnitte = std::vector<Abschnitt>;

    /// The functions of a block that draws itself.
    struct Tabelle {
        void (*drucken)(PDFBlock*);
        float (*hoehe)(PDFBlock*);
        PDFStrips (*streifen)(PDFBlock*);
    };

    explicit CBlockSeite(const Satzspiegel& satzspiegel) : satzspiegel_(satzspiegel) {}

    /// The page's content. It is asked for once to count and once to print, so it draws nothing.
    virtual Abschnitte Inhalt() = 0;
    /// Draws what joins the blocks of a sheet. Their marker ranges are those of this sheet.
    virtual void BlattErgaenzen(const Abschnitte&) {}

    static void Anfuegen(Abschnitte& inhalt, PDFBlock block, PDFBLOCK_ORIENTATION lage = PDFBLOCK_CENTER,
                         PDFStrips (*streifen)(PDFBlock*) = nullptr);
    void TabelleAnfuegen(Abschnitte& inhalt, const Tabelle& tabelle, PDFBLOCK_ORIENTATION lage = PDFBLOCK_CENTER);

private:
    int BlaetterZaehlen();
    float PlatzMessen();
    std::vector<PDFStrips> Umbrechen(Abschnitte& inhalt, float platz);
    /// Makes the page's title the heading of every strip, above a heading of its own.
    void TitelWiederholen(PDFStrips& alle);
    /// From the head to the blocks on sheets that the page continues on: at least a line, so no title touches it.
    float AbstandUnterKopf() const;
    void BlattBeginnen(float abstand);
    void BlattBeenden(Abschnitte& inhalt);

    Satzspiegel satzspiegel_;
};
