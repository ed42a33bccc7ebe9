/*
 * Lets a user with the highest level set the level that a button requires. The dialog reads the
 * stored level when it opens and writes the new one on OK, under the button's element and dialog
 * IDs.
 */
#include "kdFundus/ui/button_rights.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

#include "kdFundus/application.h"
#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/element_rights.h"
#include "kdFundus/ui/qt_text.h"

namespace {

class LevelDialog : public CDialog {
public:
    LevelDialog(const CKdButtonRights& button, QWidget* parent) : CDialog(0, parent), button_(button) {}

protected:
    bool CreateLayout() override {
        SetWindowText("Zugriffsrecht");
        caption_.setTextFormat(Qt::PlainText);
        caption_.setText(ToQt(button_.Text));
        level_.setRange(0, CKdApp::MaxRights);
        level_.setSpecialValueText(ToQt("0 (alle Benutzer)"));
        auto* form = new QFormLayout(this);
        form->addRow(&caption_);
        form->addRow(ToQt("Erforderliche Rechtestufe"), &level_);
        form->addRow(CreateButtons());
        return true;
    }

    void OnInitDialog() override {
        const unsigned level = CElementRights().GetRights(button_.IDElement, button_.IDDialog, CElementRights::Button);
        // Compared as unsigned before the cast, so a huge stored level becomes MaxRights and not a
        // negative number.
        level_.setValue(static_cast<int>(std::min<unsigned>(level, CKdApp::MaxRights)));
    }

    void OnOK() override {
        // When storing fails the dialog stays open with the level entered, so the user can try
        // again or cancel.
        if (CElementRights().SetRights(button_.IDElement, button_.IDDialog, CElementRights::Button, level_.value()))
            CDialog::OnOK();
        else
            NotifyNotSaved();
    }

private:
    // Only a reference: the button must outlive the dialog, which holds in Show because DoModal
    // returns first.
    const CKdButtonRights& button_;
    QLabel caption_;
    QSpinBox level_;
};

}  // namespace

bool CKdButtonRights::Show(QWidget* parent) const {
    return CKdApp::Current().CurrentUserHasMaxRights() && LevelDialog(*this, parent).DoModal() == IDOK;
}
