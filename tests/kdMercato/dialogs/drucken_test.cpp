/*
 * Prints the price list through its dialog and reads the resulting PDF back as text with
 * pdftotext. The fixture's helper runs a test's input in the open dialog, presses the print button
 * and returns the text, so the tests compare what is on paper. Options entered in one run have to
 * reappear in the next.
 */
#include "kdMercato/dialogs/artikelliste_drucken_dlg.h"
#include "kdhost/resource.h"
#include "platform/desktop/desktop.h"
#include "tests/support/process.h"
#include "tests/support/ui/handel_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
namespace id = res::drucken;

namespace {

class PreislisteDrucken : public HandelTest {
protected:
    /// The text of the list that is printed after the script.
    std::string Print(const Script& script) {
        CArtikellisteDruckenDlg dialog;
        const int result = Run(dialog, [&] {
            script();
            Click(id::Drucken);
        });
        EXPECT_EQ(result, IDOK);
        // The last opened file belongs to this run, even if the test has printed before; the text
        // is empty if none was opened.
        return opened.empty() ? "" : RunProcess({"pdftotext", opened.back(), "-"}).output;
    }
};

}  // namespace

TEST_F(PreislisteDrucken, TheEmptyChoicePrintsAllAndTheOptionsAreKept) {
    // A manufacturer without a name looks like the empty choice, which must still print the
    // articles of all.
    Sql("UPDATE hersteller SET Hersteller='' WHERE HKurz='B'");
    const std::string all = Print([] {
        Enter(id::Datum, "01.07.2024");
        Enter(id::Titel, "Sommerpreise");
    });
    EXPECT_THAT(all, AllOf(HasSubstr("Sommerpreise"), HasSubstr("2024"), HasSubstr("A-1"), HasSubstr("B'1")));

    // This is a new dialog object, so date and title can only come from what the first one stored.
    const std::string one = Print([] {
        EXPECT_EQ(TextOf(id::Datum), "01.07.2024");
        Item(id::Hersteller).setFocus();
        Press(Qt::Key_Up);
        EXPECT_EQ(TextOf(id::Hersteller), "Alpen");
    });
    EXPECT_THAT(one, AllOf(HasSubstr("Sommerpreise"), HasSubstr("A-1"), Not(HasSubstr("B'1"))));
}

TEST_F(PreislisteDrucken, WithoutAViewerTheUserLearnsWhereTheFileIs) {
    // The viewer reports failure, yet Print still expects the dialog to end with IDOK.
    desktop::CurrentHooks().open = [](const std::string&) { return false; };
    Print([] {});
    EXPECT_THAT(messages, testing::ElementsAre(HasSubstr(TempPath("Preisliste.pdf"))));
}
