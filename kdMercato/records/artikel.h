#pragma once

#include <functional>
#include <string>

#include "kdFundus/tabelle.h"
#include "kdMercato/records/artikeleigenschaft.h"
#include "kdMercato/records/hersteller.h"
#include "shared/money.h"

/// What positions and stock items take over from an article.
struct Artikeldaten {
    static constexpr unsigned ReferenzBreite = 40;

    std::string Bezeichnung;
    std::string Text;
    /// The article number, of up to `ReferenzBreite` characters; it begins with the initial of the manufacturer's
    /// short code.
    std::string Referenz1;
    /// Six features, whose captions are settings, and an addition to each.
    std::string Merkmal1, Merkmal2, Merkmal3, Merkmal4, Merkmal5, Merkmal6;
    std::string Merkmal1Zusatz, Merkmal2Zusatz, Merkmal3Zusatz, Merkmal4Zusatz, Merkmal5Zusatz, Merkmal6Zusatz;
    std::string MengenEinheit;
    CMoney EkFremd;      ///< The purchase price in the manufacturer's currency.
    CMoney Einzelpreis;  ///< The net selling price.
    CMoney EvPreis;      ///< The gross retail price.
    std::string Erloeskonto;
    int Service = 0;  ///< 1 for a service instead of goods.
};

/// An article, and the base of positions and stock items. Lookups search the table of the record they are called on.
class COldArtikel : public CTabelle, public Artikeldaten {
public:
    CArtikelEigenschaft Eigenschaft;

    /// Takes all columns of the article. Positions and stock items keep their own key and their further columns.
    virtual void operator=(const COldArtikel* artikel);

    /// The first article, in that column's order, whose designation or reference begins with the text; 0 when there
    /// is none. The text is taken literally, "%", "_" and "\" included.
    unsigned GetIDByBezeichnung(const char* anfang) { return GetIDByPrefix("Bezeichnung", anfang); }
    unsigned GetIDByHKurzReferenz(const char* anfang) { return GetIDByPrefix("Referenz1", anfang); }
    /// 0 when no article has this reference.
    unsigned GetIDByReferenz(const char* referenz);
    /// Blanks the record when no article has this reference.
    void GetByReferenz(const char* referenz);
    /// True when another article than this one has the reference.
    bool AlreadyExists(const char* referenz);
    /// Runs `save` only when no other article has this one's number (`AlreadyExists`), and under one lock with that
    /// check, so that of two clerks storing one number at once only the first does. False, without running it, when
    /// the number is taken or the lock cannot be had; otherwise what `save` answers.
    bool MitFreierReferenz(const std::function<bool()>& save);

    /// The manufacturer's initial.
    std::string HKurz() const;
    /// Asking for the manufacturer's name, currency or factor stores a manufacturer for an initial that has none.
    std::string Hersteller() { return LoadHersteller().Hersteller; }
    std::string EkWaehrung() { return LoadHersteller().Waehrung; }

    /// What `Einzelpreis` leaves above the landed price, in percent of it; 0 without a price.
    virtual CMoney Marge();
    /// The landed price: `EkFremd` in house currency.
    virtual CMoney Einstandspreis();
    virtual CMoney Waehrungsfaktor() { return LoadHersteller().Waehrungsfaktor; }
    /// What the net of `EvPreis` leaves above `Einzelpreis`, in percent of it; 0 without a retail price.
    virtual CMoney MargeEv();

    std::string TableName() const override { return "artikel"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    void TakeArtikeldaten(const Artikeldaten& daten) { Artikeldaten::operator=(daten); }
    /// The key of the article, in the table of articles, that has this record's reference; 0 when there is none.
    unsigned FindArtikel() const;
    static double MargeProzent(const CMoney& verkauf, const CMoney& einkauf);

private:
    unsigned GetIDByPrefix(const char* column, const char* anfang);
    CRow FindReferenz(const char* referenz);
    const CHersteller& LoadHersteller();

    CHersteller hersteller_;
};
