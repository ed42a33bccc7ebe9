/*
 * Gives a document the next number of its sequence and inserts it. The constructor takes a lock
 * named after the table and opens the transaction; Insert and then Commit must follow on the same
 * object.
 */
#include "kdMercato/records/nummernvergabe.h"

#include <algorithm>
#include <limits>

#include "kdMercato/records/kundenkategorie.h"
#include "kdMercato/records/rechnungsposition.h"
#include "shared/global.h"

namespace {

constexpr long firstNummer = 1;

}  // namespace

Nummernvergabe::Nummernvergabe(CTabelle& beleg, const char* column, CNumber& nummer)
    : beleg_(beleg),
      column_(column),
      nummer_(nummer),
      lock_(beleg, "Nummer " + beleg.TableName()),
      transaction_(beleg, CGlobal(), CKundenKategorie(), CRechnungsposition()) {}

bool Nummernvergabe::Insert(const char* startKey, const std::string& condition) {
    // Without the lock, two clerks could read the same highest number.
    if (!lock_) return false;
    CResult highest = beleg_.NewQuery("SELECT MAX(%s) + 1 AS NewNummer FROM %s WHERE %s", column_,
                                      beleg_.GetFullTableName(), condition.c_str());
    const long start = startKey ? CGlobal().GetZahl(startKey) : 0;
    // A number must name one document, and 0 prints as none: without a start number a sequence begins at 1.
    const long next = std::max({highest.FetchRow().GetLongField("NewNummer"), start, firstNummer});
    if (!highest || next > std::numeric_limits<int>::max()) return false;
    nummer_ = next;
    return inserted_ = beleg_.Insert() != 0;
}

unsigned Nummernvergabe::Commit() {
    // Clearing the key keeps the record from naming a row that was not committed.
    if (!inserted_ || !transaction_.Commit()) beleg_.ID = 0;
    return beleg_.ID;
}
