/*
 * Prints the terms behind an otherwise empty page and inspects the finished PDF: where the words
 * stand, which town and seller are named, and which paper lies underneath. Positions are pinned to
 * a tenth of a unit, so a change to text or font that moves a line is noticed.
 */
#include "estavio/forms/agb_seite.h"

#include "estavio/forms/agb_texte.h"
#include "shared/global.h"
#include "shared/installation.h"
#include "tests/support/database_test.h"
#include "tests/support/pdf_check.h"
#include "tests/support/pictures.h"

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

/// One empty page and the terms.
struct BriefMitAGB : CPDF {
    // The base class has to lay out its page first. The terms are then assigned to this document
    // and drawn into it, with the paper handed over beforehand.
    void Pdf() override {
        CPDF::Pdf();
        CAGBSeite agb;
        agb.Briefpapier2 = Briefpapier2;
        agb.Assign(this);
        agb.Pdf();
    }
};

}  // namespace

using AGBSeite = DatabaseTest;

TEST_F(AGBSeite, FitsInTwoColumnsOnOnePage) {
    BriefMitAGB brief;
    const PdfCheck pdf = PdfCheck::Of(brief);
    ASSERT_EQ(pdf.PageCount(), 2);
    // The terms do not count as a page of the letter, although the file has two.
    EXPECT_EQ(brief.PageCounter, 1);
    EXPECT_TRUE(pdf.IsTidy());
    // Sections 1 to 6 start at the left edge of the first column, 7 to 13 at that of the second.
    for (int abschnitt = 1; abschnitt <= 13; ++abschnitt)
        EXPECT_NEAR(pdf.Word(std::to_string(abschnitt) + ".", 2).left, abschnitt <= 6 ? 30 : 300, 0.1) << abschnitt;
    EXPECT_NEAR(pdf.Word("veräußern;", 2).Baseline(), 660, 0.1);
    // The seller's seat, not the maker's, is where its contracts are performed and its terms are signed.
    const std::string sitz = installation::sellerTown;
    // If both towns were the same, the checks below could not tell which one was printed.
    ASSERT_NE(sitz, installation::makerTown);
    EXPECT_THAT(pdf.Text(2), HasSubstr(sitz + ", den 26. Januar 1993"));
    const std::string verkaeufer = installation::sellerShortName;
    EXPECT_THAT(pdf.FlowingText(2), AllOf(HasSubstr("soweit " + verkaeufer + " nicht schriftlich"),
                                          HasSubstr("Ansprüche von " + verkaeufer + " kann"),
                                          HasSubstr("Erfüllungsort und Gerichtsstand ist " + sitz + ".")));
    EXPECT_THAT(pdf.Text(2), Not(HasSubstr("printed by")));
}

TEST_F(AGBSeite, ReplacesOnlyTheInvalidProvision) {
    EXPECT_THAT(AGBAbschnitte().back().text, HasSubstr("An die Stelle der unwirksamen Bestimmung tritt"));
}

TEST_F(AGBSeite, PrintsOnTheCallersPaperForFollowingPagesOrThatOfTheSettings) {
    BriefMitAGB brief;
    // Prints afresh at each call, so changes made to the letter or the settings in between take
    // effect.
    const auto pictures = [&] { return PdfCheck::Of(brief).Run({"pdfimages", "-list", "FILE"}); };
    EXPECT_THAT(pictures(), Not(HasSubstr("rgb")));
    // Used as long as the letter names no paper of its own. The PNG shows up as a colour image
    // that is not JPEG.
    CGlobal().Set("STAMMDATEN Briefpapier 2te Seite", SamplePicture("red_blue.png"));
    EXPECT_THAT(pictures(), testing::AllOf(HasSubstr("rgb"), Not(HasSubstr("jpeg"))));
    // The setting is still in place, so finding JPEG data proves that the letter's own paper wins.
    brief.Briefpapier2 = SamplePicture("red_blue.jpg");
    EXPECT_THAT(pictures(), HasSubstr("jpeg"));
}
