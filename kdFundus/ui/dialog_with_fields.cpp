/*
 * Carries edited text from the fields into their records and then saves those records when OK is
 * pressed. CommitFields runs before Save, so the records already hold the new values when they are
 * written. If either returns false, the dialog stays open.
 */
#include "kdFundus/ui/dialog_with_fields.h"

#include "kdFundus/tabelle.h"
#include "kdFundus/ui/bound_field.h"

void CDialogWithFields::AddTabelle(CTabelle& record, Saving saving) {
    // Registering a record again moves it to the end with the new mode, so Save writes it once.
    std::erase_if(records_, [&](const Registered& other) { return other.record == &record; });
    records_.push_back({&record, saving});
}

const CFeld* CDialogWithFields::Column(const void* member) const {
    for (const Registered& registered : records_)
        for (const CFeld& column : registered.record->Columns())
            if (column.member == member) return &column;
    return nullptr;
}

void CDialogWithFields::UpdateElements() {
    for (const auto& [id, control] : Items())
        if (auto* field = dynamic_cast<CBoundField*>(control)) field->Refresh();
}

bool CDialogWithFields::CommitFields() {
    // The map yields fields in ascending ID, and the first refusal leaves the later ones
    // uncommitted.
    for (const auto& [id, control] : Items())
        if (auto* field = dynamic_cast<CBoundField*>(control); field && !field->Commit()) return false;
    return true;
}

bool CDialogWithFields::Save() {
    for (const auto& [record, saving] : records_) {
        if (saving == Saving::WhenStored && record->ID == 0) continue;
        if (!record->Save()) {
            NotifyNotSaved();
            return false;
        }
    }
    return true;
}

void CDialogWithFields::OnOK() {
    if (CommitFields() && Save()) CDialog::OnOK();
}

void NotifyNotSaved() {
    Notify("Die Daten konnten nicht gespeichert werden.");
}
