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
    CMoney SumRestschuldBetrag;
    CMoney SumBeitragBetrag;
    CMoney SumAblaufleistungBetrag;
    CMoney SumBruttoBetrag;
    CMoney SumDisagioBetrag;
    CMoney SumBearbeitungBetrag;

    // Incidental costs
    CMoney GrunderwerbsteuerBetrag;
    CMoney NotargebuehrBetrag;
    CMoney MaklergebuehrBetrag;

    // Depreciation
    CMoney SumAfABetrag;
    CMoney AfAAltbauBetrag;
    std::string AfAAltbauText;
    CMoney AfANeubauBetrag;
    std::string AfANeubauText;
    CMoney AfANeubau7bBetrag;
    std::string AfANeubau7bText;
    CMoney AfANeubauGewerbeBetrag;
    std::string AfANeubauGewerbeText;
    CMoney AfAErhaltungsaufwandBetrag;
    std::string AfAErhaltungsaufwandText;
    CMoney AfASaniBetrag;
    std::string AfASaniText;
    CMoney AfADenkmalBetrag;
    std::string AfADenkmalText;
    CMoney AfADenkmalSelbstnutzerBetrag;
    std::string AfADenkmalSelbstnutzerText;
    std::string AfAAussenanlagenText;

    // Rents and running costs
    CMoney MieteinnahmenBetrag;  ///< Also left by the getters of the parts of the rent and of the value of own use.
    std::string MieteinnahmenText;
    CMoney VerwaltungskostenBetrag;
    std::string VerwaltungskostenText;
    CMoney InstandhaltungsruecklageBetrag;
    std::string InstandhaltungsruecklageText;
    CMoney ZusatzkostenMtlPABetrag;
    CMoney ObjektwertBetrag;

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
