#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// The taxable income of a person in one calendar year.
class CEinkommen : public CTabelle {
public:
    /// Values of `SteuerTabelle`.
    enum Tabelle { Grundtabelle = 0, Splitting = 1, SplittingHalbeKirchensteuer = 2 };

    unsigned IDAdr = 0;
    int Jahr = 0;
    int Kichensteuersatz = 0;  ///< Church tax in percent.
    int SteuerTabelle = Grundtabelle;
    CMoney Einkommen;
    CMoney IndexProzent;       ///< Yearly growth of the income in the years after `Jahr`.
    std::string IDAdrForeign;  ///< The person's key in an outside address system.

    CEinkommen& operator=(const CEinkommen* other) { return *this = *other; }
    std::string TableName() const override { return "einkommen"; }

    /// A row that the person already has for this year is overwritten.
    unsigned Save() override;

    /// These load the person's earliest or latest row and return its key; 0 without one.
    unsigned GetFirstEinkommen(unsigned idAdr);
    unsigned GetLastEinkommen(unsigned idAdr);
    /// The earliest row; nothing for address 0.
    unsigned GetByIDAdr(unsigned idAdr);
    /// The latest year stored for the person; 0 without a row.
    int GetMaxJahr(unsigned idAdr);

    /// Moves `Jahr` behind the person's stored years, and at least to the current year.
    void SetNextJahr();
    /// Stores the person's latest row again for the year after it, or else this record for the current year.
    /// Returns the new key.
    unsigned AddEinkommen(unsigned idAdr);
    /// True when more than two stored rows of the person say the same as this one.
    bool CheckForNeedless();
    /// Links the imported rows with that outside key to the address.
    void SetIDAdrByIDForeignAdr(const std::string& foreignKey, unsigned idAdr);

    std::string GetKirchensteuersatzString() const;
    const char* GetKichensteuersatzHTML() const;
    const char* GetSteuertabelleHTML() const;

protected:
    void BindColumns(CFeldListe& columns) override;
};
