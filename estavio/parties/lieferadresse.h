#pragma once

#include <string>

#include "estavio/parties/adresse.h"
#include "kdFundus/tabelle.h"

/// Links a customer's address to the one that goods are delivered to.
class CLieferadresse : public CTabelle {
public:
    unsigned IDAdr = 0;
    unsigned IDLieferAdr = 0;
    CAdresse Adresse;  ///< The delivery address, as `GetIDLieferAdr` loaded it.

    /// Loads the customer's link and the delivery address, and returns that address's key; 0 without one.
    unsigned GetIDLieferAdr(unsigned idAdr);
    /// Stores the link, unless the customer has a delivery address already or one of the keys is 0.
    void Add(unsigned idAdr, unsigned idLieferAdr);

    std::string TableName() const override { return "lieferadressen"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
