/*
 * Compares the printed forecast and partner table, and the columns they are built from, with
 * figures that can be worked out by hand. A test sets up the property through the fixture, changes
 * single fields and prints again, so later expectations build on earlier changes. Printing also
 * advances the property's page counter, which makes the number and order of prints part of the
 * result.
 */
#include "estavio/html/prognosejahr.h"
#include "tests/estavio/html/rentenplan_test.h"

namespace {

using namespace ::testing;

class Prognose : public RentenplanTest {
protected:
    std::string Report() { return Printed(&CImmobilie::PrognoseberechnungDrucken, immo, 0); }
    std::string Partner() { return Printed(&CImmobilie::XRQTabelleDrucken, immo, 0); }
};

// The figures of 2026 are those of the example's calculation by hand.
TEST_F(Prognose, AYearOfTheExampleAgreesWithTheCalculationByHand) {
    UseExample();
    // The 1,200 are a yearly amount and come back as the 100 a month in the last expected row.
    immo->Darlehen.front()->Beitrag = 1'200;  // Without effect on an annuity loan, but shown.
    immo->InvestmentfondsKalkulieren();
    // The rows build on each other: 12,485 - 11,315 = 1,170, plus 7,489 of tax relief is 8,659,
    // and the final 1,608 / 12 is 134 a month.
    ExpectInOrder(VisibleText(Printed(&CImmobilie::XRQMakeTabelle, immo, 0, 2026, 2026)),
                  {"Jahr 2026", "Netto-Kaltmiete 11.750 Miete Stellpl. / Garage 734 Summe Einnahmen 12.485",
                   "Darlehenszinsen 10.129", "Verwaltung) 687 Instandhaltungsrücklage 499 Summe Ausgaben 11.315",
                   "Saldo Einnahmen / Ausgaben 1.170", "(AfA) -21.943 Werbungskosten Einkünfte aus V. u. V. -20.273",
                   "-belastung 7.489", "vor Kosten FLV / nach Steuern 8.659", "nach Kosten FLV / Steuern 1.608",
                   "Liquidität monatlich 134", "Tilgungsanteil pro Monat 100"});
}

TEST_F(Prognose, TheLiquidityIsTheSumOfItsRows) {
    UsePlainProperty();
    immo->Kauf = immo->Fertigstellung = immo->Bezug = CDatum(1, 7, 2024);
    immo->TabellenBis = 2025;
    SetRent(2024, 500);
    // Six months of rent make 3,000 and twelve make 6,000. The monthly row divides by the months
    // owned, so both years show 500.
    EXPECT_THAT(VisibleText(Report()), AllOf(HasSubstr("-belastung Tilgungsbeiträge Liquidität p.a. 3.000 6.000"),
                                             HasSubstr("Liquidität p.m. 500 500")));

    immo->ZusatzKostenMtl = 200;  // Twelve months in the first year, and six in the last.
    immo->ZusatzKostenMtlText = "<script>x</script> 5%s%n";
    // The plan takes 3,000 in 2024; in 2025 it takes 6,000 and pays out 9,000. That leaves 3,000 -
    // 2,400 - 3,000 = -2,400, or -400 in each of six months, then 6,000 - 1,200 + 3,000 = 7,800,
    // or 650 a month.
    immo->IF_MonatlicheEinzahlungen = 500;
    // Without a loan to repay, the plan pays out its 9,000 at its end.
    ExpectInOrder(VisibleText(Report()),
                  {"&lt;script&gt;x&lt;/script&gt; 5%s%n -2.400 -1.200 Ein- / Auszahlungen Sparplan -3.000 3.000",
                   "Liquidität p.a. -2.400 7.800", "Liquidität p.m. -400 650"});
}

TEST_F(Prognose, TheRepaymentOfThePurchaseYearIsSpreadOverItsMonths) {
    UsePlainProperty();
    immo->Kauf = immo->Fertigstellung = immo->Bezug = CDatum(1, 7, 2024);
    immo->TabellenBis = 2025;
    CDarlehen& darlehen = *immo->addDarlehen();
    darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    darlehen.SetBrutto(100'000);
    darlehen.Beitrag = 2'400;
    ExpectInOrder(VisibleText(Report()), {"Tilgungsbeiträge -1.200 -2.400", "Tilgungsanteil pro Monat 200 200"});
}

TEST_F(Prognose, TenYearsGoToAPageAndEachPageCounts) {
    UsePlainProperty();
    // 21 years fill two pages of ten and start a third.
    immo->TabellenBis = 2044;
    ExpectInOrder(VisibleText(Report()), {"Jahr 2024", "2033 &nbsp;", "Seite 1", "Jahr 2034", "2043 &nbsp;", "Seite 2",
                                          "Jahr 2044 &nbsp;", "Seite 3"});

    SetPlan(2040, 10);
    // The partner table ends with RAPEnde, not with TabellenBis. It is printed once and kept,
    // since another print would move the page counter on.
    const std::string partner = Partner();
    // Printed after the report's three pages, the partner's two follow them; none repeats a number.
    ExpectInOrder(VisibleText(partner), {"Jahr 2024", "2033 &nbsp;", "Seite 4", "Jahr 2034", "2040 &nbsp;", "Seite 5"});
    // Without rent the sum is an empty bold cell, not a zero.
    EXPECT_THAT(partner, HasSubstr("\t<tr>\n\t\t<td class=klein>\n<b>Summe Einnahmen</b>\t\t</td>\n"
                                   "\t\t<td class=klein align=\"right\">\n<b></b>\t\t</td>\n"));
    EXPECT_EQ(immo->Seitenzaehler, 5);

    // An end before the purchase counts as 15 years after it, as loading the property would make it.
    immo->TabellenBis = 2023;
    immo->RAPEnde = CDatum();
    ExpectInOrder(VisibleText(Report()), {"Jahr 2024", "2033 &nbsp;", "Jahr 2034", "2039 &nbsp;"});
    EXPECT_THAT(Report(), Not(HasSubstr("2040")));
    EXPECT_EQ(Partner(), "");
}

TEST_F(Prognose, InterestHoldsWhatTheBuyersPayThemselves) {
    UseExample();
    const auto spalte = [&](int jahr, Erbpacht erbpacht) { return Prognosejahre(*immo, jahr, jahr, erbpacht).at(0); };
    const Prognosejahr selbstGezahlt = spalte(2024, Erbpacht::AlsZinsen);
    EXPECT_NEAR(selbstGezahlt.werbungskosten, -(2'400 + immo->Kapitalbeschaffungskosten()), 0.005);

    // Financed interest leaves the interest column, so the balance improves by the same 3,875.
    immo->BauzeitzinsenFinanzieren = 1;
    const Prognosejahr finanziert = spalte(2024, Erbpacht::AlsZinsen);
    EXPECT_NEAR(selbstGezahlt.zinsen - finanziert.zinsen, 3'875, 0.005);
    EXPECT_NEAR(selbstGezahlt.saldo - finanziert.saldo, -3'875, 0.005);

    immo->Erbpachtzinsen = 600;
    EXPECT_NEAR(spalte(2026, Erbpacht::AlsZinsen).zinsen, 10'128.55 + 600 * 1.02 * 1.02, 0.005);
    EXPECT_NEAR(spalte(2026, Erbpacht::Ausgelassen).zinsen, 10'128.55, 0.005);
}

TEST_F(Prognose, ALaterPageKnowsTheLossesCarriedIntoIt) {
    UseExample();
    // So low an income cannot absorb the losses, which then pile up from year to year.
    for (CErwerber& erwerber : immo->Erwerber) erwerber.Steuerdaten.Einkommensjahre.front().Einkommen = 1'000;
    const double allein = Prognosejahre(*immo, 2030, 2030, Erbpacht::AlsZinsen).at(0).einkuenfte;
    // Shows that losses really were carried; otherwise the equality below would prove little.
    EXPECT_LT(allein, -100'000);
    EXPECT_EQ(allein, Prognosejahre(*immo, 2024, 2030, Erbpacht::AlsZinsen).back().einkuenfte);
}

}  // namespace
