#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"

class CPerson;

/// Person-Adress-Zuordnung: a link that lets a person appear at more than one address.
/// In the lookups an empty `adressart` stands for every kind.
class CPAZ : public CTabelle {
public:
    unsigned IDPerson = 0;
    unsigned IDAdr = 0;
    std::string Adressart;  ///< What the address is to the person; free text.

    /// Links every person to their own address where that link is missing, whether or not the table is empty.
    void FillIfEmpty();
    /// Loads the link and returns its key; 0 without one.
    unsigned Get(unsigned idPerson, unsigned idAdr, std::string_view adressart = {});
    /// The key of the link, which is inserted when it is new. 0 when person or address is not stored.
    unsigned Add(const CPerson& person, unsigned idAdr, const std::string& adressart = {}, bool quick = false);
    /// Deletes the links of every kind between the two.
    void Remove(const CPerson& person, unsigned idAdr);
    /// The address of the person's first link. Without a link, what `IDAdr` held before.
    unsigned GetIDAdr(const CPerson& person, std::string_view adressart = {});

    std::string TableName() const override { return "personadresszuordnung"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    std::string OfKind(std::string_view adressart);
};
