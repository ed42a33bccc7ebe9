/*
 * Drives the position dialog through simulated keys and clicks and checks what it shows, refuses
 * and stores. A test prepares rows with SQL, opens the dialog through `Edit` on one kind and one
 * key, acts inside the script, and after the dialog has closed compares the tables and the
 * collected `messages`. The kind decides which table is edited and which fields can be used; -1 is
 * the article itself, 0 an order position. Tests that loop over cases clear `messages` before each
 * one, because the list grows from dialog to dialog.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <chrono>

#include "kdFundus/ui/adresse_suchen.h"
#include "kdFundus/ui/element_rights.h"
#include "kdFundus/ui/qt_text.h"
#include "kdhost/artikel_edit_dlg.h"
#include "tests/support/ui/handel_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
namespace id = res::artikel;

namespace {

// Wraps one run of the dialog. Each `Edit` builds a fresh dialog, so between two calls in a test
// only the database and the fixture's own members carry over.
class ArtikelEdit : public HandelTest {
protected:
    /// Edits the record with this key of the kind's table.
    int Edit(int typ, unsigned key, const Script& script) {
        // The kind has to be set and the records sought before `Run`, since the dialog opens on
        // what they hold.
        CArtikelEditDlg dialog;
        dialog.m_nTyp = typ;
        // All three records seek the same key, so a test need not know which of them its kind
        // uses. The results are not checked: key 5, for instance, is inserted by a test only as an
        // article. Key 0 opens the dialog for a new record.
        dialog.Artikel.Seek(key);
        dialog.AuftragsPos.Seek(key);
        dialog.Ware.Seek(key);
        return Run(dialog, script);
    }

    // Types the text and tabs out, which makes the dialog check the field. A refused value keeps
    // the focus where it is, and the tests read that with `HasFocus`. `Enter` alone leaves the
    // field unchecked, so that the click on OK has to do it.
    static void Leave(int control, const std::string& text) {
        Enter(control, text);
        Press(Qt::Key_Tab);
    }
};

}  // namespace

TEST_F(ArtikelEdit, ANewArticleIsStoredAsTyped) {
    const int result = Edit(-1, 0, [] {
        EXPECT_TRUE(HasFocus(id::Referenz));
        // Tries to add a property before the article has been stored; the count at the end shows
        // that no row was written for it.
        DoubleClickCell(id::Auswahl, 0);
        Leave(id::Referenz, "A-3");
        // Names no control: the Tab out of the reference has moved the focus on, and the stored
        // row shows the text in `Bezeichnung`.
        Type("Größe €");
        Leave(id::Text, "eins");
        Leave(id::Merkmal(1), "Sta");
        Leave(id::MerkmalZusatz(6), "matt");
        // Nine digits are typed and seven are stored, 1234567: the field or its column cuts the
        // rest without a message.
        Leave(id::Erloeskonto, "123456789");
        Click(id::Service);
        // Entered without a Tab, so OK must itself take over the field that still has the focus:
        // "1.999,9" becomes 1999.9000.
        Enter(id::Einzelpreis, "1.999,9");
        Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(
        SqlRows("SELECT Referenz1, Bezeichnung, Text, Merkmal1, Merkmal6Zusatz, Erloeskonto, Service, Einzelpreis "
                "FROM artikel WHERE ID>3"),
        Lines{"A-3|Größe €|eins|Sta|matt|1234567|1|1999.9000"});
    EXPECT_EQ(CountRows("artikeleigenschaft"), 2) << "an article without a key takes no property";
}

TEST_F(ArtikelEdit, TheKindDecidesWhatIsShownAndLocked) {
    const struct {
        int typ;
        const char* title;
        // `menge` and `seriennummer` say whether the field is visible, `ekFremd` and `preise`
        // whether it is enabled, and `einstandspreisFest` whether the landed price is read-only.
        bool menge, seriennummer, ekFremd, preise, einstandspreisFest;
    } cases[] = {
        {-1, "Artikel", false, false, true, true, true},
        {0, "Auftragsposition", true, false, false, true, true},
        {1, "Lieferscheinposition", false, true, false, true, false},
        {3, "Bestellungsposition", true, true, false, true, false},
        {4, "Wareneingangsposition", false, true, true, true, false},
        {9, "Warenumbauposition", false, true, false, false, false},
    };
    for (const auto& c : cases)
        Edit(c.typ, 1, [&] {
            SCOPED_TRACE(c.title);
            EXPECT_EQ(Top().windowTitle().toStdString(), std::string(c.title) + " bearbeiten");
            EXPECT_EQ(Item(id::Menge).isVisible(), c.menge);
            EXPECT_EQ(Item(id::Seriennummer).isVisible(), c.seriennummer);
            EXPECT_EQ(Item(id::EkFremd).isEnabled(), c.ekFremd);
            EXPECT_EQ(Item(id::Einzelpreis).isEnabled(), c.preise);
            EXPECT_EQ(Item(id::Service).isEnabled(), c.typ == -1);
            // The landed price is a compound control, so the read-only state is asked of the line
            // edit inside it.
            EXPECT_EQ(Item(id::Einstandspreis).findChild<QLineEdit*>()->isReadOnly(), c.einstandspreisFest);
            Press(Qt::Key_Escape);
        });
}

TEST_F(ArtikelEdit, TabbingThroughAndConfirmingChangesNothing) {
    // The values are ones that a careless round trip through the fields would alter: a line break
    // of two characters, six decimals in the quantity, and empty texts that must not turn into
    // something else.
    Sql("UPDATE waren SET Einzelpreis=177.77, Einkaufspreis=99, Text='a\\r\\nb'");
    Sql("UPDATE auftragsposition SET Menge=1.234567, Text=''");
    Sql("UPDATE artikel SET Text=''");
    const Lines before = Dump();
    for (const int typ : {-1, 0, 1, 3, 4})
        Edit(typ, 1, [] {
            int stops = 0;
            // The limit of 50 ends the loop if OK never gets the focus. More than 20 stops prove
            // that the Tab key really went through the fields and did not jump straight to the
            // button.
            for (; stops < 50 && !HasFocus(IDOK); ++stops) Press(Qt::Key_Tab);
            EXPECT_GT(stops, 20);
            EXPECT_EQ(TextOf(IDOK), "OK");
            Press(Qt::Key_Return);
        });
    EXPECT_EQ(Dump(), before);
}

TEST_F(ArtikelEdit, TheLandedPriceNamesTheFactorWithAllItsDecimals) {
    // The manufacturer's factor is 1.23456789, and the supplier document's 1.1 until it is set to that too.
    const auto namesTheFactor = [] {
        EXPECT_EQ(TextOf(id::EinstandspreisText), "Einstandspreis (1,23456789 € / CHF)");
        Click(IDCANCEL);
    };
    for (const int typ : {-1, 0}) Edit(typ, 1, namesTheFactor);
    // A goods receipt takes its factor from the supplier document, not from the manufacturer, so
    // this row has to be changed before kind 4 can show the same label.
    Sql("UPDATE kreditor SET Waehrungsfaktor=1.23456789 WHERE ID>0");
    Edit(4, 1, namesTheFactor);
}

TEST_F(ArtikelEdit, ThePurchaseFiguresFollowThePrices) {
    Sql("UPDATE hersteller SET Waehrungsfaktor=1.5 WHERE ID=1");
    Edit(-1, 1, [] {
        EXPECT_EQ(TextOf(id::HerstellerName), "Alpen");
        EXPECT_EQ(TextOf(id::EkFremdText), "Einkaufspreis in CHF");
        EXPECT_EQ(TextOf(id::Marge), "(25,00 %)");
        EXPECT_EQ(TextOf(id::MargeEv), "(50,00 %)");
        // 120 × 1,5 gives a landed price of 180,00. The margin of 10 % follows from a unit price
        // of 200: (200 − 180) / 200. The 25 % before it correspond to a landed price of 150.
        Leave(id::EkFremd, "120");
        EXPECT_EQ(TextOf(id::Einstandspreis), "180,00");
        EXPECT_EQ(TextOf(id::Marge), "(10,00 %)");
        Click(IDCANCEL);
    });
    Edit(4, 1, [] {
        EXPECT_EQ(TextOf(id::EinstandspreisText), "Einstandspreis (1,10 € / CHF)");
        // No Tab here either: OK has to work out the landed price from the figure just typed, 150
        // × 1,10 = 165,00, before it stores the piece.
        Enter(id::EkFremd, "150");
        Click(IDOK);
    });
    EXPECT_EQ(SqlValue("SELECT Einkaufspreis FROM waren WHERE ID=1"), "165.00");
}

TEST_F(ArtikelEdit, APriceKeepsWhatWasTypedOrIsRefused) {
    // Landed price 0,50 × 1,5 = 0,75. At 1,005 the margin is (1,005 − 0,75) / 1,005 = 25,37 %; rounded to 1,01 it
    // would be 25,74 %. The unit price holds four decimals, the foreign purchase price two.
    Sql("UPDATE hersteller SET Waehrungsfaktor=1.5 WHERE ID=1");
    const std::string vier = "Kandora: Bitte geben Sie einen Betrag mit höchstens 4 Nachkommastellen ein.";
    const std::string zwei = "Kandora: Bitte geben Sie einen Betrag mit höchstens 2 Nachkommastellen ein.";
    Edit(-1, 1, [&] {
        Leave(id::EkFremd, "0,5");
        Leave(id::Einzelpreis, "1,005");
        EXPECT_EQ(TextOf(id::Einzelpreis), "1,005");
        EXPECT_EQ(TextOf(id::Marge), "(25,37 %)");
        // Both texts have five decimals, one more than the unit price takes. Neither is rounded;
        // the focus stays in the field and a message appears.
        for (const char* text : {"0,01255", "1.620,00001"}) {
            Leave(id::Einzelpreis, text);
            EXPECT_TRUE(HasFocus(id::Einzelpreis)) << text;
        }
        Leave(id::Einzelpreis, "0,012500");
        EXPECT_EQ(TextOf(id::Einzelpreis), "0,0125") << "trailing zeros are no decimals";
        // Three decimals are too many for the foreign purchase price, though the unit price would
        // accept them. A valid amount must follow, or the focus could not move on.
        Leave(id::EkFremd, "0,505");
        EXPECT_TRUE(HasFocus(id::EkFremd));
        Leave(id::EkFremd, "0,5");
        Leave(id::Einzelpreis, "1.620,005");
        EXPECT_EQ(TextOf(id::Einzelpreis), "1.620,005");
        Click(IDOK);
    });
    EXPECT_EQ(messages, (Lines{vier, vier, zwei}));
    EXPECT_EQ(SqlValue("SELECT Einzelpreis FROM artikel WHERE ID=1"), "1620.0050");
}

TEST_F(ArtikelEdit, APriceWithADotOutsideTheThousandsOrWithoutADigitIsRefused) {
    const struct {
        // The comma separates the decimals and the dot only groups thousands. "12.500" is
        // therefore twelve thousand five hundred, while "12.5" is refused because its last group
        // lacks three digits. ",5" passes and ".5" does not. An empty field counts as zero, but a
        // lone sign or comma is no amount.
        const char* text;
        const char* stored;  ///< Null when refused.
    } cases[] = {{"12.5", nullptr},   {"1.234,5", "1234.5000"},
                 {"1.2345", nullptr}, {"12.500", "12500.0000"},
                 {"-1.5,5", nullptr}, {"1.234.567,8", "1234567.8000"},
                 {"1..234", nullptr}, {".5", nullptr},
                 {"-", nullptr},      {",", nullptr},
                 {"-,", nullptr},     {" - ", nullptr},
                 {",5", "0.5000"},    {"", "0.0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Puts a known price back for each case, so that a refused text can be told from one
        // stored earlier.
        Sql("UPDATE artikel SET Einzelpreis=200 WHERE ID=1");
        messages.clear();
        Edit(-1, 1, [&] {
            Leave(id::Einzelpreis, c.text);
            EXPECT_EQ(HasFocus(id::Einzelpreis), !c.stored);
            Click(IDOK);
            // OK has left the dialog open after a refusal, so it takes Cancel to end the run.
            if (!c.stored) Click(IDCANCEL);
        });
        EXPECT_EQ(SqlValue("SELECT Einzelpreis FROM artikel WHERE ID=1"), c.stored ? c.stored : "200.0000");
        // Two messages for each refused text: one from the Tab and one from OK, which checks the
        // field again.
        const Lines refused(2, "Kandora: Bitte geben Sie einen gültigen Betrag ein.");
        EXPECT_EQ(messages, c.stored ? Lines{} : refused);
    }
}

TEST_F(ArtikelEdit, APriceKeepsToWhatItsColumnHolds) {
    // `Einzelpreis` has 10 digits before the comma and 4 after it.
    const std::string range =
        "Kandora: Bitte geben Sie einen Betrag von -9.999.999.999,9999 bis 9.999.999.999,9999 ein.";
    const std::string decimals = "Kandora: Bitte geben Sie einen Betrag mit höchstens 4 Nachkommastellen ein.";
    const struct {
        std::string pasted;
        // The accepted cases leave out `message`, which is then empty and not looked at.
        const char* stored;  ///< Null when refused.
        std::string message;
    } cases[] = {
        {"9.999.999.999,9999", "9999999999.9999"},
        {"-9999999999,9999", "-9999999999.9999"},
        {"10.000.000.000,00", nullptr, range},
        {"9999999999,99995", nullptr, decimals},
        // Cut to the 19 characters of the longest price. Checking all of it overflowed the stack.
        {std::string(60000, '9'), nullptr, range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted.substr(0, 20));
        Sql("UPDATE artikel SET Einzelpreis=200 WHERE ID=1");
        messages.clear();
        Edit(-1, 1, [&] {
            Enter(id::Einzelpreis, "");
            QGuiApplication::clipboard()->setText(ToQt(c.pasted));
            Press(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(TextOf(id::Einzelpreis), c.pasted.substr(0, 19));
            Press(Qt::Key_Tab);
            EXPECT_EQ(HasFocus(id::Einzelpreis), !c.stored);
            Click(IDOK);
            if (!c.stored) Click(IDCANCEL);
        });
        EXPECT_EQ(SqlValue("SELECT Einzelpreis FROM artikel WHERE ID=1"), c.stored ? c.stored : "200.0000");
        EXPECT_EQ(messages, c.stored ? Lines{} : Lines(2, c.message));
    }
}

TEST_F(ArtikelEdit, AQuantityKeepsToItsRangeAndItsDecimals) {
    Edit(0, 1, [] {
        // The dot groups thousands here too, so "20.000" is twenty thousand. "10.000,5" lies just
        // above the upper limit.
        for (const char* text : {"-3", "20.000", "10.000,5"}) {
            Leave(id::Menge, text);
            EXPECT_TRUE(HasFocus(id::Menge)) << text;
        }
        // Unlike a price, a quantity with too many decimals is not refused but rounded to six:
        // 1,2345678 becomes 1,234568.
        Leave(id::Menge, "1,2345678");
        EXPECT_EQ(TextOf(id::Menge), "1,234568");
        Click(IDOK);
    });
    EXPECT_THAT(messages, ElementsAre("Kandora: Bitte geben Sie eine Menge von 0 bis 10.000 ein.",
                                      "Kandora: Bitte geben Sie eine Menge von 0 bis 10.000 ein.",
                                      "Kandora: Bitte geben Sie eine Menge von 0 bis 10.000 ein."));
    EXPECT_EQ(SqlValue("SELECT Menge FROM auftragsposition WHERE ID=1"), "1.234568");
}

TEST_F(ArtikelEdit, AReferenceThatPiecesOrOrderPositionsCarryIsKept) {
    Sql("INSERT INTO artikel (ID, Referenz1, Bezeichnung) VALUES (4, 'C-1', 'Kette'), (5, 'D-1', 'Ring')");
    // Article D-1 has no pieces, only this order position, which alone is enough to keep its
    // reference. C-1 has neither and can be renamed.
    Sql("INSERT INTO auftragsposition (IDAuftrag, Referenz1, Menge) VALUES (2, 'D-1', 1)");
    // Order position 1 has pieces 1 and 2 assigned, position 3 has piece 3 reserved on its order, 2 has none.
    const struct {
        int typ;
        unsigned key;
        const char* neu;
        const char* stored;
    } cases[] = {{-1, 1, "A-1N", "A-1"}, {-1, 5, "D-1N", "D-1"}, {-1, 4, "C-1N", "C-1N"},
                 {0, 1, "A-2", "A-1"},   {0, 3, "A-2", "A-1"},   {0, 2, "A-2", "A-2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%d %u", c.typ, c.key));
        messages.clear();
        Edit(c.typ, c.key, [&] {
            Leave(id::Referenz, c.neu);
            // A refused change puts the old reference back into the field. OK then finds nothing
            // to object to, which is why a single message is expected below.
            EXPECT_EQ(TextOf(id::Referenz), c.stored);
            Click(IDOK);
        });
        const char* table = c.typ == -1 ? "artikel" : "auftragsposition";
        EXPECT_EQ(SqlValue(Format("SELECT Referenz1 FROM %s WHERE ID=%u", table, c.key)), c.stored);
        // One side is made a `std::string` because two `const char*` would be compared by address,
        // not by text.
        if (c.stored == std::string(c.neu))
            EXPECT_THAT(messages, ElementsAre());
        else
            EXPECT_THAT(messages, ElementsAre(HasSubstr(Format("%s   %s   \n\nsind Ware oder Auftragspositionen "
                                                               "angelegt. Seine Referenz kann nicht geändert werden.",
                                                               c.stored, c.key == 5 ? "Ring" : "Uhr"))));
    }
    EXPECT_EQ(CountRows("waren", "Referenz1='A-1'"), 6);
}

TEST_F(ArtikelEdit, AnotherReferenceBringsItsArticleAndTheSameDoesNot) {
    Edit(0, 2, [] {
        // The apostrophe makes sure that the reference is quoted properly when its article is
        // looked up.
        Leave(id::Referenz, "B'1");
        EXPECT_EQ(TextOf(id::Einzelpreis), "30,00");
        Item(id::MengeSpin).findChild<QAbstractButton*>()->click();
        // OK has to fetch the article of a reference that was typed but not left: the stored row
        // holds "Öse" at 1250.5 and not the 30,00 that B'1 had brought.
        Enter(id::Referenz, "A-2");
        Click(IDOK);
    });
    EXPECT_EQ(SqlRows("SELECT IDAuftrag, Menge, Bezeichnung, Einzelpreis FROM auftragsposition WHERE ID=2"),
              Lines{"1|2.500000|Öse|1250.5000"});
}

// Works on the record without a dialog: the record itself refuses the change, so code that
// bypasses the dialog cannot cut the link either. A refusal returns 0 and leaves a note on stderr.
TEST_F(ArtikelEdit, TheRecordOfAnOrderPositionKeepsItsReferenceWhilePiecesAreLinkedToIt) {
    // Pieces 1 and 2 are assigned to position 1.
    CAuftragsPos position;
    ASSERT_TRUE(position.Seek(1));
    testing::internal::CaptureStderr();
    EXPECT_EQ(position.SetDataByReferenz("A-2"), 0u);
    position.Referenz1 = "A-9";
    EXPECT_EQ(position.Save(), 0u);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("keeps its reference"));
    // The reference has to be put back first; with "A-9" still in the record, the new quantity
    // would be refused along with it.
    position.Referenz1 = "A-1";
    position.Menge = 4;
    EXPECT_EQ(position.Save(), 1u) << "what else it holds may change";
    EXPECT_EQ(SqlRows("SELECT Referenz1, Menge FROM auftragsposition WHERE ID=1"), Lines{"A-1|4.000000"});
    // The two bookings that link pieces 1 and 2 to the position are still there.
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=16 AND IDParent=1"), 2);
}

TEST_F(ArtikelEdit, ABadReferenceIsRefusedAndCancelStillWorks) {
    Sql("INSERT INTO artikel (ID, Referenz1, Bezeichnung) VALUES (4, 'C-1', 'Kette')");
    const struct {
        int typ;
        unsigned key;
        const char* referenz;
        const char* message;
    } cases[] = {{-1, 4, "A-2", "ist bereits vergeben"},
                 {-1, 4, "", "Bitte geben Sie eine Referenz ein."},
                 {0, 2, "X-9", "existiert kein Artikel"},
                 {2, 1, "X-9", "existiert kein Artikel"}};
    // Taken after the insert, so that article C-1 belongs to the state that must remain.
    const Lines before = Dump();
    for (const auto& c : cases) {
        messages.clear();
        const int result = Edit(c.typ, c.key, [&] {
            Leave(id::Referenz, c.referenz);
            EXPECT_TRUE(HasFocus(id::Referenz));
            // A reference that is taken, empty or unknown stays in the field to be corrected,
            // unlike one that is locked by pieces. OK therefore complains a second time, and
            // Cancel must close the dialog without a third message.
            EXPECT_EQ(TextOf(id::Referenz), c.referenz);
            Click(IDOK);
            Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(c.message), HasSubstr(c.message)));
    }
    // A new order position without a reference: OK must not store a row, which the comparison of
    // the tables shows.
    Edit(0, 0, [] {
        Click(IDOK);
        Click(IDCANCEL);
    });
    EXPECT_EQ(Dump(), before);
}

TEST_F(ArtikelEdit, AFailedSaveKeepsTheDialogOpen) {
    // Makes the updates of the article table fail, so that OK runs into an error after the input
    // has passed its checks.
    FailWrites("artikel", "UPDATE");
    Edit(-1, 1, [] {
        Enter(id::Bezeichnung, "neu");
        Click(IDOK);
        Click(IDCANCEL);
    });
    EXPECT_THAT(messages, testing::Contains("Kandora: Die Daten konnten nicht gespeichert werden."));
}

TEST_F(ArtikelEdit, PropertiesAreMovedAddedRenamedAndDeletedAndCancelTakesAllBack) {
    const Lines before = Dump();
    answer = true;
    Edit(-1, 1, [&] {
        // The two double clicks move values in opposite directions, from the choice into the
        // article's properties and back. Afterwards "wasserdicht" is left as a property, and
        // "Datum" is among the choice with its name in the edit field, ready to be renamed.
        DoubleClickCell(id::Auswahl, 1);
        DoubleClickCell(id::Eigenschaften, 0);
        EXPECT_EQ(Rows(List(id::Eigenschaften)), Lines{"wasserdicht"});
        EXPECT_EQ(TextOf(id::Eigenschaft), "Datum");

        Leave(id::Eigenschaft, "Tag");
        Click(id::NeueAuswahl);
        Type("Alarm");
        Press(Qt::Key_Return);
        // The list is in alphabetical order, so the new value comes first and the renamed "Tag"
        // last. The click on row 2 relies on that.
        EXPECT_THAT(Rows(List(id::Auswahl)), ElementsAre("Alarm", "Saphir", "Tag"));

        ClickCell(id::Auswahl, 2);
        Click(id::AuswahlLoeschen);
        EXPECT_THAT(Rows(List(id::Auswahl)), ElementsAre("Alarm", "Saphir"));
        // With the value gone nothing is selected, and there is nothing the button could delete.
        EXPECT_FALSE(Item(id::AuswahlLoeschen).isEnabled());
        Click(IDCANCEL);
    });
    EXPECT_EQ(Dump(), before);
}

TEST_F(ArtikelEdit, AUserWhoMayNotCreateAValueMayNotRenameOne) {
    // Restricts the button that creates values. Renaming has no right of its own in this test and
    // must follow this one.
    CElementRights().SetRights(id::NeueAuswahl, id::Dialog, CElementRights::Button, 10);
    // Taken after the right has been set, so that the right cannot count as a change made by the
    // dialog.
    const Lines before = Dump();
    Edit(-1, 1, [] {
        ClickCell(id::Auswahl, 0);
        EXPECT_EQ(TextOf(id::Eigenschaft), "Saphir");
        // The text can be typed, but on leaving the field the old name returns, and OK then stores
        // nothing.
        Enter(id::Eigenschaft, "Saphirglas");
        Press(Qt::Key_Tab);
        EXPECT_EQ(TextOf(id::Eigenschaft), "Saphir");
        Click(IDOK);
    });
    EXPECT_EQ(Dump(), before);
}

TEST_F(ArtikelEdit, AtItsSmallestEveryFieldKeepsRoomForItsText) {
    // About ten characters of the dialog's font, as the combo boxes of the features keep.
    for (const int typ : {-1, 0, 1, 3, 4, 9})
        Edit(typ, 1, [typ] {
            QDialog& dialog = Top();
            dialog.resize(dialog.minimumSizeHint());
            // The new size reaches the fields only when the layout has run, so the widths are
            // measured after this.
            Settle();
            const int room = 10 * dialog.fontMetrics().averageCharWidth();
            for (QWidget* field : dialog.findChildren<QWidget*>()) {
                // Fields that the kind hides are skipped, as the layout gives them no meaningful
                // width.
                if (!field->isVisible() || !(qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)))
                    continue;
                // The position within the dialog goes into the failure text, since the fields
                // found here are not known by name.
                const QPoint at = field->mapTo(&dialog, QPoint());
                EXPECT_GE(field->width(), room) << typ << " at " << at.x() << "," << at.y();
            }
            Press(Qt::Key_Escape);
        });
}

TEST_F(ArtikelEdit, TheManufacturerKeepsItsShortCodeAndItsFactor) {
    namespace hersteller = res::hersteller;
    Edit(-1, 1, [&] {
        // The script for a dialog must be in place before the click that opens it. The scripts are
        // nested for this reason: the manufacturer's sets up the one for the address search and
        // only then clicks the button.
        InNextDialog([&] {
            EXPECT_EQ(TextOf(hersteller::Faktor), "1,23456789");
            Enter(hersteller::Name, "Alpenglühen");
            InNextDialog([] {
                Type("mü");
                DoubleClickCell(CAdresseSuchen::Liste, 0);
            });
            Click(hersteller::AdresseWaehlen);
            EXPECT_THAT(TextOf(hersteller::Adresse), HasSubstr("Müller KG\nGroße Straße 1"));
            // The chosen address is already in the table while the manufacturer dialog is still
            // open, before its OK.
            EXPECT_EQ(SqlValue("SELECT IDAdr FROM hersteller WHERE ID=1"), "1");
            Click(IDOK);
        });
        Click(id::Hersteller);
        EXPECT_EQ(TextOf(id::HerstellerName), "Alpenglühen");
        Click(IDOK);
    });
    // Only the name and the address were edited. The short code and all eight decimals of the
    // factor must survive the saving.
    EXPECT_EQ(SqlRows("SELECT HKurz, Waehrungsfaktor FROM hersteller WHERE ID=1"), Lines{"ALP|1.23456789"});
}

TEST_F(ArtikelEdit, ALongPasteIntoTheTextIsKeptWithoutFreezingTheWindow) {
    const std::string pasted(1'000'000, 'x');
    Edit(-1, 1, [&] {
        Enter(id::Text, "");
        QGuiApplication::clipboard()->setText(ToQt(pasted));
        // The clock covers the paste alone, not the opening of the dialog or the storing.
        const auto start = std::chrono::steady_clock::now();
        Press(Qt::Key_V, Qt::ControlModifier);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 2);
        Press(Qt::Key_Tab);
        Click(IDOK);
    });
    // `LENGTH` counts bytes, which equals the number of characters here because the text is plain
    // "x".
    EXPECT_EQ(SqlValue("SELECT LENGTH(Text) FROM artikel WHERE ID=1"), "1000000");
    const auto start = std::chrono::steady_clock::now();
    Edit(-1, 1, [&] {
        EXPECT_EQ(TextOf(id::Text).size(), pasted.size());
        Press(Qt::Key_Escape);
    });
    // Showing it laid out would take minutes; reading and converting a million characters takes a while under the
    // sanitizers on a busy machine.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 15) << "showing it";
}
