/*
 * Checks the yearly table of the investment fund plan in its PDF and HTML forms. SetUp adds a
 * savings plan to the base example; the tests then change its end year, use and growth and print
 * again. Values set in one step stay in force for the next steps of the same test.
 */
#include "estavio/pages/investmentfonsverlauf.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

class Fondsverlauf : public BeispielseitenTest {
protected:
    void SetUp() override {
        BeispielseitenTest::SetUp();
        immobilie->IF_Bezeichnung = "Sparkonto";
        immobilie->IF_MonatlicheEinzahlungen = 100;
        immobilie->IF_EinmaligeEinzahlung = 5'000;
        immobilie->IF_Augabeaufschlag = 5;
    }
    void BeideSagen(std::initializer_list<const char*> texte) {
        SeitenTest::BeideSagen<CInvestmentfonsverlauf>(&CImmobilie::InvestmentfondsverlaufDrucken, texte);
    }
};

// Without growth the balance is 95 % of the deposits, of which the first year has ten months.
TEST_F(Fondsverlauf, BothFormsRunThePlanAndListItsYears) {
    // The 5 % surcharge comes off the amount paid in, so 100 leave 95: 5,000 + 10 * 100 = 6,000
    // give 5,700 for 2024. Dividing by 1.05 would give 5,714.
    immobilie->TabellenBis = 2026;
    BeideSagen(
        {"Depotwertentwicklung Sparkonto Die laufenden Einzahlungen in das Depot betragen monatlich EUR 100,-- "
         "während der Gesamtlaufzeit. Zusätzlich wurde im Erwerbsjahr eine Einzahlung in das Depot in Höhe von "
         "EUR 5.000,-- berücksichtigt. Die durchschnittliche jährliche Wertentwicklung wurde mit 0,00 % "
         "angenommen. Ein Ausgabeaufschlag in Höhe von 5,00 % wurde bei der Berechnung des Depotwertes "
         "verrechnet. Jahr Einzahlungen Auszahlungen Depotwert 2024 6.000,-- 5.700,-- 2025 1.200,-- 6.840,-- "
         "2026 1.200,-- 7.980,-- 8.400,-- "
         "Am Ende des Jahres 2026 wird der Depotwert in Höhe von EUR 7.980,-- zur Tilgung verwendet."});

    immobilie->IF_Verwendung = CImmobilie::FondsWirdAusgezahlt;
    immobilie->XRQAktiv = 1;
    BeideSagen({"% netto angenommen.", "EUR 7.980,-- ausgezahlt."});

    // An end before the purchase counts as 15 years after it, as loading the property would make it.
    immobilie->TabellenBis = 2039;
    const std::string bis2039 = Pdf<CInvestmentfonsverlauf>().Text();
    immobilie->TabellenBis = 2020;
    // The purchase lies in 2024, so both tables end in 2024 + 15 = 2039 and the whole texts agree.
    EXPECT_EQ(Pdf<CInvestmentfonsverlauf>().Text(), bis2039);
    EXPECT_THAT(bis2039, HasSubstr("\n2039 "));
}

TEST_F(Fondsverlauf, FiftyYearsFitOnOneSheetAndMoreContinue) {
    immobilie->IF_UeberschuesseEinzahlen = 1;
    immobilie->IF_Zinssatz = 6.5;
    EXPECT_NEAR(Pdf<CInvestmentfonsverlauf>().Word("2039").FontSize(), 10, 0.01);
    // 2024 to 2074 are 51 rows.
    immobilie->TabellenBis = 2074;
    EXPECT_EQ(Pdf<CInvestmentfonsverlauf>().PageCount(), 1);

    immobilie->IF_Ende = 1;
    // With IF_Ende set, this year takes the place of TabellenBis, which is still 2074. 2024 to
    // 2110 are 87 rows, and the last sheet must repeat the column heads.
    immobilie->IF_Endjahr = 2110;
    const PdfCheck pdf = Pdf<CInvestmentfonsverlauf>();
    EXPECT_THAT(pdf.Text(pdf.PageCount()), AllOf(HasSubstr("Jahr Einzahlungen"), HasSubstr("\n2110 ")));
}

}  // namespace
