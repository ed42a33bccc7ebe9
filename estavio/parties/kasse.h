#pragma once

#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"
#include "shared/datumzeit.h"
#include "shared/money.h"

/// An article that is sold at the till.
class CKassenartikel : public CTabelle {
public:
    std::string Bezeichnung1;
    std::string Bezeichnung2;
    std::string Text1;
    std::string Text2;
    std::string ME;  ///< The unit of measure.
    CMoney EK;
    CMoney VK;

    /// Gives an article without a unit the one that most articles have.
    void SetME();
    /// The alphabetically first article whose `Bezeichnung1` begins with `text`, or 0. The text is taken literally,
    /// "%", "_" and "\" included.
    static unsigned GetIDByBezeichnung(std::string_view text);

    std::string TableName() const override { return "kassenartikel"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};

/// One line of a receipt. It holds a copy of the article, so later price changes leave it alone.
class CKassenposition : public CKassenartikel {
public:
    unsigned IDParent = 0;  ///< The receipt.
    CMoney Menge;

    CKassenposition() { Menge.SetDecimals(mengeDecimals); }
    /// Takes the article's values; key, receipt and quantity stay.
    void operator=(const CKassenartikel* artikel);

    std::string TableName() const override { return "kassenposition"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    static constexpr int mengeDecimals = 4;
};

/// A till receipt.
class CKassenbeleg : public CTabelle {
public:
    CDatumZeit DatumZeit;

    /// The total of the stored lines. The sum is rounded to cents, not each line.
    CMoney Summe() const;

    std::string TableName() const override { return "kassenbeleg"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
