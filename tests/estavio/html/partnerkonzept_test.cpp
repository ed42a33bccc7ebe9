/*
 * Prints the partner concept for properties whose figures can be worked out by hand and looks for
 * the sentences and amounts in the result. The fixture offers the report as HTML and as visible
 * text, with or without the forecast. Most tests start from the full example or from a plain
 * property, change a few values and print again, so the order of the steps within a test matters.
 * Some checks go directly to the figures behind the report, such as the monthly outlays and the
 * need before tax.
 */
#include "estavio/html/partnerkonzept_texte.h"
#include "estavio/html/partnerkonzept_zahlen.h"
#include "tests/estavio/html/rentenplan_test.h"

namespace {

using namespace ::testing;

class Partnerbericht : public RentenplanTest {
protected:
    std::string Html(int withForecast) { return Printed(&CImmobilie::XRQDrucken, immo, 0, withForecast); }
    // For sentences and rows of figures that tags would break up in the source.
    std::string Text(int withForecast) { return VisibleText(Html(withForecast)); }
};

TEST_F(Partnerbericht, ThePagesFollowEachOtherInThePartnerMode) {
    UseExample();
    immo->XRQSetInvestmentfondsModell(1);
    immo->DivadiDrucken = 1;
    const std::string html = Html(1);
    // Each text is searched for after the one before it, so this list fixes the order of the
    // sections from the salutation to the closing link.
    ExpectInOrder(html, {"Sehr geehrte Frau Dr. Müller",
                         "Ihr Berater: Jörg Beispiel",
                         "<h1>Berechnungsgrundlagen</h1>",
                         "Zinsbindungsfrist: nominal 4,50 &#x25;",
                         "Grunderwerbsteuer beträgt 5,5 &#x25;",
                         "mit 1,50 &#x25; des Kaufpreises",
                         "name=\"SteuerlicheBetrachtung\"",
                         "Depotwertentwicklung",
                         "<b>2024</b>",
                         "<b>2040</b>",
                         "Erläuterungen zur Prognoseberechnung",
                         "Lebensversicherung (FLV)",
                         "Einzahlung in Investmentfonds",
                         "Liquidität nach Kosten FLV / Steuern",
                         "Risikohinweise",
                         "in Höhe von 4,50 &#x25;",
                         "gemäß Splitting",
                         "von 5,00 &#x25; p.a.",
                         "als 5,00 &#x25; p.a.",
                         "Immobilie von 1,50 &#x25; p.a.",
                         "Anschlusszins von 4,50 &#x25;.",
                         "Wichtiger Hinweis",
                         "printed by",
                         "page-break-after:always",
                         "<center><a href=",
                         "Lmr.gif"});
    EXPECT_EQ(Occurrences(html, "Lmr_back.gif"), Occurrences(html, "<body"));
    // The partner mode must be off again once the report is printed.
    EXPECT_EQ(immo->XRQ(), 0);

    // Without the forecast the tax calculation stays, while the insurance table and the closing
    // note are left out.
    EXPECT_THAT(Html(0), AllOf(HasSubstr("name=\"SteuerlicheBetrachtung\""), Not(HasSubstr("Kosten FLV")),
                               Not(HasSubstr("Wichtiger Hinweis")), EndsWith("</a>\n</center>")));
    EXPECT_EQ(Occurrences(Printed(&CImmobilie::XRQDrucken, immo, 1, 1), "onLoad"), 1);
}

// 235,000 over ten years are 1,958 a month. The yield is the rate at which 105,000 now and 1,200 in each of ten years
// buy 23,500 in each of the next ten: 5.15 %.
TEST_F(Partnerbericht, TheLetterAddsUpItsFigures) {
    // Over ten years, 1,200 a year for the administration makes 12,000 and 10 a month for the
    // insurance makes 1,200. With the 105,000 invested that is 118,200, and 235,000 less 118,200
    // leaves the surplus of 116,800.
    UsePlainProperty();
    immo->IndexObjektwert = 10;
    immo->Verwaltung = 1'200;
    immo->RAPLvBeitragMtl = 10;
    ExpectInOrder(Text(0),
                  {"EUR 1.958,-- pro Monat ab 2033", "Sachwertinvestition EUR -105.000,--",
                   "vor Steuern) EUR -12.000,--", "Lebensversicherung) EUR -1.200,--", "EUR -118.200,--",
                   "EUR 235.000,--", "Überschuss &nbsp; &nbsp; &nbsp; EUR 116.800,--", "nach Steuern 5,1 &#x25;"});
    // Nobody pays tax, so there is no saving to name.
    EXPECT_THAT(Text(0), Not(HasSubstr("Steuerersparnis")));
}

TEST_F(Partnerbericht, TheSaleFirstRepaysTheDebtThatRemains) {
    // At 0 % growth with a load of 3 %: (100,000 - 50,000) x 0.97 / 120 months.
    UsePlainProperty();
    immo->RAPRenteAusgabeaufschlag = 3;
    // Still without a loan the whole value is paid out: 100,000 x 0.97 / 120 = 808.33, printed
    // without the cents.
    EXPECT_THAT(Text(0), AllOf(HasSubstr("lastenfreien"), HasSubstr("EUR 808,-- monatlich")));
    // Has to come after the check above, which needs the property without debt. From here on only
    // 50,000 of the sale is left for the pension.
    BorrowHalf();
    const Partnerkonzept konzept(*immo);
    EXPECT_EQ(konzept.restschuld.Value(), 50'000);
    EXPECT_NEAR(konzept.monatsrente.Value(), 50'000 * 0.97 / 120, 0.005);
    // The balance carries its own sign, negative for outlays, so it is added, while the remaining
    // debt is taken off.
    EXPECT_NEAR(konzept.Ueberschuss().Value(), konzept.verkaufswert.Value() + konzept.Saldo().Value() - 50'000, 0.005);

    const std::string text = Text(0);
    ExpectInOrder(text,
                  {"EUR 404,-- pro Monat", "zuerst die verbleibende Restschuld von EUR 50.000,-- zurückgezahlt",
                   "Wertentwicklung von 0,00 &#x25; p.a.", "EUR 404,-- monatlich", "Verkauf der Sachwertinvestition",
                   "./. Restschuld der Finanzierung &nbsp; &nbsp; &nbsp; EUR -50.000,--"});
    EXPECT_THAT(text, Not(HasSubstr("lastenfrei")));
}

TEST_F(Partnerbericht, TheNeedBeforeTaxLeavesTheTaxSavingOut) {
    UseExample();
    // The tax is calculated first, because the saving of that year is part of what the need before
    // tax has to leave out.
    immo->SteuerBerechnenBis(2026);
    // The example's surplus of 2026 and its tax saving, from the calculation by hand.
    EXPECT_NEAR(immo->LiquiditaetsbedarfVorSteuernUndTilgung(2026, 2026).Value(), -1'772.744 + 7'654, 0.005);
}

TEST_F(Partnerbericht, NothingWithoutAnEndAndNoAgesWithoutABirthDate) {
    UseExample();
    // Twenty years counted from 2040 with both ends included, so the last one is 2059 and the age
    // goes from 58 to 77.
    EXPECT_THAT(Text(0), HasSubstr("von 2040 bis 2059. (Ihr Lebensalter von 58 bis 77 Jahren)"));
    // Without the end of the build-up there is no concept to show.
    immo->RAPEnde = CDatum();
    EXPECT_EQ(Html(1), "");
    // Puts the plan back, since without it the report would stay empty and the next check could
    // not find its sentence.
    SetPlan(2040, 20);
    immo->Erwerber[0]->Person.Geburtsdatum = CDatum();
    EXPECT_THAT(Text(0), AllOf(HasSubstr("von 2040 bis 2059. Nachstehend"), Not(HasSubstr("Lebensalter"))));
}

TEST_F(Partnerbericht, OnlyLoansRepaidAtMaturityAreCalledFreeOfRepayment) {
    UseExample();  // a bank loan and a KfW loan, both annuities
    // This sentence is looked for in the HTML with the forecast, as it contains a tag.
    const std::string ausDerPolice = "<b>Tilgung des Kredites</b> ist aus der Ablaufleistung der Lebensversicherung";
    EXPECT_THAT(Text(0), AllOf(HasSubstr("erfolgt durch unseren Bankpartner. Ihre Rente"),
                               Not(HasSubstr("tilgungsfrei")), Not(HasSubstr("Ablaufleistung einer"))));
    EXPECT_THAT(Html(1), Not(HasSubstr(ausDerPolice)));
    // All loans are switched, so the sentence about the insurance now holds for the whole
    // financing.
    for (const auto& darlehen : immo->Darlehen) darlehen->SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    EXPECT_THAT(Html(1), HasSubstr(ausDerPolice));
    EXPECT_THAT(Text(0), HasSubstr("tilgungsfrei für die gesamte Laufzeit. Nach Abschluss des Rentenaufbaues im Jahr "
                                   "2040 (Ihr Lebensalter beträgt dann 58 Jahre) wird die Finanzierung aus der "
                                   "Ablaufleistung einer Fondsgebundenen Lebensversicherung zurückgezahlt."));
    // The other loan still has its sum, so the sentence has to stay. Only when every loan is at
    // zero does the whole passage about the financing disappear.
    immo->Darlehen.front()->SetBrutto(0);  // a loan without a sum is none
    EXPECT_THAT(Text(0), HasSubstr("tilgungsfrei"));
    for (const auto& darlehen : immo->Darlehen) darlehen->SetBrutto(0);
    EXPECT_THAT(Text(0), AllOf(Not(HasSubstr("Bankpartner")), Not(HasSubstr("tilgungsfrei"))));
}

TEST_F(Partnerbericht, WithoutBuyerAndLoanTheirSentencesAreLeftOut) {
    UsePlainProperty();
    // Sentences about a buyer or an interest rate are dropped as a whole and not printed with a
    // zero. A growth of 0.00 % is a real assumption and is still named. The last text shows that
    // the dropped sentence leaves no gap between its neighbours.
    EXPECT_THAT(Html(1), AllOf(Not(HasSubstr("Sehr geehrte")), Not(HasSubstr("Zinsbindungsfrist: nominal")),
                               Not(HasSubstr("Zinsbindungsdauer")), Not(HasSubstr("Nettorendite")),
                               Not(HasSubstr("Festschreibung in Höhe von")), Not(HasSubstr("Anschlusszins von")),
                               HasSubstr("Immobilie von 0,00 &#x25; p.a."),
                               HasSubstr("abweichen kann.<br>\nEinkommensteuer/ Kirchensteuer, Soli")));
}

TEST_F(Partnerbericht, TheExplanationsNameTheLoanAndTheInterestThatIsNotFinanced) {
    UseExample();
    CDarlehen& darlehen = *immo->Darlehen.front();
    // Gives the loan commitment interest, so that the cases below have both kinds of interest to
    // name.
    darlehen.SetBereitstProzent(3);
    darlehen.SetBereitstBeginn(CDatum(1, 4, 2024));
    // Monthly payments of 3.8 % a year are an effective 3.87 %.
    EXPECT_THAT(partnertexte::Prognose(*immo),
                HasSubstr("Nominalzins 3,80 &#x25;<br>\nAuszahlung 100 &#x25;<br>\nZinsbindungsdauer 10 Jahre<br>\n"
                          "Anfänglicher effektiver Zinssatz (gemäß PangV) 3,87 &#x25;"));

    // Interest that is financed is not named in the sentence. If both kinds are financed, the
    // sentence is missing and the next section follows directly.
    const struct {
        int bauzeitFinanziert, bereitstellungFinanziert;
        const char* ende;
    } cases[] = {
        {0, 0, "\nDie kalkulierten Bauzeitzinsen und Bereitstellungszinsen sind in der Position Dalehenszinsen"},
        {0, 1, "\nDie kalkulierten Bauzeitzinsen sind"},
        {1, 0, "\nDie kalkulierten Bereitstellungszinsen sind"},
        {1, 1, "\n<br>\n<b>Hausverwaltung"}};
    for (const auto& [bauzeit, bereitstellung, ende] : cases) {
        immo->BauzeitzinsenFinanzieren = bauzeit;
        immo->BereitstFinanzieren = bereitstellung;
        // The expected end is joined to the effective rate, so nothing else may stand between the
        // two.
        EXPECT_THAT(partnertexte::Prognose(*immo), HasSubstr(std::string("3,87 &#x25;<br>") + ende));
    }
}

TEST_F(Partnerbericht, MonthlyOutlays) {
    UsePlainProperty();
    // 300 a month. A rent holds until the next entry, so 500 leaves 200 over, 200 costs 100, 100
    // costs 200 and no rent costs the full 300.
    immo->Verwaltung = 3'600;
    SetRent(2024, 500);
    SetRent(2033, 200);
    SetRent(2035, 100);
    SetRent(2036, 0);
    // Nine years with 200 left over and one that costs 100, which gives an average of -170. A
    // surplus counts as a negative outlay here.
    EXPECT_DOUBLE_EQ(immo->XRQGetDurchschnittlicherMonatlicherAufwand().Value(), (9 * -200 + 100) / 10.0);
    // In these years there is always money left over, and the highest outlay is then 0 and not
    // negative.
    EXPECT_EQ(immo->XRQGetHoechstenMonatlichenAufwand(2024, 2032).Value(), 0);
    // This is the outlay of 2035; the 300 of 2036 is no longer in the range.
    EXPECT_EQ(immo->XRQGetHoechstenMonatlichenAufwandInDenErstenZehnJahren().Value(), 200);
    // Without an end there are no years to average over, and the result is 0.
    immo->RAPEnde = CDatum();
    EXPECT_EQ(immo->XRQGetDurchschnittlicherMonatlicherAufwand().Value(), 0);
}

TEST_F(Partnerbericht, MonthlyOutlaysKnowOfTheFundsRepaymentBeforeAnyPageIsPrinted) {
    UseExample();
    immo->Mieten.DeleteAll();
    immo->IF_MonatlicheEinzahlungen = 500;
    immo->IF_Ende = 1;
    immo->IF_Endjahr = 2030;
    // Read before anything is printed, as the test is about the first answer being the right one
    // already.
    const CMoney vorher = immo->XRQGetHoechstenMonatlichenAufwand(2035, 2040);
    // Printed only for its effect on the property; the outlay must be the same afterwards.
    Html(0);
    EXPECT_EQ(immo->XRQGetHoechstenMonatlichenAufwand(2035, 2040).Value(), vorher.Value());
}

TEST_F(Partnerbericht, TheLoansContributionIsTheCostOfTheInsuranceAndNoNeedBeforeRepayment) {
    UsePlainProperty();
    // The build-up covers only 2024 and 2025, so each row of the report has two figures.
    SetPlan(2025, 10);
    CDarlehen& darlehen = *immo->addDarlehen();
    darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    darlehen.SetBrutto(100'000);
    darlehen.SetNominalProzent(6);
    darlehen.Beitrag = 2'400;

    // 6 % of 100,000 is 6,000 a year, so two years need 12,000. The contribution of 2,400 a year
    // is not part of it.
    EXPECT_NEAR(immo->LiquiditaetsbedarfVorSteuernUndTilgung(2024, 2025).Value(), 12'000, 0.005);
    EXPECT_NEAR(immo->XRQGetDurchschnittlicherMonatlicherAufwand().Value(), 500, 0.005);
    // The highest outlay does include the contribution: 500 of interest and 200 for the insurance.
    // The average above leaves it out.
    EXPECT_NEAR(immo->XRQGetHoechstenMonatlichenAufwand(2024, 2025).Value(), 700, 0.005);
    ExpectInOrder(Text(1), {"nach Steuern -6.000 -6.000", "Kosten FLV -2.400 -2.400", "Steuern -8.400 -8.400",
                            "monatlich -700 -700", "pro Monat 200 200"});
}

TEST_F(Partnerbericht, OutsideTextsAreNotMarkup) {
    UseExample();
    // One text for the adviser, the number of the calculation and the salutation. It must come out
    // escaped, with %s and %n unchanged, which would not survive use as a format.
    immo->Vermittler = immo->BerechnungsNummer = immo->Erwerber[0]->Person.Ansprache = "<script>x</script> 5%s%n";
    EXPECT_THAT(Html(1), AllOf(Not(HasSubstr("<script>")), HasSubstr("<br>\n&lt;script&gt;x&lt;/script&gt; 5%s%n<br>"),
                               HasSubstr("Ihr Berater: &lt;script&gt;x&lt;/script&gt; 5%s%n")));
}

}  // namespace
