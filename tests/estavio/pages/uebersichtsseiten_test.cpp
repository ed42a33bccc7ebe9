/*
 * Prints the cover, short view, costs, fund and disclaimer pages of a property in awkward states
 * and checks their text. Two helpers render the same five pages as PDF and as HTML, so that one
 * matcher can cover a whole form. The tests change the shared example property and print it again,
 * without resetting it between the steps of a test.
 */
#include "tests/estavio/pages/seiten_test.h"

#include "estavio/pages/deckblatt.h"
#include "estavio/pages/haftungsausschluss.h"
#include "estavio/pages/investmentfonsverlauf.h"
#include "estavio/pages/kostenunddarlehensbedarf.h"
#include "estavio/pages/kurzbetrachtung.h"
#include "estavio/tax/werbungskosten.h"

namespace {

using namespace testing;

class SchwierigeUebersicht : public BeispielseitenTest {
protected:
    std::vector<std::string> AllePdf() {
        return {Pdf<CDeckblatt>().FlowingText(), Pdf<CKurzbetrachtung>().FlowingText(),
                Pdf<CKostenUndDarlehensbedarf>().FlowingText(), Pdf<CInvestmentfonsverlauf>().FlowingText(),
                Pdf<CHaftungsausschluss>().FlowingText()};
    }
    std::vector<std::string> AlleHtml() {
        return {Html(&CImmobilie::DeckblattDrucken), Html(&CImmobilie::KurzbetrachtungDrucken),
                Html(&CImmobilie::KostenDarlehensbedarfDrucken), Html(&CImmobilie::InvestmentfondsverlaufDrucken),
                Html(&CImmobilie::HinweiseDrucken)};
    }
};

TEST_F(SchwierigeUebersicht, OddPropertiesPrintTidyPages) {
    // The steps run in this order on one property and build on each other. The empty property
    // comes last because it discards what the earlier steps have set.
    const std::pair<const char*, std::function<void()>> schritte[] = {
        {"purchase on 20 December", [&] { immobilie->Kauf = immobilie->Fertigstellung = CDatum(20, 12, 2024); }},
        {"eight buyers",
         [&] {
             while (immobilie->GetErwerberAnzahl() < 8) *immobilie->addErwerber(0) = immobilie->GetErwerber(0);
         }},
        {"no buyer", [&] { immobilie->delErwerber(nullptr); }},
        {"no loan", [&] { immobilie->delDarlehen(nullptr); }},
        {"land only", [&] { Grundstueck(); }},
        {"nothing", [&] { immobilie = std::make_unique<CImmobilie>(); }},
    };
    // The character in front is needed because words such as Finanzierung contain nan; the minus
    // covers -nan and -inf. A page text with a word that starts with inf after a blank would fail
    // here, too.
    const auto ohneFehlwerte = Each(Not(ContainsRegex("[ >\t-](nan|inf)")));
    for (const auto& [name, schritt] : schritte) {
        SCOPED_TRACE(name);
        schritt();
        EXPECT_THAT(AllePdf(), ohneFehlwerte);
        EXPECT_THAT(AlleHtml(), ohneFehlwerte);
    }
}

TEST_F(SchwierigeUebersicht, ManyLoansAndCostsContinueUnderRepeatedTitles) {
    // Around the number at which one sheet no longer does, with and without a picture in the head.
    Bild(10, 300, 400);
    // The numbers have to rise, because loans are added up to the next number and none is removed.
    for (const int anzahl : {8, 12, 16, 20, 60}) {
        SCOPED_TRACE(anzahl);
        while (immobilie->countDarlehen() < anzahl) NeuesDarlehen("Bank", 100);
        if (anzahl == 60)
            for (int i = 0; i < 50; ++i) immobilie->addWerbkost(2024, Format("Gutachten %d", i), 10);

        for (const PdfCheck& pdf : {Pdf<CKurzbetrachtung>(), Pdf<CKostenUndDarlehensbedarf>()}) {
            // Numbers 1 and 2 belong to the example's own loans. The line break keeps 3) from
            // matching within 13).
            for (int nummer = 3; nummer <= anzahl; ++nummer)
                EXPECT_THAT(pdf.Text(), HasSubstr(Format("\n%d) Bank", nummer)));
            for (int blatt = 1; blatt <= pdf.PageCount(); ++blatt) {
                const std::string text = pdf.Text(blatt);
                // Both or neither: a sheet that lists these loans needs the title, and a sheet
                // without them must not show it.
                EXPECT_EQ(text.find(") Bank") != text.npos, text.find("Bruttodarlehen") != text.npos) << text;
            }
            if (anzahl == 8) {
                EXPECT_EQ(pdf.PageCount(), 1);
            }
        }
    }
}

TEST_F(SchwierigeUebersicht, TextsAreNeitherMarkupNorFormats) {
    CImmobilie& flat = *immobilie;
    CDarlehen& darlehen = *flat.Darlehen[1];
    for (std::string* text :
         {&flat.Finanzierungsvorschlag, &flat.Vermittler, &flat.Zusatzhinweis, &flat.IF_Bezeichnung,
          &flat.KuecheBezeichnung, &flat.MoebelBezeichnung, &flat.ZusatzKostenText, &flat.MietgarantieText,
          &flat.Maklerbezeichnung, &flat.TextKostenzuschuss, &flat.BezStellplatzSingular, &flat.BerechnungsNummer,
          &flat.DarlehenslisteText, &flat.EkZusatztext, &flat.HinweisTexte[0].Text, &flat.Werbkosten[0]->Bezeichnung,
          &flat.GetErwerber(0)->Person.Name, &darlehen.Kreditinstitut, &darlehen.LVText})
        *text = boeserText;
    CGlobal().Set("ESTAVIO Vermittler im Haftungsausschluss", 1);
    CGlobal().Set("ESTAVIO Vermittler-Bezeichnung", boeserText);
    // LVText is part of the sentence on repayment at the end of the term, so the loan has to be of
    // that kind.
    darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    flat.Moebel = flat.ZusatzKosten = flat.IF_EinmaligeEinzahlung = flat.IF_MonatlicheEinzahlungen = 100;
    flat.MaklerProzent = flat.MietgarantieMonate = flat.DenkmalzuschussProQm = 2;
    flat.Denkmalzuschuss = 1;

    // Taken as a format, %s and %n would fetch arguments that nobody passed. They have to arrive
    // unchanged, while the angle brackets become entities.
    EXPECT_THAT(AlleHtml(), Each(AllOf(Not(HasSubstr("<script>x")), HasSubstr("&lt;/script&gt; 5%s%n"))));
    // The PDF is no markup, so there the brackets stay as they are and an entity would be visible
    // to the reader.
    EXPECT_THAT(AllePdf(), Each(AllOf(HasSubstr(boeserText), Not(HasSubstr("&lt;")), Not(HasSubstr("&#x25;")))));
}

}  // namespace
