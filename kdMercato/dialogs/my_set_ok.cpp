/*
 * Offers to save, unless suppressed or the control has no dialog.
 */
#include "kdMercato/dialogs/my_set_ok.h"

#include "kdFundus/ui/dialog.h"

void CMySetOK::SetSpeichernAbbrechen(const QWidget* control) const {
    if (CDialog* dialog = GetDialog(control); dialog && !suppressed_) OfferToSave(*dialog);
}
