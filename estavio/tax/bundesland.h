#pragma once

#include <string>
#include <vector>

#include "shared/datum.h"
#include "shared/money.h"

/// The postal codes `von` to `bis`, both included.
struct CPlzBereich {
    int von = 0;
    int bis = 0;
    std::string Bundesland;
};

/// Finds the federal state of a postal code and its rate of real-estate transfer tax.
class CBundeslandTabelle {
public:
    /// Holds all German postal codes.
    CBundeslandTabelle();

    /// Appends a range; where ranges overlap, the earlier one wins.
    void AddPlzBereich(int von, int bis, std::string bundesland);

    /// Empty for a code outside all ranges.
    const std::string& GetBundesland(int plz) const;
    /// The percent for a contract of `datum`; the empty date stands for today. 0 where no German state is found.
    CMoney GetGrunderwerbsteuerProzent(int plz, const CDatum& datum) const;

private:
    std::vector<CPlzBereich> bereiche_;
};
