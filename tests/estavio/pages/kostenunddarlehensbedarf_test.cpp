/*
 * Checks the page of costs and loan requirement against sums that can be followed from the
 * example: 80,000 + 15,000 + 220,000 for the price and 17,325 + 4,725 + 6,000 + 1,500 + 900
 * incidental costs make 345,450, and 35,450 equity leaves 310,000 for the two loans. The tests
 * change that example and compare rows, their sum or positions on the sheet. The second fixture
 * builds on the first and lengthens the loan list until it needs two sheets, also for the short
 * view.
 */
#include "estavio/pages/kostenunddarlehensbedarf.h"
#include "estavio/pages/kurzbetrachtung.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

class KostenUndDarlehensbedarf : public BeispielseitenTest {
protected:
    static constexpr auto html = &CImmobilie::KostenDarlehensbedarfDrucken;
    PdfCheck Pdf() { return SeitenTest::Pdf<CKostenUndDarlehensbedarf>(); }
    void BeideSagen(std::initializer_list<const char*> texte) {
        SeitenTest::BeideSagen<CKostenUndDarlehensbedarf>(html, texte);
    }

    /// The amounts above "Gesamtkosten", those behind "./." taken off.
    static double SummeDerPosten(std::string text) {
        // Rows below the total, such as equity and loans, must not count. If the word is missing,
        // npos keeps the whole text.
        text = text.substr(0, text.find("Gesamtkosten"));
        double summe = 0;
        // An amount counts only with ",-- EUR " behind it. In "Gebäude 50.000,--, Grundstück
        // 30.000,-- 80.000,-- EUR " the parts are passed over and the last word, 80.000, is added.
        // The blank at the end needs running text, as from FlowingText or HtmlWorte, not the line
        // breaks of Text.
        for (std::size_t von = 0, bis; (bis = text.find(",-- EUR ", von)) != text.npos; von = bis + 1) {
            const std::string zeile = text.substr(von, bis - von);
            // The piece reaches back to the previous amount, so a "./." in it belongs to this
            // row's label.
            summe += (zeile.find("./.") == zeile.npos ? 1 : -1) * CMoney(GetAfterLast(zeile, " "));
        }
        return summe;
    }

    /// The free room between the last line of the head and the title under it.
    static double UnterDemKopf(const PdfCheck& pdf, const std::string& titel, int page) {
        // PDF heights grow upwards, so the result is negative where the two overlap. "Stellplatz"
        // also stands in a cost row under the title; the one in the head is meant.
        return pdf.Word("Stellplatz", page).bottom - pdf.Word(titel, page).top;
    }
};

TEST_F(KostenUndDarlehensbedarf, BothFormsListTheExample) {
    EXPECT_THAT(Pdf().Text(), HasSubstr("Kosten- und Darlehensbedarfsrechnung\nKaufpreis 80.000,-- EUR\n"
                                        "Altbausubstanz 50.000,--, Grundstück 30.000,--\n1 Stellplatz 15.000,-- EUR\n"
                                        "Sanierung laut Baubeschreibung 220.000,-- EUR\n"
                                        "5,5 % Grunderwerbsteuer 17.325,-- EUR\n"
                                        "ca. 1,50 % Notar- und Gerichtsgebühren 4.725,-- EUR\n"));
    // The forms word these rows differently, "Altbausubstanz" against "Gebäude", so each has its
    // own expectation; BeideSagen takes the rows they share.
    EXPECT_THAT(HtmlWorte(html),
                AllOf(HasSubstr("Kaufpreis Gebäude 50.000,--, Grundstück 30.000,-- 80.000,-- EUR 1 Stellplatz "
                                "15.000,-- EUR Sanierungskosten 220.000,-- EUR 5,5 % Grunderwerbsteuer 17.325,-- EUR "
                                "ca. 1,50 % Notar- und Gerichtskosten 4.725,-- EUR"),
                      Not(HasSubstr("Eigenkapitalersatz")), HasSubstr("Kondition (*1)")));
    BeideSagen({"6.000,-- EUR Finanzierungsvermittlung 1.500,-- EUR Gutachten für die Bank 900,-- EUR",
                "Gesamtkosten 345.450,-- EUR ./. Eigenkapital 35.450,-- EUR Darlehensbedarf 310.000,-- EUR",
                "1) Musterbank AG 210.000,-- EUR 3,80 % 10 Jahre 100 % 2,00 % 3,87 % "
                "2) KfW 100.000,-- EUR 2,50 % 10 Jahre 100 % 2,50 % 2,53 %"});
    EXPECT_NEAR(Pdf().Word("KfW").Baseline(), 102, 0.01);
    // The title keeps clear of the head above it.
    EXPECT_GT(UnterDemKopf(Pdf(), "Kosten-", 1), 8);
}

TEST_F(KostenUndDarlehensbedarf, EveryKindOfCostIsListedSoThatTheRowsAddUp) {
    CImmobilie& flat = *immobilie;
    // The tax now leaves out the renovation of 220,000. The figures below fit a base of 100,000:
    // 5,500 + 360 = 5,860 tax, and 3,000 for the 3 %.
    flat.GrunderwerbsteuerAuf = CImmobilie::AufObjekt;
    flat.KpAussenanlagen = flat.Marketing = 2'500;
    flat.MaklerProzent = 3;
    flat.Erbpachtzinsen = 600;
    flat.Denkmalzuschuss = flat.BauzeitzinsenFinanzieren = flat.KuecheKP = 1;
    // 2,600 on 80 m² are 208,000. The renovation takes 200,000 of it, which leaves 8,000 for the
    // old building in the price.
    flat.DenkmalzuschussProQm = 2'600;
    flat.BauzeitzinsenArt = CImmobilie::BzFesterBetrag;
    flat.BauzeitzinsenBetrag = flat.Erhaltungsaufwand = flat.Moebel = flat.ZusatzKosten = 1'000;
    flat.IF_EinmaligeEinzahlung = flat.FGMZuschuss = 2'000;
    flat.KuecheBezeichnung = "Küche";
    flat.Darlehen[0]->SetBrutto(20'000);
    // 5 % of 20,000 are the 1,000 between the 119,000 needed and the 120,000 of both loans.
    flat.Darlehen[0]->SetDisagioProzent(5);
    flat.Darlehen[0]->SetBearbeitungProzent(1);
    flat.Darlehen[1]->SetTilgungsart(TILGUNGSART_BSV);
    flat.Darlehen[1]->SetBSV_Eigenkapital(3'000);

    BeideSagen({"5,5 % Grunderwerbsteuer (zzgl. 0,36 % auf kapitalisierte Erbpachtzinsen) 5.860,-- EUR",
                "3,00 % Maklergebühr 3.000,-- EUR Sanierung", "./. Sanierungskostenzuschuss 2.600,00 EUR/m² 200.000,--",
                "Finanzierungsbedarf 119.000,-- EUR + Disagio 1.000,-- EUR Darlehensbedarf 120.000,-- EUR"});
    const std::string pdf = Pdf().FlowingText();
    EXPECT_THAT(pdf, HasSubstr("Kaufpreis 88.500,-- EUR Altbausubstanz 50.000,--, Grundstück 30.000,--, "
                               "Aussenanlagen 2.500,--, Küche 6.000,-- ./. Herstellungskostenzuschuss"));
    // The rows must give the total that the property calculates itself, however they are grouped.
    // They show whole euros, hence the tolerance; a forgotten row of 1,000 would still stand out.
    EXPECT_NEAR(SummeDerPosten(pdf), flat.Gesamtaufwand().Value(), 0.5);
    EXPECT_NEAR(SummeDerPosten(HtmlWorte(html)), flat.Gesamtaufwand().Value(), 0.5);

    flat.KPzusammenfassen = 1;
    EXPECT_NEAR(SummeDerPosten(Pdf().FlowingText()), flat.Gesamtaufwand().Value(), 0.5);
    flat.KpGrund = flat.KpAltbau = flat.KpAussenanlagen = 0;
    flat.DenkmalzuschussProQm = 25;
    EXPECT_NEAR(SummeDerPosten(Pdf().FlowingText()), flat.Gesamtaufwand().Value(), 2) << "no price to add them to";
}

TEST_F(KostenUndDarlehensbedarf, ALoanWithStepsStatesTheEffectiveRateOfItsFirstStep) {
    // 3.20 % charged monthly first: (1 + 0.032 / 12)^12 - 1 = 3.25 %; the column's 3.80 % would give 3.87 %.
    immobilie->Darlehen[0]->AddZinssatz(5, 3.2);
    // The later step leaves no trace in the row, which prints 3.20 % and 3.25 %, so the order of
    // the two calls matters.
    immobilie->Darlehen[0]->AddZinssatz(5, 4.4);
    EXPECT_THAT(Pdf().Text(), HasSubstr("1) Musterbank AG 210.000,-- EUR 3,20 % 10 Jahre 100 % 2,00 % 3,25 %\n"));
    EXPECT_THAT(HtmlWorte(html), AllOf(HasSubstr(" 3,25 %"), Not(HasSubstr("3,87"))));
}

TEST_F(KostenUndDarlehensbedarf, AGrantBeyondTheBuildingPartsHasARowOfItsOwn) {
    // 4,000 €/m² on 80 m² would be 320,000; the price of 315,000 caps it. The listed-building costs take 200,000 and
    // the old building 50,000; land 30,000, parking space 15,000 and renovation 20,000 take the other 65,000.
    // 345,450 - 315,000 leave 30,450.
    immobilie->Denkmalzuschuss = 1;
    immobilie->DenkmalzuschussProQm = 4'000;
    EXPECT_EQ(immobilie->UebrigerZuschuss().Value(), 65'000);
    BeideSagen(
        {"./. Kostenzuschuss 4.000,00 EUR/m² auf den übrigen Kaufpreis 65.000,-- EUR", "Gesamtkosten 30.450,-- EUR"});
    EXPECT_NEAR(SummeDerPosten(Pdf().FlowingText()), 30'450, 0.5);
    EXPECT_NEAR(SummeDerPosten(HtmlWorte(html)), 30'450, 0.5);

    immobilie->DenkmalzuschussProQm = 3'000;  // 240,000 fall on the listed-building costs and the old building
    // Up to 250,000, that is 3,125 €/m², the two building parts take the whole grant and no
    // further row appears.
    EXPECT_EQ(immobilie->UebrigerZuschuss().Value(), 0);
    EXPECT_THAT(Pdf().Text(), Not(HasSubstr("übrigen Kaufpreis")));
}

TEST_F(KostenUndDarlehensbedarf, ThePriceCanIncludeTheRenovation) {
    immobilie->KPzusammenfassen = 1;
    // The decimals apply to the parts in the second line, while the row amounts keep their ",--".
    // 50,000 + 30,000 + 220,000 make 300,000; the parking space stays a row of its own.
    immobilie->DezimalstellenPDF = 2;
    EXPECT_THAT(Pdf().Text(),
                HasSubstr("Kaufpreis 300.000,-- EUR\nAltbausubstanz 50.000,00, Grundstück 30.000,00, "
                          "Sanierung laut Baubeschreibung 220.000,00\n1 Stellplatz 15.000,-- EUR\n5,5 %"));
}

TEST_F(KostenUndDarlehensbedarf, ABracketJoinsIncidentalCostsAndAnEqualEquity) {
    // RG sets the stroke colour in a PDF, so this red shows that the bracket was drawn.
    const auto rot = HasSubstr("1 0 0 RG");
    CGlobal().Set("ESTAVIO Gesamttab Farbe Kaufnebenkosten und Eigenkapital", 255);
    EXPECT_THAT(Pdf().Operators(), Not(rot));

    // Before, 30,450 incidental costs stood against 35,450 equity. Now equity falls to 345,450 -
    // 315,000.40 = 30,449.60, and the missing 40 cents must not prevent the bracket.
    immobilie->Darlehen[0]->SetBrutto(215'000.40);
    EXPECT_THAT(Pdf().Operators(), AllOf(rot, ContainsRegex("543 [0-9.]+ m\n543 [0-9.]+ l\nS\n526 ")));

    // Neither equity nor incidental costs: no row to start or end at.
    Grundstueck();
    NeuesDarlehen("Bank", 100'000);
    EXPECT_THAT(Pdf().Operators(), Not(rot));
}

TEST_F(KostenUndDarlehensbedarf, NotesStandBetweenTheLoansAndTheFoot) {
    immobilie->MwStOption = 1;
    immobilie->Darlehen[1]->SetSondertilgPa(5);
    // It would take one line across the page, and takes two at its own width.
    immobilie->DarlehenslisteText =
        "Alle Konditionen gelten vorbehaltlich der Zusage der Bank und einer erfolgreichen "
        "Prüfung der Bonität beider Erwerber";
    const PdfCheck pdf = Pdf();
    EXPECT_THAT(pdf.Text(), HasSubstr("Im Gesamtkaufpreis sind 19 % Mehrwertsteuer insgesamt"));
    for (const auto& [wort, y] : {std::pair{"Im", 90}, {"Erwerber", 110}, {"Alle", 118}, {"Für", 140}, {"KfW", 158}})
        EXPECT_NEAR(pdf.Word(wort).Baseline(), y, 0.01) << wort;
}

TEST_F(KostenUndDarlehensbedarf, TheHtmlLoanListSkipsEmptyLoans) {
    // The skipped loan still counts: the next one keeps its number 2.
    immobilie->Darlehen[0]->SetBrutto(0);
    immobilie->Darlehen[1]->SetTilgungsart(TILGUNGSART_BSV);
    // Has to exist before listDarlehen writes, as it collects that output.
    const output::Capture liste;
    immobilie->listDarlehen();
    EXPECT_THAT(liste.Text(),
                AllOf(Not(HasSubstr("Musterbank")), HasSubstr("<small>2)</small>"), HasSubstr("<small>per BSV</small>"),
                      HasSubstr("\t\t<td  nowrap valign=top width=15&#x25; align=\"right\">\n"
                                "\t\t\t<small>100.000,-- EUR</small>\n\t\t</td>\n"
                                "\t\t<td valign=top width=12&#x25; align=\"center\">\n"
                                "\t\t\t<small>2,50 &#x25;<br>\n</small>\n\t\t</td>\n")));
}

TEST_F(KostenUndDarlehensbedarf, ThePartnerConceptHasShortLabelsAndNoFoot) {
    immobilie->XRQAktiv = 1;
    // "EUR" directly before "Grunderwerbsteuer" rules out a rate in front of the label.
    EXPECT_THAT(HtmlWorte(html),
                AllOf(StartsWith(" Kosten und Darlehensbedarf nebst Erläuterungen Kaufpreis Wohnung (inkl. "),
                      HasSubstr("EUR Grunderwerbsteuer 17.325,-- EUR Notar- und Gerichtskosten 4.725,--"),
                      HasSubstr("Fremdkapital 310.000,-- EUR Kondition Bruttodarlehen"), HasSubstr("Grund und Boden"),
                      Not(HasSubstr("printed by"))));
}

}  // namespace

namespace {

// Nine loans with three interest steps each, special repayments, a note and the VAT sentence: the loan list
// continues on a second sheet.
class NeunDarlehen : public KostenUndDarlehensbedarf {
protected:
    void SetUp() override {
        KostenUndDarlehensbedarf::SetUp();
        immobilie->MwStOption = 1;
        immobilie->DarlehenslisteText =
            "Alle Konditionen gelten vorbehaltlich der Zusage der Bank und einer "
            "erfolgreichen Prüfung der Bonität beider Erwerber";
        // With the two loans of the example these make nine; i + 3 lets each name carry its number
        // in the list. The loop below comes afterwards so that it reaches all nine.
        for (int i = 0; i < 7; ++i) NeuesDarlehen(Format("Bank %d", i + 3), 10'000);
        for (const auto& darlehen : immobilie->Darlehen) {
            darlehen->SetSondertilgPa(2);
            for (const double satz : {3.2, 4.4}) darlehen->AddZinssatz(3, satz);
        }
    }
};

TEST_F(NeunDarlehen, TheSecondSheetOfTheCostsRepeatsTheTitleAndTakesLinesAlong) {
    const PdfCheck pdf = Pdf();
    ASSERT_EQ(pdf.PageCount(), 2);
    // The sheet breaks within the repayment sentences: number 8 follows directly under the
    // repeated head and title.
    EXPECT_THAT(pdf.Text(2), HasSubstr("Garagen / Stellplätze: 1 Stellplatz\nKosten- und Darlehensbedarfsrechnung\n"
                                       "Für Kondition 8 wird eine jährliche Sondertilgung in Höhe von 2,00 % der "
                                       "Darlehenssumme berücksichtigt.\nFür Kondition 9 "));
    EXPECT_THAT(pdf.Text(2), HasSubstr("Im Gesamtkaufpreis sind 19 % Mehrwertsteuer"));
    // At least half a line of the page's 16 points stays free, on both sheets.
    for (int page : {1, 2}) EXPECT_GT(UnterDemKopf(pdf, "Kosten-", page), 8) << page;
}

TEST_F(NeunDarlehen, OnOneCrowdedSheetTheTitleKeepsClearOfTheHead) {
    // Without these two notes the nine loans and their repayment sentences fit on one sheet, where
    // the title must keep its distance too.
    immobilie->MwStOption = 0;
    immobilie->DarlehenslisteText.clear();
    const PdfCheck pdf = Pdf();
    ASSERT_EQ(pdf.PageCount(), 1);
    EXPECT_GT(UnterDemKopf(pdf, "Kosten-", 1), 8);
}

TEST_F(NeunDarlehen, TheSecondSheetOfTheShortViewRepeatsItsTitle) {
    // The fixture's own Pdf() prints the cost page, so the short view needs the base template.
    const PdfCheck pdf = SeitenTest::Pdf<CKurzbetrachtung>();
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_THAT(pdf.Text(2), HasSubstr("Garagen / Stellplätze: 1 Stellplatz\nKurzbetrachtung\n"));
    for (int page : {1, 2}) EXPECT_GT(UnterDemKopf(pdf, "Kurzbetrachtung", page), 8) << page;
}

}  // namespace
