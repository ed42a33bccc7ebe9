#pragma once

#include "kdFundus/tabelle.h"
#include "kdFundus/transaction.h"

/// Ordering of records that have a position `Reihenfolge` within a list. `list` is the SQL condition for its rows.
namespace reihenfolge {

enum Direction { Up = -1, Down = 1 };

/// The greatest position of the list plus `offset`; 0 for an empty list.
inline int Last(CTabelle& record, const std::string& list, int offset = 0) {
    return record
        .NewQuery("SELECT MAX(Reihenfolge) + %d AS Pos FROM %s WHERE %s", offset, record.GetFullTableName(),
                  list.c_str())
        .FetchRow()
        .GetIntField("Pos");
}

/// Lets `record` change places with its neighbour and stores both. `isRecord` tells its row from the others.
/// False when it has no row or no neighbour on that side, and on failure.
template <class Record, class Predicate>
bool Move(Record& record, const std::string& list, Direction direction, Predicate isRecord) {
    bool hasNeighbour = false;
    const auto swap = [&] {
        std::vector<Record> rows = ReadAll<Record>(
            record.SelectWhere("%s ORDER BY Reihenfolge %s", list.c_str(), direction == Up ? "ASC" : "DESC"));
        std::size_t own = 0;
        while (own < rows.size() && !isRecord(rows[own])) ++own;
        hasNeighbour = own > 0 && own < rows.size();
        if (hasNeighbour) {
            record.Reihenfolge += direction;
            record.QuickUpdate();
            rows[own - 1].Reihenfolge -= direction;
            rows[own - 1].QuickUpdate();
        }
        return true;
    };
    // The record takes back its place of before the failed run.
    const auto takeBack = [&] {
        if (hasNeighbour) record.Reihenfolge -= direction;
        hasNeighbour = false;
    };
    if (CTransaction::Retried(swap, takeBack, record)) return hasNeighbour;
    takeBack();
    return false;
}

}  // namespace reihenfolge
