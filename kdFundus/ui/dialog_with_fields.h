#pragma once

#include <vector>

#include "kdFundus/ui/dialog.h"

class CFeld;
class CListe;
class CTabelle;

/// A dialog whose fields are bound to the members of records, which OK saves.
class CDialogWithFields : public CDialog {
public:
    enum class Saving {
        Always,
        WhenStored,  ///< Only a record that has an ID: OK never inserts it.
    };

    using CDialog::CDialog;

    /// Registers a record for saving. Do so before binding its members, so that the fields learn the column widths.
    void AddTabelle(CTabelle& record, Saving saving = Saving::Always);
    /// The column of a registered record's member; null for another member.
    const CFeld* Column(const void* member) const;

    /// Marks the dialog as changed.
    void SetSpeichernAbbrechen() { OfferToSave(*this); }
    /// Shows the bound values again. Text that the user is still editing stays.
    virtual void UpdateElements();
    /// The user asks for a new row in a list that is assigned to this dialog.
    virtual void OnNewListItem(CListe& /*list*/) {}

protected:
    /// Writes what was edited to the members. False when a field refuses its text; that field gets the focus.
    bool CommitFields();
    /// Saves the registered records. False, after a message, when one could not be written.
    virtual bool Save();
    /// Closes only when all fields and records are stored.
    void OnOK() override;

private:
    struct Registered {
        CTabelle* record;
        Saving saving;
    };
    std::vector<Registered> records_;
};

/// The message for a write that failed.
void NotifyNotSaved();
