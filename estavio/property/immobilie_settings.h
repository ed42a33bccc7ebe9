#pragma once

#include <string>

#include "shared/money.h"

/// What a property takes from the settings of its user and owner when it is loaded. The values here are those of a
/// property that never was; the defaults of the settings themselves stand beside their keys in the loader.
struct ImmobilieSettings {
    ImmobilieSettings();

    // Calculation
    int DisagioNoLimit = 0;  ///< The whole disagio is deductible at once; handed to every new loan.
    int InstandhaltungskostenAbsetzen = 0;
    CMoney FoerdermittelerstattungProQm;
    CMoney ZinssatzTilgung12Jahre;

    // Presentation
    int DezimalstellenPDF = 0;  ///< 0 or 2.
    int AufwandNachTilgungInKurzbetrachtung = 0;
    int DepotSpaltentitelMoeglich = 0;
    int InvestitionstextOhneVK = 0;
    int MonatswerteAbFolgejahr = 0;
    int NurBarwertanalyse = 0;
    int OhneErtragsrechnung = 0;
    int RenditeInDenkmal = 0;
    int TilgungsanteilDrucken = 1;
    int VerwaltungAusschreiben = 0;
    int WerterhaltInflationsbedingt = 0;
    int ZusaetzlichDM = 0;
    CMoney BarwertAb;  ///< The yield in percent from which the present-value analysis is printed.

    // Captions
    std::string AufwandMitOhneVK;
    std::string BezugsBezeichnung;
    std::string FertigstellungsBezeichnung;
    std::string Maklerbezeichnung;
    std::string SanierungsBezeichnung;
    std::string TextKostenzuschuss;
    std::string Text_Wertsteigerung = "Wertsteigerung";

    // Forms
    int AlteKaufvertragsdaten = 0;
    int Folgeberatungen = 0;
    unsigned IDPartnerbuero = 0;  ///< An address.
    std::string Vermittleranschrift;
};
