// Passing loans on to other properties.

#include <utility>

#include "estavio/financing/vkosten.h"
#include "estavio/property/copy_targets.h"
#include "estavio/property/immobilie.h"
#include "estavio/property/loan_tables.h"

namespace {

/// Sizes the target's main loan after its stored loans were changed, and commits. Its children show what is stored
/// afterwards, also after a failure.
/// Runs `copy` as one copying transaction and then gives the target `eigenkapital`. On a failure the target holds
/// the financing that is stored.
bool CopyWithEquity(const std::function<bool()>& copy, CImmobilie& target, const CMoney& eigenkapital) {
    // The financing is loaded after the copy and within the same transaction, so the equity is set
    // against the loans just written and not against those the target held before.
    const auto withEquity = [&] {
        if (!copy()) return false;
        LoadFinancing(target);
        target.SetEigenkapital(eigenkapital, 0, 0);
        return true;
    };
    if (CopyingRetried(withEquity)) return true;
    // The failed run may have left the target with loans that were rolled back.
    LoadFinancing(target);
    return false;
}

bool ReplaceLoans(const CImmobilie& target, const CImmobilie& source) {
    const auto loans = LoanTables(source.GetDatabase()).LoansOf(source.ID);
    // Loans that could not be read end the copy before the target's own loans are touched.
    return loans && LoanTables(target.GetDatabase()).ReplaceLoans(target.ID, *loans);
}

}  // namespace

bool CImmobilie::FinanzierungKopieren(CImmobilie& target, CMoney eigenkapital) const {
    if (ID == 0) return false;
    // A property already has its own financing, so nothing is copied and the given equity is not
    // applied.
    if (target.ID == ID) return true;

    // Taken before the transaction starts and held until the method returns, so it also covers
    // repeated runs and the reload after a failure.
    const CServerLock lock = LoanTables(target.GetDatabase()).Lock();
    if (!lock) return false;
    const auto copy = [&] {
        // The text is written through a record read afresh, so unsaved changes in the target's
        // other columns do not reach the database along with it.
        CImmobilie stored;
        stored.SetDatabase(target.GetDatabase());
        if (!stored.Seek(target.ID)) return false;
        stored.FinanzText = FinanzText;
        return ReplaceLoans(target, *this) && stored.QuickUpdate();
    };
    return CopyWithEquity(copy, target, eigenkapital);
}

bool CImmobilie::FinanzierungAnAuswahl() {
    const CServerLock lock = LoanTables(GetDatabase()).Lock();
    if (!lock) return false;
    return CopyingRetried([&] {
        // Loaded inside the transaction, so a repeated run works out the equity from the rows as
        // they are then. Each target is given this same equity.
        LoadFinancing(*this);
        const CMoney eigenkapital = Eigenkapital();
        const auto passOn = [&](CImmobilie& target) { return FinanzierungKopieren(target, eigenkapital); };
        return ChangeSelection(*this, passOn);
    });
}

// Works the other way round from FinanzierungKopieren: this property is the target and takes
// loans, cost rows, text and equity from the source.
bool CImmobilie::CopyLoans(unsigned IDSource) {
    if (IDSource == ID) return ID != 0;

    const CServerLock lock = LoanTables(GetDatabase()).Lock();
    if (!lock) return false;
    // QuickUpdate needs the new text in the object, so the old one is kept for a repeated run and
    // for a failure.
    const std::string bisher = FinanzText;
    const auto copy = [&] {
        CImmobilie source;
        if (!source.Seek(IDSource)) return false;
        LoadFinancing(source);
        ChildTable<CVKosten> vertrauteKosten(GetDatabase());
        if (!vertrauteKosten.ReplaceRows(ID, ChildTable<CVKosten>().RowsOf(IDSource)) || !ReplaceLoans(*this, source))
            return false;
        FinanzText = source.FinanzText;
        if (!QuickUpdate()) return false;
        // SetEigenkapital has to work on the copied loans, so they are loaded first.
        LoadFinancing(*this);
        SetEigenkapital(source.Eigenkapital(), 0, 0);
        return true;
    };
    if (CopyingRetried(copy, [&] { FinanzText = bisher; })) return true;
    FinanzText = bisher;
    LoadFinancing(*this);
    return false;
}

bool CImmobilie::DarlehenZuordnen(CImmobilie& target, CMoney eigenkapital, int nummer, unsigned IDDarlehen) const {
    // Assigning a loan within the same property is refused, whereas FinanzierungKopieren reports
    // success for that case.
    if (target.ID == ID) return false;

    const CServerLock lock = LoanTables(target.GetDatabase()).Lock();
    if (!lock) return false;
    const auto copy = [&] {
        const auto loan = LoanTables(GetDatabase()).Loan(IDDarlehen);
        // The loan is read by its key, and the target's loan with the given number tells Store
        // which key to use.
        return loan && LoanTables(target.GetDatabase()).Store(target.ID, *loan, target.GetIDDarlehenByNummer(nummer));
    };
    return CopyWithEquity(copy, target, eigenkapital);
}

bool CImmobilie::DeleteAllLoans() {
    // Removes the stored loans; those held in Darlehen stay until they are loaded again.
    return LoanTables(GetDatabase()).DeleteLoans(ID);
}
