/*
 * Puts single controls into a test dialog and checks what the user sees, what reaches the bound
 * variable or stored setting, and which messages appear. A control is bound before the dialog
 * opens. Typing changes the shown text at first; the value is written when the field is left.
 * Settings and collected messages last beyond a single dialog, so the loop over the dates resets
 * both for its next case.
 */
#include "kdFundus/ui/edit_feld.h"
#include "kdFundus/ui/qt_text.h"
#include "kdFundus/ui/var_dlg_text.h"
#include "shared/global.h"
#include "tests/support/ui/dialog_test.h"

using Fields = DialogTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Fields, AmountsKeepTheirDecimalsAndAreReadAsGerman) {
    const struct {
        double value;
        EF_Type type;
        const char* shown;
    } cases[] = {{1234.5, EF_MONEY, "1.234,50"},
                 {1.23456789, EF_MONEY, "1,23456789"},
                 {0, EF_MONEY, "0,00"},
                 {100, EF_QUANTITY, "100"},
                 {-2.5, EF_QUANTITY, "-2,5"}};
    CMoney amount;
    CEditFeld field;
    for (const auto& [value, type, shown] : cases) {
        // The variable is set before Assign, which takes the text to show from it.
        amount = value;
        field.Assign(amount, type);
        EXPECT_EQ(field.GetText(), shown);
    }

    // The field is still bound to amount, which holds -2.5 from the last case.
    InDialog(field, [&] {
        // Without the x the text reads 1.200,75: the dot groups thousands and the comma starts the
        // decimals, hence 1200.75.
        Enter(ControlID, "1.2x00,75");
        EXPECT_EQ(amount, -2.5) << "written before the field was left";
        Press(Qt::Key_Return);
        // Return in the field moves on to the OK button and does not close the dialog; the
        // button's caption now tells that there is something to save.
        EXPECT_TRUE(HasFocus(IDOK));
        EXPECT_EQ(amount, 1200.75);
        EXPECT_EQ(TextOf(IDOK), "S&peichern");
    });
}

TEST_F(Fields, OnlyAnEditIsWrittenAndNoneAfterCancel) {
    // A third cannot be rebuilt from its shown decimals, so the exact comparison at the end would
    // reveal a write caused by merely tabbing through.
    CMoney amount = 1.0 / 3;
    CEditFeld field;
    field.Assign(amount, EF_MONEY);
    InDialog(field, [&] {
        Press(Qt::Key_Tab);
        EXPECT_EQ(TextOf(IDOK), "OK");
        // The 7 is still in the edit when the steps end, so it has never been written by leaving
        // the field.
        Enter(ControlID, "7");
    });
    EXPECT_EQ(amount, 1.0 / 3);
}

TEST_F(Fields, ACancelThatTheServerRefusesIsReportedAsNotTakenBack) {
    CMoney amount;
    CEditFeld field;
    field.Assign(amount, EF_MONEY);
    InDialog(field, [&] {
        // Set while the dialog is open, so cancelling has to delete this row again. The blocked
        // DELETE prevents that, and the value 1 survives together with the message.
        CGlobal().Set("a", 1);
        FailWrites("global", "DELETE");
        Press(Qt::Key_Escape);
    });
    EXPECT_THAT(messages, ElementsAre("Kandora: Die Änderungen konnten nicht vollständig zurückgenommen werden."));
    EXPECT_EQ(CGlobal().GetZahl("a"), 1);
}

TEST_F(Fields, ADateFieldTakesADayWrittenInFullAndRefusesEveryOtherText) {
    // What the calculation's callers may pass as a date; every other text once slipped through by fixed positions.
    const struct {
        const char* typed;
        CDatum stored;  ///< The empty date where the text is refused and the old day stays.
    } cases[] = {
        {"1.7.2024", CDatum(1, 7, 2024)},
        {" 29.2.2024", CDatum(29, 2, 2024)},
        {"31.12.2900", CDatum(31, 12, 2900)},
        {"2024-01-01", {}},
        {"2024.01.01", {}},
        {"01.01.0024", {}},
        {"1.7.24", {}},
        {"31.02.2024", {}},
        {"01.01.1699", {}},
        {"1.7.2024x", {}},
        {"01/07/2024", {}},
        {"1..2024", {}},
        {"01.07.+2024", {}},
        {"Montag", {}},
    };
    // Differs from every date in the table, so an unchanged setting can be told from a written
    // one.
    const CDatum before(15, 3, 2023);
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        CGlobal().Set("Stichtag", before);
        messages.clear();
        CEditFeld field;
        field.Assign("Stichtag", EF_DATE);
        // The empty date marks the refused texts: with "31.02.2024" the focus stays, Datum() is
        // empty and the setting keeps 15.3.2023.
        const bool taken = !stored.IsEmpty();
        InDialog(field, [&] {
            Enter(ControlID, typed);
            Press(Qt::Key_Tab);
            EXPECT_EQ(HasFocus(ControlID), !taken);
            EXPECT_EQ(field.Datum(), stored);
            EXPECT_EQ(CGlobal().GetDatum("Stichtag"), taken ? stored : before);
            if (taken) {
                // An accepted text is replaced by the date's own notation.
                EXPECT_EQ(TextOf(ControlID), stored.Text());
            }
        });
        const Lines refused{"Kandora: Bitte geben Sie ein gültiges Datum ein."};
        EXPECT_EQ(messages, taken ? Lines{} : refused);
    }
}

TEST_F(Fields, ADateTakesNoMoreThanTheLongestDate) {
    CEditFeld field;
    field.Assign("Stichtag", EF_DATE);
    InDialog(field, [&] {
        // The edit keeps the first ten characters, which form a valid date, so the nines neither
        // spoil it nor cause a message.
        Enter(ControlID, "01.07.2024" + std::string(1'000'000, '9'));
        EXPECT_EQ(TextOf(ControlID), "01.07.2024");
        Press(Qt::Key_Tab);
        EXPECT_EQ(CGlobal().GetDatum("Stichtag"), CDatum(1, 7, 2024));
    });
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Fields, ACaptionIsRenamedByRightClick) {
    CVarDlgText caption;
    caption.setText(ToQt("Merkmal"));
    caption.Init("Beschriftung", "RightClick");
    InDialog(caption, [&] {
        EXPECT_EQ(TextOf(ControlID), "Merkmal");
        // Has to be prepared before the right click, because the dialog it operates opens and
        // closes during that click.
        InNextDialog([] {
            Type("Größe in €");
            Press(Qt::Key_Return);
        });
        Click(ControlID, Qt::RightButton);
        EXPECT_EQ(TextOf(ControlID), "Größe in €");
        EXPECT_EQ(CGlobal().GetText("Beschriftung"), "Größe in €");
    });
}

TEST_F(Fields, ADialogWithoutItsTemplateSaysSo) {
    // No template has this number, so DoModal reports it and returns as if cancelled.
    EXPECT_EQ(CDialog(4711).DoModal(), IDCANCEL);
    EXPECT_THAT(messages, ElementsAre("Kandora: Die Dialogvorlage 4711 fehlt."));
}
