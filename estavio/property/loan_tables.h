#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "estavio/financing/darlehen.h"
#include "estavio/property/child_table.h"

/// A loan with its steps, as read from the live tables or from those of an offer.
struct LoanRows {
    CRow darlehen;
    CResult zinssaetze;
    CResult tilgungssaetze;
};

/// Adds to each of the loans its rows of the two step tables. Nothing when one of the reads has failed.
std::optional<std::vector<LoanRows>> WithSteps(const CResult& loans, CSatzstufe& zinssaetze,
                                               CSatzstufe& tilgungssaetze);

/// The live loans together with their steps. Each write stores everything, or nothing and gives false.
struct LoanTables {
    explicit LoanTables(CDatenbank* database) : darlehen(database), zinssaetze(database), tilgungssaetze(database) {}

    /// Runs `work` as one transaction over the three tables and those of `others`, as `CTransaction::Retried` does.
    template <class... Records>
    bool Retried(const std::function<bool()>& work, const std::function<void()>& reset, Records&&... others) {
        return CTransaction::Retried(work, reset, darlehen, zinssaetze, tilgungssaetze, others...);
    }

    /// Held from before the transaction of a copy until its commit, it makes copies of loans take turns, so that each
    /// reads the loans that the one before stored. False when it could not be had.
    CServerLock Lock() { return CServerLock(darlehen, darlehen.TableName()); }

    std::optional<std::vector<LoanRows>> LoansOf(unsigned IDImmobilie);
    /// Nothing also when there is no such loan.
    std::optional<LoanRows> Loan(unsigned IDDarlehen);

    /// Gives the property a copy of `loan`: in place of its loan `IDErsetzt`, or with 0 as a further one.
    bool Store(unsigned IDImmobilie, const LoanRows& loan, unsigned IDErsetzt = 0);
    bool DeleteLoans(unsigned IDImmobilie);
    bool ReplaceLoans(unsigned IDImmobilie, const std::vector<LoanRows>& loans);

    ChildTable<CDarlehen> darlehen;
    ChildTable<CZinssatz> zinssaetze;
    ChildTable<CTilgungssatz> tilgungssaetze;
};
