#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

class CImmobilie;

/// A separately planned deposit into the fund of a property.
class CDepotEinzahlung : public CTabelle {
public:
    enum Art {
        Monatlich = 0,  ///< `Betrag` every month from `Jahr` on, until a later row replaces it.
        Einmalig = 1,   ///< `Betrag` once, in `Jahr`.
    };

    unsigned IDImmobilie = 0;
    int MonatlichEinmalig = Monatlich;
    int Jahr = 0;
    CMoney Betrag;

    void operator=(const CDepotEinzahlung* other) { *this = *other; }

    /// Twelve times the monthly amount that holds in `jahr`.
    CMoney GetMonatlicheEinzahlungPa(int jahr, unsigned idImmobilie);
    /// Of several rows of one year only the first counts.
    CMoney GetEinmaligeEinzahlung(int jahr, unsigned idImmobilie);
    /// The year to propose for a new row of this kind: the one after the last, but not before the purchase.
    int GetNextJahr(int art, const CImmobilie* immobilie);

    std::string TableName() const override { return "depoteinzahlungen"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
