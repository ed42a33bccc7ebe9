#pragma once

#include <string>

#include "kdMercato/records/artikel.h"
#include "shared/number.h"

/// One position of a customer's order.
class CAuftragsPos : public COldArtikel {
public:
    CMoney Menge = 1.0;
    unsigned IDAuftrag = 0;

    void operator=(const CAuftragsPos* other) { *this = *other; }
    void operator=(const COldArtikel* artikel) override { TakeArtikeldaten(*artikel); }

    /// Takes over the article with this reference, saves the position and returns the article's key.
    /// 0 when saving fails, and when there is no such article, which changes nothing.
    unsigned SetDataByReferenz(const std::string& referenz);
    unsigned GetIDArtikel() const { return FindArtikel(); }
    /// The quantity of this reference on all orders, with its decimals.
    CMoney GetMengeGesamt(const char* referenz);

    /// An SQL expression for the position with the alias "AP": its quantity less the stock items assigned to it.
    static std::string OffeneMengeSql();

    std::string TableName() const override { return "auftragsposition"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
