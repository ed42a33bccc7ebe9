/*
 * Checks the frame around a printed page: the head with its optional property header, the
 * navigation anchors, the foot with the page number, and the switch for the partner concept's
 * savings account. Head and foot are compared as raw markup, because line breaks, attributes and
 * the place of the rule matter to the printed result. Several tests print the same property
 * repeatedly with one more field set, so what changes between two prints is due to that field or
 * argument.
 */
#include "estavio/html/seitenrahmen.h"

#include <gmock/gmock.h>

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"
#include "tests/support/html_check.h"

namespace {

using namespace ::testing;

std::string Kopf(CImmobilie& immobilie, int print, int withHeader) {
    return Printed(&CImmobilie::HTMLKopf, immobilie, print, withHeader);
}

// The property may be null; the foot then comes without a page number.
std::string Fuss(const CImmobilie* immobilie) {
    return Printed(printed_by_kandora, immobilie);
}

TEST(Seitenrahmen, OnlyTheFirstPageHasNoBreakAndStartsTheNavigation) {
    CImmobilie immobilie;
    // An entry left over from an earlier print. The first head must drop it, as the final list
    // holds just the two new anchors.
    immobilie.Navigation = {"Alt"};
    // Catches what the anchors print. The heads go to the capture inside Printed, which is why
    // this text starts with the first anchor although a head was printed before it.
    const output::Capture anker;

    EXPECT_THAT(Kopf(immobilie, 0, 0), AllOf(StartsWith("<html>\n<head>\n<title></title>\n<style type=\"text/css\">\n"),
                                             EndsWith("-->\n</style>\n</head>\n<body bgcolor=\"#FFFFFF\" "
                                                      "text=\"#000000\">\n<h1 class=umbruch>&nbsp;</h1>\n")));
    immobilie.HTMLAnker("Deckblatt");
    EXPECT_THAT(Kopf(immobilie, 0, 0), EndsWith("<h1 class=umbruch style=\"page-break-before:always\">&nbsp;</h1>\n"));
    immobilie.HTMLAnker("Grafiken");

    EXPECT_THAT(*immobilie.NavigationList(), ElementsAre(StrEq("Deckblatt"), StrEq("Grafiken")));
    EXPECT_THAT(anker.Text(), StartsWith("<a name=\"Deckblatt\">&nbsp;</a>"));
}

TEST(Seitenrahmen, PrintingReplacesTheRuleAndThePartnerConceptTheTitle) {
    CImmobilie immobilie;
    immobilie.noLine = 0;
    EXPECT_THAT(Kopf(immobilie, 0, 1), AllOf(HasSubstr("text=\"#000000\">\n\n<br>\n<hr noshade size=1>\n<br>\n"),
                                             HasSubstr("<h1><u>Finanzierungsvorschlag</u></h1>\n")));

    // Here the body tag is followed directly by the first heading, so the rule is gone although
    // noLine is still 0.
    immobilie.XRQAktiv = 1;
    EXPECT_THAT(Kopf(immobilie, 1, 1),
                AllOf(HasSubstr("</script>\n<body onLoad=\"myprint()\" background=\"pictures\\Lmr_back.gif\" "
                                "bgproperties=fixed bgcolor=\"#FFFFFF\" text=\"#000000\">\n<h1 class"),
                      Not(HasSubstr("Finanzierungsvorschlag"))));
}

TEST(Seitenrahmen, TheHeaderShowsOnlyWhatThePropertyHas) {
    CImmobilie immobilie;
    // Areas are printed in German style with two decimals, and a land area or garage count of zero
    // drops its whole row.
    immobilie.Wohnflaeche = 1080.5;
    EXPECT_THAT(Kopf(immobilie, 0, 1),
                AllOf(HasSubstr("\t1.080,50 m&sup2;\n"), Not(HasSubstr("Grundfläche")), Not(HasSubstr("Garagen"))));

    immobilie.FlaecheSelbstgenutzt = 40;
    immobilie.Grundflaeche = 300;
    immobilie.AnzahlGarage = 2;
    EXPECT_THAT(Kopf(immobilie, 0, 1), AllOf(HasSubstr("1.080,50 m&sup2;, davon 40,00 m&sup2; selbstgenutzt"),
                                             HasSubstr("\t300,00 m&sup2;\n"), HasSubstr("\t2 Garagen\n")));
}

TEST(Seitenrahmen, OutsideTextsAreNeitherMarkupNorFormats) {
    CImmobilie immobilie;
    // One garage, so that the singular name is the one printed.
    immobilie.AnzahlGarage = 1;
    const std::vector<std::string*> texte = {&immobilie.Finanzierungsvorschlag,
                                             &immobilie.Bezeichnung,
                                             &immobilie.Einheit,
                                             &immobilie.Zusatztext,
                                             &immobilie.BezGarageSingular,
                                             &immobilie.BerechnungsNummer,
                                             &immobilie.addErwerber(1)->Person.Name};
    // The text combines a tag to be escaped, format specifiers that must come through unchanged
    // and a line break that is kept as markup.
    for (std::string* text : texte) *text = "<script>x</script> 5%s%n<br>";

    const output::Capture seite;
    immobilie.HTMLKopf(0, 1);
    immobilie.Berechnungsnummer();
    std::string html = seite.Text();
    // Replace returns how often it found the escaped form. With seven texts the count is seven
    // only if, in total, none is missing, repeated or printed raw.
    EXPECT_EQ(Replace(html, "&lt;script&gt;x&lt;/script&gt; 5%s%n<br>", ""), std::ssize(texte));
}

TEST(Seitenrahmen, TheFootNamesTheTotalOnlyWhenItIsKnown) {
    CImmobilie immobilie;
    immobilie.Seitenzaehler = 1;
    EXPECT_THAT(Fuss(&immobilie), HasSubstr("width=100% cellspacing=0 cellpadding=0><tr><td align=left>Seite 1</td>"));
    immobilie.Seitenanzahl = 12;
    EXPECT_THAT(Fuss(&immobilie), HasSubstr(">Seite 1 von 12<"));
    // Switching the number off empties the left cell even though page and total are known, and the
    // result equals the foot without a property.
    immobilie.SeitennummerDrucken = 0;
    EXPECT_THAT(Fuss(&immobilie), AllOf(HasSubstr("<td align=left></td>"), HasSubstr("kandora"), Fuss(nullptr)));
}

TEST(Partnerkonzept, TheSavingsAccountNeedsAListedBuildingAndEndsWithTheFixedRate) {
    CImmobilie immobilie;
    immobilie.Kauf = "01.01.2025";
    immobilie.addDarlehen()->SetFestschreibung(10);
    immobilie.XRQSetInvestmentfondsModell(1);
    // Without an amount in Denkmal the request to switch on has no effect.
    EXPECT_FALSE(immobilie.XRQFondsmodell);

    immobilie.Denkmal = 100'000;
    immobilie.XRQSetInvestmentfondsModell(1);
    EXPECT_TRUE(immobilie.XRQFondsmodell && immobilie.IF_UeberschuesseEinzahlen && immobilie.IF_Ende);
    // Ten years fixed from 1 January 2025 end with 2034, not in 2035.
    EXPECT_EQ(immobilie.IF_Endjahr, 2034);

    // Switching off clears the two flags but leaves the account's rate and name in place.
    immobilie.XRQSetInvestmentfondsModell(0);
    EXPECT_FALSE(immobilie.XRQFondsmodell || immobilie.IF_UeberschuesseEinzahlen);
    EXPECT_EQ(immobilie.IF_Zinssatz.Value(), 5);
    EXPECT_EQ(immobilie.IF_Bezeichnung, "Sparkonto");
}

}  // namespace
