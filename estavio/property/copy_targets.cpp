/*
 * Applies a change to one property or to all selected ones inside a single transaction, reading
 * each target anew from its row. The callers supply the change as a function; a false from it ends
 * the run and fails the whole operation.
 */
#include "estavio/property/copy_targets.h"

#include "estavio/financing/vkosten.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immobilie.h"
#include "estavio/property/loan_tables.h"
#include "estavio/tax/werbungskosten.h"

// The empty records passed along name the tables that take part. A change that writes to a further
// table needs that table added here.
bool CopyingRetried(const std::function<bool()>& work, const std::function<void()>& reset) {
    return LoanTables(nullptr).Retried(work, reset, CImmobilie(), CWerbungskosten(), CMietJahr(), CVKosten(),
                                       CImmoBild(), CImmoHinweisTexte());
}

bool ChangeSelection(const CImmobilie& source, const TargetChange& change) {
    // Each run reads the targets afresh.
    return CopyingRetried([&] {
        for (const CRow& row : CImmobilie().SelectWhere("selected AND ID<>%u", source.ID)) {
            CImmobilie target;
            target.GetData(row);
            if (!change(target)) return false;
        }
        return true;
    });
}

bool ChangeProperty(const CImmobilie& source, unsigned id, const TargetChange& change) {
    // Copying onto itself counts as done without touching the row, unless the property was never
    // stored.
    if (id == source.ID) return id != 0;
    return CopyingRetried([&] {
        CImmobilie target;
        return target.Seek(id) && change(target);
    });
}

void LoadFinancing(CImmobilie& immobilie) {
    immobilie.SetWerbungskosten();
    immobilie.SetMieteinnahmen();
    immobilie.SetDarlehen();
}
