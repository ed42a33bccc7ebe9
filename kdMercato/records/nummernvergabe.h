#pragma once

#include <string>

#include "kdFundus/transaction.h"
#include "shared/number.h"

class CTabelle;

/// Stores one document under the next number of its table. No other process can number that table meanwhile, and all
/// statements in the object's lifetime are one transaction, so a failed query never passes for an empty table.
class Nummernvergabe {
public:
    /// `column` is the column that `nummer`, a member of `beleg`, is bound to.
    Nummernvergabe(CTabelle& beleg, const char* column, CNumber& nummer);

    /// Inserts the document with the number after the highest of the rows that meet the condition, 0 when there are
    /// none, but with no less than the setting `startKey`, which may be null. False on failure.
    bool Insert(const char* startKey, const std::string& condition = "1");
    /// The document's new key; 0 when anything failed, and then nothing is stored and the record has no key.
    unsigned Commit();

private:
    CTabelle& beleg_;
    const char* column_;
    CNumber& nummer_;
    CServerLock lock_;
    CTransaction transaction_;
    bool inserted_ = false;
};
