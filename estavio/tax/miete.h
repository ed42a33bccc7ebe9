#pragma once

#include <string>
#include <vector>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

class CImmobilie;

/// The monthly rents of a property, and the monthly value of its owner's own use, from one calendar year on.
class CMietJahr : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    int Jahr = 0;
    int MietgarantieJahre = 0;  ///< 0: the rent is not guaranteed.
    CMoney Objekt;
    CMoney ProGarage;
    CMoney ProStellplatz;
    CMoney IndexProzent;  ///< Yearly increase, from the year after `Jahr`.
    CMoney Objekt_Selbstgenutzt;
    CMoney ProGarage_Selbstgenutzt;
    CMoney ProStellplatz_Selbstgenutzt;
    CMoney IndexProzent_Selbstgenutzt;

    CMietJahr& operator=(const CMietJahr* other) { return *this = *other; }

    std::string TableName() const override { return "mieten"; }
    void DeleteUnuseables() override;

    /// The number of the property's rows.
    unsigned Vorhanden(unsigned idImmobilie);
    /// Loads the property's row of the latest year and returns its key; 0 without one.
    unsigned GetLastJahr(unsigned idImmobilie);
    /// Inserts a copy of the property's latest row for the following year; without one, this record for the
    /// current year. Returns the new key, 0 on failure.
    unsigned AddJahr(unsigned idImmobilie);
    /// The year after the property's latest row, but not before the year of moving in.
    int GetNextNewJahr(CImmobilie* immo);
    /// Scales the flat's rent in all stored rows of the property to a new area. An old area below 0.1 changes nothing.
    void ChangeMieteByQm(unsigned idImmobilie, const CMoney& alteFlaeche, const CMoney& neueFlaeche);

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// `betrag`, an amount of `row`'s year, grown by `prozent` for every year after that up to `jahr`.
double Gesteigert(double betrag, const CMoney& prozent, const CMietJahr& row, int jahr);

/// The rent rows of a property in ascending years.
class CMiete {
public:
    /// Inserts behind the rows of the same and of earlier years.
    void AddMietJahr(const CMietJahr& row);
    void DeleteAll() { rows_.clear(); }
    const std::vector<CMietJahr>& Rows() const { return rows_; }

    /// The row in force in `jahr`: the first row also holds before its year, and a blank one when there is none.
    /// The reference lives until the list changes.
    const CMietJahr& GetMietJahr(int jahr) const;

    // Amounts of twelve full months, in euros: the row in force, grown by its yearly increase.

    /// The flat with its kitchen and furniture surcharges, and the let garages and parking spaces.
    double GetJahresMiete(int jahr, CImmobilie* immo) const;
    /// 0 when nothing of the flat is let.
    double GetJahresMieteWohnung(int jahr, CImmobilie* immo) const;
    double GetJahresMieteGarageStellplatz(int jahr, CImmobilie* immo) const;
    /// The value of the own use of flat, garages and parking spaces; 0 when nothing of the flat is self-used.
    double GetJahresGeldwerterVorteil(int jahr, CImmobilie* immo) const;
    double GetJahresGeldwerterVorteilWohnung(int jahr, CImmobilie* immo) const;

    /// Sentences on the rents, with HTML line breaks and entities; the captions in them are not escaped.
    /// Empty for an owner-occupier.
    std::string GetMietenListe(CImmobilie* immo) const;
    /// The same for the value of own use; empty without one.
    std::string GetGeldwerterVorteilListe(CImmobilie* immo) const;

private:
    std::vector<CMietJahr> rows_;
};
