#include "estavio/pages/kurzbetrachtung.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

class Kurzbetrachtung : public BeispielseitenTest {
protected:
    static constexpr auto html = &CImmobilie::KurzbetrachtungDrucken;
    void BeideSagen(std::initializer_list<const char*> texte) { SeitenTest::BeideSagen<CKurzbetrachtung>(html, texte); }
};

// The monthly amounts are twelfths of the year 2026, which the tests of the calculation work out by hand.
TEST_F(Kurzbetrachtung, BothFormsSumUpTheExample) {
    immobilie->AufwandNachTilgungInKurzbetrachtung = 1;
    BeideSagen(
        {"Kaufpreis 315.000,-- EUR Nebenkosten 30.450,-- EUR Gesamtaufwand 345.450,-- EUR "
         "Darlehen (Nettohypotheken) 310.000,-- EUR",
         "eingesetztes Eigenkapital 35.450,-- EUR ./. Überschuss aus der Investitionsphase nach Steuern",
         "Liquiditätsbedarf in der Investitionsphase nach Steuern",
         "Vermietungsphase (Betrachtet wird hier das erste Jahr nach Beginn der Vermietung, also 2026) "
         "Monatliche Ausgaben 943,-- EUR Zinsen 844,-- EUR Nebenkosten 99,-- EUR "
         "./. Monatliche Einnahmen 1.040,-- EUR Wohnung 979,-- EUR 1 Stellplatz 61,-- EUR "
         "./. Voraussichtliche Steuererstattung (monatlich) 624,-- EUR Monatlicher Überschuss 722,-- EUR "
         "Monatliche Sparrate (Tilgung) 588,-- EUR Annuitätentilgung 588,-- EUR "
         "Monatlicher Überschuss nach Tilgung 134,-- EUR "
         "Bitte beachten Sie den beigefügten Finanzierungsvorschlag vom 15.06.2024"});

    // Monthly interest of 3.8 % a year compounds to 3.87 %.
    EXPECT_THAT(Pdf<CKurzbetrachtung>().Text(),
                HasSubstr("1) Musterbank AG 210.000,-- EUR 3,80 % 10 Jahre 100 % 2,00 % 3,87 %\n"));
    EXPECT_THAT(HtmlWorte(html), HasSubstr("210.000,-- EUR 100,00 % 10 Jahre 2,00 % 3,80 % 3,87 %"));
    EXPECT_THAT(Html(html),
                AllOf(HasSubstr("</td valign=top>\n</tr>\n<tr>\n<td valign=top>\n<a name=\"Kurzbetrachtung\">"),
                      HasSubstr("\t<tr>\n\t\t<td>\n\t\t\t&nbsp;\n\t\t</td>\n\t\t<td>\n\t\t\tZinsen\n\t\t</td>\n"
                                "\t\t<td align=right>\n\t\t\t844,--\n\t\t</td>\n"
                                "\t\t<td colspan=3>\n\t\t\tEUR\n\t\t</td>\n\t</tr>\n"),
                      EndsWith("</p>\n</td>\n</tr>\n</table>\n")));
}

TEST_F(Kurzbetrachtung, MonthlyCostsWithoutTaxEffectCountInTheYearsTheyApply) {
    // 100 a month more to pay leave the tax refund of 624 as it is: 943 + 100 out, 722 - 100 and 134 - 100 left.
    immobilie->AufwandNachTilgungInKurzbetrachtung = 1;
    immobilie->ZusatzKostenMtl = 100;
    immobilie->ZusatzKostenMtlText = "Mietpool";
    BeideSagen(
        {"Monatliche Ausgaben 1.043,-- EUR Zinsen 844,-- EUR Nebenkosten 99,-- EUR Mietpool 100,-- EUR "
         "./. Monatliche Einnahmen 1.040,-- EUR",
         "./. Voraussichtliche Steuererstattung (monatlich) 624,-- EUR Monatlicher Überschuss 622,-- EUR",
         "Monatlicher Überschuss nach Tilgung 34,-- EUR"});

    immobilie->ZusatzKostenMtlJahr = 2027;  // after the year that the page looks at
    BeideSagen({"Monatliche Ausgaben 943,-- EUR Zinsen 844,-- EUR Nebenkosten 99,-- EUR ./. Monatliche",
                "Monatlicher Überschuss 722,-- EUR"});
}

TEST_F(Kurzbetrachtung, MarketingIsListedSoThatTheRowsAddUp) {
    // It bears 7 % of transfer tax and notary's fees.
    immobilie->Marketing = 1'000;
    BeideSagen({"Kaufpreis 315.000,-- EUR Nebenkosten 30.520,-- EUR Marketing 1.000,-- EUR Gesamtaufwand 346.520,--"});
}

TEST_F(Kurzbetrachtung, LabelsFollowTheSignOfTheirAmounts) {
    // Land without a cost or a rent has no figure for a month of its use: that phase is left out with its heading.
    Grundstueck();
    EXPECT_THAT(HtmlWorte(html) + Pdf<CKurzbetrachtung>().FlowingText(), Not(HasSubstr("Nutzungsphase")));
    immobilie->AufwandNachTilgungInKurzbetrachtung = 1;
    EXPECT_THAT(Pdf<CKurzbetrachtung>().Text(), Not(AnyOf(HasSubstr("Monatlich"), HasSubstr("Darlehen"))));
    EXPECT_THAT(HtmlWorte(html), Not(HasSubstr("nach Tilgung")));

    // A rent of 1,000 leaves 600 after tax, and 700 go into the fund.
    Vermieten(1'000);
    immobilie->IF_Bezeichnung = "Depot";
    immobilie->IF_MonatlicheEinzahlungen = 700;
    BeideSagen(
        {"Einzahlung in Depot 8.400,-- EUR ./. Überschuss aus der Investitionsphase nach Steuern 7.200,-- EUR "
         "Liquiditätsbedarf in der Investitionsphase nach Steuern 101.200,-- EUR",
         "Monatlicher Überschuss 600,-- EUR Monatliche Sparrate (Tilgung) 700,-- EUR Depot 700,-- EUR "
         "Monatlicher Aufwand nach Tilgung 100,-- EUR"});
    BeideSagen({"Zusätzliche Steuerlast für Einkünfte aus VuV (monatlich) 400,-- EUR"});
    EXPECT_THAT(HtmlWorte(html), Not(HasSubstr("Steuererstattung")));
}

TEST_F(Kurzbetrachtung, ACarriedLossCountsWhateverWasPrintedBefore) {
    // The loss falls between the completion and the year shown, and after the end of the fund plan.
    immobilie->Bezug = CDatum(1, 1, 2027);
    immobilie->TabellenBis = 2024;
    immobilie->addWerbkost(2027, "Schaden", 300'000);
    const std::string zuerst = Pdf<CKurzbetrachtung>().Text();
    immobilie->SteuerBerechnenBis(2035);
    ASSERT_GT(immobilie->sumVerlustvortrag(2028).Value(), 0);
    EXPECT_EQ(Pdf<CKurzbetrachtung>().Text(), zuerst);
}

TEST_F(Kurzbetrachtung, TheLoanTableShowsStepsKindsAndSpecialRepayments) {
    immobilie->Darlehen[1]->SetSondertilgPa(5);
    for (const double satz : {1.5, 0.0, 2.75}) immobilie->Darlehen[1]->AddZinssatz(2, satz);
    CDarlehen& police = NeuesDarlehen("Kreissparkasse Musterland-Nord", 10'000);
    police.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    police.LVText = "Police";
    CDarlehen& wucher = NeuesDarlehen("Privat", 5'000);
    wucher.SetTilgungsart(TILGUNGSART_LINEAR);
    wucher.SetTilgungsbetrag(250);
    wucher.SetNominalProzent(40);

    // The effective rate is that of the first step charged: (1 + 0.015 / 12)^12 - 1 = 1.51 %, not 2.53 % of 2.5 %.
    const PdfCheck pdf = Pdf<CKurzbetrachtung>();
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_THAT(pdf.Text(), HasSubstr("2) KfW 100.000,-- EUR 1,50 % 10 Jahre 100 % 2,50 % 1,51 %\n0,00 %\n2,75 %\n"
                                      "3) Kreissparkasse 10.000,-- EUR 4,00 % 5 Jahre 100 % Police 4,07 %\n"
                                      "Musterland-Nord\n"
                                      "4) Privat 5.000,-- EUR 40,00 % 5 Jahre 100 % 250,-- EUR\n"
                                      "Für Kondition 2 wird eine jährliche Sondertilgung in Höhe von 5,00 % der"));
    EXPECT_NEAR(pdf.Word("2)").Baseline() - pdf.Word("3)").Baseline(), 32, 0.01);
    EXPECT_THAT(HtmlWorte(html), HasSubstr("10 Jahre 2,50 % 1,50 % 1,51 %"));
}

}  // namespace
