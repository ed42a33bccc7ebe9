#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/money.h"

/// A rate of a loan that holds for some years. A loan's steps follow one another in the order of their IDs, and the
/// last one holds for the rest of the loan.
class CSatzstufe : public CTabelle {
public:
    unsigned IDDarlehen = 0;
    int Dauer = 1;  ///< Years.

    /// The number of the loan's stored steps.
    int GetCount(unsigned idDarlehen);

protected:
    void BindColumns(CFeldListe& columns) override;
    /// Loads the loan's newest step. Without one it only takes the loan's key and returns false.
    bool SeekLetzte(unsigned idDarlehen);
};

class CZinssatz : public CSatzstufe {
public:
    CMoney Zinssatz;  ///< Nominal, percent a year.

    /// Stores a further step: a copy of the newest one, or a first one from the loan's terms. Returns its ID.
    unsigned AddZinssatz(unsigned idDarlehen);

    std::string TableName() const override { return "zinssatz"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// Interest steps in a table of their own, for outside callers.
class CZinssatzDK : public CZinssatz {
public:
    std::string TableName() const override { return "zinssatzdk"; }
};

class CTilgungssatz : public CSatzstufe {
public:
    CMoney Prozent;  ///< Repayment, percent a year.

    /// Stores a further step like `CZinssatz::AddZinssatz`.
    unsigned AddTilgungssatz(unsigned idDarlehen);

    std::string TableName() const override { return "tilgungssatz"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
