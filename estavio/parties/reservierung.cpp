/*
 * Reserves a property for one address or for all buyers of an owner, and looks up or deletes the
 * groups of rows this creates. Add fills the record and takes the server lock; InsertGroup then
 * collects the shares, draws a number and inserts one row per buyer in a transaction. The lock has
 * to span the draw and the inserts, because a number counts as taken only once a row carries it.
 * The record itself is the buffer for those inserts, so Add overwrites its members. The first and
 * second group both come from the ascending order of ActiveGroups.
 */
#include "estavio/parties/reservierung.h"

#include <vector>

#include "estavio/parties/lookup.h"
#include "estavio/parties/secrets.h"
#include "estavio/property/erwerber.h"
#include "kdFundus/transaction.h"

using namespace parties;

namespace {

constexpr unsigned lowestNumber = 10000;
constexpr unsigned highestNumber = 99999;

unsigned NumberOf(const CRow& row) {
    return row.GetIntField("IDReservierung");
}

// Read from the buyers before the transaction starts, so a repeated attempt inserts the same list.
struct Share {
    unsigned idAdr;
    CMoney percent;
};

std::vector<Share> SharesOfBuyers(unsigned idOwner) {
    std::vector<Share> shares;
    for (const CRow& buyer : CErwerber().SelectWhere("IDOwner=%u", idOwner))
        shares.push_back({static_cast<unsigned>(buyer.GetIntField("IDAdr")), buyer.GetMoneyField("Anteil")});
    return shares;
}

}  // namespace

void CReservierung::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("IDVermittler", IDVermittler, 10, 0, Indexed);
    columns.Add("IDReservierung", IDReservierung, 10, 0, Indexed);
    columns.Add("DatumBis", DatumBis, 10, 0, Indexed);
    columns.Add("Anteil", Anteil, 5, 2);
}

unsigned CReservierung::Add(unsigned idOwner, unsigned idImmobilie, unsigned idVermittler, const CDatum& datumBis,
                            unsigned idAdr) {
    IDImmobilie = idImmobilie;
    IDVermittler = idVermittler;
    DatumBis = datumBis;

    // One lock for all properties, since they share the range of numbers.
    const CServerLock lock(*this, TableName());
    if (!lock) return 0;
    // With address 0 no existing row is looked for; IsAlreadyReservedForErwerber answers that
    // separately.
    const unsigned existing = idAdr ? IsAlreadyReservedForAdresse(idImmobilie, idAdr) : 0;
    return existing ? existing : InsertGroup(idOwner, idAdr);
}

unsigned CReservierung::InsertGroup(unsigned idOwner, unsigned idAdr) {
    const std::vector<Share> shares = idAdr ? std::vector<Share>{{idAdr, 100}} : SharesOfBuyers(idOwner);
    // An owner without buyers ends here with 0, before a number is drawn.
    IDReservierung = shares.empty() ? 0 : GetNewIDReservierung();
    if (!IDReservierung) return 0;

    // Copied after the draw, so restoring it before another attempt keeps the number that is
    // returned.
    const CReservierung vorher = *this;
    const bool stored = CTransaction::Retried(
        [&] {
            for (const Share& share : shares) {
                IDAdr = share.idAdr;
                Anteil = share.percent;
                Insert();
            }
            return true;
        },
        [&] { *this = vorher; }, *this);
    return stored ? IDReservierung : 0;
}

unsigned CReservierung::GetNewIDReservierung() {
    const CResult taken = NewQuery(
        "SELECT DISTINCT IDReservierung FROM %s WHERE IDReservierung BETWEEN %u AND %u ORDER BY IDReservierung",
        GetFullTableName(), lowestNumber, highestNumber);
    // Counts each taken number once, thanks to DISTINCT. With all 90000 taken this is 9999, below
    // the lowest number, and the result is 0.
    const unsigned highestDraw = highestNumber - taken.GetNumRows();
    if (!taken || highestDraw < lowestNumber) return 0;

    // Draw a place among the free numbers, then step over the taken ones up to it: one draw always suffices.
    unsigned number = RandomNumber(lowestNumber, highestDraw);
    // Needs the ascending order. With 10000 and 10002 taken, a draw of 10001 steps to 10002 and
    // then to 10003, the second free number.
    for (const CRow& row : taken)
        if (NumberOf(row) <= number) ++number;
    return number;
}

int CReservierung::Delete(unsigned idReservierung) {
    const std::string group = Format("IDReservierung=%u", idReservierung);
    // Counted first, since the rows are gone after the deletion, whose result serves only as
    // success or failure here.
    const int rows = static_cast<int>(CountWhere(*this, group));
    return Delete(group.c_str()) ? rows : 0;
}

/// One row for each group, lowest number first.
CResult CReservierung::ActiveGroups(unsigned idImmobilie) {
    return NewQuery(
        "SELECT DISTINCT IDReservierung FROM %s WHERE IDImmobilie=%u AND DatumBis>=%ld ORDER BY IDReservierung",
        GetFullTableName(), idImmobilie, CDatum::Heute().Long());
}

unsigned CReservierung::GetAnzahlReservierungen(unsigned idImmobilie) {
    return ActiveGroups(idImmobilie).GetNumRows();
}

unsigned CReservierung::GetFirstReservierung(unsigned idImmobilie) {
    return NumberOf(ActiveGroups(idImmobilie).FetchRow());
}

unsigned CReservierung::GetSecondReservierung(unsigned idImmobilie) {
    const CResult groups = ActiveGroups(idImmobilie);
    // The last row has the highest number: of 10005, 20000 and 71234 this returns 71234, and 20000
    // is neither first nor second.
    return groups.GetNumRows() < 2 ? 0 : NumberOf(groups.FetchRow(groups.GetNumRows() - 1));
}

CDatum CReservierung::LastDay(unsigned idReservierung) {
    return NewQuery("SELECT MAX(DatumBis) AS Datum FROM %s WHERE IDReservierung=%u", GetFullTableName(), idReservierung)
        .FetchRow()
        .GetDatumField("Datum");
}

bool CReservierung::IsAlreadyReservedForErwerber(unsigned idOwner, unsigned idImmobilie) {
    CErwerber buyers;
    return CountWhere(*this, Format("IDImmobilie=%u AND IDAdr IN (SELECT IDAdr FROM %s WHERE IDOwner=%u)", idImmobilie,
                                    buyers.GetFullTableName(), idOwner)) > 0;
}

unsigned CReservierung::IsAlreadyReservedForAdresse(unsigned idImmobilie, unsigned idAdr) {
    return NumberOf(SelectWhere("IDImmobilie=%u AND IDAdr=%u", idImmobilie, idAdr).FetchRow());
}
