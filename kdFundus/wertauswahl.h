#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// One entry of a list of values to choose from.
class CWertauswahl : public CTabelle {
public:
    int Type = 0;  ///< The list it belongs to.
    std::string Text;

    std::string TableName() const override { return "wertauswahl"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
