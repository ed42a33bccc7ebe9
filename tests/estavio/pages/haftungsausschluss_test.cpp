/*
 * Checks the disclaimer page in its two forms, the PDF from CHaftungsausschluss and the HTML from
 * CImmobilie::HinweiseDrucken. The tests change switches, settings or notes of the prepared
 * example in immobilie, print it and look for sentences in the result. Sentences common to both
 * forms go through BeideSagen; breaks, positions and page numbers are checked on one form.
 */
#include "estavio/pages/haftungsausschluss.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

class Haftungsausschluss : public BeispielseitenTest {
protected:
    static constexpr auto html = &CImmobilie::HinweiseDrucken;
    // Hides the template of the same name in the base class, hence the qualified call.
    PdfCheck Pdf() { return SeitenTest::Pdf<CHaftungsausschluss>(); }
};

TEST_F(Haftungsausschluss, TheSwitchesChooseTheParagraphsOfBothForms) {
    immobilie->SchaetzBearbeitungskosten = immobilie->EigenkapitalSicherheiten = 1;
    BeideSagen<CHaftungsausschluss>(
        html, {"Die zugrundegelegten Darlehenskonditionen sind freibleibend.",
               "keine Haftung übernommen. Von Bank zu Bank unterschiedlich, können auch noch Schätz- und "
               "Bearbeitungsgebühren (ca. 1 %) berechnet werden. Diese Finanzierungsberechnungen sind nicht",
               "wird ausgeschlossen. Die zugrunde gelegte Berechnung erfordert Eigenkapital",
               "Gespräch klären. Der Zinssatz nach Festschreibung in Höhe von 4,50 % ist ein angenommener",
               "Zinssatz und dient lediglich zur Fortführung der Berechnung. Er ist demnach ohne Gewähr. Die "
               "Wohnung wird bezugsfertig übergeben. Der Stellplatz liegt im Hof.",
               "15.06.2024"});
    // The list above has a space where the HTML breaks the line, as in "übergeben. Der
    // Stellplatz", so the breaks themselves are checked here.
    EXPECT_THAT(Html(html), AllOf(HasSubstr("\t\t\t*1: Die zugrundegelegten Darlehenskonditionen sind freibleibend."
                                            "<br>\n<br>\n*2: Der angegebene"),
                                  HasSubstr("Anerkennung<br>durch die"), HasSubstr("übernommen.<br><br>\nVon Bank"),
                                  HasSubstr("übergeben.<BR>\nDer Stellplatz")));
    EXPECT_NEAR(Pdf().Word("Die").Baseline(), Pdf().Word("Garagen").Baseline() - 48, 0.01);

    Grundstueck();
    immobilie->HaftungsausschlussUnterdruecken = immobilie->ZinssatzNachFestschreibung = 1;
    EXPECT_THAT(Pdf().Text(), StartsWith("15.06.2024\nprinted by"));
    EXPECT_THAT(Html(html), HasSubstr("\t\t<td>\n\t\t\t<br>\n<br>\n<br>\n<br>\n\n\t\t</td>\n"));
}

TEST_F(Haftungsausschluss, OnlyThePdfNamesTheIntermediaryUnasked) {
    EXPECT_THAT(Pdf().Text(), HasSubstr("Ihr Finanzierungsberater Jörg Beispiel\n15.06.2024"));
    EXPECT_THAT(Html(html), Not(HasSubstr("Jörg")));

    CGlobal().Set("ESTAVIO Vermittler im Haftungsausschluss", 1);
    CGlobal().Set("ESTAVIO Vermittler-Bezeichnung", "Ihr Makler");
    BeideSagen<CHaftungsausschluss>(html, {"Ihr Makler Jörg Beispiel"});
    // 0 differs from unset: without the setting the PDF printed the name, with 0 it leaves it out.
    CGlobal().Set("ESTAVIO Vermittler im Haftungsausschluss", 0);
    EXPECT_THAT(Pdf().Text(), Not(HasSubstr("Jörg")));
}

TEST_F(Haftungsausschluss, LongNotesContinueOnNumberedSheetsWithTheSameHead) {
    Bild(13, 400, 300);
    immobilie->Zusatzhinweis.clear();
    std::string erwartet;
    for (int zeile = 1; zeile <= 100; ++zeile) {
        immobilie->Zusatzhinweis += Format("<b>Hinweis</b> %d\r\n", zeile);
        erwartet += Format("Hinweis %d\n", zeile);
    }
    // The counter numbers the first sheet, so the three sheets are 5, 6 and 7 of 7.
    immobilie->Seitenzaehler = 5;
    immobilie->Seitenanzahl = 7;

    const PdfCheck pdf = Pdf();
    ASSERT_EQ(pdf.PageCount(), 3);
    std::string gedruckt;
    for (int blatt = 1; blatt <= 3; ++blatt) {
        const std::string text = pdf.Text(blatt);
        EXPECT_THAT(text, HasSubstr(Format("Seite %d von 7", 4 + blatt)));
        EXPECT_THAT(pdf.Operators(blatt), HasSubstr(" Do"));
        // Cuts each sheet to its notes, from the first "Hinweis " up to the page number, so that
        // the joined text reveals a line lost, repeated or moved at a page break. Without a
        // "Hinweis " on the sheet, substr throws.
        gedruckt += text.substr(0, text.find("Seite ")).substr(text.find("Hinweis "));
    }
    EXPECT_THAT(gedruckt, StartsWith(erwartet));
}

}  // namespace
