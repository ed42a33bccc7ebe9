#pragma once

#include <string>

#include "shared/datum.h"
#include "shared/money.h"

class CFeldListe;

/// The stored values of a property: the columns of "immobilien" but the key. An int without a comment that is no
/// count, month or year is a switch.
struct ImmobilieColumns {
    // The columns that hold these codes are plain ints, because callers may store any number in them.
    enum Stichtag { AbKauf, AbFertigstellung, AbBezug };
    enum Kostenbasis { AufNichts, AufGrund, AufObjekt, AufObjektUndSanierung };
    enum Bauzeitzinsart { BzKeine, BzGleichmaessig, BzVollerBetrag, BzFesterBetrag, BzNachMaBV };
    enum Garagenzuordnung { ZumAltbau, ZumNeubau, ZumDenkmal };
    enum Fondsverwendung { FondsTilgt, FondsWirdAusgezahlt };

    ImmobilieColumns();

    // Identity
    unsigned IDCompany = 0;
    unsigned IDOriginal = 0;    ///< The row this one was copied from.
    unsigned IDOrigOrig = 0;    ///< The first row of a chain of copies.
    unsigned IDKDCAngebot = 0;  ///< The host's offer this copy was made for; 0 in an ordinary row.
    unsigned IDXPic = 0;        ///< The main picture.
    unsigned IDKFWSachv = 0;    ///< The address of the KfW expert.
    std::string SKText;         ///< The edit-lock mark; see `IsChangeable`.
    int selected = 0;           ///< Marks the targets of the operations on a selection.

    // The object
    std::string Bezeichnung;  ///< The building project; with `Einheit` it names a unit.
    std::string Einheit;
    std::string Zusatztext;
    std::string Strasse;
    std::string Plz;  ///< When set, it decides `GwStPrz`.
    std::string Ort;
    int Baujahr = 0;  ///< Of the old building.
    int JahrBauantrag = 0;
    CMoney Zimmer;
    CMoney Wohnflaeche;   ///< In square metres, like all areas.
    CMoney Grundflaeche;  ///< Only when larger than the living area.
    CMoney Nutzflaeche;
    CMoney FlaecheSelbstgenutzt;
    int AnzahlGarage = 0;
    int AnzahlStellplatz = 0;
    int AnzahlGarageSelbstgenutzt = 0;
    int AnzahlStellplatzSelbstgenutzt = 0;

    // Dates
    CDatum Notar;
    /// The day that a new object has for its three dates. A completion on this day counts as not given.
    static CDatum Anlagedatum() { return {1, 5, 2002}; }
    CDatum Kauf = Anlagedatum();
    CDatum Fertigstellung = Anlagedatum();
    CDatum Bezug = Anlagedatum();
    int ZinsUndTilgung = AbFertigstellung;  ///< The `Stichtag` on which interest and repayment start.
    int NutzenUndLasten = AbKauf;           ///< The `Stichtag` on which use and burdens pass to the buyer.

    // Purchase price, in euros
    CMoney KpGrund;
    CMoney KpAltbau;
    CMoney KpNeubau;
    CMoney KpNeubauGewerbe;
    CMoney KpAussenanlagen;
    CMoney KpErhaltungsaufwand;
    CMoney Sanierung;
    CMoney Denkmal;
    CMoney KpGarage;      ///< For one garage.
    CMoney KpStellplatz;  ///< For one parking space.
    int MwStOption = 0;   ///< The prices include VAT, which the net prices leave out.

    // Incidental costs
    int GrunderwerbsteuerAuf = AufObjektUndSanierung;  ///< The `Kostenbasis` of transfer tax, notary and broker.
    CMoney GwStPrz = 3.5;                              ///< Transfer tax in percent.
    int GwStBerlin = 0;                                ///< Only stored.
    CMoney NotarProzent = 1.5;
    CMoney KapitalbeschaffungProzent = 50.0;  ///< The share of the notary's fee that is a cost of financing.
    CMoney MaklerProzent;
    CMoney Marketing;
    CMoney Erhaltungsaufwand;
    CMoney ZusatzKosten;        ///< One-off, without effect on taxes.
    CMoney MietgarantieMonate;  ///< The fee for the rent guarantee, in monthly rents.
    int MietgarantieJahr = 0;   ///< The year in which that fee is due.
    int MietgarantieMwSt = 0;   ///< VAT is added to it.
    int MietgaNichtFinanz = 0;  ///< It is not financed.
    int Mietpoolhinweis = 0;

    // Kitchen and furniture
    CMoney Kueche;
    int KuecheKP = 0;           ///< Counts with the purchase price.
    int KuecheSupp = 0;         ///< Left out of the calculation.
    CMoney KuecheMietzuschlag;  ///< Per square metre and month.
    CMoney KuecheProzent;       ///< Depreciation, used while `KuecheAfAJahre` is 0.
    int KuecheAfAJahre = 0;
    int KuecheAfAabMonat = 0;
    int KuecheAfAabJahr = 0;
    CMoney Moebel;
    int MoebelKP = 0;
    int MoebelSupp = 0;
    int MoebelZumObjektwert = 0;
    CMoney MoebelMietzuschlag;
    CMoney MoebelProzent;
    int MoebelAfAJahre = 0;
    int MoebelAfAabMonat = 0;
    int MoebelAfAabJahr = 0;

    // Interest during construction
    int BauzeitzinsenArt = BzKeine;  ///< A `Bauzeitzinsart`.
    int BauzeitzinsenFinanzieren = 0;
    int BereitstFinanzieren = 0;  ///< Commitment interest is financed.
    CMoney BauzeitzinsenProzent = 3.0;
    CMoney BauzeitzinsenBetrag;  ///< The fixed amount, spread over three years by the next three shares.
    CMoney BauzeitzinsenProzent1;
    CMoney BauzeitzinsenProzent2;
    CMoney BauzeitzinsenProzent3;
    CDatum BzFaelligkeit1;  ///< The due dates of the seven instalments.
    CDatum BzFaelligkeit2;
    CDatum BzFaelligkeit3;
    CDatum BzFaelligkeit4;
    CDatum BzFaelligkeit5;
    CDatum BzFaelligkeit6;
    CDatum BzFaelligkeit7;
    CMoney BzAnteil1;  ///< Their shares in percent.
    CMoney BzAnteil2;
    CMoney BzAnteil3;
    CMoney BzAnteil4;
    CMoney BzAnteil5;
    CMoney BzAnteil6;
    CMoney BzAnteil7;
    int BzFaelligkeitAbKauf = 0;  ///< Due dates before the purchase count as the day of purchase.

    // Equity
    CMoney MindesteigenkapitalProzent;  ///< Of the purchase price.
    CMoney EkBetrag2;                   ///< Named parts of the equity; the rest is `EkBetrag1()`.
    CMoney EkBetrag3;
    std::string EkText2;
    std::string EkText3;

    // Running costs and growth
    CMoney Instandhaltung;  ///< Per square metre and month.
    CMoney Verwaltung;      ///< Owners' association, per year.
    CMoney VerwaltungSE;    ///< The unit itself: up to 5 per square metre and month, above that per year.
    CMoney VerwaltungSO;    ///< Other costs that tenants do not bear, per year.
    CMoney VerwaltungGA;    ///< Per garage and year.
    CMoney VerwaltungST;    ///< Per parking space and year.
    int Mietschutzpolice = 0;
    CMoney Erbpachtzinsen;        ///< Per year.
    CMoney ZusatzKostenMtl;       ///< Without effect on taxes.
    int ZusatzKostenMtlJahr = 0;  ///< Their first year.
    CMoney IndexKosten;           ///< Percent a year.
    int IndexKostenAbJahr = 0;
    CMoney IndexObjektwert;  ///< Percent a year.

    // Depreciation
    int AfAAltbauJahre = 0;               ///< 0: follows from `Baujahr`.
    int AfAGarageStellplatz = ZumAltbau;  ///< A `Garagenzuordnung`.
    int Foerdergebiet = 0;                ///< A redevelopment area, not a listed building.
    int Betriebsvermoegen = 0;            ///< The commercial part is a business asset.
    int Neubau_7b = 0;                    ///< The special depreciation for new rental housing is chosen.
    int Neubau6x6 = 0;                    ///< The declining balance is chosen; both count where their rules allow.
    CMoney EHAPrz1;                       ///< Percent of `KpErhaltungsaufwand` deducted in each of five years.
    CMoney EHAPrz2;
    CMoney EHAPrz3;
    CMoney EHAPrz4;
    CMoney EHAPrz5;

    // Grants
    int InvZulG3 = 0;  ///< The two variants of the investment allowance.
    int InvZulG3a = 0;
    int bFoerdermittelerstattung = 0;
    int Denkmalzuschuss = 0;  ///< The developer gives `DenkmalzuschussProQm`.
    CMoney DenkmalzuschussProQm;
    CMoney WDZuschuss;  ///< The KfW grant.
    int WDZuschussJahr = 0;
    int WDZuschussNeutral = 0;
    CMoney FGMZuschuss;  ///< From the programme for rent-bound housing.

    // The fund savings plan
    std::string IF_Bezeichnung;
    CMoney IF_Zinssatz;
    CMoney IF_Augabeaufschlag;
    CMoney IF_EinmaligeEinzahlung;
    CMoney IF_MonatlicheEinzahlungen;
    int IF_MtlEinzAbMonat = 0;
    int IF_MtlEinzAbJahr = 0;           ///< 0: from the purchase.
    int IF_Automatik = 0;               ///< The monthly deposit is sized automatically.
    int IF_GesonderteEinzahlungen = 0;  ///< The planned deposits are booked too.
    int IF_UeberschuesseEinzahlen = 0;
    int IF_AbzglEigenkapital = 0;  ///< Surpluses pay back the equity first.
    int IF_UnterdeckungAusgleichen = 0;
    int IF_Verwendung = FondsTilgt;  ///< A `Fondsverwendung`.
    int IF_Ende = 0;                 ///< 1: the plan ends in `IF_Endjahr`, not in `TabellenBis`.
    int IF_Endjahr = 0;

    // The savings plan of the total table
    CMoney SSP_EinmaligeEinzahlung;
    CMoney SSP_MonatlicheEinzahlung;
    CMoney SSP_Zinssatz;

    // The purchase contract
    std::string Kaufvertragsdaten;  ///< A sheet with placeholders; see `KaufvertragsdatenText`.
    std::string Miteigentumsanteil;
    std::string Grundbuch;
    std::string Blatt;
    std::string Flur;
    std::string Flurstueck;
    std::string NotarPerson;
    std::string Notariat;
    std::string Finanzierungszusage;

    // What the reports show
    int TabellenVon = 0;  ///< The years of the tables.
    int TabellenBis = 0;
    int FolgejahrVon = 0;  ///< Only stored.
    int FolgejahrBis = 0;
    int AnlageVJahr = 0;
    int KPzusammenfassen = 0;          ///< Purchase price and renovation are one amount.
    int EigenkapitalSicherheiten = 0;  ///< This and the next three each add a note.
    int SchaetzBearbeitungskosten = 0;
    int ZinssatzNachFestschreibung = 0;
    int ZusatzhinweisDrucken = 0;
    int HaftungsausschlussUnterdruecken = 0;

    // Captions and texts of the reports
    std::string Finanzierungsvorschlag;  ///< The title of the report.
    std::string Finanzierung;            ///< The number of the financing proposal.
    std::string Vermittler;
    std::string Zusatzhinweis;
    std::string FinanzText;
    std::string DarlehenslisteText;
    std::string Miettext;
    std::string KuecheBezeichnung;
    std::string MoebelBezeichnung;
    std::string ZusatzKostenText;
    std::string ZusatzKostenMtlText;
    std::string VKText;   ///< Caption of the trusted costs.
    std::string VKlText;  ///< Caption of the figures without them.
    std::string BankgebBez;
    std::string MietgarantieText;
    std::string TextVerwaltung;
    std::string TextVerwaltungSO;
    std::string BezGarageSingular;
    std::string BezGaragePlural;
    std::string BezStellplatzSingular;
    std::string BezStellplatzPlural;
    std::string ABEinbaukuecheText1;
    std::string ABEinbaukuecheText2;

protected:
    /// Adds these members in table order.
    void AddColumnsTo(CFeldListe& columns);
};
