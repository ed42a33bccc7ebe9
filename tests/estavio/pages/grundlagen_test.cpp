// The calculation bases, the depreciation bases and the preview of the tax form.

#include "estavio/financing/darlehen.h"
#include "estavio/pages/anlage_v.h"
#include "estavio/property/erwerber.h"
#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace ::testing;

// Pdf() and Html() hide the base's functions of the same names and fix the page, so the tests need
// no arguments.
class Berechnungsgrundlagen : public BeispielseitenTest {
protected:
    PdfCheck Pdf() { return SeitenTest::Pdf({page_kind::Berechnungsgrundlagen}); }
    std::string Html() { return SeitenTest::Html(&CImmobilie::BerechnungsgrundlagenDrucken); }
};

TEST_F(Berechnungsgrundlagen, TheExampleFitsOnePage) {
    const PdfCheck pdf = Pdf();
    EXPECT_EQ(pdf.PageCount(), 1);
    EXPECT_TRUE(pdf.IsValid());
    // Heights are measured from the lower edge of the sheet, so this keeps the text clear of the
    // foot.
    EXPECT_GT(pdf.Word("gerundet.").bottom, 90);
    EXPECT_THAT(pdf.Text(),
                AllOf(HasSubstr("Erwerber Frau Geburtsdatum 12.04.1982\n"),
                      ContainsRegex("2024 80.000,-- EUR Splittingtabelle 8 ?%\nAb 2024 wird von einer jährlichen "
                                    "Steigerung des Einkommens in Höhe von 1,00 % ausgegangen.\n"),
                      HasSubstr("3 Zimmer, Wohnfläche 80,00 m²\nKauf 20.02.2024\n"
                                "Beginn der Kaufpreis(raten)zahlung 01.03.2024\n"
                                "Fertigstellung 01.12.2024\nBezug / Vermietung 01.01.2025\n")));
    // The PDF breaks sentences at the width of the page, hence its flowing text. With that, one
    // set of expectations serves both forms.
    for (const std::string& page : {pdf.FlowingText(), Visible(Html())})
        EXPECT_THAT(page, AllOf(HasSubstr("sind ab 01.01.2025 mit EUR 1.020,-- kalkuliert."),
                                HasSubstr("beträgt ab dem Jahr 2024 jährlich 2,00 %."),
                                HasSubstr("Die Wertsteigerung der Immobilie wird ab dem Jahr 2025 mit jährlich 1,50 %"),
                                HasSubstr("abgestimmt; es werden die zur Zeit gültigen Einkommensteuertabellen")));
}

TEST_F(Berechnungsgrundlagen, BothPagesListEveryBuyerWithHisIncomes) {
    // The lines of an address cell run together here.
    const std::string buyers[] = {
        "\nAdresse FrauDr. Anna MüllerAm Schloßgarten 570173 Stuttgart Geburtsdatum Familienstand 12.04.1982 "
        "verheiratet\n"
        "Jahr zu verst. Einkommen Besteuerung Kirchensteuer\n2024 110.000,-- EUR Splittingtabelle 8 %\n",
        "\nAdresse HerrJürgen MüllerAm Schloßgarten 570173 Stuttgart Geburtsdatum Familienstand 30.09.1979 "
        "verheiratet\n"
        "Jahr zu verst. Einkommen Besteuerung Kirchensteuer\n2024 80.000,-- EUR Splittingtabelle 8 %\n",
    };
    const std::string html = Visible(Html());
    std::string pdf = Pdf().Text();
    // In HTML the whole block of a buyer is compared, which also shows that each income stands
    // with its own buyer. The PDF is laid out differently, so only the dates of birth and the
    // marital status are checked there.
    for (const std::string& buyer : buyers) EXPECT_THAT(html, HasSubstr(buyer));
    EXPECT_THAT(pdf, AllOf(HasSubstr("Geburtsdatum 12.04.1982"), HasSubstr("Geburtsdatum 30.09.1979")));
    // Replace changes the text and returns the number of hits, so it comes last and works on a
    // copy that is not const.
    EXPECT_EQ(Replace(pdf, "Familienstand verheiratet", ""), 2);
}

// First the completion lies fifty years before the purchase and has to disappear, then it lies
// after it and has to appear.
TEST_F(Berechnungsgrundlagen, AnOldBuildingBoughtAsItStandsShowsNoCompletion) {
    // A building of 1974, bought on 01.04.2024 and let from then on: its purchase is no completion.
    immobilie->KpNeubau = immobilie->KpNeubauGewerbe = immobilie->Sanierung = immobilie->Denkmal = 0;
    immobilie->Baujahr = 1974;
    immobilie->Notar = CDatum();
    immobilie->Kauf = immobilie->Bezug = "01.04.2024";
    immobilie->Fertigstellung = "01.01.1974";
    // "Fertigstellung 01." covers both ways to fail: printing the old 01.01.1974, and passing off
    // the purchase on 01.04.2024 as a completion.
    for (const std::string& page : {Pdf().Text(), Visible(Html())})
        EXPECT_THAT(page, AllOf(Not(HasSubstr("Fertigstellung 01.")), HasSubstr("Bezug / Vermietung 01.04.2024")));

    // One that is given after the purchase is shown.
    immobilie->Fertigstellung = "01.09.2024";
    for (const std::string& page : {Pdf().Text(), Visible(Html())})
        EXPECT_THAT(page, HasSubstr("Fertigstellung 01.09.2024"));
}

TEST_F(Berechnungsgrundlagen, WithoutRentOrCostsTheirSentencesNameZero) {
    // Rent, costs and parking spaces all go, since any of them would give the sentences a figure
    // other than zero.
    immobilie->Mieten.DeleteAll();
    immobilie->Verwaltung = immobilie->VerwaltungSE = immobilie->Instandhaltung = 0;
    immobilie->AnzahlStellplatz = 0;
    const std::string pdf = Pdf().FlowingText();
    for (const std::string& page : {pdf, Visible(Html())}) {
        EXPECT_THAT(page, AllOf(HasSubstr("Die monatlichen Mieteinnahmen (0,00 EUR/m"),
                                HasSubstr("sind ab 01.01.2025 mit EUR 0,-- kalkuliert.")));
        // These are the gaps that would remain if a zero were printed as an empty text.
        EXPECT_THAT(page, AllOf(Not(HasSubstr("( EUR")), Not(HasSubstr("mit EUR  ")), Not(HasSubstr("EUR ."))));
    }
    EXPECT_THAT(pdf, HasSubstr("Die jährlichen Kosten für Verwaltung betragen EUR 0,00."));
}

TEST_F(Berechnungsgrundlagen, OnlyTheSalutationLosesItsNAndEmptyCaptionsHaveADefault) {
    CErwerber& erwerber = *immobilie->Erwerber[1];
    // "Herrn" has to become "Herr" in the heading, while the street that begins with the same
    // letters stays whole. A replacement over the full address would fail here.
    erwerber.Person.Anrede = "Herrn";
    erwerber.Adresse.Strasse = "Herrnhuter Weg 1";
    // With a rate of 7 the PDF's income line ends after the name of the tax table, where the
    // example's 8 would be printed behind it.
    erwerber.Steuerdaten.Einkommensjahre.front().Kichensteuersatz = 7;
    // A fixed rate for the first buyer brings in the sentence about an average tax rate, while the
    // second buyer keeps the tax table.
    immobilie->Erwerber[0]->Steuerdaten.Steuerprogression = 35;
    immobilie->FertigstellungsBezeichnung = immobilie->BezugsBezeichnung = "";
    EXPECT_THAT(Pdf().Text(), AllOf(HasSubstr("Erwerber Herr Geburtsdatum"), HasSubstr("Herrnhuter Weg 1"),
                                    HasSubstr("80.000,-- EUR Splittingtabelle\n"),
                                    HasSubstr("Durchschnittssteuersatz in Höhe von 35,00 % ausgegangen."),
                                    HasSubstr("Fertigstellung 01.12.2024\nBezug / Vermietung 01.01.2025\n")));
}

TEST_F(Berechnungsgrundlagen, OwnUseAndValuePreservationChangeTheWording) {
    // All 80 m² are used by the owner. The sentence about rent therefore goes, and the caption
    // "Bezug / Vermietung" shrinks to "Bezug".
    immobilie->FlaecheSelbstgenutzt = 80;
    immobilie->IndexKostenAbJahr = 2030;
    immobilie->Text_Wertsteigerung = "Werterhalt";
    immobilie->WerterhaltInflationsbedingt = 1;
    const std::string pdf = Pdf().Text(), html = Visible(Html());
    for (const std::string& page : {pdf, html})
        EXPECT_THAT(page, AllOf(HasSubstr("80,00 m², davon selbstgenutzt 80,00 m²"), HasSubstr("\nBezug 01.01.2025"),
                                HasSubstr("ab dem Jahr 2030 jährlich"), Not(HasSubstr("Mieteinnahmen"))));
    // With the same setting, only the PDF gives inflation as the reason; the HTML page leaves
    // these words out.
    EXPECT_THAT(pdf, HasSubstr("Der Werterhalt der Immobilie wird aufgrund der Inflation ab dem Jahr 2025"));
    EXPECT_THAT(html, HasSubstr("Der Werterhalt der Immobilie wird ab dem Jahr 2025"));
}

TEST_F(Berechnungsgrundlagen, ThePartnerConceptShortensThePage) {
    immobilie->XRQAktiv = 1;
    // Compared as raw HTML, because Visible would remove the column spans that belong to the
    // shortened layout.
    EXPECT_THAT(Html(), AllOf(HasSubstr("&nbsp;</a><h1>Berechnungsgrundlagen</h1></td>\n"),
                              HasSubstr("\t<tr valign=\"top\">\n\t\t<td colspan=4>\n\t\t\t<b>Kauf</b>\n\t\t</td>\n"
                                        "\t\t<td colspan=2>\n\t\t\t20.02.2024\n\t\t</td>\n\t</tr>\n"),
                              Not(AnyOf(HasSubstr("Fertigstellung"), HasSubstr("Hinweis"), HasSubstr("printed by")))));
}

TEST_F(Berechnungsgrundlagen, IncomesFromSixYearsBeforeToThirtyAfterThePurchaseContinueOnCountedPages) {
    CSteuerdaten& daten = immobilie->Erwerber[0]->Steuerdaten;
    CEinkommen zeile = daten.Einkommensjahre.front();
    // Adds 51 years, far more than may be shown. The purchase is in 2024, so the rows run from
    // 2024 - 6 = 2018 to 2024 + 30 = 2054.
    for (zeile.Jahr = 2010; zeile.Jahr <= 2060; ++zeile.Jahr) daten.AddEinkommen(zeile);
    // "Kirchensteuer" is the last heading of the table, so 2018 directly below it proves that 2010
    // to 2017 are left out. The sentence about the rise of the income starts from the last year
    // shown.
    EXPECT_THAT(Pdf().Text(), AllOf(HasSubstr("Kirchensteuer\n2018 110.000,--"), HasSubstr("Ab 2054 wird"),
                                    Not(HasSubstr("2055")), HasSubstr("gerundet.")));
}

class Bemessungsgrundlagen : public BeispielseitenTest {
protected:
    std::string Pdf() { return SeitenTest::Pdf({page_kind::Bemessungsgrundlagen}).FlowingText(); }
    // Line ends become spaces here, so that the same expected text fits the flowing text of the
    // PDF.
    std::string Html() {
        return Replaced(Visible(SeitenTest::Html(&CImmobilie::BemessungsgrundlagenDrucken)), "\n", " ");
    }
};

// The old building's 63,500 take 5.5 %, which is 3,492.50, and half of the notary's 1.5 %, which
// is 476.25, together 67,468.75 and printed as 67,469. The listed part works alike: 200,000 +
// 11,000 + 1,500 = 212,500.
TEST_F(Bemessungsgrundlagen, TheExampleCarriesTransferTaxAndHalfTheNotary) {
    // Nine tenths of the parking space are building; Saxony charges 5.5 %, the notary 1.5 %.
    const std::string altbau =
        "Bemessungsgrundlage für lineare Abschreibung Kaufpreis Altbausubstanz inkl. Stellplätze 63.500,-- EUR "
        "auf Altbausubstanz entfallende Grunderwerbsteuer 3.493,-- EUR "
        "Notar- und Gerichtskosten ohne Kapitalbeschaffungskosten 476,-- EUR ";
    const std::string denkmal =
        "Denkmalschutzkosten 200.000,-- EUR auf Denkmalschutzkosten entfallende Grunderwerbsteuer 11.000,-- EUR "
        "auf Denkmalschutzkosten entfallende Notar- und Gerichtskosten 1.500,-- EUR Bemessungsgrundlage 212.500,-- EUR";
    EXPECT_THAT(Pdf(), AllOf(HasSubstr(altbau + "Bemessungsgrundlage 67.469,--"), HasSubstr(denkmal),
                             Not(HasSubstr("Neubau"))));
    // Both leave out the grant that there is not.
    EXPECT_THAT(Html(), AllOf(HasSubstr(altbau + "Bemessungsgrundlage 67.469,--"), HasSubstr(denkmal),
                              HasSubstr("Sanierungkosten 20.000,--")));
}

// The outdoor facilities show the steps: 11,900 less 1,900 of VAT is 10,000 net, the broker's 3 %
// of it are 300, and all fees at 9.25 % are 925, which gives 10,925. The new building's 119,000
// over 80 m² are 1,487.50 a square metre, printed as 1,488.
TEST_F(Bemessungsgrundlagen, EveryPartAtOnce) {
    AddEveryBuildingPart(*immobilie);
    const std::string pdf = Pdf(), html = Html();
    // The fees are 5.5 + 0.75 + 3 % of the net price.
    for (const std::string& page : {pdf, html})
        EXPECT_THAT(page,
                    AllOf(HasSubstr("Kaufpreis Aussenanlagen 11.900,-- EUR ./. Mehrwertsteuer 1.900,-- EUR"),
                          HasSubstr("Maklergebühr (anteilig) 300,-- EUR Bemessungsgrundlage 10.925,-- EUR"),
                          HasSubstr("Herstellungskosten Neubau (1.488,-- EUR/m²) 119.000,-- EUR"),
                          // The special depreciation's base takes the fees as the straight line's does.
                          HasSubstr("Bemessungsgrundlage (maximal EUR 4.000,--/m²) 106.348,-- EUR"),
                          HasSubstr("./. Zuschuss aus KfW-Förderprogramm 15.000,-- EUR"),
                          HasSubstr("des Erhaltungsaufwands Erhaltungsaufwand 20.000,-- EUR auf Erhaltungsaufwand")));
    // The grant of 25 a square metre makes 2,000 for the 80 m².
    EXPECT_THAT(pdf, AllOf(HasSubstr("./. Kostenzuschuss 25,00 EUR/m² 2.000,--"), HasSubstr("grundlage 54.625,--")));
    // HTML uses another word for the same grant and leaves out the commercial part.
    EXPECT_THAT(html, AllOf(HasSubstr("./. Sanierungskostenzuschuss 25,00 EUR/m²"), Not(HasSubstr("Gewerbe"))));
}

TEST_F(Bemessungsgrundlagen, TheSpecialDepreciationsCapFollowsTheApplicationYear) {
    AddEveryBuildingPart(*immobilie);
    immobilie->JahrBauantrag = 2020;  // § 7b EStG: at most 2,000 €/m² for applications of 2018 to 2021
    // The test before this one gets 4,000 from the same building parts, so the application year
    // alone brings the lower cap.
    for (const std::string& page : {Pdf(), Html()})
        EXPECT_THAT(page,
                    AllOf(HasSubstr("Bemessungsgrundlage (maximal EUR 2.000,--/m²)"), Not(HasSubstr("4.000,--/m²"))));
}

TEST_F(Bemessungsgrundlagen, TheNewBuildingsTitleNamesItsKindOfDepreciation) {
    // The example's contract of 20.02.2024 lies in the declining balance's window; the application year does not
    // count for it.
    immobilie->KpNeubau = 100'000;
    // Without a choice the application year decides: 2005 still gives the declining balance, while
    // 2006 or no year at all gives the straight line. With the choice made, the date of the
    // contract decides instead, which is why 2022 and 2023 give the same title and the contract of
    // 29.09.2023 does not.
    const struct {
        int bauantrag, degressivGewaehlt;
        const char *notar, *titel;
    } cases[] = {{2005, 0, "20.02.2024", "degressive Abschreibung"},
                 {2006, 0, "20.02.2024", "lineare Neubauabschreibung"},
                 {0, 0, "20.02.2024", "lineare Neubauabschreibung"},
                 {2023, 1, "20.02.2024", "degressive Abschreibung"},
                 {2022, 1, "20.02.2024", "degressive Abschreibung"},
                 {2023, 1, "29.09.2023", "lineare Neubauabschreibung"}};  // contract before the window
    for (const auto& [bauantrag, degressivGewaehlt, notar, titel] : cases) {
        // All three inputs are set in every round, because the rounds share one property and
        // nothing may remain from the case before.
        immobilie->JahrBauantrag = bauantrag;
        immobilie->Neubau6x6 = degressivGewaehlt;
        immobilie->Notar = notar;
        for (const std::string& page : {Pdf(), Html()}) EXPECT_THAT(page, HasSubstr(titel)) << bauantrag << notar;
    }
}

TEST_F(Bemessungsgrundlagen, AnOwnerOccupierSeesOnlyTheBasesThatHeWritesOff) {
    // He writes off the listed building and the outdoor facilities alone; both pages show what is taken.
    immobilie->FlaecheSelbstgenutzt = 80;
    for (const std::string& page : {Pdf(), Html()})
        EXPECT_THAT(page, AllOf(HasSubstr("Bemessungsgrundlage für Abschreibung der Denkmalschutzkosten"),
                                HasSubstr("Bemessungsgrundlage 212.500,--"), Not(HasSubstr("lineare")),
                                Not(HasSubstr("Sanierung"))));

    // Without them, neither page is printed or counted.
    immobilie->Denkmal = 0;
    immobilie->Seitenzaehler = 0;
    // The HTML function returns without any output, not even an empty frame, and leaves the page
    // counter alone.
    EXPECT_EQ(Html(), "");
    EXPECT_EQ(immobilie->Seitenzaehler, 0);
    // The tax form is requested as well, so that the report is not empty. The single page is that
    // form, and the bases add none.
    EXPECT_EQ(SeitenTest::Pdf({page_kind::Bemessungsgrundlagen, page_kind::AnlageV}).PageCount(), 1);
}

TEST_F(Bemessungsgrundlagen, APageThatPrintsNothingIsNotCounted) {
    // Without a price of the object the report has no page of bases.
    immobilie->KpGrund = immobilie->KpAltbau = 0;
    EXPECT_EQ(SeitenTest::Pdf({page_kind::Bemessungsgrundlagen, page_kind::AnlageV}).PageCount(), 1);
}

using AnlageV = BeispielseitenTest;

TEST_F(AnlageV, ShowsTheYearAsCalculatedByHand) {
    immobilie->AnlageVJahr = 2026;
    // An absurd loss is planted for the year of the form. Printing has to calculate it anew, or it
    // would wipe out the incomes below.
    immobilie->Erwerber[0]->Steuerdaten.SetVerlustvortrag({2026, 999'999});
    const PdfCheck pdf = Pdf({page_kind::AnlageV});
    EXPECT_TRUE(pdf.IsValid());
    // The incomes are 110,000 and 80,000 raised twice by 1 %, which gives 112,211 and 81,608. Of
    // the loss of 20,273 the first buyer bears 60 %, so 112,211 - 12,164 = 100,047 remains. The
    // saving is 27,552 + 16,124 - 22,800 - 13,387 = 7,489.
    EXPECT_THAT(pdf.Text(), AllOf(HasSubstr("So könnte Ihre Steuererklärung 2026 aussehen:"),
                                  HasSubstr("04229 Leipzig, Lindenstraße 12"),
                                  HasSubstr("Zu versteuerndes Einkommen, Herr Jürgen Müller € 81.608\n"
                                            "Steuerlast € 16.124\n"
                                            "./. Verlust aus Vermietung und Verpachtung € 20.273\n"
                                            "Neu zu versteuerndes Einkommen, Frau Dr. Anna Müller € 100.047\n"
                                            "./. neue Steuerlast € 22.800\n"),
                                  HasSubstr("Steuerersparnis für 2026 € 7.489\n")));
    // The amounts belong to fixed boxes of the form, so their heights are checked as well. They
    // also add up: 12,485 of rent less 32,758 of costs is -20,273.
    for (const auto& [betrag, y] : {std::pair{"12.485", 455}, {"32.758", 425}, {"-20.273", 395}, {"112.211", 250}})
        EXPECT_NEAR(pdf.Word(betrag).Baseline(), y, 0.1) << betrag;
}

TEST_F(AnlageV, ShowsACompletionOnlyWhereOneWasGiven) {
    // A building of 1962 bought on 01.05.2026 that keeps the date of a new object as its completion.
    immobilie->Baujahr = 1962;
    immobilie->Kauf = immobilie->Bezug = "01.05.2026";
    // The date that a new object starts with counts as not given, so the form has to leave it out.
    immobilie->Fertigstellung = CImmobilie::Anlagedatum();
    immobilie->AnlageVJahr = 2026;
    EXPECT_THAT(Pdf({page_kind::AnlageV}).Text(), AllOf(HasSubstr("01.05.2026"), Not(HasSubstr("01.05.2002"))));

    // Unlike the page of the calculation bases, the form also shows a completion that lies long
    // before the purchase.
    immobilie->Fertigstellung = "15.03.1962";
    EXPECT_THAT(Pdf({page_kind::AnlageV}).Text(), AllOf(HasSubstr("01.05.2026"), HasSubstr("15.03.1962")));
}

// The buyers share 60 to 40. Of the loss of 231,128 the first bears 138,677 against an income of
// 110,000 and keeps 28,677, and the second bears 92,451 against 80,000 and keeps 12,451. Together
// they carry 41,128 into the next year.
TEST_F(AnlageV, ACarriedLossIsListedAboveTheNewIncome) {
    // Each buyer's share of the first year's loss exceeds the income.
    immobilie->addWerbkost(2024, "Schaden", 200'000);
    // The damage falls in 2024, so the form has to be that of the following year to show the
    // carried loss.
    immobilie->AnlageVJahr = 2025;
    // Leaving cents aside: 231,128 of loss less 190,000 of income; then 60 % of 20,735 and 28,677 of it come off
    // 111,100.
    EXPECT_THAT(Pdf({page_kind::AnlageV}).Text(),
                HasSubstr("./. Verlust aus Vermietung und Verpachtung € 20.735\n"
                          "./. Verlustvortrag aus 2024 € 41.128\n"
                          "Neu zu versteuerndes Einkommen, Frau Dr. Anna Müller € 69.983\n"));
}

TEST_F(AnlageV, ThreeBuyersFitAndMoreContinue) {
    FillUpBuyers(*immobilie, 3);
    EXPECT_EQ(Pdf({page_kind::AnlageV}).PageCount(), 1);
    FillUpBuyers(*immobilie, 6);
    const PdfCheck pdf = Pdf({page_kind::AnlageV});
    // The saving closes the form, so finding it on the second sheet shows that the list went on
    // there to its end.
    EXPECT_THAT(pdf.Text(2), HasSubstr("Steuerersparnis für 2024"));
    // A further sheet begins two steps of 22 points under its top at 800, and never with a tax torn from its income.
    EXPECT_THAT(pdf.Text(2), Not(AnyOf(StartsWith("Steuerlast"), StartsWith("./. neue Steuerlast"))));
    // Which line opens the second sheet depends on where the break falls, so its first word is
    // taken from the printed text.
    const std::string erstes = pdf.Text(2).substr(0, pdf.Text(2).find(' '));
    EXPECT_NEAR(pdf.Word(erstes, 2).Baseline(), 756, 0.1) << erstes;
}

TEST_F(AnlageV, WithoutAPropertyTheFormIsEmpty) {
    // The page is printed without being given a property, so it has to cope with a null pointer.
    // It then shows 2004 as the year and leaves out the saving and the page number.
    CAnlageV page;
    EXPECT_THAT(PdfCheck::Of(page).Text(), AllOf(HasSubstr("Steuererklärung 2004 aussehen:"),
                                                 Not(AnyOf(HasSubstr("Steuerersparnis"), HasSubstr("Seite")))));
}

class AwkwardBases : public BeispielseitenTest {
protected:
    std::string AllPdf(int jahr) {
        using namespace page_kind;
        // Code:: keeps three of the names apart from the test classes of the same names in this
        // namespace. SteuerlicheBetrachtung has no namesake here.
        return Pdf({Code::Berechnungsgrundlagen, Code::Bemessungsgrundlagen, SteuerlicheBetrachtung, Code::AnlageV},
                   jahr)
            .FlowingText();
    }
    // The tax form has no counterpart in this list; the other three pages are printed one after
    // another from the same property.
    std::string AllHtml(int jahr) {
        return Html(&CImmobilie::BerechnungsgrundlagenDrucken) + Html(&CImmobilie::BemessungsgrundlagenDrucken) +
               Html(&CImmobilie::SteuerlicheBetrachtungDrucken, jahr);
    }
};

TEST_F(AwkwardBases, AllPagesStayTidyAndFinite) {
    const struct {
        const char* name;
        void (*change)(CImmobilie&);
        // The year to print, which a case names only if it needs one other than that of the
        // purchase.
        int jahr = 2024;
    } cases[] = {
        {"no buyer", [](CImmobilie& i) { i.delErwerber(nullptr); }},
        {"twelve buyers", [](CImmobilie& i) { FillUpBuyers(i, 12); }},
        {"no loan", [](CImmobilie& i) { i.Darlehen.clear(); }},
        {"60 loans",
         [](CImmobilie& i) {
             while (i.countDarlehen() < 60) i.addDarlehen()->SetBrutto(1'000);
         }},
        {"land only", [](CImmobilie& i) { i.KpAltbau = i.Sanierung = i.Denkmal = i.KpStellplatz = i.Wohnflaeche = 0; }},
        {"every part", AddEveryBuildingPart},
        {"50 years", [](CImmobilie& i) { i.AnlageVJahr = i.TabellenBis = 2074; }, 2074},
        {"20 December", [](CImmobilie& i) { i.Kauf = i.Fertigstellung = CDatum(20, 12, 2024); }},
    };
    for (const auto& [name, change, jahr] : cases) {
        SCOPED_TRACE(name);
        // Loading the stored property again drops the change of the case before, which was made in
        // memory only. The new object keeps the ID for the next round.
        immobilie = LoadExampleProperty(immobilie->ID);
        change(*immobilie);
        const std::string pdf = AllPdf(jahr);
        // A separator has to stand before the group, so words with these letters inside do not
        // match.
        EXPECT_THAT(pdf + Visible(AllHtml(jahr)), Not(ContainsRegex("[ -](nan|inf)")));
        // Two full prints lie behind this one. The same text shows that calculating and printing
        // leave nothing in the property that shifts the figures.
        EXPECT_EQ(AllPdf(jahr), pdf);
    }
}

TEST_F(AwkwardBases, OutsideTextsAreNeitherMarkupNorFormats) {
    AddEveryBuildingPart(*immobilie);
    // One text checks two things: "<script>" shows whether markup is escaped, and "%s%n" whether
    // an outside text ever serves as a format string.
    SetTextsOfBases(*immobilie, "<script>x</script> 5%s%n");
    EXPECT_THAT(AllHtml(2024),
                AllOf(Not(HasSubstr("<script>")), HasSubstr("Einzahlung in &lt;script&gt;x&lt;/script&gt; 5%s%n")));
    // The PDF knows no markup, so the text has to appear as it was entered; "&lt;" there would
    // mean that the conversion for HTML had reached it.
    EXPECT_THAT(AllPdf(2024), AllOf(Not(HasSubstr("&lt;")), HasSubstr("Einzahlung in <script>x</script> 5%s%n")));
}

}  // namespace
