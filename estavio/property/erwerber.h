#pragma once

#include <string>

#include "estavio/parties/adresse.h"
#include "estavio/parties/person.h"
#include "estavio/tax/steuerdaten.h"
#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// A buyer. The rows belong to a user, not to a property: everything the user calculates has the same buyers.
class CErwerber : public CTabelle {
public:
    unsigned IDOwner;
    unsigned IDAdr = 0;
    CMoney Anteil;  ///< The share in percent.

    // Stored in tables of their own; `CImmobilie::SetErwerber` loads them.
    CAdresse Adresse;
    CPerson Person;
    CSteuerdaten Steuerdaten;

    explicit CErwerber(unsigned owner = 0) : IDOwner(owner) {}
    void operator=(const CErwerber* other) { *this = *other; }
    void SetOwnerID(unsigned owner) { IDOwner = owner; }

    /// "ledig ", declined "lediger "; always with a closing blank.
    std::string GetFamilienstand(int declined, int capitalised) const;
    /// Empty unless the buyer is married.
    std::string GetGueterstand() const;
    /// The postal address as lines that end in "<BR>". Not yet made safe for HTML.
    std::string GetAdresse() const;
    std::string GetAnsprache() { return Person.GetAnsprache(); }

    /// Adds a buyer with up to 100 percent; the owner's other buyers share the rest in their present proportions, and
    /// at 100 they are deleted. With address 0 only the others change. False when nothing was stored.
    bool InsertErwerber(unsigned adresse, double anteil);
    /// Of the owner's stored buyers.
    int GetAnzahl();
    CMoney GetSummeAnteile();
    /// Loads the owner's first or second buyer and returns the key. A missing one is stored with the record's present
    /// values, the second with those of the first.
    unsigned GetErwerber1(unsigned owner);
    unsigned GetErwerber2(unsigned owner);

    std::string TableName() const override { return "erwerber"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    void ScaleSharesTo(double total);
    unsigned LoadOrInsert(unsigned owner, int position);
};
