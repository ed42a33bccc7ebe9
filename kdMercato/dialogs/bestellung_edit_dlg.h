#pragma once

#include <QLineEdit>

#include "kdFundus/ui/dialog.h"
#include "kdhost/resource.h"

/// The frame of the purchase-order dialog; what it does is up to the host.
class CBestellungEditDlg : public CDialog {
public:
    QLineEdit Eingabe;

    explicit CBestellungEditDlg(QWidget* parent = nullptr) : CDialog(res::bestellung::Dialog, parent) {}

protected:
    void DoDataExchange() override { Attach(res::bestellung::Eingabe, Eingabe); }
};
