#pragma once

#include "estavio/pages/blockseite.h"

/// The disclaimer with the property's notes, the intermediary and the date, on as many sheets as the text needs.
class CHaftungsausschluss : public CBlockSeite {
public:
    CHaftungsausschluss();

private:
    Abschnitte Inhalt() override;
};
