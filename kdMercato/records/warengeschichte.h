#pragma once

#include <array>
#include <string>
#include <vector>

#include "kdFundus/tabelle.h"
#include "kdMercato/printing/mercato_pdf.h"
#include "kdMercato/records/alrtype.h"
#include "kdMercato/records/pass.h"
#include "shared/datum.h"
#include "shared/zeit.h"

/// The booking of a stock item to a document. As a PDF writer it prints the history of the item `IDWare`.
class CWarengeschichte : public CTabelle, public CMercatoPDF {
public:
    int ALRType = -1;       ///< An `alr::Type`.
    unsigned IDParent = 0;  ///< The document.
    unsigned IDWare = 0;
    CDatum Datum;
    CZeit Zeit;

    /// Sets the key to that of the stored booking with this kind, document and item, or to 0, and returns it.
    unsigned GetID();
    /// Loads the item's next booking, oldest first, and returns its document. 0 at the end; then it starts anew.
    unsigned GetNextIDParent(unsigned idWare);

    std::string TableName() const override { return "warengeschichte"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    void Pdf() override;

private:
    void PdfNextPage() override;
    void PdfSeiten(const std::vector<CWarengeschichte>& buchungen);
    void PdfKopf();
    /// The page number, when there is more than one page, and the end of the page.
    void PdfFuss();
    void PdfZeile(const std::array<std::string, 4>& texte, int font);

    Pass<CRow> buchungen_;
    int seiten_ = 0;  ///< The pages of the history being printed.
};
