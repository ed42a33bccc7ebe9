/*
 * Pins down the German texts that a property produces for printed output: captions, counts,
 * depreciation lines, equity, notes and the contract data sheet. The PropertyTexts cases build a
 * CImmobilie in memory, set a few fields and compare the whole string, so a changed blank or
 * separator fails too. The ContractSheet cases run on the database fixture, and one of them fills
 * placeholders from an example property.
 */
#include <algorithm>

#include "estavio/property/erwerber.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

using namespace testing;

namespace {

using ContractSheet = DatabaseTest;

TEST(PropertyTexts, CaptionsFollowTheKindOfUse) {
    CImmobilie immo;
    const auto captions = [&] {
        return Format("%s|%s|%s", immo.WohnflaecheTxt(), immo.WohnImmobilieTxt(), immo.WohnungTxt());
    };
    EXPECT_EQ(captions(), "Wohnfläche|Wohnimmobilie|Wohnung");
    immo.KpNeubauGewerbe = 1;
    EXPECT_EQ(captions(), "Nutzfläche|Gewerbeimmobilie|Gebäude");
    // With a commercial price already set, a listed-building price makes the use mixed, so the
    // first two captions change to wording that covers both.
    immo.Denkmal = 1;
    EXPECT_EQ(captions(), "Wohn- / Nutzfläche|Immobilie|Gebäude");
}

TEST(PropertyTexts, CountsGaragesAndParkingSpaces) {
    CImmobilie immo;
    EXPECT_EQ(immo.TextGaragenStellplaetze(), "");
    immo.AnzahlGarage = 1;
    immo.AnzahlStellplatz = 2;
    EXPECT_EQ(immo.TextGaragenStellplaetze(), "1 Garage, 2 Stellplätze");

    immo.BezStellplatzSingular = "Carport";
    immo.Wohnflaeche = 100;
    immo.FlaecheSelbstgenutzt = 50;
    // One of each is used by the owner: of the garages 1 - 1 = 0 are let and drop out of the text,
    // of the spaces 2 - 1 = 1 remains, which takes the singular caption.
    immo.AnzahlGarageSelbstgenutzt = immo.AnzahlStellplatzSelbstgenutzt = 1;
    EXPECT_EQ(immo.TextGaragenStellplaetzeVermietet(), "1 Carport");
    EXPECT_EQ(immo.TextGaragenStellplaetzeSelbstgenutzt(), "1 Garage, 1 Carport");
}

TEST(PropertyTexts, DepreciationLinesOfKitchenAndFurniture) {
    CImmobilie immo;
    immo.Wohnflaeche = 80;
    immo.Kauf = immo.Fertigstellung = immo.Bezug = CDatum(1, 12, 2024);
    immo.Kueche = 6000;
    immo.KuecheAfAJahre = 8;
    immo.Moebel = 2500;
    immo.MoebelProzent = 20;
    // The rate comes from the useful life, 100 / 8 = 12.50, and a purchase in December leaves one
    // month in 2024.
    EXPECT_EQ(immo.AfAKuecheText(2024), "AfA für Küche, 12,50 &#x25; auf EUR 6.000,--, 1 Monat");
    EXPECT_EQ(immo.AfAMoebelText(2025), "AfA für Möblierung, 20,00 &#x25; auf EUR 2.500,--, 12 Monate");
}

TEST(PropertyTexts, AnEmptyCaptionColumnTakesItsStandardText) {
    CImmobilie immo;
    EXPECT_EQ(immo.MietpoolText(), "Mietgarantiegebühr");
    // Read after the call, because the field must hold the standard text as well, not just the
    // returned string.
    EXPECT_EQ(immo.MietgarantieText, "Mietgarantiegebühr");
    immo.SetMietpool(1);
    EXPECT_EQ(immo.MietpoolText(), "");
    immo.BankgebBez = "Gebühr";
    EXPECT_EQ(immo.BankGebBez(), "Gebühr");
}

TEST(PropertyTexts, ListsThePartsOfTheEquity) {
    CImmobilie immo;
    immo.KpGrund = 20'000;
    immo.GrunderwerbsteuerAuf = CImmobilie::AufNichts;
    immo.NotarProzent = 0;
    immo.EkText2 = "Bausparen";
    immo.EkText3 = "Schenkung";
    EXPECT_EQ(immo.ZusatztextEigenkapital(), "");
    immo.EkBetrag2 = 5'000;
    EXPECT_EQ(immo.ZusatztextEigenkapital(), "Eigenkapital 15.000,--, Bausparen 5.000,--");
    // The first part is what the other amounts leave of the 20,000: here 20,000 - 5,000 -
    // 14,999.60 = 0.40, which is left out, while the gift is rounded to 15.000.
    immo.EkBetrag3 = 14'999.6;
    EXPECT_EQ(immo.ZusatztextEigenkapital(), "Bausparen 5.000,--, Schenkung 15.000,--");
}

TEST(PropertyTexts, EveryKindOfLineEndBreaksANoteAndAttachedNotesAlwaysFollow) {
    CImmobilie immo;
    immo.HinweisTexte.emplace_back().Text = "a\nb";
    // The three kinds of line end are mixed on purpose; "\r\n" must give one break, not two.
    immo.Zusatzhinweis = "1\r\n2\r3";
    EXPECT_EQ(immo.Zusatzhinweise(), "<BR>\n<BR>\na<BR>\nb");
    immo.ZusatzhinweisDrucken = 1;
    EXPECT_EQ(immo.Zusatzhinweise(), "1<BR>\n2<BR>\n3<BR>\n<BR>\na<BR>\nb");
    immo.Zusatzhinweis.clear();
    // An empty note that is set to print still adds a break of its own, so three precede the
    // attached note instead of two.
    EXPECT_EQ(immo.Zusatzhinweise(), "<BR>\n<BR>\n<BR>\na<BR>\nb");
}

TEST_F(ContractSheet, TheDefaultHasTwentyThreeLines) {
    const std::string text = CImmobilie::KaufvertragsdatenDefaultText();
    EXPECT_EQ(text.size(), 596u);
    // 22 line feeds separate 23 lines, as the last line ends without one.
    EXPECT_EQ(std::ranges::count(text, '\n'), 22);
    EXPECT_THAT(text, EndsWith("Unterschrift Kunde/ Vermittler"));
}

TEST_F(ContractSheet, FillsWhatThereIsAndRemovesTheOtherPlaceholders) {
    const auto immo = ExampleProperty();
    // The second purchaser stays at index 1 after the removal, so the «Erwerber1 …» placeholders
    // become empty and «Erwerber2 …» still finds its person.
    immo->delErwerber(immo->Erwerber[0]);
    // A value that itself contains placeholders: they are resolved as well, and only "Leipzig" is
    // left of this one in the filled sheet.
    immo->Erwerber[1]->Person.Beruf = "«Objekt Ort»«Erwerber2 Anrede»";
    // The cases also show that blanks at both ends are trimmed, that a repeated placeholder is
    // filled each time, that a missing price or loan gives nothing, and that an unknown name such
    // as «Erwerber2_Anrede» stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {" «Erwerber1 Vorname»«Erwerber1 Familienstand»|«Erwerber2 Vorname» «Erwerber2 Vorname» ", "|Jürgen Jürgen"},
        {"«Erwerber2 Geburtsdatum», «Erwerber2 Familienstand»«Erwerber2 Güterstand»",
         "30.09.1979, verheiratet gesetzlich"},
        {"«Erwerber2 Beruf» «Erwerber2_Anrede»", "Leipzig «Erwerber2_Anrede»"},
        {"«Objekt Garage/Stellplatz» «Notartermin»", "1 Stellplatz 20.02.2024"},
        {"«Kaufpreis Wohnung»|«Kaufpreis Möbel»|«Kaufpreis Gesamt»", "80.000,00||101.000,00"},
        {"«Darlehen2 Kreditinstitut» «Darlehen2 Nettobetrag»|«Darlehen3 Nettobetrag»", "KfW 100.000,00|"},
    };
    for (const auto& [sheet, filled] : cases) {
        immo->Kaufvertragsdaten = sheet;
        EXPECT_EQ(immo->KaufvertragsdatenText(), filled);
    }
}

}  // namespace
