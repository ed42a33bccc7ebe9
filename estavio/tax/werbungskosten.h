#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// An expense of a property that lowers the income from letting in one year.
class CWerbungskosten : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    int Jahr = 0;
    std::string Bezeichnung;
    CMoney Betrag;

    CWerbungskosten& operator=(const CWerbungskosten* other) { return *this = *other; }
    std::string TableName() const override { return "werbungskosten"; }

    /// The sum of the property's stored items over all years.
    CMoney Werbungskosten(unsigned idImmobilie);
    /// Moves all stored items of one property to another.
    void SetIDImmobilieByIDForeignImmobilie(unsigned von, unsigned nach);
    /// Removes the items whose property is gone.
    void DeleteUnuseables() override;

protected:
    void BindColumns(CFeldListe& columns) override;
};
