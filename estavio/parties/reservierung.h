#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/money.h"

/// A property reserved for one address. The rows that share a reservation number form a group: one reservation for
/// several buyers. A group is active up to and including its `DatumBis`, and stays in the table afterwards.
class CReservierung : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    unsigned IDAdr = 0;
    unsigned IDVermittler = 0;
    unsigned IDReservierung = 0;  ///< The number of the group, 10000 to 99999.
    CMoney Anteil;                ///< The share in percent.
    CDatum DatumBis;

    /// Reserves a property for an address, or with address 0 for all buyers of the owner, and returns the number.
    /// An address that holds a row of the property already, even an expired one, gets that row's number and nothing
    /// is written. 0 when nothing was reserved.
    unsigned Add(unsigned idOwner, unsigned idImmobilie, unsigned idVermittler, const CDatum& datumBis, unsigned idAdr);
    /// Deletes a group and returns how many rows it had; 0 on failure.
    int Delete(unsigned idReservierung);
    using CTabelle::Delete;

    /// The number of active groups.
    unsigned GetAnzahlReservierungen(unsigned idImmobilie);

    /// The first group is the active one with the lowest number, not the earliest. 0 or the empty date without one.
    unsigned GetFirstReservierung(unsigned idImmobilie);
    CDatum GetDatumFirstReservierung(unsigned idImmobilie) { return LastDay(GetFirstReservierung(idImmobilie)); }
    void DeleteFirstReservierung(unsigned idImmobilie) { Delete(GetFirstReservierung(idImmobilie)); }
    /// The second is the one with the highest number, when at least two are active.
    unsigned GetSecondReservierung(unsigned idImmobilie);
    CDatum GetDatumSecondReservierung(unsigned idImmobilie) { return LastDay(GetSecondReservierung(idImmobilie)); }
    void DeleteSecondReservierung(unsigned idImmobilie) { Delete(GetSecondReservierung(idImmobilie)); }

    /// True when one of the owner's buyers holds a row of the property. Expired rows count here too.
    bool IsAlreadyReservedForErwerber(unsigned idOwner, unsigned idImmobilie);
    /// The number of the address's row, active or expired; 0 without one.
    unsigned IsAlreadyReservedForAdresse(unsigned idImmobilie, unsigned idAdr);

    std::string TableName() const override { return "reservierungen"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    /// A random number that no row carries; 0 when all are taken. Hold the reservation lock until it is stored.
    unsigned GetNewIDReservierung();

private:
    unsigned InsertGroup(unsigned idOwner, unsigned idAdr);
    CResult ActiveGroups(unsigned idImmobilie);
    CDatum LastDay(unsigned idReservierung);
};
