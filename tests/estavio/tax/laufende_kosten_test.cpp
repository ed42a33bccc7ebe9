/*
 * Checks the running costs and the value of a property year by year. Each test gets a fresh
 * property whose purchase, completion and moving in fall in three different years, then sets the
 * options that choose the start, the rise or the own use. Some cost methods also leave a label in
 * a member besides returning the amount, so the label must be read before the next call.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr double cent = 0.005;

class LaufendeKosten : public ::testing::Test {
protected:
    LaufendeKosten() {
        immo.Kauf = "20.06.2024";
        immo.Fertigstellung = "10.03.2025";
        immo.Bezug = "16.12.2026";
        immo.KpAltbau = 200'000;
        immo.Wohnflaeche = 80;
        immo.Verwaltung = 1200;
    }

    CImmobilie immo;
};

TEST_F(LaufendeKosten, StartWithUseAndBurdensOrAfterTheWorks) {
    // At 1200 a year a month costs 100. The purchase on the 20th counts from July, 6 months or
    // 600; the completion on the 10th counts from March, 10 months or 1000. Moving in on 16
    // December leaves 0 months, which the label still states.
    const std::tuple<int, double, int, double, const char*> cases[] = {{0, 0, 2024, 600, ", 6 Monate"},
                                                                       {0, 1, 2025, 1000, ", 10 Monate"},
                                                                       {1, 0, 2025, 1000, ", 10 Monate"},
                                                                       {2, 0, 2026, 0, ", 0 Monate"}};
    const std::string text = "Verwalter und sonstige laufende Gebühren";
    for (const auto& [stichtag, sanierung, jahr, betrag, monate] : cases) {
        immo.NutzenUndLasten = stichtag;
        immo.Sanierung = sanierung;
        EXPECT_EQ(immo.Verwaltungskosten(jahr - 1).Value(), 0);
        EXPECT_EQ(immo.Verwaltungskosten(jahr).Value(), betrag);
        EXPECT_EQ(immo.VerwaltungskostenText, text + monate);
        EXPECT_EQ(immo.Verwaltungskosten(jahr + 1).Value(), 1200);
        EXPECT_EQ(immo.VerwaltungskostenText, text);
    }
}

TEST_F(LaufendeKosten, RiseFromTheSecondYearOrTheChosenOne) {
    // 1.25 for each of 80 m² over 12 months is 1200 a year, equal to the other two costs, so one
    // table of amounts serves all three.
    immo.Instandhaltung = 1.25;
    immo.Erbpachtzinsen = 1200;
    immo.IndexKosten = 2;
    // With abJahr 0 the rise begins in the year after the start: 1200 * 1.02 = 1224 in 2025, then
    // 1248.48. With 2030 the amount stays at 1200 through 2029.
    const std::tuple<int, int, double> cases[] = {{0, 2023, 0},       {0, 2024, 600},     {0, 2025, 1224},
                                                  {0, 2026, 1248.48}, {2030, 2029, 1200}, {2030, 2030, 1224}};
    for (const auto& [abJahr, jahr, betrag] : cases) {
        immo.IndexKostenAbJahr = abJahr;
        EXPECT_NEAR(immo.Verwaltungskosten(jahr).Value(), betrag, cent) << jahr;
        EXPECT_NEAR(immo.Instandhaltungsruecklage(jahr).Value(), betrag, cent) << jahr;
        EXPECT_NEAR(immo.ErbpachtZinsen(jahr).Value(), betrag, cent) << jahr;
    }

    EXPECT_EQ(immo.Instandhaltungskosten(2024).Value(), 0);
    immo.InstandhaltungskostenAbsetzen = 1;
    EXPECT_EQ(immo.Instandhaltungskosten(2024).Value(), 600);
    EXPECT_EQ(immo.InstandhaltungsruecklageText,
              "Instandhaltungsrücklage (anfängl. 1,25 EUR / m&sup2; Wohnfläche), 6 Monate");
}

TEST_F(LaufendeKosten, ExtraCostsRunFromTheirYearToTheEndOfTheForecast) {
    immo.ZusatzKostenMtl = 50;
    immo.TabellenBis = 2039;
    // The first year counts in full at 12 * 50 = 600 despite the purchase in June, while the last
    // year of the forecast has 5 months, 250. A start after the forecast gives 0.
    const std::tuple<int, int, double> cases[] = {{0, 2023, 0}, {0, 2024, 600},  {0, 2039, 250},
                                                  {0, 2040, 0}, {2030, 2029, 0}, {2045, 2039, 0}};
    for (const auto& [abJahr, jahr, betrag] : cases) {
        immo.ZusatzKostenMtlJahr = abJahr;
        EXPECT_EQ(immo.ZusatzkostenMtlPA(jahr).Value(), betrag) << abJahr << " " << jahr;
    }
}

TEST_F(LaufendeKosten, SentenceNamesEveryItem) {
    EXPECT_EQ(immo.VerwaltungTextAufgeteilt(), "Die jährlichen Kosten für Verwaltung betragen EUR 1.200,00. ");

    immo.VerwaltungSE = 5;
    immo.VerwaltungSO = 40;
    immo.VerwaltungGA = immo.VerwaltungST = 30;
    immo.AnzahlGarage = 2;
    // 1200 + 5 * 80 m² * 12 + 40 + 2 garages * 30 = 6100. VerwaltungST adds nothing, as no parking
    // space is set.
    EXPECT_EQ(immo.GetVerwaltung().Value(), 6100);
    EXPECT_EQ(immo.VerwaltungTextAufgeteilt(),
              "Die jährlichen Kosten betragen für Verwaltung WEG EUR 1.200,00, Verwaltung SE EUR 4.800,00 (monatlich "
              "EUR 5,00/m²), sonstige nicht umlagefähige Nebenkosten EUR 40,00, Verwaltung 2 Garagen EUR 60,00. ");

    // A figure as large as 250 is taken as the amount for the year, not as a monthly price per m²
    // like the 5 above.
    immo.VerwaltungSE = 250;
    EXPECT_EQ(immo.GetVerwaltungSE().Value(), 250);
    immo.FlaecheSelbstgenutzt = 80;
    EXPECT_EQ(immo.GetVerwaltungSE().Value(), 0);
}

TEST_F(LaufendeKosten, ValueGrowsAfterTheCompletion) {
    immo.Erhaltungsaufwand = 4000;
    immo.Moebel = 6000;
    immo.MoebelZumObjektwert = 1;
    immo.IndexObjektwert = 10;
    // The value is 200,000 + 4000 + 6000 and first grows in the year after completion, so 2027 has
    // two steps: 210,000 * 1.1 * 1.1 = 254,100.
    for (const auto& [jahr, wert] : {std::pair{2023, 0}, {2024, 210'000}, {2025, 210'000}, {2027, 254'100}})
        EXPECT_NEAR(immo.Objektwert(jahr).Value(), wert, cent) << jahr;

    immo.ZinsUndTilgung = CImmobilie::AbBezug;
    CDarlehen* darlehen = immo.addDarlehen();
    darlehen->SetBrutto(100'000);
    // Without a remaining debt the last comparison could not show that it is subtracted.
    ASSERT_GT(darlehen->Restschuld(2027).Value(), 0);
    EXPECT_EQ(immo.ObjektwertMinusRestschuld(2025).Value(), 0);
    EXPECT_NEAR(immo.ObjektwertMinusRestschuld(2027).Value(), 254'100 - darlehen->Restschuld(2027), cent);
}

}  // namespace
