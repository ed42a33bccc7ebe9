/*
 * Checks the page that explains in sentences and a pie chart who pays for a property: the buyer,
 * the tax office, tenants or growth in value. Most expected sentences are looked for in both the
 * HTML and the PDF, while the chart is tested through its sectors without being drawn. The amounts
 * cover 2024 to 2026, so a monthly sum counts 36 times.
 */
#include "estavio/pages/werzahltwas.h"

#include "estavio/financing/darlehen.h"
#include "estavio/pages/lastenverteilung.h"
#include "platform/imaging/picture.h"
#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

// FieldsAre compares by position, so the arguments follow the order of the members: value, label,
// colour.
Matcher<CDiagrammWert> Sektor(const char* beschriftung, double wert, int farbe) {
    return FieldsAre(DoubleNear(wert, 0.01), beschriftung, farbe);
}

class WerZahltWas : public SeitenTest {
protected:
    std::string Html() { return SeitenTest::Html(&CImmobilie::WerZahltWasDrucken); }
    std::string PdfText() { return Pdf<CWerZahltWas>().FlowingText(); }
    std::vector<CDiagrammWert> Sektoren(Berichtsform form) { return Lastenverteilung(*immobilie, form).Torte().Reihe1; }

    void BeideSagen(std::initializer_list<const char*> saetze) {
        const std::string html = Html(), pdf = PdfText();
        for (const char* satz : saetze) {
            EXPECT_THAT(html, HasSubstr(satz));
            EXPECT_THAT(pdf, HasSubstr(satz));
        }
    }
};

TEST_F(WerZahltWas, BothFormsExplainTheExample) {
    Beispiel(2026);
    // The surpluses reduce the equity: 35,450 - 9,258 = 26,192. The profit comes from unrounded
    // amounts, so it reads 2,761 although the rounded ones give 324,521 - 26,192 - 295,569 =
    // 2,760.
    BeideSagen(
        {"Hochrechnung für das Jahr 2026",
         "eingesetzte Eigenkapital beträgt EUR 35.450,--. Aus der Bewirtschaftung der Immobilie ergeben sich nach "
         "Steuern Überschüsse von ca. EUR 9.258,--, die",
         "Die Höhe der eigenen Investition nach Steuern beträgt EUR 26.192,--.",
         "Die ausgewiesene Steuerersparnis ist mit der eigenen Investition nach Steuern verrechnet.",
         "Zum Ende des Jahres 2026 beträgt die Restschuld Darlehen EUR 295.569,--.",
         "beträgt der Wert Immobile zum Ende des Jahres 2026 ca. EUR 324.521,--. Die eigene Investition nach "
         "Steuern in Höhe von EUR 26.192,-- und die Restschuld Darlehen in Höhe von EUR 295.569,-- stehen dem "
         "gegenüber. Es errechnet sich ein Gewinn in Höhe von EUR 2.761,--."});
    EXPECT_THAT(Html(), HasSubstr("Bei einer angenommenen Wertsteigerung von 1,5 &#x25; p.a."));
    EXPECT_THAT(PdfText(), HasSubstr("Bei einer angenommenen Wertsteigerung von 1,50 % p.a."));
    // The three checked values add up to 324,520.88, the value of the property. The tax saving is
    // already set off in the buyer's own investment, so its sector is not a further part of that
    // sum.
    EXPECT_THAT(
        Sektoren(Lastenverteilung::Pdf),
        ElementsAre(Sektor("Eigene Investition\nnach Steuern", 26'191.72, 0xFF0000),
                    FieldsAre(_, "Steuerersparnis", 0x00FF00), Sektor("Restschuld\nDarlehen", 295'568.64, 0x6666FF),
                    Sektor("Gewinn", 2'760.52, 0xF0F000)));
}

TEST_F(WerZahltWas, WithoutProfitThereIsOneParagraph) {
    Grundstueck();
    immobilie->IndexObjektwert = 0;
    const std::string html = Html();
    // Price and final value are both 100,000 and there is no loan, so the row of the picture has
    // to follow directly after the first paragraph.
    EXPECT_THAT(html, HasSubstr("abhängig.\n</td>\n</tr>\n<tr>\n<td align=left valign=top>\n"
                                "<b>Eigene Investition nach Steuern</b><br>\nDas in der Investitionsphase eingesetzte "
                                "Eigenkapital beträgt EUR 100.000,--. Die Höhe der eigenen Investition nach Steuern "
                                "beträgt EUR 100.000,--.\n</td>\n</tr>\n<tr>\n<td valign=bottom>\n"));
    // The entry and the count belong to the single printing so far, so they are checked before
    // Html() is called again below.
    EXPECT_THAT(immobilie->Navigation, ElementsAre(StrEq("WerZahltWas")));
    EXPECT_EQ(immobilie->Seitenzaehler, 1);

    const std::string bild = ImagePaths(html).at(0);
    // A second printing has to write its picture to another path. The first one is loaded only
    // afterwards, which shows that it is still there.
    EXPECT_THAT(bild, AllOf(StartsWith(tempFolder), EndsWith("/WerZahltWas.png"), Ne(ImagePaths(Html()).at(0))));
    EXPECT_EQ(imaging::Picture::Load(bild).GetSize().height, 450);
}

TEST_F(WerZahltWas, SurplusesAboveTheEquityArePaidOutAndTaxed) {
    Grundstueck();
    immobilie->IndexObjektwert = 0;
    // 108,000 remain after tax. The first 100,000 make up for the equity and 8,000 are paid out,
    // so the profit is 100,000 of value plus 8,000.
    Vermieten(5'000);  // 180,000 of rent, 72,000 of tax
    BeideSagen({"Insgesamt fließen Überschüsse in Höhe von EUR 8.000,-- an den Erwerber.",
                "Hinzuzurechnen sind ausgezahlte Überschüsse in Höhe von EUR 8.000,--. Es errechnet sich ein Gewinn in "
                "Höhe von EUR 108.000,--.",
                "Durch den Erwerb der Immobilie erhöht sich die Steuerlast des Erwerbers in den Jahren 2024 bis 2026 "
                "um ca. EUR 72.000,--. Die zusätzliche Steuerlast ist mit den ausgezahlten"});
    EXPECT_THAT(Html(), HasSubstr("<b>Zusätzliche Steuerlast</b>"));
    EXPECT_THAT(PdfText(), HasSubstr("Gewinn Ohne angenommene Wertsteigerung beträgt"));
    // Set after the PDF check, because a text of its own replaces the wording without growth even
    // at 0 %.
    immobilie->Text_Wertsteigerung = "Werterhalt";
    EXPECT_THAT(Html(), HasSubstr("Bei einem angenommenen Werterhalt von 0 &#x25; p.a."));

    const auto auszahlung = Sektor("Ausgezahlte Überschüsse", 8'000, 0xFFD700);
    const auto gewinn = Sektor("Gewinn", 108'000, 0xF0F000);
    // The buyer's own investment is used up and there is no debt, so neither has a sector. The
    // extra tax has one in the PDF form alone.
    EXPECT_THAT(Sektoren(Lastenverteilung::Html), ElementsAre(auszahlung, gewinn));
    EXPECT_THAT(Sektoren(Lastenverteilung::Pdf),
                ElementsAre(auszahlung, Sektor("Zusätzliche Steuerlast", 72'000, 0x00FF00), gewinn));
}

TEST_F(WerZahltWas, OwnUseAddsToTheProfit) {
    Grundstueck();
    immobilie->Wohnflaeche = immobilie->FlaecheSelbstgenutzt = 80;
    SetMiete(0, 1'000);
    // Living there is worth 12 x 1,000 a year, 36,000 in three years. With the grown value that
    // makes 121,000 + 36,000 - 100,000 = 57,000.
    BeideSagen(
        {"in den Jahren 2024 bis 2026 stellt einen Geldwerten Vorteil in Höhe EUR 36.000,--",
         "eigene Nutzung der Immobilie in Höhe von EUR 36.000,--. Die eigene Investition nach Steuern in Höhe von "
         "EUR 100.000,-- steht dem gegenüber. Es errechnet sich ein Gewinn in Höhe von EUR 57.000,--."});
    EXPECT_THAT(Sektoren(Lastenverteilung::Html), Contains(Sektor("Geldwerter Vorteil", 36'000, 0x006600)));
}

TEST_F(WerZahltWas, AllParagraphsAndSpecialRepaymentsEndAboveTheFoot) {
    Beispiel();
    immobilie->FlaecheSelbstgenutzt = 30;
    SetMiete(600, 400);
    for (const auto& darlehen : immobilie->Darlehen) {
        darlehen->STText = boeserText;
        darlehen->SetSondertilgung(5'000);
        darlehen->SetSTJahr(2030);
        darlehen->SetSondertilgung2(3'000);
        darlehen->SetSTJahr2(2032);
    }
    const PdfCheck pdf = Pdf<CWerZahltWas>();
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_THAT(pdf.Text(), HasSubstr(" 2030 erfolgt eine <script>x</script> 5%s%n in Höhe von EUR 5.000,--.\n"));
    // However long the text above gets, the foot must keep its baseline.
    EXPECT_NEAR(pdf.Word("printed").Baseline(), 50, 0.1);
}

}  // namespace
