#include "estavio/pages/deckblatt.h"

#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

using Deckblatt = BeispielseitenTest;

TEST_F(Deckblatt, BothFormsAddressTheBuyersAndShowNoPageNumber) {
    immobilie->Seitenanzahl = 12;
    BeideSagen<CDeckblatt>(&CImmobilie::DeckblattDrucken,
                           {"Finanzierungsvorschlag für Frau Dr. Anna Müller Am Schloßgarten 5 70173 Stuttgart Herr "
                            "Jürgen Müller Am Schloßgarten 5 70173 Stuttgart überreicht von Jörg Beispiel printed by"});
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
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), HasSubstr("200 0 0 100 197.5 268 cm"));
    Bild(0, 800, 600);
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), ContainsRegex(" 0 0 236 140.1[0-9]* 200 cm"));
    immobilie->delErwerber(immobilie->GetErwerber(1));
    EXPECT_THAT(Pdf<CDeckblatt>().Operators(), HasSubstr("400 0 0 300 97.5 180 cm"));
}

TEST_F(Deckblatt, WithoutAStoredPictureItTakesAFile) {
    CImmoBild().Add(immobilie->ID, 0, 99);
    CDeckblatt seite;
    seite.Immobilie = immobilie.get();
    seite.Programmpfad = "/nirgends";
    EXPECT_THAT(PdfCheck::Of(seite).Operators(), Not(HasSubstr(" Do")));
    EXPECT_EQ(immobilie->DeckblattBild, "/nirgends/pictures/Deckblatt.jpg");

    immobilie->DeckblattBild = SamplePicture("red_blue.jpg");
    EXPECT_THAT(PdfCheck::Of(seite).Operators(), HasSubstr("8 0 0 6 293.5 315 cm"));
}

}  // namespace
