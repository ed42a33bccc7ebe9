#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// Links a stored picture to a property, for one kind of report page.
class CImmoBild : public CTabelle {
public:
    unsigned IDImmobilie = 0;
    unsigned IDXPic = 0;
    unsigned Type = 0;  ///< The page type; 0, the cover, is also the property's main picture.

    /// Loads the property's link for that page type and returns the key of its picture. Without one it returns 0,
    /// and `ID` keeps its value.
    unsigned Get(unsigned immobilie, unsigned type);
    /// Loads exactly this link and returns its own key; 0 without one.
    unsigned Get(unsigned immobilie, unsigned type, unsigned picture);
    /// Makes `picture` the property's one picture of that type and returns the link's key; 0 for a key of 0.
    unsigned Add(unsigned immobilie, unsigned type, unsigned picture);

    std::string TableName() const override { return "immobild"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
