#pragma once

#include "kdFundus/ui/liste.h"
#include "kdMercato/records/ware.h"

/// What a `CListeWare` lists. "Of the reference" and "of the invoice" mean the argument of `LoadData`; the customer or
/// supplier is that of the document `IDParent`, whose kind stands in brackets.
enum LW_TYPE {
    LW_BESTAND = 0,              ///< The stock, by piece or by article.
    LW_LAGER_REFERENZ = 1,       ///< The pieces in stock of the reference.
    LW_LAGER = 2,                ///< All pieces in stock.
    LW_LAGER_AUSWAHL = 3,        ///< The same.
    LW_GELIEFERT_REFERENZ = 4,   ///< Pieces of the reference, delivered to the customer and not invoiced (invoice).
    LW_BESTELLT_REFERENZ = 5,    ///< Pieces of the reference, ordered and not received (supplier's document).
    LW_BERECHNET = 6,            ///< The pieces of the invoice that are not credited.
    LW_OFFENE_AUFTRAEGE = 7,     ///< The customer's open order positions (delivery note).
    LW_OFFENE_BESTELLUNGEN = 8,  ///< What the supplier has yet to send (supplier's document).
    LW_OFFENE_LIEFERUNGEN = 9,   ///< What was delivered to the customer and not invoiced (invoice).
    LW_RECHNUNGEN = 10,          ///< The customer's invoices (credit note).
    LW_LAGER_RESERVIERT = 11,    ///< The pieces in stock of the reference, with the order that reserves each.
    LW_VERKAUF = 12,             ///< Columns only; the owner brings the rows.
};

/// The list from which the document and stock dialogs let the user pick stock items.
class CListeWare : public CListe {
public:
    CWare Ware;
    unsigned IDParent = 0;
    /// For `LW_BESTAND`: a row for each piece instead of one for each article.
    bool Einzelstuecke = true;

    /// Adds the columns of the kind to those that are there. Set `IDParent` first.
    void Init(LW_TYPE typ);
    /// Changes what is loaded; the columns stay.
    void SetType(LW_TYPE typ) { typ_ = typ; }

    /// For `LW_BERECHNET`; any other kind is emptied.
    void LoadData(unsigned idRechnung);
    /// For the other kinds that have rows.
    void LoadData(const char* referenz);
    using CListe::LoadData;

private:
    void AddSpalten();
    std::string Abfrage(const std::string& referenz);
    std::string ImLager(const std::string& weitere, const std::string& rest);

    LW_TYPE typ_ = LW_BESTAND;
};
