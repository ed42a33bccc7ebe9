#pragma once

#include <string>

#include "shared/money.h"

/// What the getters of the calculation leave behind for the pages, each named after its getter. A member belongs to
/// the year last asked for, so call the getter in one statement and read the member in the next. Nothing is a cache.
struct ImmobilieResults {
    // Loans
    CMoney SumZinsenBetrag;
    int MaxZinsMonate = 0;  ///< Left by `sumZinsen`: the most months of interest that any loan has in the year.
    CMoney SumTilgungBetrag;
    CMoney SumBeitragBetrag;
    CMoney SumDisagioBetrag;
    CMoney SumBearbeitungBetrag;

    // Depreciation
    CMoney SumAfABetrag;
    std::string AfAAltbauText;
    std::string AfANeubauText;
    std::string AfANeubau7bText;
    std::string AfANeubauGewerbeText;
    std::string AfAErhaltungsaufwandText;
    std::string AfASaniText;
    std::string AfADenkmalText;
    std::string AfADenkmalSelbstnutzerText;

    // Rents and running costs
    std::string MieteinnahmenText;
    std::string VerwaltungskostenText;
    std::string InstandhaltungsruecklageText;

    // Subsidies
    CMoney EigenheimzulageBetrag;
    CMoney BaukindergeldBetrag;
    CMoney InvestitionszulageBetrag;

    // Tax and outlay
    CMoney SteuerersparnisJahr;
    CMoney AufwandJahr;  ///< Without its sign; the titles say whether it is an outlay or a surplus.
    CMoney AufwandMonat;
    std::string AufwandTitel;
    std::string AufwandTitelMonat;
};
