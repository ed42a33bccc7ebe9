/*
 * Prints estate reports through PdfCheck and compares their text, word positions and raw drawing
 * operators with expected values. The fixture links a sample property to a small page class, so
 * each test changes a few fields and prints again. Where a page belongs to a larger report, an
 * Attachment ties it to the root for one scope, and the page then draws into the root's document
 * with the root's look. Coordinates are in points and count up from the lower edge of the page.
 */
#include "estavio/pdf/estavio_pdf.h"

#include "estavio/parties/adresse.h"
#include "estavio/pdf/xpicture.h"
#include "platform/desktop/files.h"
#include "tests/estavio/pdf/sketch.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/pictures.h"

using namespace testing;

namespace {

/// The standard head and foot around one amount.
struct SamplePage : CEstavioPDF {
    using CEstavioPDF::Auswahltext;
    using CEstavioPDF::Punkttext;

    void Pdf() override {
        PdfPageHeader();
        RowMoney("<b>Zins</b> 4 &#x25;", "1.200,--", "EUR");
        LineDoubleMoney();
        PdfPageFooter();
    }
};

class ReportPage : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        immo = ExampleProperty();
        immo->Finanzierungsvorschlag = "Vorschlag";
        page.Immobilie = immo.get();
    }

    // Stores a plain bitmap as a picture record and hands back its ID, the form in which
    // KopfbildID refers to a picture.
    static unsigned StorePicture(int width, int height) {
        CXPicture record;
        imaging::Picture picture = imaging::Picture::Decode(PlainBitmap(width, height));
        record.ImportImage(picture);
        return record.ID;
    }

    // Owns the property that page points to with a raw pointer. Members are destroyed in reverse
    // order, so page goes first and its pointer does not outlive the property.
    std::unique_ptr<CImmobilie> immo;
    SamplePage page;
};

TEST_F(ReportPage, HeadAndFootDescribeTheProperty) {
    immo->FlaecheSelbstgenutzt = 20;
    immo->Grundflaeche = 95.5;
    immo->Seitenzaehler = 2;
    immo->Seitenanzahl = 12;
    const PdfCheck pdf = PdfCheck::Of(page);
    EXPECT_TRUE(pdf.IsTidy());
    EXPECT_EQ(pdf.Text(),
              "Vorschlag\nErwerber: Frau Dr. Anna Müller, Anteil 60,00 %\nHerr Jürgen Müller, Anteil 40,00 %\n"
              "Objekt: Stadtpalais Lindenhöfe, WE 07\n2. Obergeschoss links, Balkon nach Süden\n"
              "Wohnfläche: 80,00 m², davon 20,00 m² selbstgenutzt\nGrundfläche: 95,50 m²\n"
              "Garagen / Stellplätze: 1 Stellplatz\nZins 4 % 1.200,-- EUR\nSeite 2 von 12 printed by kandora\n");
    for (const auto& [word, y] : {std::pair{"Vorschlag", 755.0}, {"Objekt:", 696}, {"Zins", 607.8}, {"Seite", 50}})
        EXPECT_NEAR(pdf.Word(word).Baseline(), y, 0.01) << word;
    EXPECT_NEAR(pdf.Word("Stadtpalais").left, 215, 0.01);
}

TEST_F(ReportPage, LeavesOutWhatIsMissing) {
    immo->AnzahlStellplatz = 0;
    immo->Seitenzaehler = immo->Seitenanzahl = 1;
    immo->SeitennummerDrucken = 0;
    // No picture is stored under 99. The output goes on without a head picture and sets the ID
    // back to 0.
    page.KopfbildID = 99;
    EXPECT_THAT(PdfCheck::Of(page).Text(), EndsWith("fläche: 80,00 m²\nZins 4 % 1.200,-- EUR\nprinted by kandora\n"));
    EXPECT_EQ(page.KopfbildID, 0u);
    // Without a property the whole head is left out, but the rows and the foot still print.
    page.Immobilie = nullptr;
    EXPECT_EQ(PdfCheck::Of(page).Text(), "Zins 4 % 1.200,-- EUR\nprinted by kandora\n");
}

TEST_F(ReportPage, NothingIsPrintedOverTheHeadPicture) {
    immo->AnzahlStellplatz = 0;
    immo->Zusatztext.clear();
    // A small picture keeps its size. Its right edge lies at 400 + 120 = 520 and its top at 687 +
    // 80 = 767.
    page.KopfbildID = StorePicture(120, 80);
    EXPECT_THAT(PdfCheck::Of(page).Operators(), HasSubstr("120 0 0 80 400 687 cm"));

    // 400 by 300 is too large and is scaled by 0.45 to 180 by 135. The right edge stays at 340 +
    // 180 = 520 and the top at 632 + 135 = 767, so the picture grows to the left and downwards.
    page.KopfbildID = StorePicture(400, 300);
    const PdfCheck pdf = PdfCheck::Of(page);
    EXPECT_THAT(pdf.Operators(), HasSubstr("180 0 0 135 340 632 cm"));
    // The larger picture leaves less room beside it, so the share moves to a line of its own.
    EXPECT_THAT(pdf.Text(), HasSubstr("Müller,\nAnteil 40,00 %\n"));
    // Each word must end left of the picture or lie wholly below its lower edge.
    for (const PdfWord& word : pdf.GetPage(1).words) EXPECT_TRUE(word.right < 340 || word.top < 632) << word.text;
}

TEST_F(ReportPage, TakesTheLookOfItsReportOnlyWhileAttached) {
    Sketch<CEstavioPDF> report([this](CEstavioPDF& root) {
        // Lives as long as the callback runs. When it ends, Root and PdfLib of the page are null
        // again, which the checks after the loop rely on.
        const CEstavioPDF::Attachment attached(page, root);
        page.Pdf();
        page.Pdf();
    });
    report.SchmaleTitellinien = true;
    report.Hintergrundbild = SamplePicture("red_blue.jpg");
    // The second output must not use the picture handle of the first.
    for (int output = 0; output < 2; ++output) {
        const PdfCheck pdf = PdfCheck::Of(report);
        // The 4:3 picture fills the page width of 595 at a height of 446.25 and is centred on 842:
        // (842 - 446.25) / 2 = 197.875. The line width of 1 comes from SchmaleTitellinien, which
        // is set on the report and not on the page.
        EXPECT_THAT(pdf.Operators(2), AllOf(HasSubstr("595 0 0 446.25 0 197.875 cm"), HasSubstr("1 w\n75 751 m")));
    }
    EXPECT_EQ(page.Root, nullptr);
    EXPECT_EQ(page.PdfLib, nullptr);
    EXPECT_THAT(PdfCheck::Of(page).Operators(), Not(HasSubstr(" Do")));
}

TEST_F(ReportPage, AnAddressBlockAlwaysTakesSevenLinesAndHasNoGapBeforeTheTown) {
    CAdresse adresse;
    adresse.FirmenName = "Bau GmbH";
    adresse.Strasse = "Hauptstraße 1";
    adresse.Ort = "Leipzig";
    const PdfCheck pdf = PrintOnePage<CPDF>([&](CPDF& letter) {
        CEstavioPDF::AdrPDFOutput(adresse, *letter.PdfLib, 75, letter.Y, 12);
        // Seven lines of 12 points are taken although three are filled: 700 - 7 * 12 = 616. The
        // unused lines end up below the town, which stands on the third line at 676.
        EXPECT_EQ(letter.Y, 616);
    });
    for (const auto& [word, y] : {std::pair{"Bau", 700}, {"Hauptstraße", 688}, {"Leipzig", 676}})
        EXPECT_NEAR(pdf.Word(word).Baseline(), y, 0.01);
}

TEST(ReportText, ChoicesAndBulletsMoveTheCursorToTheirLastLine) {
    const PdfCheck pdf = PrintOnePage<SamplePage>([](SamplePage& page) {
        // A value far below the text, which must not decide where the cursor ends.
        page.LowestY = 10;
        page.Auswahltext("eins\nzwei", 100, page.Y);
        EXPECT_EQ(page.Y, 690);
        page.Punkttext("drei\nvier", 100, 500);
        EXPECT_EQ(page.Y, 490);
        page.Y = 40;
        page.PdfPageFooter();
        EXPECT_EQ(page.Y, 30);
        // The footer has closed the page, so a new one is opened and the callback ends inside a
        // page, as it began.
        page.CPDF::PdfPageHeader();
    });
    EXPECT_NEAR(pdf.Word("vier").left, 120, 0.01);
    EXPECT_THAT(pdf.Operators(), AllOf(HasSubstr("100 700 10 10 re\nS"), HasSubstr("100 500 5 5 re\nB\n0 0 0 rg")));
}

TEST_F(ReportPage, PaperColourSquaresAndBackgroundsFillWhatTheyShould) {
    // Prints three pages: the first asks for the cover, the second takes the normal background,
    // and the third fills itself with a paper colour.
    struct Paper : CEstavioPDF {
        void Pdf() override {
            BeginPage(700, true);
            PdfPageFooter();
            BeginPage(700);
            PdfPageFooter();
            BeginPage(700);
            SetBackgroundcolor(255, 255, 0);
            Briefpapierfarbe();
            Karos(4, 2, "0000FF");
            PrintUnterschrift();
            PdfPageFooter();
        }
    } paper;
    Sketch<CEstavioPDF> report([&](CEstavioPDF& root) {
        const CEstavioPDF::Attachment attached(paper, root);
        paper.Pdf();
    });
    report.Hintergrundbild = SamplePicture("red_blue.jpg");
    report.DeckblattHintergrundbild = TempPath("cover.jpg");
    desktop::WriteFile(report.DeckblattHintergrundbild, imaging::Picture::Decode(PlainBitmap(595, 842)).EncodeJpeg());

    const PdfCheck pdf = PdfCheck::Of(report);
    EXPECT_THAT(pdf.Operators(1), HasSubstr("595 0 0 842 0 0 cm"));
    EXPECT_THAT(pdf.Operators(2), HasSubstr("595 0 0 446.25 0 197.875 cm"));
    // The colour covers the full page of 595 by 842. Four by two squares of 15 points span 60 by
    // 30, so their lower edge runs from 75 to 135 at 670 and their right edge from 700 down to
    // 670.
    EXPECT_THAT(pdf.Operators(3), AllOf(HasSubstr("1 1 0 RG\n0 0 595 842 re\nB\n0 0 0 rg"),
                                        HasSubstr("75 670 m\n135 670 l"), HasSubstr("135 700 m\n135 670 l")));
}

}  // namespace
