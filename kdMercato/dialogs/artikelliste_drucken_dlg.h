#pragma once

#include <string>

#include "kdFundus/ui/click_field.h"
#include "kdFundus/ui/combo_box_feld.h"
#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/edit_feld.h"
#include "kdFundus/ui/var_dlg_text.h"
#include "kdMercato/records/hersteller.h"

/// Asks for the options of the price list, which are kept as settings, and prints it.
class CArtikellisteDruckenDlg : public CDialogWithFields {
public:
    explicit CArtikellisteDruckenDlg(QWidget* parent = nullptr);

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;

private:
    /// Prints and, when that succeeded, closes.
    void OnMonitor();

    CHersteller hersteller_;
    std::string herstellerName_;  ///< Empty for all manufacturers.

    CEditFeld titel_;
    CVarDlgText untertitel_;
    CEditFeld datum_;
    CComboBoxFeld herstellerAuswahl_;
    CClickField drucken_;
};
