#pragma once

#include <string>

#include "kdFundus/ui/liste.h"
#include "kdMercato/records/artikelmengen.h"
#include "kdMercato/records/auftragspos.h"
#include "kdMercato/records/ware.h"

enum LA_TYPE {
    LA_KATALOG = 0,         ///< The articles with their stock counters.
    LA_BESTELLT = 1,        ///< What is ordered from suppliers and not received.
    LA_OFFEN_KUNDE = 2,     ///< The open order positions of the customer `m_nIDAdr`.
    LA_OFFEN_ALLE = 3,      ///< Those of all customers.
    LA_EIGENSCHAFTEN = 4,   ///< The properties of an article.
    LA_AUSWAHL = 5,         ///< The properties that it does not have yet.
    LA_VERKAUFSPREISE = 6,  ///< The articles with their retail prices.
};

/// The list of articles and of what hangs on them.
class CListeArtikel : public CListe {
public:
    /// The catalogue's columns that lead somewhere.
    enum KatalogSpalte { SpalteBestand = 3, SpalteKollektion = 5, SpalteAuftrag = 7 };

    COldArtikel Artikel;
    CArtikelEigenschaft Eigenschaft;
    CArtikelEigenschaftAuswahl EigenschaftAuswahl;
    CWare Ware;
    CAuftragsPos AuftragsPos;
    unsigned m_nIDAdr = 0;

    /// Binds the kind's record and builds its columns.
    void Init(LA_TYPE typ);
    /// Up to `LA_OFFEN_ALLE`: the rows whose reference begins with the text, taken literally.
    void LoadData(const std::string& anfang);
    /// From `LA_EIGENSCHAFTEN` on.
    void LoadData(unsigned idArtikel);

private:
    CTabelle& Satz();
    void AddSpalten();
    void AddZaehler();
    static std::string ZaehlerText(CListe& list, const CRow& row, int zaehler);
    std::string Abfrage(const std::string& anfang);
    std::string Abfrage(unsigned idArtikel);

    CArtikelMengen mengen_;
    LA_TYPE typ_ = LA_KATALOG;
};
