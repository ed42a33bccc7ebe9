#pragma once

#include <string>

#include "shared/money.h"

class CFeldListe;

enum TILGUNGSART {
    TILGUNGSART_ANNUITAET = 0,   ///< A constant instalment of interest and repayment.
    TILGUNGSART_ENDFAELLIG = 1,  ///< Repaid at maturity by the payout of an insurance or another vehicle.
    TILGUNGSART_LINEAR = 2,      ///< A fixed amount at fixed intervals.
    TILGUNGSART_BSV = 3,         ///< Replaced by a building-savings contract at its allotment.
};

/// The interval of a linear repayment; any other value counts as monthly.
enum TILGUNGSVERRECHNUNG {
    TILGUNGSVERRECHNUNG_MONATLICH = 0,
    TILGUNGSVERRECHNUNG_VIERTELJAEHRLICH = 1,
    TILGUNGSVERRECHNUNG_HALBJAEHRLICH = 2,
    TILGUNGSVERRECHNUNG_JAEHRLICH = 3,
};

/// The stored values of a loan. Those that its plan or a limit depends on are set through `CDarlehen`.
/// Rates are percent a year; fees are percent of `Brutto`.
class CDarlehenSpalten {
public:
    unsigned IDImmobilie = 0;
    std::string Kreditinstitut;
    CMoney EffektivProzent;  ///< 0: computed from the terms.
    std::string STText = "Sondertilgung aus...";
    std::string STText2 = "Sondertilgung aus...";

    // The vehicle that repays a loan at maturity. Contributions are yearly, and rise by their index each year.
    std::string LVText = "LV";
    CMoney Beitrag;
    CMoney BeitragIndex;
    CMoney BeitragNeu;
    CMoney BeitragNeuIndex;
    int BeitragNeuAbMonat = 0;
    int BeitragNeuAbJahr = 0;  ///< 0: the contribution never changes.

protected:
    /// All columns after "ID".
    void BindSpalten(CFeldListe& columns);

    CMoney Brutto;
    CMoney NominalProzent;
    CMoney ZinsNfProzent;     ///< The rate after the fixed-rate period, even when 0.
    int Festschreibung = 10;  ///< Years of the fixed rate.
    CMoney DisagioProzent;
    CMoney BearbeitungProzent;
    int AbwBeginnMonat = 0;
    int AbwBeginnJahr = 0;  ///< 0: the loan starts when its property says.

    int Tilgungsart = TILGUNGSART_ANNUITAET;
    CMoney TilgungProzent;
    CMoney SondertilgPa;  ///< Percent of `Brutto`, repaid every twelfth month of an annuity loan.
    CMoney Tilgungsbetrag;
    int Tilgungsverrechnung = TILGUNGSVERRECHNUNG_MONATLICH;

    // A month of 0 stands for the month of the start.
    CMoney Ablaufleistung;
    int AblaufMonat = 0;
    int AblaufJahr = 0;
    CMoney Sondertilgung;
    int STMonat = 0;
    int STJahr = 0;
    CMoney Sondertilgung2;
    int STMonat2 = 0;
    int STJahr2 = 0;

    // The building-savings contract, allotted in `BSV_Monat` of `BSV_Jahr`.
    int BSV_Jahr = 0;
    int BSV_Monat = 0;
    CMoney BSV_Nominal;
    CMoney BSV_Tilgung;
    CMoney BSV_Guthabenzins;
    CMoney BSV_Eigenkapital;  ///< A one-off deposit.
    CMoney BSV_Startguthaben;
    CMoney BSV_Rate;      ///< Saved each month from `BSV_RateMonat` of `BSV_RateJahr`.
    CMoney BSV_Darlehen;  ///< 0: what the savings leave of `Brutto`.
    CMoney BSV_AbschlussgebPrz;
    int BSV_RateJahr = 0;
    int BSV_RateMonat = 0;

    // Commitment interest.
    int BereitstAbMonat = 0;
    int BereitstAbJahr = 0;
    CMoney BereitstProzent;
};
