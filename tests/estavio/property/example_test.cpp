#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

namespace {

using ExampleByHand = DatabaseTest;

TEST_F(ExampleByHand, TheThirdYearAgreesFromPurchasePriceToOutlay) {
    const auto immo = ExampleProperty();
    const auto expect = [](const char* name, const CMoney& actual, double byHand) {
        EXPECT_NEAR(actual.Value(), byHand, 0.011) << name;
    };

    // Saxony charges 5.5 %, the notary 1.5 %; the cost items and the kitchen are incidental costs too.
    expect("price", immo->Kaufpreis(), 315'000);
    expect("incidental costs", immo->Nebenkosten(), 17'325 + 4'725 + 2'400 + 6'000);
    expect("equity", immo->Eigenkapital(), 345'450 - 310'000);

    // Each base carries the transfer tax and half the notary's fee. A tenth of the parking space is land.
    const double afa = 1.0625 * (0.025 * (50'000 + 13'500) + 0.025 * 20'000 + 0.09 * 200'000) + 600;
    // Months 14 to 25 of the two annuities, by the closed formula.
    const double zinsen = 7'726.75 + 2'401.80;
    const double tilgung = 210'000 * 0.058 + 100'000 * 0.05 - zinsen;
    // The costs have risen twice since 2024, the rent once since 2025.
    const double verwaltung = 660 * 1.02 * 1.02;
    const double ruecklage = 480 * 1.02 * 1.02;
    const double miete = 12 * 1'020 * 1.02;
    // The 2026 tariff with splitting and 8 % church tax, on 112,211 and 81,608 less 60 and 40 % of the loss.
    const double ersparnis = (27'552 - 22'800) + (16'124 - 13'387);

    immo->SteuerBerechnenBis(2025);
    expect("depreciation", immo->sumAfA(2026), afa);
    expect("interest", immo->sumZinsen(2026), zinsen);
    expect("repayment", immo->sumTilgung(2026), tilgung);
    expect("rent", immo->Mieteinnahmen(2026), miete);
    expect("loss", immo->VerlustausVuV(2026), afa + zinsen + verwaltung - miete);
    expect("tax saving", immo->Steuerersparnis(2026), ersparnis);
    expect("outlay", immo->Aufwand(2026), zinsen + tilgung + verwaltung + ruecklage - miete - ersparnis);
}

}  // namespace
