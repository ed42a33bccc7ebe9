#pragma once

#include <list>
#include <string>
#include <vector>

#include "estavio/tax/einkommen.h"
#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// A loss that exceeded the income of the year before.
struct CVerlustvortrag {
    int Jahr = 0;   ///< The year it is carried into.
    CMoney Betrag;  ///< Positive.
};

/// The tax data of a person: one stored row, and in memory the incomes and the losses carried forward.
class CSteuerdaten : public CTabelle {
public:
    /// Values of `Familienstand`.
    enum Stand { Verheiratet = 0, Ledig = 1, Geschieden = 2, Verwitwet = 3 };
    /// For `GetEinkommensteuer`: stands for the person's own income of the year.
    static constexpr double EigenesEinkommen = -1.77;

    unsigned IDAdr = 0;
    int Familienstand = Verheiratet;
    int Gueterstand = 0;
    int EigenheimzulageFaehig = 0;
    int EinkommenAusVuV = 0;
    CMoney Steuerprogression;  ///< A flat tax rate in percent that replaces the tariff; 0 for none.
    CMoney Kinder;             ///< Halves are possible.
    std::string IDAdrForeign;  ///< The person's key in an outside address system.

    /// Ascending by year, one row for each. A list, so that a row stays in place while others come and go.
    std::list<CEinkommen> Einkommensjahre;
    std::vector<CVerlustvortrag> Verlustvortraege;

    /// Takes the columns and the incomes; the losses carried forward stay as they are.
    CSteuerdaten& operator=(const CSteuerdaten* other);
    std::string TableName() const override { return "steuerdaten"; }

    /// Loads the columns of that address and returns the key; without a row only `IDAdr` is set and the key is 0.
    unsigned Get(unsigned idAdr);
    /// Like `Get`, but leaves `IDAdr` alone when there is no row, and finds nothing for address 0.
    unsigned GetByIDAdr(unsigned idAdr);
    /// Links the imported rows with that outside key to the address.
    void SetIDAdrByIDForeignAdr(const std::string& foreignKey, unsigned idAdr);

    /// Replaces the row of the same year or adds one. The pointer is valid until that row is deleted.
    CEinkommen* AddEinkommen(const CEinkommen& zeile);
    /// Removes the row that has the year of `zeile`.
    void DeleteEinkommen(const CEinkommen* zeile);
    /// The row in force in `jahr`, its income grown by its index up to that year. Years before the first row get
    /// that row; without rows all is 0.
    CEinkommen GetEinkommen(int jahr) const;
    /// The row in force in `jahr` as it is held, its income that of its own year; an empty row without rows.
    const CEinkommen& GeltendesEinkommensjahr(int jahr) const;
    /// The income of `GetEinkommen(jahr)`, without a copy of the row.
    CMoney GetEinkommensbetrag(int jahr) const;
    /// True when the year has a row of its own.
    bool IstEingegebenesEinkommensjahr(int jahr) const;
    /// The index of the year's own row; 0 without one.
    CMoney GetEinkommensindexierung(int jahr) const;
    /// The reports' sentence on that index, with an entity for the percent sign; empty when it is 0.
    std::string EinkommenssteigerungSatz(int jahr) const;

    bool HatDurchschnittssatz() const { return Steuerprogression != 0; }
    /// Income tax, solidarity surcharge and church tax on `einkommen` in whole euros, by the table and the
    /// church-tax rate that hold for the person in `jahr`.
    CMoney GetEinkommensteuer(int jahr, const CMoney& einkommen = EigenesEinkommen) const;
    /// 1 when the person may claim the home-owner allowance and the incomes of `jahr` and the year before stay
    /// below its limit.
    int Eigenheimzulagefaehig(int jahr) const;

    /// Replaces the entry of the same year or adds one.
    void SetVerlustvortrag(const CVerlustvortrag& vortrag);
    /// The loss carried into `jahr`.
    CMoney Verlustvortrag(int jahr) const;

    /// Empty for an unknown code.
    const char* GetFamilienstandText() const;

protected:
    void BindColumns(CFeldListe& columns) override;
};
