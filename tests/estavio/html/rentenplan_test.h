#pragma once

#include <gmock/gmock.h>

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/html_check.h"

/// For the pages that look ahead year by year: the forecast, the pension programme and the partner concept.
class RentenplanTest : public DatabaseTest {
protected:
    /// The example property, held until the end of 2040 for a pension of twenty years.
    void UseExample() {
        immo = ExampleProperty();
        SetPlan(2040, 20);
        immo->RAPRenteZinssatz = 5;
        immo->RAPLvBeitragMtl = 50;
    }

    /// Figures to follow in one's head: land for 100,000 and 5,000 transfer tax, paid in cash on 1 January 2024.
    /// There is no rent, no cost, no growth and nobody to pay tax. Ten years of pension follow 2033.
    void UsePlainProperty() {
        immo = std::make_unique<CImmobilie>();
        immo->Kauf = immo->Fertigstellung = immo->Bezug = CDatum(1, 1, 2024);
        immo->TabellenBis = 2033;
        immo->Wohnflaeche = 50;
        immo->KpGrund = 100'000;
        immo->GwStPrz = 5;
        immo->NotarProzent = 0;
        SetPlan(2033, 10);
    }

    void SetPlan(int ende, int rentenjahre) {
        immo->RAPEnde = immo->RAPInvestmentfonds.Fondsende = CDatum(31, 12, ende);
        immo->RAPRentenJahre = rentenjahre;
        immo->RAPInvestmentfonds.Fondsbezeichnung = "Geldmarkt";
    }

    /// Half the land on an interest-only loan at 4 %, so that 50,000 is still owed at the end of the plan.
    void BorrowHalf() {
        CDarlehen& darlehen = *immo->addDarlehen();
        darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
        darlehen.SetBrutto(50'000);
        darlehen.SetNominalProzent(4);
    }

    void SetRent(int ab, double monatlich) {
        CMietJahr miete;
        miete.Jahr = ab;
        miete.Objekt = monatlich;
        immo->Mieten.AddMietJahr(miete);
    }

    std::unique_ptr<CImmobilie> immo;
};
