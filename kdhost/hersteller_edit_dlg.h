#pragma once

#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/edit_feld.h"
#include "kdFundus/ui/kd_button.h"
#include "kdFundus/ui/show_adresse.h"
#include "kdMercato/records/hersteller.h"

/// Edits a manufacturer: name, short code, currency with its factor, and address.
class CHerstellerEditDlg : public CDialogWithFields {
public:
    /// The opener loads it before `DoModal`.
    CHersteller Hersteller;

    explicit CHerstellerEditDlg(QWidget* parent = nullptr);

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;

private:
    /// Lets the user choose the address and saves the manufacturer at once.
    void OnAdresse();

    CEditFeld name_;
    CEditFeld hKurz_;
    CEditFeld waehrung_;
    CEditFeld faktor_;
    CShowAdresse adresse_;
    CKdButton adresseWaehlen_;
};
