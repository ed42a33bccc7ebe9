#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/money.h"

/// The profile of a building project. A company has one for each project name; the host program edits them.
class CObjektsteckbrief : public CTabelle {
public:
    unsigned IDCompany = 0;
    std::string Objekt;  ///< The project's name, as in the `Bezeichnung` of its units.
    std::string Titel;
    std::string Bezeichnung;
    std::string Name;
    unsigned IDPicLogo = 0;  ///< This and the next: a `CXPicture`, 0 for none.
    unsigned IDPicObjekt = 0;

    std::string Standort;
    std::string Strasse;
    std::string Objektart;
    std::string Baujahr;
    std::string Bezugsfertigkeit;
    std::string TextfeldObjekt;
    CMoney Gesamtvolumen;
    CMoney Gesamtwohnflaeche;
    std::string AnzahlWE;
    std::string AnzahlGaragen;
    std::string AnzahlStellplaetze;

    // Prices: of the flats per square metre, of garages and parking spaces each
    CMoney KpErdgeschossVon, KpErdgeschossBis;
    CMoney KpRegelgeschossVon, KpRegelgeschossBis;
    CMoney KpDachgeschossVon, KpDachgeschossBis;
    CMoney KpGarageVon, KpGarageBis;
    CMoney KpStellplatzVon, KpStellplatzBis;
    // Shares of the price and their depreciation rates, in percent
    CMoney AnteilGrund, AnteilAltbau, AnteilNeubau, AnteilSanierung, AnteilAussen;
    CMoney AfAAltbau, AfANeubau, AfASanierung, AfAAussen;
    std::string TextfeldKaufpreis;

    // Monthly rents, in the same units as the prices
    std::string Miettext;
    CMoney MieteVon, MieteBis;
    CMoney MieteGarageVon, MieteGarageBis;
    CMoney MieteStellplatzVon, MieteStellplatzBis;
    std::string TextfeldMiete;

    CMoney Grunderwerbsteuer;  ///< This and the next: in percent of the price.
    CMoney Notar;
    CMoney Instandhaltung;  ///< Per month and square metre.
    // Further costs, each as a caption and a text
    std::string VerwaltungText, Verwaltung;
    std::string VerwaltungTextSE, VerwaltungSE;
    std::string VerwaltungTextSO, VerwaltungSO;
    std::string MietpoolText, Mietpool;
    std::string MietpoolDauerText, MietpoolDauer;
    std::string TextfeldNebenkosten;
    CDatum Stand;

    /// Loads the company's profile of a project. A missing one is stored with the standard title, today's date and
    /// the record's other values. Returns the key, 0 on failure.
    unsigned Get(unsigned idCompany, const std::string& objekt);

    /// `Name`, or else `Objekt`.
    std::string GetName() const;
    /// The stored caption, or the standard one.
    std::string GetTitel() const;
    std::string GetMiettext() const;
    std::string GetVerwaltungText() const;
    std::string GetVerwaltungTextSE() const;
    std::string GetVerwaltungTextSO() const;
    std::string GetMietpoolText() const;
    std::string GetMietpoolDauerText() const;

    /// Ranges such as "9.000,00 bis 12.000,00 EUR / Stk". An end that is 0 is left out; without both they are empty.
    std::string GetKpErdgeschoss() const;
    std::string GetKpRegelgeschoss() const;
    std::string GetKpDachgeschoss() const;
    std::string GetKpGarage() const;
    std::string GetKpStellplatz() const;
    std::string GetMiete() const;
    /// These two end in a blank when only the upper end is set.
    std::string GetMieteGarage() const;
    std::string GetMieteStellplatz() const;

    std::string TableName() const override { return "objektsteckbrief"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
