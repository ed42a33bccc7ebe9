#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// A buyer's note on the equity for one property.
class CImmoErwerberText : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    unsigned IDAdr = 0;
    std::string EkZusatztext;

    /// Loads the note and returns its key. A missing one is stored, with the text that the record holds.
    /// 0 when either key is 0, and on failure.
    unsigned GetByIDs(unsigned immobilie, unsigned adresse);

    std::string TableName() const override { return "immoerwerbertext"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
