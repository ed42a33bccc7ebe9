/*
 * Checks the page that balances a property's final value against debt, equity, taxes and running
 * costs, and the yield derived from these payments. The tests set up the example or a plot bought
 * for 100,000, print both forms and compare rows and sentences. Most amounts can be recalculated
 * by hand from three years, 2024 to 2026, in which the value grows twice. The yield is the mean of
 * two rates, one of which lets the money work a year less than the other.
 */
#include "estavio/pages/vermoegenszuwachs.h"

#include "estavio/financing/darlehen.h"
#include "estavio/financing/vkosten.h"
#include "estavio/pages/vermoegensrechnung.h"
#include "shared/global.h"
#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

/// The markup of a row of the balance.
Matcher<std::string> HatZeile(const std::string& text, const std::string& betrag) {
    // Tabs and line breaks are part of the match, and the text has to be passed as it stands in
    // the markup, with a percent sign as its entity.
    return HasSubstr("\t<tr>\n\t\t<td valign=top>\n\t\t\t" + text +
                     "\n\t\t</td>\n\t\t<td align=right valign=top>\n\t\t\t" + betrag +
                     "\n\t\t</td>\n\t\t<td valign=top>\n\t\t\tEUR\n\t\t</td>\n\t</tr>\n");
}

class Vermoegenszuwachs : public SeitenTest {
protected:
    // The qualified name is needed because this overload hides the inherited one inside the class.
    std::string Html() { return SeitenTest::Html(&CImmobilie::VermoegenszuwachsbetrachtungDrucken); }
    std::string PdfText() { return Pdf<CVermoegenszuwachs>().FlowingText(); }

    void SetVertrauteKosten(double imJahr) {
        immobilie->VKText = "Kosten der Mietwohnung";
        CVKosten kosten;
        // The costs are a stored row that refers to the property by its ID, so a property with ID
        // 0 is inserted first.
        kosten.IDParent = immobilie->ID ? immobilie->ID : immobilie->Insert();
        kosten.Jahr = 2024;
        kosten.Betrag = imJahr;
        kosten.Insert();
    }
};

TEST_F(Vermoegenszuwachs, BothFormsBalanceTheExample) {
    Beispiel(2026);
    const std::string html = Html(), pdf = PdfText();
    // These rows are not the whole balance: 324,521 - 295,569 - 35,450 + 11,465 = 4,967, so rows
    // not listed here take off another 2,206 to reach 2,761.
    for (const auto& [text, betrag] : std::initializer_list<std::pair<std::string, std::string>>{
             {"./. Darlehensrestschuld", "295.569,--"},
             {"./. Eigenkapitaleinsatz in der Investitionsphase", "35.450,--"},
             {"Steuerersparnis der Investitionsphase", "11.465,--"},
             {"Überschuss", "2.761,--"}}) {
        EXPECT_THAT(html, HatZeile(text, betrag));
        EXPECT_THAT(pdf, HasSubstr(text + " " + betrag + " EUR"));
    }
    for (const std::string& seite : {html, pdf})
        EXPECT_THAT(seite,
                    AllOf(HasSubstr("Ein 41jähriger, verheirateter Erwerber mit einem zu versteuernden Einkommen "
                                    "von EUR 110.000,-- p.a. erwirbt eine Wohnimmobilie für EUR 315.000,--."),
                          HasSubstr("beigefügten Finanzierungsvorschlag vom 15.06.2024.")));
    // Two years of growth: 315,000 x 1.015^2 = 324,521.
    EXPECT_THAT(html, HatZeile("Wert der Immobilie im Jahr 2026, bei einer <br>angenommenen Wertsteigerung von 1,5 "
                               "&#x25; p.a.",
                               "324.521,--"));
    EXPECT_THAT(immobilie->Navigation, ElementsAre(StrEq("Vermoegenszuwachsbetrachtung")));
}

TEST_F(Vermoegenszuwachs, TheFundsPayoutIsCountedOnceAndLabelsFollowTheirAmounts) {
    // 3,600 of rent less 1,440 of tax, and 7,200 paid into a fund that pays them out at the end.
    Grundstueck();
    Vermieten(100);
    immobilie->IF_MonatlicheEinzahlungen = 200;
    immobilie->IF_Verwendung = CImmobilie::FondsWirdAusgezahlt;
    // 121,000 of value and 7,200 from the fund, less 100,000 of equity, 3,600 of liquidity and
    // 1,440 of tax, leave 23,160. Counting the payout twice would add another 7,200.
    const std::string schluss = "Auszahlung aus dem Sparplan 7.200,-- EUR Überschuss 23.160,-- EUR";

    // The tax of 1,440 is split by year: 40 % of 1,200 rent is 480 for 2024 and 960 for the two
    // years after it. The liquidity needed is 7,200 paid in less 3,600 of rent.
    EXPECT_THAT(Html(), AllOf(HasSubstr("Durchschnittssteuersatz in Höhe von 40 % erwirbt"),
                              HatZeile("./. Zusätzliche Steuerlast der Investitionsphase", "480,--"),
                              HatZeile("./. Zusätzliche Steuerlast von 2025 bis 2026 für Einkünfte aus VuV", "960,--"),
                              HatZeile("./. Liquiditätsbedarf (vor Steuern) in der Vermietungsphase", "3.600,--"),
                              HatZeile("Überschuss", "23.160,--")));
    EXPECT_THAT(PdfText(), HasSubstr("100.000,-- EUR ./. Zusätzliche Steuerlast der Investitionsphase 480,-- EUR "
                                     "./. Liquiditätsbedarf (vor Steuern) in der Vermietungsphase 3.600,-- EUR "
                                     "./. Zusätzliche Steuerlast von 2025 bis 2026 für Einkünfte aus VuV 960,-- EUR " +
                                     schluss));
    // The simple form merges liquidity and taxes into one row, 3,600 + 1,440 = 5,040, and must not
    // change the surplus.
    CGlobal().Set("ESTAVIO Vermoegenszuwachsbetrachtung einfach", 1);
    EXPECT_THAT(PdfText(),
                HasSubstr("100.000,-- EUR ./. Liquiditätsbedarf in der Vermietungsphase 5.040,-- EUR " + schluss));
}

TEST_F(Vermoegenszuwachs, TheYieldIsNamedBetweenTheThresholdAnd18Percent) {
    // The value grows for two years; counted from the start of the first year, the money works for three.
    Grundstueck();
    const char* einzelwerte = "ergibt sich ein Wert von";
    // 100,000 become 121,000. Over three years that is the cube root of 1.21, or 6.6 %, over two
    // the square root, or 10.0 %; the mean is 8.3 %.
    EXPECT_THAT(Html(),
                AllOf(HasSubstr("nach Steuern 8,3 &#x25;.</h6>"), HasSubstr("6,6 &#x25; (10,0 &#x25;).</big>")));
    EXPECT_THAT(PdfText(), AllOf(HasSubstr("nach Steuern 8,3 %."), HasSubstr("6,6 % (10,0 %).")));
    EXPECT_EQ(immobilie->BarwertAb, 4);

    // Just above the 8.3 %, so the section disappears.
    immobilie->BarwertAb = 8.5;
    EXPECT_THAT(PdfText(), Not(HasSubstr("Barwertanalyse")));

    // The rates are now 16.0 % and 25 %. Their mean of 20.5 % is above the limit, so neither the
    // mean nor the single values are printed.
    immobilie->IndexObjektwert = 25;
    immobilie->NurBarwertanalyse = 1;
    EXPECT_THAT(Html(), AllOf(HasSubstr("über 18 &#x25;.</h6>"), Not(HasSubstr(einzelwerte))));
    EXPECT_THAT(PdfText(), AllOf(StartsWith("Vermögenszuwachsbetrachtung Barwertanalyse"), HasSubstr("über 18 %."),
                                 Not(HasSubstr(einzelwerte))));

    immobilie->IndexObjektwert = 4.8;  // A mean of 3.99
    // With NurBarwertanalyse still set there is no balance to print either, which leaves an empty
    // table.
    EXPECT_THAT(Html(), HasSubstr("cellpadding=\"4\" >\n</table>\n"));
}

TEST_F(Vermoegenszuwachs, WithoutAPaymentNoYieldIsClaimed) {
    Grundstueck();
    CDarlehen& zinslos = *immobilie->addDarlehen();
    zinslos.SetBrutto(100'000);
    zinslos.SetNominalProzent(0);
    zinslos.SetTilgungProzent(0);
    // The loan pays the full price and costs nothing, so the buyer puts in no money that could
    // bear a yield. The surplus is the growth alone, 121,000 - 100,000.
    EXPECT_THAT(Html(), AllOf(HatZeile("Überschuss", "21.000,--"), Not(HasSubstr("Barwertanalyse"))));
    EXPECT_THAT(PdfText(), Not(HasSubstr("Barwertanalyse")));
}

// In the third case, 30 % in place of the unknown rate would give a mean of 16.5 %, which leaves
// open whether the real one passes 18 %. In the fourth, (16.2 + 30) / 2 = 23.1 % already passes
// it, so the answer is certain without the exact rate.
TEST(Kapitalverzinsung, ASearchMarkIsNoRate) {
    const struct {
        std::vector<double> zahlungen;
        double endwert;
        bool ueber18;
    } faelle[] = {
        {{100'000}, 105'000, false},         // 5 %, but no time passes after the end of the only year.
        {{-1'000, -1'000}, 50'000, false},   // Nothing is put in.
        {{1'000, 100'000}, 104'000, false},  // 2.9 % and an unknown rate above 30 %.
        {{100'000, 0}, 135'000, true},       // 16.2 % and 35 %.
        {{100'000, 0}, 200'000, true},       // 41 % and 100 %.
    };
    for (const auto& [zahlungen, endwert, ueber18] : faelle) {
        const Kapitalverzinsung verzinsung = Kapitalverzinsung::Aus(zahlungen, endwert);
        // A mean of 0 stands for no usable yield. The final values differ from case to case, so
        // they identify the one that failed.
        EXPECT_TRUE(ueber18 ? verzinsung.UeberHoechstwert() : verzinsung.Mittel() == 0) << endwert;
    }
}

TEST_F(Vermoegenszuwachs, FamiliarCostsGiveASecondYieldWithAFootnote) {
    // The rates solve 100,000 = 95,000 q^3 - 5,000 q^2 - 5,000 q, and the same with one power less.
    Grundstueck();
    // Without growth 100,000 come back as 100,000, a yield of 0 % that stays below the threshold.
    // The section therefore opens with the yield that allows for the familiar costs.
    immobilie->IndexObjektwert = 0;
    SetVertrauteKosten(5'000);
    EXPECT_THAT(PdfText(),
                AllOf(HasSubstr("(ohne angenommene Wertsteigerung) 100.000,--"),
                      HasSubstr("Barwertanalyse Unter Berücksichtigung vertrauter Kosten² beträgt die Verzinsung des "
                                "eingesetzten Barkapitals nach Steuern 6,5 %."),
                      HasSubstr("Jahreswerte sowohl"), HasSubstr("5,3 % (7,8 %)."),
                      HasSubstr("2) Ohne Kosten der Mietwohnung")));

    immobilie->Wohnflaeche = immobilie->FlaecheSelbstgenutzt = 80;
    EXPECT_THAT(PdfText(), AllOf(HasSubstr("Jahreswerte³ sowohl"), HasSubstr("3) Der Geldwerte Vorteil")));
    // The forms number their notes separately: this one is 3) in the PDF and 2) in the HTML.
    EXPECT_THAT(Html(), HasSubstr("<br>\n<sup>2)</sup> Der Geldwerte Vorteil"));
}

TEST_F(Vermoegenszuwachs, FootnotesFollowTheirMarksAtAnyThreshold) {
    // The yields are 8.3 % without and about 14 % with the familiar costs.
    Grundstueck();
    SetVertrauteKosten(5'000);
    immobilie->Wohnflaeche = immobilie->FlaecheSelbstgenutzt = 80;
    // The threshold lies between the two yields, so the lower one is dropped while marks and notes
    // must still agree.
    immobilie->BarwertAb = 10;
    EXPECT_THAT(PdfText(), AllOf(HasSubstr("vertrauter Kosten²"), HasSubstr("2) Ohne Kosten der Mietwohnung"),
                                 HasSubstr("Jahreswerte³"), HasSubstr("3) Der Geldwerte Vorteil")));
}

TEST_F(Vermoegenszuwachs, TheFullestPageIsTidyAndShowsOutsideTextsAsTheyAre) {
    Beispiel();
    immobilie->FlaecheSelbstgenutzt = 20;
    SetMiete(800, 250);
    SetVertrauteKosten(1'200);
    immobilie->Erhaltungsaufwand = 5'000;
    immobilie->IF_Bezeichnung = boeserText;
    immobilie->IF_MonatlicheEinzahlungen = 50;
    for (const auto& darlehen : immobilie->Darlehen) {
        darlehen->STText = "Sondertilgung";
        darlehen->SetSondertilgung(5'000);
        darlehen->SetSTJahr(2030);
    }
    EXPECT_THAT(Html(), HasSubstr("./. Darlehensrestschuld<small><br>EUR 9.500,-- wurden aus dem "
                                  "&lt;script&gt;x&lt;/script&gt; 5%s%n entnommen und zur Tilgung verwendet.</small>"));
    const PdfCheck pdf = Pdf<CVermoegenszuwachs>();
    EXPECT_TRUE(pdf.IsValid());
    // Another note comes first on this page, so the familiar costs move from 2) to 3), and their
    // mark has to move along.
    EXPECT_THAT(pdf.FlowingText(), HasSubstr("berücksichtigt. 3) Ohne Kosten der Mietwohnung"));
    EXPECT_THAT(pdf.Text(),
                AllOf(HasSubstr(boeserText), HasSubstr("EUR 5.000,--.\nIm "), HasSubstr("vertrauter Kosten³"),
                      HasSubstr("EUR 315.000,-- zzgl. Erhaltungsaufwand in Höhe von EUR 5.000,--.\n")));
}

}  // namespace
