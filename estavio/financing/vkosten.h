#pragma once

#include <optional>
#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/money.h"

/// A yearly amount of a property's "vertraute Kosten", which holds from `Jahr` until a later row replaces it.
class CVKosten : public CTabelle {
public:
    unsigned IDParent = 0;  ///< The property.
    int Jahr = 0;
    CMoney Betrag;

    void operator=(const CVKosten* other) { *this = *other; }

    /// The amount of a stored property in `jahr`; in the year of its purchase only for the months from then on.
    CMoney GetVKosten(unsigned idParent, int jahr);
    /// The same with the purchase date that `GespeicherterKauf` gave, so that the property is not read again.
    CMoney GetVKosten(unsigned idParent, int jahr, const std::optional<CDatum>& kauf);
    /// The purchase date of the stored property; none when it has no row.
    std::optional<CDatum> GespeicherterKauf(unsigned idParent);
    /// The year to propose for a new row: the one after the last, or the year of the purchase.
    int GetNextFreeJahr(unsigned idParent);

    std::string TableName() const override { return "vkosten"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
