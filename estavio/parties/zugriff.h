#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/zeit.h"

/// One view of a property from the web. The agent is stored as the caller names them, not by key.
class CZugriff : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    unsigned IDAdr = 0;
    unsigned VermittlerNummer = 0;
    std::string VermittlerVorname;
    std::string VermittlerName;
    CDatum Datum;
    CZeit Zeit;
    std::string IPAdresse;

    /// Logs a view at this moment. Returns the entry's key, 0 on failure.
    unsigned Add(const std::string& vermittlerVorname, const std::string& vermittlerName, const std::string& ipAdresse,
                 unsigned vermittlerNummer, unsigned idImmobilie, unsigned idAdr);

    std::string TableName() const override { return "zugriffe"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// One action of a user on a property.
class CKDOZugriff : public CTabelle {
public:
    unsigned IDUser = 0;
    unsigned IDImmobilie = 0;
    unsigned IDAdr = 0;
    std::string Action;
    CDatum Datum;
    CZeit Zeit;

    /// Logs an action at this moment.
    void Add(const std::string& action, unsigned idUser, unsigned idImmobilie, unsigned idAdr);
    /// Loads the user's latest entry and returns the record's key, which stays as it was without one.
    unsigned GetLastZugriff(long idUser);

    std::string TableName() const override { return "kdozugriffe"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
