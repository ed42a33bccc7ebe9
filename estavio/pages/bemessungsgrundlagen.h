#pragma once

#include "estavio/pages/blockseite.h"

/// The depreciation base of every building part, derived from its price. An object without a price has no such page.
class CBemessungsgrundlagen : public CBlockSeite {
public:
    CBemessungsgrundlagen();

    void Pdf() override;
    int PageCount() override;

private:
    bool HatInhalt() const;
    Abschnitte Inhalt() override;
};
