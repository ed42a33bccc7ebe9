#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datumzeit.h"

/// A letter that is written once and sent to many addresses; see `CSerienbrief`.
class CBrief : public CTabelle {
public:
    std::string Titel;        ///< Not printed.
    std::string Datumszeile;  ///< "AUSGABEDATUM" and "ERSTELLUNGSDATUM" in it stand for those dates.
    std::string Betreff;
    std::string Text;  ///< The first "UNTERSCHRIFT" in it is where the signature goes.
    CDatumZeit Erstellt;
    CDatumZeit Geaendert;

    // What is printed
    int Briefpapier = 0;
    int Kundennummer = 1;
    int Bearbeiter = 1;
    int pbp = 1;  ///< The "printed by" line.
    int AGB = 1;  ///< The terms of business, once after all letters.

    int BriefanredePrivat = 0;  ///< Greets in the private form. Not stored.

    std::string TableName() const override { return "brief"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
