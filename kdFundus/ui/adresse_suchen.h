#pragma once

#include <QLineEdit>

#include "estavio/parties/adresse.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/liste.h"

/// Lets the user find an address by the beginning of its search term.
class CAdresseSuchen : public CDialog {
public:
    enum Control { Suchtext = 100, Liste };

    /// After `IDOK`: the address chosen.
    unsigned IDAdr = 0;

    explicit CAdresseSuchen(QWidget* parent = nullptr) : CDialog(0, parent) {}

protected:
    void DoDataExchange() override;
    bool CreateLayout() override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void Search();

    CAdresse adresse_;
    QLineEdit suchtext_;
    CListe liste_;
};
