/*
 * Checks how a CImmobilie turns its prices into transfer tax, fees, depreciation bases, equity and
 * loan need. The fixture fills one flat with round prices, and gtest builds it anew for each test,
 * so a test changes some fields and asks for the results. Postal code and contract day give the
 * tax rate, rate and chosen base give the tax, and tax and fees enter the bases and the equity.
 * Asking for the rate can overwrite the stored one, so the order of calls matters there.
 */
#include <tuple>

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/bundesland.h"
#include "tests/support/desktop_test.h"

namespace {

constexpr double genau = 1e-6;

/// A let flat of 100 m² for 400,000, of which 100,000 are land and 140,000 works, and two garages for 40,000.
class Kaufkosten : public DesktopTest {
protected:
    Kaufkosten() {
        immo.Kauf = immo.Fertigstellung = immo.Bezug = "10.03.2024";
        immo.Wohnflaeche = 100;
        immo.KpGrund = 100'000;
        immo.KpAussenanlagen = 10'000;
        immo.KpAltbau = 70'000;
        immo.KpNeubau = 50'000;
        immo.KpNeubauGewerbe = 30'000;
        immo.Sanierung = 40'000;
        immo.Denkmal = 80'000;
        immo.KpErhaltungsaufwand = 20'000;
        immo.KpGarage = 20'000;
        // KpGarage is the price of one garage, so the whole price comes to 440,000.
        immo.AnzahlGarage = 2;
        immo.GwStPrz = 5;
        immo.NotarProzent = 2;
        immo.MaklerProzent = 3;
    }

    CImmobilie immo;
};

TEST_F(Kaufkosten, TransferTaxRateFollowsStateAndContractDay) {
    const CBundeslandTabelle tabelle;
    // Where a rate changes, the rows take the last day of the old one and the first of the new. An
    // empty date gives 1067 its rate from 2023. 87491 and 99999 have no rate and give 0.
    const std::tuple<int, const char*, double> cases[] = {
        {70173, "01.01.2020", 5.0}, {80331, "01.01.2020", 3.5},
        {10115, "01.01.2020", 6.0}, {28195, "01.01.2020", 5.0},
        {28195, "30.06.2025", 5.0}, {28195, "01.07.2025", 5.5},
        {27568, "01.07.2025", 5.5}, {30159, "01.01.2020", 5.0},
        {55116, "01.01.2020", 5.0}, {39104, "01.01.2020", 5.0},
        {24103, "01.01.2020", 6.5}, {14467, "30.06.2015", 5.0},
        {14467, "01.07.2015", 6.5}, {20095, "31.12.2022", 4.5},
        {20095, "01.01.2023", 5.5}, {65183, "31.07.2014", 5.0},
        {65183, "01.08.2014", 6.0}, {19053, "30.06.2019", 5.0},
        {19053, "01.07.2019", 6.0}, {40213, "31.12.2014", 5.0},
        {40213, "01.01.2015", 6.5}, {66111, "31.12.2014", 5.5},
        {66111, "01.01.2015", 6.5}, {1067, "31.12.2022", 3.5},
        {1067, "01.01.2023", 5.5},  {1067, "", 5.5},
        {99084, "31.12.2016", 5.0}, {99084, "01.01.2017", 6.5},
        {99084, "31.12.2023", 6.5}, {99084, "01.01.2024", 5.0},
        {87491, "01.01.2020", 0},   {99998, "01.01.2020", 6.5},
        {99999, "01.01.2020", 0},
    };
    for (const auto& [plz, datum, prozent] : cases)
        EXPECT_EQ(tabelle.GetGrunderwerbsteuerProzent(plz, datum).Value(), prozent) << plz << " " << datum;
    EXPECT_EQ(tabelle.GetBundesland(7919), "Thüringen") << "a shared code counts for the first state";
}

TEST_F(Kaufkosten, TransferTaxIsThatOfTheDayTheContractWasMade) {
    // 100,000 of price. The notary's day is the contract's; without it the purchase counts.
    const std::tuple<const char*, const char*, const char*, double> cases[] = {
        {"99084", "15.12.2023", "01.02.2024", 6'500},  // Thüringen: 6.5 % up to the end of 2023
        {"01067", "20.12.2022", "01.02.2023", 3'500},  // Sachsen: 3.5 % up to the end of 2022
        {"28195", "30.06.2025", "01.09.2025", 5'000},  // Bremen: 5.0 % up to June 2025
        {"99084", "", "01.02.2024", 5'000},           {"28195", "", "01.09.2025", 5'500},
    };
    // Where a notary's day is given, the two days lie on either side of a change of rate, so the
    // wrong one shows: 99084 would give 5,000 instead of 6,500.
    for (const auto& [plz, notar, kauf, steuer] : cases) {
        CImmobilie flat;
        flat.KpAltbau = 100'000;
        flat.GrunderwerbsteuerAuf = CImmobilie::AufObjekt;
        flat.Plz = plz;
        flat.Notar = notar;
        flat.Kauf = kauf;
        EXPECT_EQ(flat.Grunderwerbsteuer().Value(), steuer) << plz << " " << notar << " " << kauf;
    }
}

TEST_F(Kaufkosten, TransferTaxRateBeforeTheStatesRoseIsTheFederalOne) {
    // 2 % until 31.12.1996 (GrEStG 1983), 3.5 % from 1997 until each state's own law raised it.
    const CBundeslandTabelle tabelle;
    // A code without a rate stays at 0 in 1990 too: the federal rate does not step in for it.
    const std::tuple<int, const char*, double> cases[] = {
        {10115, "31.12.1996", 2.0}, {10115, "01.01.1997", 3.5}, {10115, "31.12.2006", 3.5}, {10115, "01.01.2007", 4.5},
        {10115, "15.06.2010", 4.5}, {10115, "01.04.2012", 5.0}, {10115, "31.12.2013", 5.0}, {10115, "01.01.2014", 6.0},
        {70173, "04.11.2011", 3.5}, {70173, "05.11.2011", 5.0}, {14467, "31.12.2010", 3.5}, {14467, "01.01.2011", 5.0},
        {28195, "31.12.2010", 3.5}, {28195, "01.01.2011", 4.5}, {28195, "01.01.2014", 5.0}, {30159, "01.01.2011", 4.5},
        {30159, "01.01.2014", 5.0}, {20095, "31.12.2008", 3.5}, {20095, "01.01.2009", 4.5}, {65183, "31.12.2012", 3.5},
        {65183, "01.01.2013", 5.0}, {19053, "30.06.2012", 3.5}, {19053, "01.07.2012", 5.0}, {40213, "30.09.2011", 3.5},
        {40213, "01.10.2011", 5.0}, {55116, "29.02.2012", 3.5}, {55116, "01.03.2012", 5.0}, {66111, "31.12.2010", 3.5},
        {66111, "01.01.2011", 4.0}, {66111, "01.01.2012", 4.5}, {66111, "01.01.2013", 5.5}, {39104, "28.02.2010", 3.5},
        {39104, "01.03.2010", 4.5}, {39104, "01.03.2012", 5.0}, {24103, "31.12.2011", 3.5}, {24103, "01.01.2012", 5.0},
        {24103, "01.01.2014", 6.5}, {99084, "06.04.2011", 3.5}, {99084, "07.04.2011", 5.0}, {80331, "31.12.1996", 2.0},
        {80331, "01.01.2010", 3.5}, {1067, "31.12.1996", 2.0},  {1067, "01.01.2010", 3.5},  {87491, "01.01.1990", 0},
        {99999, "01.01.1990", 0},
    };
    for (const auto& [plz, datum, prozent] : cases)
        EXPECT_EQ(tabelle.GetGrunderwerbsteuerProzent(plz, datum).Value(), prozent) << plz << " " << datum;
}

// An empty code leaves the 4.2 alone, and the characters around 10115 do not hinder its reading.
// If the code has no rate, the stored field becomes 0, but the calculation goes on with 5.0.
TEST_F(Kaufkosten, PostalCodeOverwritesTheStoredRate) {
    const std::tuple<const char*, double, double> cases[] = {
        {"", 4.2, 4.2}, {" 10115 B", 6.0, 6.0}, {"87491", 0, 5.0}, {"D-1011", 0, 5.0}};
    for (const auto& [plz, stored, used] : cases) {
        immo.Plz = plz;
        // Set again in each pass, because GrunderwerbsteuerProzent() writes this field; that call
        // must also precede the check of the stored value.
        immo.GwStPrz = 4.2;
        EXPECT_EQ(immo.GrunderwerbsteuerProzent().Value(), used) << plz;
        EXPECT_EQ(immo.GwStPrz.Value(), stored) << plz;
    }
}

// The rate of the last postcode and date is kept; a change of either, on this flat or on another one, gives the rate
// of the new ones, as the table gives it.
TEST_F(Kaufkosten, TheRateFollowsEveryChangeOfPostalCodeAndDate) {
    const CBundeslandTabelle tabelle;
    CImmobilie andere;
    // The order of the rows matters, as each changes something against the one before. The fourth
    // repeats the first on another flat, after the rate has moved on to 28195. 1067 and 01067 are
    // the same number.
    const std::tuple<CImmobilie*, const char*, int, const char*> cases[] = {
        {&immo, "10115", 10115, "31.12.2013"}, {&immo, "10115", 10115, "01.01.2014"},
        {&immo, "28195", 28195, "01.01.2014"}, {&andere, "10115", 10115, "31.12.2013"},
        {&immo, "28195", 28195, "01.07.2025"}, {&immo, "28195", 28195, ""},
        {&immo, "1067", 1067, "31.12.2022"},   {&immo, "01067", 1067, "31.12.2022"},
        {&immo, "1067", 1067, "01.01.2023"},
    };
    for (const auto& [flat, plz, zahl, datum] : cases) {
        flat->Plz = plz;
        flat->Kauf = datum;
        const double erwartet = tabelle.GetGrunderwerbsteuerProzent(zahl, flat->Kauf).Value();
        for (int mal = 0; mal < 2; ++mal) {
            EXPECT_EQ(flat->GrunderwerbsteuerProzent().Value(), erwartet) << plz << " " << datum;
            EXPECT_EQ(flat->GwStPrz.Value(), erwartet) << plz << " " << datum;
        }
    }
}

TEST_F(Kaufkosten, TaxAndFeesAreChargedOnTheChosenBase) {
    immo.Marketing = 1000.33;
    // The price is 441,000.33 with the marketing and 301,000.33 without the works. Choice 1 taxes
    // the land, 2 leaves out the works, and 3 takes everything: 5 % of 441,000.33 is 22,050.0165,
    // rounded to 22,050.02. Of these, only 3 raises the fees as well. 0 and 7 charge no tax but
    // keep the fees.
    const std::tuple<int, double, double, double> cases[] = {{0, 0, 6020.01, 9030.01},
                                                             {1, 5000, 6020.01, 9030.01},
                                                             {2, 15'050.02, 6020.01, 9030.01},
                                                             {3, 22'050.02, 8820.01, 13'230.01},
                                                             {7, 0, 6020.01, 9030.01}};
    for (const auto& [auf, steuer, notar, makler] : cases) {
        immo.GrunderwerbsteuerAuf = auf;
        EXPECT_DOUBLE_EQ(immo.Grunderwerbsteuer().Value(), steuer) << auf;
        EXPECT_DOUBLE_EQ(immo.Notargebuehr().Value(), notar) << auf;
        EXPECT_DOUBLE_EQ(immo.Maklergebuehr().Value(), makler) << auf;
    }
    immo.GrunderwerbsteuerAuf = CImmobilie::AufGrund;
    immo.Erbpachtzinsen = 1;
    EXPECT_EQ(immo.Grunderwerbsteuer().Value(), 5360);
}

TEST_F(Kaufkosten, AmountsSetPercentsAndUnitPrices) {
    // Amounts may come as German text. 6,600 of 440,000 is 1.5 %. The 0 that follows leaves the
    // notary's percentage as it is, whereas a 0 for the broker is taken over.
    immo.SetNotarKosten("6.600,00");
    immo.SetNotarKosten("0");
    immo.SetMaklerKosten("0");
    EXPECT_NEAR(immo.NotarProzent.Value(), 1.5, genau);
    EXPECT_EQ(immo.MaklerProzent.Value(), 0);

    immo.SetKaufpreisGarageGesamt(30'000);
    immo.SetKaufpreisStellplatzGesamt(8000);
    EXPECT_EQ(immo.KpGarage.Value(), 15'000);
    EXPECT_EQ(immo.KpStellplatz.Value(), 8000);
}

TEST_F(Kaufkosten, WithoutAPriceNothingIsDividedByZero) {
    CImmobilie leer;
    leer.MaklerProzent = 3;
    // There is no price to relate the amount to, so the 3 % stay.
    leer.SetMaklerKosten("1.000");
    EXPECT_EQ(leer.MaklerProzent.Value(), 3);
    EXPECT_EQ(leer.EigenkapitalInProzent(), "0 &#x25;");
    EXPECT_EQ(leer.AltbauFGMZuschuss().Value(), 0);
    EXPECT_EQ(leer.Grundstuecksfaktor().Value(), 0);
    EXPECT_EQ(leer.GetMieteProQm().Value(), 0);
}

TEST_F(Kaufkosten, DatesAreBroughtIntoOrder) {
    // A purchase before 01.01.2014 is replaced by 15.06.2024, one on that day is kept. Bezug lies
    // earlier than either and moves up to the resulting purchase.
    for (const auto& [kauf, danach] : {std::pair{"31.12.2013", "15.06.2024"}, {"01.01.2014", "01.01.2014"}}) {
        immo.Kauf = kauf;
        immo.Fertigstellung = immo.Bezug = "01.01.2010";
        immo.ClearDateFields();
        EXPECT_EQ(immo.Kauf.Text(), danach);
        EXPECT_EQ(immo.Bezug.Text(), danach);
    }
}

TEST_F(Kaufkosten, GaragesGoWithTheChosenPartWithoutTheirShareOfTheLand) {
    // A quarter of the 400,000 is land, so 30,000 of the garages' 40,000 goes to the old building
    // (0) or the new one (1). Choice 2 adds 8,000 to Denkmal, equal to its fifth of the 40,000,
    // and only with Foerdergebiet set.
    const std::tuple<int, int, double, double, double> cases[] = {{0, 1, 100'000, 50'000, 80'000},
                                                                  {1, 1, 70'000, 80'000, 80'000},
                                                                  {2, 1, 70'000, 50'000, 88'000},
                                                                  {2, 0, 70'000, 50'000, 80'000}};
    for (const auto& [zuordnung, foerdergebiet, altbau, neubau, denkmal] : cases) {
        immo.AfAGarageStellplatz = zuordnung;
        immo.Foerdergebiet = foerdergebiet;
        EXPECT_EQ(immo.AltbauKaufpreis().Value(), altbau);
        EXPECT_EQ(immo.NeubauKaufpreis().Value(), neubau);
        EXPECT_EQ(immo.DenkmalKaufpreis().Value(), denkmal);
    }
}

TEST_F(Kaufkosten, BasesAreNetPricesWithFeesLessGrants) {
    // 5 % tax, half of 2 % notary and 3 % broker; the works bear no tax here.
    immo.GrunderwerbsteuerAuf = CImmobilie::AufObjekt;
    // The 135,000 use up the net price of Denkmal first, then that of KpNeubau, and the rest falls
    // on the old building. FGMZuschuss is instead split in proportion to the three prices, here 1
    // % of each.
    immo.Denkmalzuschuss = 1;
    immo.DenkmalzuschussProQm = 1350;  // 80,000 + 50,000 + 5,000
    immo.FGMZuschuss = 2000;           // 700 + 500 + 800
    immo.WDZuschuss = 3000;
    immo.bFoerdermittelerstattung = 1;
    immo.FoerdermittelerstattungProQm = 10;
    EXPECT_NEAR(immo.BemessungsgrundlageAussenanlagen().Value(), 10'900, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageAltbau().Value(), 109'000 - 5000 - 700, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageNeubau().Value(), 54'500 - 50'000 - 500 - 1000, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageNeubauGewerbe().Value(), 32'700, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageSanierung().Value(), 41'600, genau);
    // Grants of 83,800 against costs of 83,200 leave -600: the base is not held at 0.
    EXPECT_NEAR(immo.BemessungsgrundlageDenkmal().Value(), 83'200 - 80'000 - 800 - 3000, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageErhaltungsaufwand().Value(), 20'800, genau);

    // Without a price the base is 0, even though grants are still set.
    immo.Denkmal = 0;
    EXPECT_EQ(immo.BemessungsgrundlageDenkmal().Value(), 0);

    // Now the works bear transfer tax too, 9 % in place of 4 %. The VAT comes out first: 119,000 /
    // 1.19 = 100,000, times 1.09 is 109,000.
    immo.GrunderwerbsteuerAuf = CImmobilie::AufObjektUndSanierung;
    immo.MwStOption = 1;
    immo.Sanierung = 119'000;
    EXPECT_NEAR(immo.SanierungMwSt().Value(), 19'000, genau);
    EXPECT_NEAR(immo.BemessungsgrundlageSanierung().Value(), 109'000, genau);
}

TEST_F(Kaufkosten, SpecialDepreciationHasLimitsPerSquareMetre) {
    // § 7b EStG on 100 m² of living area: eligible up to 3,000 €/m² (applications 2018-2021) or 5,200 (2023-2029),
    // taken on at most 2,000 or 4,000 €/m². Both count the costs with their 9 % of transfer tax, notary and broker:
    // 275,229 cost 299,999.61 and 477,064 cost 519,999.76. A larger floor area changes neither.
    immo.Neubau_7b = 1;
    // Limit and cap are separate steps. 275,229 passes the limit and is cut to 2,000 × 100 m² =
    // 200,000; one euro more gives nothing at all. 300,000 in 2023 stays below the cap and counts
    // in full, 327,000 with its fees.
    const std::tuple<int, double, double, double> cases[] = {
        {2017, 200'000, 0, 0},   {2018, 200'000, 0, 200'000}, {2021, 275'229, 0, 200'000}, {2021, 275'230, 0, 0},
        {2021, 302'752, 110, 0}, {2022, 100'000, 0, 0},       {2023, 477'064, 0, 400'000}, {2029, 477'065, 0, 0},
        {2030, 100'000, 0, 0},   {2023, 300'000, 0, 327'000}};
    for (const auto& [antrag, preis, grundflaeche, grundlage] : cases) {
        immo.JahrBauantrag = antrag;
        immo.KpNeubau = preis;
        immo.Grundflaeche = grundflaeche;
        EXPECT_EQ(immo.BemessungsgrundlageNeubau7b().Value(), grundlage) << antrag << " " << preis;
    }

    // 3,500 €/m² of living area, though only 2,800 of floor area.
    immo.JahrBauantrag = 2020;
    immo.KpNeubau = 280'000;
    immo.Wohnflaeche = 80;
    immo.Grundflaeche = 100;
    // With the fees it is 305,200 / 80 = 3,815 €/m², above the limit for 2020, so the depreciation
    // must be 0 as well.
    EXPECT_FALSE(immo.Neubau_7b_faehig());
    EXPECT_EQ(immo.afaNeubau7b(2024).Value(), 0);
}

TEST_F(Kaufkosten, KfwGrantFallsInItsYearOrThatOfCompletion) {
    // Without a WDZuschussJahr the grant belongs to 2024, the year of completion.
    // WDZuschussNeutral decides which of the two methods reports it.
    immo.WDZuschuss = 3000;
    EXPECT_EQ(immo.WdZuschuss(2024).Value(), 3000);
    EXPECT_EQ(immo.WdZuschussNeutral(2024).Value(), 0);
    immo.WDZuschussJahr = 2026;
    immo.WDZuschussNeutral = 1;
    EXPECT_EQ(immo.WdZuschuss(2024).Value(), 0);
    EXPECT_EQ(immo.WdZuschussNeutral(2026).Value(), 3000);
}

TEST_F(Kaufkosten, IncidentalCostsAddUpToEquityAndLoanNeed) {
    // The 7,000 below are 6,000 for the kitchen and 700 + 1,500 + 800 + 2,000 - 4,000 = 1,000, as
    // FGMZuschuss lowers the costs. Moebel does not count here, nor does the loan's discount of
    // 20,000.
    immo.addWerbkost(2024, "Gutachten", 700);
    immo.Erhaltungsaufwand = 1500;
    immo.Kueche = 6000;
    immo.KuecheKP = 1;
    immo.Moebel = 9999;
    immo.MoebelSupp = 1;
    immo.ZusatzKosten = 800;
    immo.IF_EinmaligeEinzahlung = 2000;
    immo.FGMZuschuss = 4000;
    immo.BauzeitzinsenArt = CImmobilie::BzFesterBetrag;
    immo.BauzeitzinsenBetrag = 5000;
    CDarlehen* darlehen = immo.addDarlehen();
    darlehen->SetBrutto(400'000);
    darlehen->SetDisagioProzent(5);
    darlehen->SetBearbeitungProzent(1);

    // 44,000 tax and fees, 4,000 for the bank and 7,000 of the items above.
    EXPECT_NEAR(immo.Nebenkosten().Value(), 55'000, genau);
    // Financed construction interest joins the costs: 49,000 without the kitchen become 54,000.
    // The loan pays out 400,000 less 5 %, so the equity is 500,000 - 380,000 = 120,000, and the
    // need is 380,000 / 0.95 = 400,000.
    immo.BauzeitzinsenFinanzieren = 1;
    EXPECT_NEAR(immo.NebenkostenOhneKueche().Value(), 54'000, genau);
    EXPECT_NEAR(immo.KaufpreisMitKueche().Value(), 446'000, genau);
    EXPECT_NEAR(immo.Gesamtaufwand().Value(), 500'000, genau);
    EXPECT_NEAR(immo.Eigenkapital().Value(), 120'000, genau);
    EXPECT_EQ(immo.EigenkapitalInProzent(), "24 &#x25;");
    EXPECT_NEAR(immo.Darlehensbedarf().Value(), 400'000, genau);

    // This leaves 0.75 of equity, which counts as 0. The next step brings it to -1, and a negative
    // result is not held at 0.
    immo.ZusatzKosten -= 119'999.25;
    EXPECT_EQ(immo.Eigenkapital().Value(), 0);
    immo.ZusatzKosten -= 1.75;
    EXPECT_EQ(immo.Eigenkapital().Value(), -1);
}

}  // namespace
