#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"

/// A bank account of an address.
class CBankverbindung : public CTabelle {
public:
    unsigned IDAdr = 0;
    std::string Konto;  ///< A key of the account, not its number.
    std::string Bank;
    std::string Kontonummer;
    std::string Bankleitzahl;
    std::string Kontoinhaber;
    int Auszahlungskonto = 0;  ///< Not 0 for the account that the address is paid on.
    std::string IBAN;
    std::string BIC;
    CDatum Einzugserm;  ///< The date of the direct-debit mandate.
    std::string Fibukonto;

    void operator=(const CBankverbindung* other) { *this = *other; }

    /// Loads the address's account with the same `Kontonummer`, `Konto` and `Bankleitzahl`, or inserts this one. An
    /// account that has neither number nor key is recognised by its address and IBAN.
    void Add();
    /// These load a payout account and return the record's key, which stays as it was without one.
    unsigned GetAuszahlungskonto(const std::string& konto);
    unsigned GetAuszahlungskonto(unsigned idAdr);
    using CTabelle::GetID;
    /// Sets only the key, to 0 without such an account.
    unsigned GetID(std::string_view kontonummer, std::string_view bankleitzahl);
    /// The account in one line.
    std::string Getstring() const;

    std::string TableName() const override { return "bankverbindung"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
