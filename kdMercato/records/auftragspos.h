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
    /// True while pieces are linked to the stored position: assigned to it, or reserved on its order with its
    /// reference. Read with locks, so that inside a transaction it holds until the end; true when it cannot be read.
    bool WareVerknuepft();
    /// Refuses, with 0 and a line on standard error, to change the reference of a stored position while pieces are
    /// linked to it: they find it by that reference.
    int Update(const char* where = "") override;
    /// The quantity of this reference on all orders, with its decimals.
    CMoney GetMengeGesamt(const char* referenz);

    /// An SQL expression for the position with the alias "AP": its quantity less the stock items assigned to it.
    static std::string OffeneMengeSql();

    std::string TableName() const override { return "auftragsposition"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    /// The stored position's reference and order, read with a lock.
    CResult Gespeichert();
    /// `WareVerknuepft` for the position as `Gespeichert` read it.
    bool WareVerknuepft(const CRow& position);
};
