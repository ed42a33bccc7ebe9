/*
 * Books the pieces of one reference onto documents through the stock dialog and checks stock flag
 * and history of pieces 8 and 9. Buchen runs the dialog and notes the quantity, and Stuecke reads
 * the state back from the database. A booking either covers all marked pieces or changes nothing.
 */
#include "kdhost/app/warenbestand_edit_dlg.h"
#include "tests/support/ui/handel_test.h"

using testing::ElementsAre;

namespace {

class Warenbestand : public HandelTest {
protected:
    /// Marks every piece of the reference that the dialog offers, and confirms.
    int Buchen(
        int modus, unsigned beleg, const Script& vorher = [] {}) {
        CWarenbestandEditDlg dialog;
        dialog.m_nModus = modus;
        dialog.m_nIDParent = beleg;
        dialog.m_strReferenz = "B'1";
        const int result = Run(dialog, [&] {
            vorher();
            Press(Qt::Key_A, Qt::ControlModifier);
            Click(IDOK);
            // A message means that the booking was refused and the dialog is still open. Messages
            // left from an earlier call would trigger this too, so a test clears them between
            // calls.
            if (!messages.empty()) Click(IDCANCEL);
        });
        menge = static_cast<int>(dialog.m_Menge.Value());
        return result;
    }

    Lines Stuecke() {
        // Gives a line per piece with ID, stock flag and bookings in order: "8|1|4/2" is piece 8,
        // in stock, booked by type 4 on document 2.
        return SqlRows(
            "SELECT W.ID, W.Lager, GROUP_CONCAT(CONCAT(B.ALRType, '/', B.IDParent) ORDER BY B.ID) FROM waren W JOIN "
            "warengeschichte B ON B.IDWare=W.ID WHERE W.ID IN (8, 9) GROUP BY W.ID ORDER BY W.ID");
    }

    int menge = 0;
};

}  // namespace

TEST_F(Warenbestand, BooksThePiecesInStockOntoEachKindOfDocumentThatTakesThem) {
    // Pieces 8 and 9 are in stock, received from conversion 2; delivery note 1, invoice 1, approval note 2,
    // collection note 4, and a conversion 3.
    Sql("INSERT INTO kreditor (ID, IDAdr, Rechnungsnummer) VALUES (3, 3, 'Umbau 3')");
    const struct {
        int modus;
        unsigned beleg;
    } cases[] = {{alr::Lieferschein, 1}, {alr::Rechnung, 1}, {alr::Auswahl, 2}, {alr::Kollektion, 4}, {alr::Umbau, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modus);
        EXPECT_EQ(Buchen(c.modus, c.beleg), IDOK);
        EXPECT_EQ(menge, 2);
        const std::string gebucht = Format("4/2,%d/%u", c.modus, c.beleg);
        EXPECT_THAT(Stuecke(), ElementsAre("8|0|" + gebucht, "9|0|" + gebucht));
        // Puts both pieces back into stock without the new booking, so that the next kind of
        // document starts from the same state.
        Sql(Format("DELETE FROM warengeschichte WHERE ALRType=%d", c.modus));
        Sql("UPDATE waren SET Lager=1 WHERE ID IN (8, 9)");
    }
}

TEST_F(Warenbestand, WhatCannotBeBookedBooksNothing) {
    EXPECT_EQ(Buchen(alr::Umbau, 2), IDCANCEL) << "the conversion they came out of";
    EXPECT_THAT(messages, ElementsAre("Kandora: Die Stücke konnten nicht gebucht werden."));
    EXPECT_THAT(Stuecke(), ElementsAre("8|1|4/2", "9|1|4/2"));
    messages.clear();

    EXPECT_EQ(Buchen(alr::Lieferschein, 1,
                     [this] {
                         // Piece 9 is sold after the dialog has opened. Piece 8 could still be
                         // booked, but must stay as it was.
                         Sql("UPDATE waren SET Lager=0 WHERE ID=9");
                         Book(9, alr::Rechnung, 3);
                     }),
              IDCANCEL);
    EXPECT_THAT(messages, ElementsAre("Kandora: Die Stücke konnten nicht gebucht werden."));
    EXPECT_THAT(Stuecke(), ElementsAre("8|1|4/2", "9|0|4/2,2/3"));
}
