#pragma once

#include <string>

#include "estavio/property/immobilie.h"

/// An offer: the frozen columns of a property, made for one buyer, that can be written back later.
///
/// To make one, assign the property, store the offer, and hand its key to the "Save" of each class in
/// angebotskopien.h. Each of those calls is all or nothing; a `CTransaction` around them makes the whole offer so.
class CImmobilienAngebot : public CImmobilie {
public:
    /// An imported text begins with a key of so many characters from the outside system, until it is linked.
    static constexpr int ForeignKeyLength = 10;

    unsigned IDImmobilie = 0;  ///< The property that it was made from.
    unsigned IDAdr = 0;        ///< The buyer.
    std::string Angebotsbezeichnung;
    CDatum Datum;

    /// Takes the property's values and notes its key. The own key, buyer, designation and date stay.
    void operator=(const CImmobilie* immobilie);
    /// Takes those too.
    void operator=(const CImmobilienAngebot* other);

    /// Writes the offer over the first property with its `Bezeichnung` and `Einheit`, or as a new one, in the database
    /// of `target`. Loans, rents, cost items, trusted costs and deposits become the offer's, even when it has none.
    /// `target` gets the columns and the key, which is returned; its children are not reloaded.
    /// On failure, and for an offer that is not stored, nothing changes and the result is 0.
    unsigned SetImmobilie(CImmobilie* target);
    /// Replaces the tax data and incomes of the address by the offer's. When it gives false nothing has changed.
    bool SetSteuerdaten(unsigned adresse);

    /// Gives the offers whose designation begins with that outside key to the address, and cuts the key off.
    /// False on failure and for the empty key.
    bool SetIDAdrByIDForeignAdr(const char* foreignKey, unsigned adresse);
    /// Removes the offers whose address is gone, but not their copies.
    void DeleteUnuseables() override;

    std::string TableName() const override { return "immobilienangebote"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
