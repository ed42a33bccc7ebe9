/*
 * Checks the pension programme on three levels: the printed pages, the Rentenaufbau figures behind
 * them and the two yield functions. Most tests start from the plain property, whose land value and
 * lack of costs let every expected amount be followed by mental arithmetic. Money flows from rent
 * and costs into the fund or into a shortfall, and at the end the sale price and the fund's
 * remainder become a monthly pension. Prints share the property's page counter, so a test that
 * compares two prints has to reset it in between.
 */
#include <climits>
#include <cmath>

#include "estavio/html/rentenaufbau.h"
#include "estavio/html/rentenrendite.h"
#include "tests/estavio/html/rentenplan_test.h"

namespace {

using namespace ::testing;

class Rentenprogramm : public RentenplanTest {
protected:
    std::string Html() { return Printed(&CImmobilie::RAPDrucken, immo, 0); }
    std::string Text() { return VisibleText(Html()); }
};

TEST_F(Rentenprogramm, WhatTheFundCannotCoverIsListedOnceHoweverOftenItIsPrinted) {
    UsePlainProperty();
    SetPlan(2026, 10);
    SetRent(2024, 500);
    SetRent(2025, 0);
    // 2024 leaves 6,000 - 3,600 = 2,400 for the fund. 2025 lacks 3,600, of which the fund covers
    // 2,400 and leaves 1,200 open; 2026 lacks the full 3,600. Together 4,800 are uncovered.
    immo->Verwaltung = 3'600;
    immo->RAPLvBeitragMtl = 100;

    const std::string text = Text();
    ExpectInOrder(text,
                  {"Eigenkapital &nbsp; 105.000,--", "FLV-Beiträge (monatlich EUR 100,--)",
                   "insgesamt über 3 Jahre 3.600,-- EUR verbleibender Aufwand ca. 4.800,-- EUR", "Nach z.B. 3 Jahren",
                   "etwa 100.000,-- EUR ergibt aus", "Monatliche Rente - 10 Jahre - EUR 833,--",
                   "2024 2.400,-- 2.400,-- 1.200,-- 100.000,-- 2025 -3.600,-- 2.400,-- 1.200,-- 1.200,-- &nbsp; "
                   "2026 -3.600,-- 3.600,-- 1.200,-- 100.000,--",
                   "Immobilienfinanzierung 4.800,--", "Immobilie 105.000,-- * Summe der FLV-Beiträge 3.600,-- ***",
                   "Zuzahlungen in Höhe von EUR 4.800,--"});
    // The fund is used up, so there is no remainder to mention. The buyers pay 105,000 + 4,800 +
    // 3,600 for a sale at 100,000, so there is no yield either.
    EXPECT_THAT(text, AllOf(Not(HasSubstr("Restkapital")), Not(HasSubstr("Verzinsung"))));
    // The summary and the table are two pages, each with its own number; without notes there is no page of notes,
    // and nothing refers to one.
    EXPECT_EQ(immo->Seitenzaehler, 2);
    ExpectInOrder(text, {"Seite 1 ", "Seite 2 "});
    EXPECT_THAT(text, Not(HasSubstr("folgenden Seite")));
    // With the counter back at zero a second print must match the first word for word, which it
    // would not if printing added to the stored shortfalls or totals.
    immo->Seitenzaehler = 0;
    EXPECT_EQ(Text(), text);
    immo->RAPHinweise = "Bitte lesen.";
    immo->Seitenzaehler = 0;
    ExpectInOrder(Text(), {"Seite 1 ", "Hinweise auf der folgenden Seite!", "Seite 2 ", "Bitte lesen.", "Seite 3 "});
}

TEST_F(Rentenprogramm, TheFundsRemainderRaisesThePension) {
    UsePlainProperty();
    // Ten years at 6,000 fill the fund with 60,000. Added to the 100,000 of the sale and spread
    // over 120 months, that gives 1,333.
    SetRent(2024, 500);
    const std::string html = Html();
    ExpectInOrder(VisibleText(html), {"Geldmarkt Fondsanteile von etwa 60.000,-- EUR ergeben aus", "EUR 1.333,--",
                                      "Restkapital der Geldmarkt-Anteile 60.000,--"});
    EXPECT_THAT(html, HasSubstr("EUR 100.000,--  und das Restkapital der Geldmarkt-Anteile in Höhe von EUR 60.000,--  "
                                "ergeben aus einem Entnahmeplan"));
    EXPECT_THAT(html, AllOf(Not(HasSubstr("Zuzahlungen")), Not(HasSubstr("verbleibender Aufwand"))));
}

TEST_F(Rentenprogramm, TheSaleFirstRepaysTheDebtThatRemains) {
    // At 0 % growth with a load of 3 %: (100,000 - 50,000) x 0.97 / 120 months, where without the debt it is 808.33.
    UsePlainProperty();
    immo->RAPRenteAusgabeaufschlag = 3;
    // The comma operator runs RAPKalkulieren before the property is handed to Rentenaufbau, so
    // each call sees figures that match the fields as they are then.
    const auto pension = [&] { return Rentenaufbau((immo->RAPKalkulieren(), *immo)); };
    const Rentenaufbau lastenfrei = pension();
    EXPECT_NEAR(lastenfrei.monatsrente.Value(), 100'000 * 0.97 / 120, 0.005);

    BorrowHalf();
    const Rentenaufbau plan = pension();
    // The debt is taken at the end of 2033, the plan's last year, and the interest-only loan still
    // stands at its full 50,000 there.
    EXPECT_EQ(plan.restschuld.Value(), immo->sumRestschuld(2033).Value());
    EXPECT_EQ(plan.restschuld.Value(), 50'000);
    EXPECT_NEAR(plan.monatsrente.Value(), 50'000 * 0.97 / 120, 0.005);
    // 55,000 of equity and 2,000 of interest a year buy 50,000: no yield to name.
    EXPECT_FALSE(plan.renditeVorRente);
    EXPECT_FALSE(plan.renditeMitRente);

    const std::string text = Text();
    ExpectInOrder(text, {"Ein Verkauf der Immobilie im Wert von etwa 100.000,-- EUR",
                         "abzüglich der Restschuld von etwa 50.000,-- EUR", "Monatliche Rente - 10 Jahre - EUR 404,--",
                         "Angenommener Wert der Immobilie 100.000,--", "./. Restschuld der Darlehen -50.000,--",
                         "von EUR 100.000,-- abzüglich der Restschuld von EUR 50.000,-- ergibt",
                         "bei einer Wertentwicklung von 0,00 &#x25;"});
    // Parts of the text that do not apply must vanish altogether: no claim of being free of debt,
    // no empty brackets for a contribution of nothing, no yield.
    EXPECT_THAT(text, AllOf(Not(HasSubstr("lastenfrei")), Not(HasSubstr("(monatlich EUR )")),
                            Not(HasSubstr("Verzinsung")), Not(HasSubstr("Summe der FLV")),
                            HasSubstr("Ein Erwerber erwirbt eine Wohnimmobilie für EUR 100.000,--.")));

    // At 10 % growth the land is worth 235,000: the same payments buy 185,000, less than the whole value would be.
    immo->IndexObjektwert = 10;
    const Rentenaufbau wachsend = pension();
    std::vector<double> zahlungen;
    // Rebuilds the buyers' payments from the yearly rows. The equity of 105,000 - 50,000 = 55,000
    // falls into the year of purchase.
    for (const Aufbaujahr& jahr : wachsend.jahre)
        zahlungen.push_back(jahr.unterdeckung + jahr.beitrag + (jahr.jahr == 2024 ? 55'000 : 0));
    const auto netto = RenditeVorRente(zahlungen, 185'000), brutto = RenditeVorRente(zahlungen, 235'000);
    // An assertion rather than an expectation, because the lines below dereference all three
    // optionals.
    ASSERT_TRUE(wachsend.renditeVorRente && netto && brutto);
    EXPECT_DOUBLE_EQ(wachsend.renditeVorRente->Mittel(), netto->Mittel());
    EXPECT_LT(netto->Mittel(), brutto->Mittel());
}

// 100,000 grow to 235,794 in nine years. (235 / 105) ^ (1 / 10) and ^ (1 / 9) are the yields before the pension; the
// ten yearly 23,500 of the pension are worth 105,000 at 5.81 % in the year of the purchase.
TEST_F(Rentenprogramm, NamesTheYieldBeforeAndWithThePension) {
    UsePlainProperty();
    immo->IndexObjektwert = 10;
    // The main figure is the mean of the other two: (8.4 + 9.4) / 2 = 8.9.
    ExpectInOrder(Text(), {"Angenommener Wert der Immobilie 235.000,--", "Die Verzinsung vor Auszahlung der Rente",
                           "Steuern 8,9 &#x25;. (Vorschüssig 8,4 &#x25; / Nachschüssig 9,4 &#x25;)",
                           "Die Verzinsung des", "Steuern 5,8 &#x25;."});
    // Above 18 % the text names only the limit. Both yields exceed it here, hence two occurrences.
    immo->IndexObjektwert = 40;
    EXPECT_EQ(Occurrences(Text(), "nach Steuern über 18 &#x25;."), 2);
}

TEST(Rentenrendite, NeedsAPaymentAndFourPercent) {
    // A payment in the first of 51 years gives the two rates 4.0 % for 51 and 4.08 % for 50 years.
    std::vector<double> zahlungen(51);
    zahlungen[0] = 100'000;
    EXPECT_NEAR(RenditeVorRente(zahlungen, 100'000 * std::pow(1.04, 51)).value().Mittel(), 4.04, 0.005);
    // At 3.9 % over 51 years the other rate is about 3.98 %, so both lie below four and no yield
    // is returned.
    EXPECT_FALSE(RenditeVorRente(zahlungen, 100'000 * std::pow(1.039, 51)));

    EXPECT_FALSE(RenditeVorRente({0, 0}, 100'000));
    // A negative amount does not count as a payment.
    EXPECT_FALSE(RenditeMitRente({0, -500}, 1'000, 20));
    // A pension of INT_MAX years is as good as perpetual: 12 x 500 = 6,000 a year on 100,000 is 6
    // %. The extreme count also checks that the number of months does not overflow.
    EXPECT_NEAR(RenditeMitRente({100'000}, 500, INT_MAX).value().Mittel(), 6, 0.01);
}

TEST_F(Rentenprogramm, ContributionsRunFromTheMonthOfPurchaseToTheEnd) {
    // The month of purchase counts in full, whatever the day: March 2024 to the end of 2026 is 10
    // + 12 + 12 = 34. Whole years are named as years, and an end of 0 means no duration at all.
    const struct {
        CDatum kauf;
        int ende, monate;
        const char* dauer;
    } cases[] = {{{1, 3, 2024}, 2026, 34, "34 Monate"},
                 {{20, 12, 2024}, 2024, 1, "1 Monat"},
                 {{31, 1, 2024}, 2073, 600, "50 Jahre"},
                 {{1, 3, 2024}, 0, 0, "0 Jahre"}};
    for (const auto& [kauf, ende, monate, dauer] : cases) {
        CImmobilie plan;
        plan.Kauf = kauf;
        plan.RAPEnde.Jahr = ende;
        plan.RAPLvBeitragMtl = 100;
        EXPECT_EQ(plan.RAPText2(), std::string("insgesamt über ") + dauer);
        EXPECT_EQ(plan.RAPSummeLvBeitraege().Value(), 100 * monate);
        // From March this is 10 x 100, from December 1 x 100. It holds for the case without an end
        // too, although the sum there is zero.
        EXPECT_EQ(plan.RAPLvBeitrag(2024).Value(), 100 * (13 - kauf.Monat));
        EXPECT_EQ(plan.RAPLvBeitrag(2023) + plan.RAPLvBeitrag(2074), 0);
    }
}

TEST_F(Rentenprogramm, RunsTheFundPlanItself) {
    UsePlainProperty();
    // In 2033 the payout of 12,000 less that year's 1,200 leaves 10,800, the same amount as the
    // nine earlier outlays.
    immo->IF_MonatlicheEinzahlungen = 100;
    // Nine years of 1,200 paid in; in the tenth the plan pays out its 12,000, as there is no loan to repay.
    EXPECT_THAT(Text(), AllOf(HasSubstr("verbleibender Aufwand ca. 10.800,--"),
                              HasSubstr("2033 10.800,-- 10.800,-- 100.000,--")));
}

TEST_F(Rentenprogramm, TheFundRunsToTheEndOfTheProgrammeWhateverItsOwnEnd) {
    UsePlainProperty();
    SetRent(2024, 500);
    // An end before the programme's 2033, one after it and none at all must give the same pages.
    for (int fondsende : {2030, 2036, 0}) {
        immo->RAPInvestmentfonds.Fondsende = CDatum(31, 12, fondsende);
        ExpectInOrder(Text(), {"Nach z.B. 10 Jahren", "Fondsanteile von etwa 60.000,-- EUR", "EUR 1.333,--",
                               "2032 6.000,-- 6.000,-- &nbsp; 2033 6.000,-- 6.000,-- 100.000,--",
                               "Restkapital der Geldmarkt-Anteile 60.000,--"});
    }

    // What the rows leave uncovered is what the summary and the table's total name: 1,200 and 3,600.
    SetRent(2025, 0);
    immo->Verwaltung = 3'600;
    SetPlan(2026, 10);
    // Has to follow SetPlan, which sets the fund's end to that of the programme.
    immo->RAPInvestmentfonds.Fondsende = CDatum(31, 12, 2028);
    ExpectInOrder(Text(), {"verbleibender Aufwand ca. 4.800,--", "Nach z.B. 3 Jahren", "2026 -3.600,-- 3.600,--",
                           "Immobilienfinanzierung 4.800,--", "Zuzahlungen in Höhe von EUR 4.800,--"});
}

TEST_F(Rentenprogramm, WithoutAnEndThereAreNoPages) {
    UsePlainProperty();
    immo->RAPEnde = CDatum();
    EXPECT_EQ(Html(), "");
    EXPECT_EQ(immo->Seitenzaehler, 0);
}

TEST_F(Rentenprogramm, AnOwnerOccupierGetsOnlyAHeading) {
    UsePlainProperty();
    // Equal to the whole living area, so nothing is let.
    immo->FlaecheSelbstgenutzt = 50;
    EXPECT_THAT(Html(), EndsWith("&nbsp;</h1>\n<h3><br><br>Selbstnutzer</h3>\n"));
}

TEST_F(Rentenprogramm, OutsideTextsAreNotMarkup) {
    UsePlainProperty();
    SetRent(2024, 500);
    // Has to follow UsePlainProperty, which names the fund itself. The rent above gives the fund a
    // balance, so that its name is printed.
    immo->RAPLvBezeichnung = immo->RAPInvestmentfonds.Fondsbezeichnung = "<script>x</script> 5%s%n";
    immo->RAPLvBeitragMtl = 10;  // so that the contributions are named
    // The line break survives in the notes while the script tag is escaped.
    immo->RAPHinweise = "Erstens<br><script>x</script> 5%s%n";
    const std::string html = Html();
    EXPECT_THAT(html, AllOf(Not(HasSubstr("<script>")), HasSubstr("Erstens<br>&lt;script&gt;"), EndsWith("</p>\n")));
    EXPECT_EQ(Occurrences(html, "5%s%n"), 8);
}

}  // namespace
