/*
 * Prints the cover page of the example property and checks what lands where: the buyers'
 * addresses, the picture below them and the intermediary's line further down. The tests change the
 * property first and then print it anew, so a page shows the property as it is at that moment.
 * Texts are checked in PDF and HTML, positions and sizes in the PDF alone, through its words and
 * its drawing operators.
 */
#include "estavio/pages/deckblatt.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

using Deckblatt = BeispielseitenTest;

/// The first word of the page that begins with `text`.
PdfWord WortMit(const PdfCheck& pdf, const std::string& text) {
    // Only page 1 is searched and the first match wins. "Käufer10" also begins "Käufer100", so
    // with 100 buyers the result rests on the words coming in the order of the buyers.
    for (const PdfWord& wort : pdf.GetPage(1).words)
        if (wort.text.starts_with(text)) return wort;
    ADD_FAILURE() << text << " is not printed";
    return {};
}

TEST_F(Deckblatt, BothFormsAddressTheBuyersAndShowNoPageNumber) {
    immobilie->Seitenanzahl = 12;
    BeideSagen<CDeckblatt>(&CImmobilie::DeckblattDrucken,
                           {"Finanzierungsvorschlag für Frau Dr. Anna Müller Am Schloßgarten 5 70173 Stuttgart Herr "
                            "Jürgen Müller Am Schloßgarten 5 70173 Stuttgart überreicht von Jörg Beispiel printed by"});
    // The cover shows no number but counts as the first page, so the notes after it are page 2.
    EXPECT_THAT(HtmlWorte(&CImmobilie::HinweiseDrucken), HasSubstr("Seite 2 von 12"));
    EXPECT_THAT(*immobilie->NavigationList(), ElementsAre(StrEq("Deckblatt"), StrEq("Hinweise")));

    immobilie->Vermittler = "  ";
    EXPECT_THAT(Pdf<CDeckblatt>().Text(), Not(HasSubstr("überreicht")));
    immobilie->Vermittler.clear();
    EXPECT_THAT(Html(&CImmobilie::DeckblattDrucken),
                HasSubstr("<img src=\"pictures\\Deckblatt.jpg\" alt=\"kandora - Domovista\">\n</td>\n</tr>\n"
                          "<tr>\n<td valign=bottom>\n"));
}

TEST_F(Deckblatt, ThePictureLiesBetweenTheAddressesAndTheIntermediary) {
    // Two addresses leave the room from 436 down to 200, and one that from 460.
    Bild(0, 200, 100);
    // The matrix gives width, height, left and bottom. The picture keeps its 200 by 100 and is
    // centred on the 595 points of the page, (595 - 200) / 2 = 197.5, and in the room, (436 + 200)
    // / 2 - 50 = 268.
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), HasSubstr("200 0 0 100 197.5 268 cm"));
    Bild(0, 800, 600);
    // Now the height of the room, 436 - 200 = 236, limits the size. The width follows as 236 * 800
    // / 600 = 314.67, which leaves (595 - 314.67) / 2 = 140.17 on the left.
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), ContainsRegex(" 0 0 236 140.1[0-9]* 200 cm"));
    immobilie->delErwerber(immobilie->GetErwerber(1));
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), HasSubstr("400 0 0 300 97.5 180 cm"));
}

TEST_F(Deckblatt, EveryBuyerStaysReadableAboveTheIntermediary) {
    // A large picture would take the room the addresses leave, and must not lie on them.
    Bild(0, 800, 600);
    struct Fall {
        int erwerber;
        double groesse;  // Of every address, 0 where it is only to be readable.
        const char* strasse = "Am Schloßgarten 5";
    };
    const char* lang = "Wohnanlage Am Schloßgarten, Haus 5, Aufgang B, 3. Obergeschoss links";
    for (const auto [anzahl, groesse, strasse] :
         {Fall{1, 20}, {4, 20}, {12, 0}, {12, 0, lang}, {30, 0}, {30, 0, lang}, {100, 0}}) {
        SCOPED_TRACE(anzahl);
        // Null removes all buyers, so those of the case before are not counted in this one.
        immobilie->delErwerber(nullptr);
        for (int i = 1; i <= anzahl; ++i) {
            CErwerber& erwerber = *immobilie->addErwerber(0);
            erwerber.Person.Anrede = i % 2 ? "Frau" : "Herr";
            erwerber.Person.Vorname = "Jürgen";
            erwerber.Person.Name = Format("Käufer%02d", i);
            erwerber.Adresse.Strasse = strasse;
            erwerber.Adresse.Plz = "70173";
            erwerber.Adresse.Ort = "Stuttgart";
        }
        const PdfCheck pdf = Pdf<CDeckblatt>();
        const double vermittler = pdf.Word("überreicht").top;
        for (int i = 1; i <= anzahl; ++i) {
            const PdfWord name = WortMit(pdf, Format("Käufer%02d", i));
            EXPECT_GE(name.FontSize(), CPDF::SmallestReadableSize - 0.01) << name.text;
            if (groesse > 0) {
                EXPECT_NEAR(name.FontSize(), groesse, 0.01) << name.text;
            }
        }
        // The town ends each address.
        int orte = 0;
        for (const PdfWord& wort : pdf.GetPage(1).words)
            if (wort.text.starts_with("Stuttgart")) {
                // Heights grow upwards, so the lower edge of the town has to be above the top of
                // the intermediary's line.
                EXPECT_GT(wort.bottom, vermittler);
                ++orte;
            }
        // Only page 1 was counted, so an address that is dropped or moved to another sheet shows
        // up here.
        EXPECT_EQ(orte, anzahl);
    }
}

TEST_F(Deckblatt, WithoutAStoredPictureItTakesAFile) {
    CImmoBild().Add(immobilie->ID, 0, 99);
    CDeckblatt seite;
    seite.Immobilie = immobilie.get();
    seite.Programmpfad = "/nirgends";
    EXPECT_THAT(PdfCheck::Of(seite).Operators(), Not(HasSubstr(" Do")));
    // Printing stores the default path in the property, even though no picture could be drawn from
    // it.
    EXPECT_EQ(immobilie->DeckblattBild, "/nirgends/pictures/Deckblatt.jpg");

    immobilie->DeckblattBild = SamplePicture("red_blue.jpg");
    // A path that is already set is kept. The 8 by 6 picture is not enlarged and sits in the
    // middle of the room: (595 - 8) / 2 = 293.5 and 318 - 3 = 315.
    EXPECT_THAT(PdfCheck::Of(seite).Operators(), HasSubstr("8 0 0 6 293.5 315 cm"));
}

}  // namespace
