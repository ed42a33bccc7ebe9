#pragma once

#include <string>
#include <vector>

#include "kdMercato/records/alr.h"
#include "kdMercato/records/ware.h"

/// The printed list of chosen stock items, without prices. It is not stored.
class CWarenbestand : public CALRMit<CWare> {
public:
    /// Lists each chosen piece by itself, instead of all the stock of its article.
    bool Einzeln = false;
    std::vector<unsigned> IDWaren;

    CWarenbestand() : CALRMit(alr::Warenbestand) {}
    /// A piece that is added twice is listed twice.
    void AddIDWare(unsigned idWare) { IDWaren.push_back(idWare); }

    std::string TableName() const override { return {}; }

protected:
    std::vector<Belegposition> ReadPositionen() override;
    std::string GetPdfTitel() const override { return "Warenbestand"; }
    void PdfPageHeader() override;

private:
    Belegposition ReadPosition(unsigned idWare);
};
