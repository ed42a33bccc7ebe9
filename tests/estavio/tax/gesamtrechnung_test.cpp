// The stored example property against a calculation by hand. No expected figure here came from the library.

#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

namespace {

testing::Matcher<CMoney> Euro(double betrag) {
    return testing::Property(&CMoney::Value, testing::DoubleNear(betrag, 0.005));
}

class Gesamtrechnung : public DatabaseTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DatabaseTest::SetUp());
        immobilie = ExampleProperty();
        immobilie->InvestmentfondsKalkulieren();
    }

    std::unique_ptr<CImmobilie> immobilie;
};

TEST_F(Gesamtrechnung, ThePurchase) {
    EXPECT_THAT(immobilie->Kaufpreis(), Euro(30'000 + 50'000 + 20'000 + 200'000 + 15'000));
    // 5.5 % transfer tax in Saxony, 1.5 % for the notary, two cost items and the kitchen
    EXPECT_THAT(immobilie->Nebenkosten(), Euro(17'325 + 4'725 + 2'400 + 6'000));
    EXPECT_THAT(immobilie->Eigenkapital(), Euro(345'450 - 210'000 - 100'000));

    // A base is the price, the transfer tax and half the notary's fee: 106.25 %. The parking space goes with the old
    // building, less the tenth that is land.
    EXPECT_THAT(immobilie->BemessungsgrundlageAltbau(), Euro((50'000 + 13'500) * 1.0625));
    EXPECT_THAT(immobilie->BemessungsgrundlageSanierung(), Euro(21'250));
    EXPECT_THAT(immobilie->BemessungsgrundlageDenkmal(), Euro(212'500));
}

TEST_F(Gesamtrechnung, TheYearOfThePurchase) {
    // The loans are drawn in nine equal steps at 3 % and run from December, as do the costs.
    constexpr double bauzeitzinsen = 775.0 / 9 * 45, zinsen = 873.33, tilgung = 558.33, verwaltung = 55, ruecklage = 40;
    // Ten months for the old building and the kitchen; the whole year for renovation and listed building.
    constexpr double afa = 1'405.599 + 500 + 531.25 + 19'125;
    constexpr double einmalig = 2'400 + 4'725 / 2.0;
    EXPECT_THAT(immobilie->VerlustausVuV(2024), Euro(afa + bauzeitzinsen + zinsen + verwaltung + einmalig));

    // Splitting table and 8 % church tax: 110,000 fall to 91,323.39 and 80,000 to 67,548.93.
    constexpr double ersparnis = (27'462 - 20'189) + (16'115 - 11'923);
    EXPECT_THAT(immobilie->Steuerersparnis(2024), Euro(ersparnis));
    EXPECT_THAT(immobilie->Aufwand(2024), Euro(bauzeitzinsen + zinsen + tilgung + verwaltung + ruecklage - ersparnis));
    EXPECT_THAT(immobilie->AufwandMonat, Euro(606.334));
}

TEST_F(Gesamtrechnung, AFullYearAndASaleAtItsEnd) {
    // By the annuity formula: 1,015 and 416.67 a month, from the 14th to the 25th instalment.
    constexpr double zinsen = 10'128.55, tilgung = 7'051.45, restschuld = 295'568.64;
    constexpr double verwaltung = 660 * 1.02 * 1.02, ruecklage = 480 * 1.02 * 1.02, miete = 12 * 1'020 * 1.02;
    constexpr double afa = 1'686.719 + 600 + 531.25 + 19'125;
    immobilie->SteuerBerechnenBis(2026);
    EXPECT_THAT(immobilie->VerlustausVuV(2026), Euro(afa + zinsen + verwaltung - miete));

    // The incomes have grown by 1 % twice: 112,211 fall to 100,046.97 and 81,608 to 73,498.65.
    constexpr double steuerVorher = 27'552 + 16'124, steuerNachher = 22'800 + 13'387;
    EXPECT_THAT(immobilie->sumSteuern(2026), Euro(steuerVorher));
    EXPECT_THAT(immobilie->sumNeuSteuern(2026), Euro(steuerNachher));

    constexpr double belastung = zinsen + tilgung + verwaltung + ruecklage;
    EXPECT_THAT(immobilie->Bruttobelastung(2026), Euro(belastung));
    EXPECT_THAT(immobilie->Tilgungsanteil(2026), Euro(tilgung / 12));
    EXPECT_THAT(immobilie->Aufwand(2026), Euro(belastung - miete - (steuerVorher - steuerNachher)));

    constexpr double ueberschuesse = 6'063.34 + 1'587.20 + 1'607.744;
    EXPECT_THAT(immobilie->GewinnVerlust(2026), Euro(315'000 * 1.015 * 1.015 - 35'450 - restschuld + ueberschuesse));
}

TEST_F(Gesamtrechnung, AKeptResultFromLettingGivesWayToAFundPlanAndToTheEndOfItsCalculation) {
    constexpr double zinsen = 10'128.55, miete = 12 * 1'020 * 1.02, afa = 1'686.719 + 600 + 531.25 + 19'125;
    const auto verlust = [&](double verwaltungProJahr) {
        return afa + zinsen + verwaltungProJahr * 1.02 * 1.02 - miete;
    };
    {
        const VuVJahre::Behalten behalten(*immobilie);
        EXPECT_THAT(immobilie->VerlustausVuV(2026), Euro(verlust(660)));
        // A calculation that keeps the figures may run the fund plan, which can change the interest.
        immobilie->Verwaltung = 360 + 1'200;
        immobilie->InvestmentfondsKalkulieren();
        EXPECT_THAT(immobilie->VerlustausVuV(2026), Euro(verlust(1'860)));
    }
    immobilie->Verwaltung = 360;
    EXPECT_THAT(immobilie->VerlustausVuV(2026), Euro(verlust(660)));
}

TEST_F(Gesamtrechnung, WhatIsFinancedLeavesTheOutlayButStaysDeductible) {
    const double vorher = immobilie->Aufwand(2024).Value();
    immobilie->BauzeitzinsenFinanzieren = 1;
    EXPECT_THAT(immobilie->Aufwand(2024), Euro(vorher - 3'875));
    EXPECT_THAT(immobilie->Eigenkapital(), Euro(35'450 + 3'875));
}

}  // namespace
