#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/zeit.h"

/// One entry in the contact log of an address.
class CVorgang : public CTabelle {
public:
    unsigned IDAdr = 0;
    unsigned IDUser = 0;
    int Erledigt = 0;
    CDatum Datum;
    CDatum Wiedervorlagedatum;
    CZeit Zeit;
    std::string Titel;
    std::string Text;
    std::string IDForeignAdr;  ///< The address's key in the system that the entry was imported from.
    std::string User;          ///< The login name that an imported entry came with.

    void operator=(const CVorgang* other) { *this = *other; }

    /// Loads the entry with the same subject, date and time, or inserts this one. Returns the key, 0 on failure.
    unsigned Add();
    /// Writes an entry without text, made now by the user who is logged in to the host. Returns its key.
    unsigned InsertUserVorgang(unsigned idAdr, const std::string& titel);
    /// After an import: gives the entries their address by `IDForeignAdr`, and their user by `User`.
    void SetIDAdrByIDForeignAdr(std::string_view key, unsigned idAdr);
    void SetIDUserByUserName();
    /// The login name of `IDUser`.
    std::string GetUser() const;

    /// Deletes the entries whose address does not exist.
    void DeleteUnuseables() override;
    std::string TableName() const override { return "vorgang"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
