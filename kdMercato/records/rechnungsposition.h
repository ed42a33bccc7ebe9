#pragma once

#include <string>

#include "kdMercato/records/artikel.h"

/// One position of a `CRechnungY`.
class CRechnungsposition : public COldArtikel {
public:
    CMoney Menge = 1.0;
    unsigned IDRechnung = 0;
    unsigned IDArtikel = 0;
    unsigned IDBuchungszeile = 0;

    void operator=(const CRechnungsposition* other) { *this = *other; }
    /// Also notes the article's key in `IDArtikel`.
    void operator=(const COldArtikel* artikel) override;

    std::string TableName() const override { return "rechnungspositionen"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
