#pragma once

#include <string>

#include "estavio/financing/darlehen.h"
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/financing/vkosten.h"
#include "estavio/property/immoerwerbertext.h"
#include "estavio/property/offer_copy.h"
#include "estavio/tax/miete.h"
#include "estavio/tax/steuerdaten.h"
#include "estavio/tax/werbungskosten.h"

// The rows that an offer freezes. A "Save" replaces the offer's copies by those of a property's or an address's
// present rows; `immobilieDerKopie` is what the copies store as their property. `DeleteUnuseables` removes the copies
// whose offer is gone; deposits, incomes and tax data have no such clean-up.

class CDarlehenAngebot : public OfferCopy<CDarlehenAngebot, CDarlehen> {
public:
    unsigned IDDarlehen = 0;
    static constexpr OfferTable<CDarlehenAngebot> table{"darlehenangebote", "IDDarlehen",
                                                        &CDarlehenAngebot::IDDarlehen};
    using OfferCopy::operator=;

    /// With their steps. Those of the earlier copies stay until their own clean-up.
    bool SaveDarlehen(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie);
    /// It also cuts the outside key from the start of each `LVText`.
    bool SetIDAngebotByIDForeignAngebot(unsigned von, unsigned nach);
    /// Deletes the chosen copies together with their steps.
    int Delete(const char* where = "") override;
    void DeleteUnuseables() override;
};

/// In the copy of a step, `IDDarlehen` is the key of the loan's copy, and the clean-up goes by that.
/// "Save" only adds; "Insert" appends the steps of a loan's copy to a live loan.
class CZinssatzAngebot : public OfferCopy<CZinssatzAngebot, CZinssatz> {
public:
    unsigned IDZinssatz = 0;
    static constexpr OfferTable<CZinssatzAngebot> table{"zinssatzangebote", "IDZinssatz",
                                                        &CZinssatzAngebot::IDZinssatz};
    using OfferCopy::operator=;

    bool SaveZinssatz(unsigned angebot, unsigned darlehen, unsigned darlehenskopie) {
        return AddCopies(angebot, darlehen, darlehenskopie);
    }
    bool InsertZinssatz(unsigned darlehenskopie, unsigned darlehen);
    void DeleteUnuseables() override;
};

/// Like `CZinssatzAngebot`.
class CTilgungssatzAngebot : public OfferCopy<CTilgungssatzAngebot, CTilgungssatz> {
public:
    unsigned IDTilgungssatz = 0;
    static constexpr OfferTable<CTilgungssatzAngebot> table{"tilgungssatzangebote", "IDTilgungssatz",
                                                            &CTilgungssatzAngebot::IDTilgungssatz};
    using OfferCopy::operator=;

    bool SaveTilgungssatz(unsigned angebot, unsigned darlehen, unsigned darlehenskopie) {
        return AddCopies(angebot, darlehen, darlehenskopie);
    }
    bool InsertTilgungssatz(unsigned darlehenskopie, unsigned darlehen);
    void DeleteUnuseables() override;
};

class CVKostenAngebot : public OfferCopy<CVKostenAngebot, CVKosten> {
public:
    unsigned IDVKosten = 0;
    static constexpr OfferTable<CVKostenAngebot> table{"vkostenangebote", "IDVKosten", &CVKostenAngebot::IDVKosten};
    using OfferCopy::operator=;

    bool SaveVKosten(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie) {
        return ReplaceCopies(angebot, immobilie, immobilieDerKopie);
    }
    void DeleteUnuseables() override;
};

class CDepotEinzahlungAngebot : public OfferCopy<CDepotEinzahlungAngebot, CDepotEinzahlung> {
public:
    unsigned IDDepotEinzahlung = 0;
    static constexpr OfferTable<CDepotEinzahlungAngebot> table{"depoteinzahlungangebote", "IDDepotEinzahlung",
                                                               &CDepotEinzahlungAngebot::IDDepotEinzahlung};
    using OfferCopy::operator=;

    bool SaveDepotEinzahlung(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie) {
        return ReplaceCopies(angebot, immobilie, immobilieDerKopie);
    }
};

class CMietenAngebot : public OfferCopy<CMietenAngebot, CMietJahr> {
public:
    unsigned IDMieten = 0;
    static constexpr OfferTable<CMietenAngebot> table{"mietenangebote", "IDMieten", &CMietenAngebot::IDMieten};
    using OfferCopy::operator=;

    bool SaveMieten(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie) {
        return ReplaceCopies(angebot, immobilie, immobilieDerKopie);
    }
    void DeleteUnuseables() override;
};

class CWerbungskostenAngebot : public OfferCopy<CWerbungskostenAngebot, CWerbungskosten> {
public:
    unsigned IDWerbungskosten = 0;
    static constexpr OfferTable<CWerbungskostenAngebot> table{"werbungskostenangebote", "IDWerbungskosten",
                                                              &CWerbungskostenAngebot::IDWerbungskosten};
    using OfferCopy::operator=;

    bool SaveWerbungskosten(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie) {
        return ReplaceCopies(angebot, immobilie, immobilieDerKopie);
    }
    void DeleteUnuseables() override;
};

class CEinkommenAngebot : public OfferCopy<CEinkommenAngebot, CEinkommen> {
public:
    unsigned IDEinkommen = 0;
    static constexpr OfferTable<CEinkommenAngebot> table{"einkommenangebote", "IDEinkommen",
                                                         &CEinkommenAngebot::IDEinkommen};
    using OfferCopy::operator=;

    bool SaveEinkommen(unsigned angebot, unsigned adresse) { return ReplaceCopies(angebot, adresse, adresse); }
};

class CSteuerdatenAngebot : public OfferCopy<CSteuerdatenAngebot, CSteuerdaten> {
public:
    unsigned IDSteuerdaten = 0;
    static constexpr OfferTable<CSteuerdatenAngebot> table{"steuerdatenangebote", "IDSteuerdaten",
                                                           &CSteuerdatenAngebot::IDSteuerdaten};
    using OfferCopy::operator=;

    bool SaveSteuerdaten(unsigned angebot, unsigned adresse) { return ReplaceCopies(angebot, adresse, adresse); }
};

/// The one copy of the buyer's equity note. Property and address name the live note, so it needs no key of that.
class CImmoErwerberTextAngebot : public CImmoErwerberText {
public:
    unsigned IDAngebot = 0;

    /// A missing live note is created empty.
    bool SaveImmoErwerberText(unsigned angebot, unsigned immobilie, unsigned immobilieDerKopie, unsigned adresse);
    /// Writes the copy back into the live note, which stays when the offer has none. False on failure and for a key 0.
    bool SetImmoErwerberText(unsigned angebot, unsigned immobilie, unsigned adresse);
    /// Loads the offer's copy and returns the key. Without one the record stays as it is, key included.
    unsigned GetByIDAngebot(unsigned angebot);
    /// Removes the copies whose address is gone.
    void DeleteUnuseables() override;

    std::string TableName() const override { return "immoerwerbertextangebote"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
