/*
 * Reads loans together with their two kinds of step rows and writes such bundles back under a
 * property. Steps hang on the key of their loan, so a loan is saved before its steps, and its key
 * is read before they are deleted. Replacing is built from deleting and storing, each of them
 * wrapped in a retried transaction over the same three tables.
 */
#include "estavio/property/loan_tables.h"

std::optional<std::vector<LoanRows>> WithSteps(const CResult& loans, CSatzstufe& zinssaetze,
                                               CSatzstufe& tilgungssaetze) {
    // A failed read gives nothing, a property without loans an empty list; `ReplaceLoans` takes
    // such a list as "no loans".
    if (!loans) return {};
    std::vector<LoanRows> complete;
    for (const CRow& row : loans) {
        const auto stepsIn = [&](CSatzstufe& table) {
            return table.SelectWhere("IDDarlehen=%ld", row.GetLongField("ID"));
        };
        complete.push_back({row, stepsIn(zinssaetze), stepsIn(tilgungssaetze)});
        if (!complete.back().zinssaetze || !complete.back().tilgungssaetze) return {};
    }
    return complete;
}

std::optional<std::vector<LoanRows>> LoanTables::LoansOf(unsigned IDImmobilie) {
    return WithSteps(darlehen.RowsOf(IDImmobilie), zinssaetze, tilgungssaetze);
}

std::optional<LoanRows> LoanTables::Loan(unsigned IDDarlehen) {
    const auto loans = WithSteps(darlehen.SelectWhere("ID=%u", IDDarlehen), zinssaetze, tilgungssaetze);
    if (!loans || loans->empty()) return {};
    return loans->front();
}

bool LoanTables::Store(unsigned IDImmobilie, const LoanRows& loan, unsigned IDErsetzt) {
    if (IDImmobilie == 0) return false;
    const auto store = [&] {
        darlehen.GetData(loan.darlehen);
        // `GetData` has just filled the record from the copied row, so key and property must be
        // set after it; otherwise the save would use those of the source.
        darlehen.ID = IDErsetzt;
        darlehen.IDImmobilie = IDImmobilie;
        const unsigned id = darlehen.QuickSave();
        return zinssaetze.ReplaceRows(id, loan.zinssaetze) && tilgungssaetze.ReplaceRows(id, loan.tilgungssaetze);
    };
    return Retried(store, nullptr);
}

bool LoanTables::DeleteLoans(unsigned IDImmobilie) {
    const auto remove = [&] {
        // Steps of a loan that this read missed would stay without their loan.
        const CResult loans = darlehen.LockKeysOf(IDImmobilie);
        for (const CRow& row : loans) {
            const auto id = static_cast<unsigned>(row.GetLongField("ID"));
            zinssaetze.DeleteRows(id);
            tilgungssaetze.DeleteRows(id);
        }
        darlehen.DeleteRows(IDImmobilie);
        return static_cast<bool>(loans);
    };
    return Retried(remove, nullptr);
}

bool LoanTables::ReplaceLoans(unsigned IDImmobilie, const std::vector<LoanRows>& loans) {
    const auto replace = [&] {
        DeleteLoans(IDImmobilie);
        for (const LoanRows& loan : loans)
            if (!Store(IDImmobilie, loan)) return false;
        return true;
    };
    return Retried(replace, nullptr);
}
