#include <functional>

#include "kdFundus/undo.h"
#include "kdMercato/records/ware.h"
#include "kdhost/artikel_edit_dlg.h"
#include "kdhost/artikel_liste_dlg.h"
#include "tests/support/ui/handel_test.h"

namespace id = res::artikel;

namespace {

/// A second clerk, on a connection of their own, works while the dialogs are open.
class Abbrechen : public HandelTest {
protected:
    void SetUp() override {
        HandelTest::SetUp();
        ASSERT_TRUE(kollege.OpenDatabase(
            server_.Connect("localhost", DatabaseUser(), "", 3306, database.Name.c_str(), nullptr)));
    }

    void Kollege(const std::string& statement) {
        kollege.Query(statement);
        EXPECT_TRUE(kollege.Success) << statement;
    }
    /// Books the piece to delivery note 2, as the host does: out of stock, and a booking.
    void Liefert(unsigned ware) {
        Kollege(Format("UPDATE waren SET Lager=0 WHERE ID=%u", ware));
        Kollege(Format("INSERT INTO warengeschichte SET ALRType=1, IDParent=2, IDWare=%u", ware));
    }

    /// Opens the position dialog of kind `typ` on article B'1 and piece `ware`; the goods receipt writes a purchase
    /// price of 150 at once. Then `eigene` makes the dialog's own edit, the colleague raises the price of the piece
    /// and of the article by 10 and delivers the piece, and `knopf` closes the dialog.
    void Bearbeite(int typ, unsigned ware, const std::function<void()>& eigene, int knopf) {
        CArtikelEditDlg dialog;
        dialog.m_nTyp = typ;
        dialog.Artikel.Seek(3);
        dialog.Ware.Seek(ware);
        Run(dialog, [&] {
            if (typ == CArtikelEditDlg::TypWareneingang) {
                Enter(id::EkFremd, "150");
                Press(Qt::Key_Tab);
            }
            eigene();
            Kollege(Format("UPDATE waren SET Einzelpreis=Einzelpreis+10 WHERE ID=%u", ware));
            Kollege("UPDATE artikel SET Einzelpreis=Einzelpreis+10 WHERE ID=3");
            Liefert(ware);
            Click(knopf);
        });
    }

    /// The colleague's prices, read before with 10 added to each piece and 30 to the article, and deliveries stand.
    void KollegenArbeitSteht(const Lines& preise, const std::string& artikel) {
        EXPECT_EQ(SqlRows("SELECT ID, Einzelpreis FROM waren WHERE ID IN (3, 8, 9) ORDER BY ID"), preise);
        EXPECT_EQ(SqlValue("SELECT Einzelpreis FROM artikel WHERE ID=3"), artikel);
        EXPECT_EQ(CountRows("waren", "ID IN (3, 8, 9) AND Lager=0"), 3);
        EXPECT_EQ(CountRows("warengeschichte", "ALRType=1 AND IDParent=2 AND IDWare IN (3, 8, 9)"), 3);
    }

    const std::string neuePreise = "SELECT ID, Einzelpreis + 10 FROM waren WHERE ID IN (3, 8, 9) ORDER BY ID";
    const std::string neuerArtikelpreis = "SELECT Einzelpreis + 30 FROM artikel WHERE ID=3";

    CDataServer server_;
    CDatenbank kollege{database.Name};
};

}  // namespace

TEST_F(Abbrechen, ThePositionDialogsTakeBackTheirOwnEditAndNothingElse) {
    // Each kind adds a property to its article while the colleague works; Cancel takes back that property and the
    // purchase price, and only them.
    const struct {
        int typ;
        unsigned ware;
    } cases[] = {
        {CArtikelEditDlg::TypWareneingang, 8}, {CArtikelEditDlg::TypWarenbestand, 9}, {CArtikelEditDlg::TypArtikel, 3}};
    const std::string einkauf = "SELECT ID, EkFremd, Einkaufspreis FROM waren WHERE ID IN (3, 8, 9) ORDER BY ID";
    const Lines preise = SqlRows(einkauf);
    const Lines eigenschaften = SqlRows("SELECT * FROM artikeleigenschaft ORDER BY ID");
    const Lines vorher = SqlRows(neuePreise);
    const std::string artikel = SqlValue(neuerArtikelpreis);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        Bearbeite(
            c.typ, c.ware,
            [&] {
                if (c.typ == CArtikelEditDlg::TypWareneingang) {
                    EXPECT_NE(SqlRows(einkauf), preise);
                }
                DoubleClickCell(id::Auswahl, 0);
                EXPECT_EQ(CountRows("artikeleigenschaft"), eigenschaften.size() + 1);
            },
            IDCANCEL);
    }
    EXPECT_EQ(SqlRows(einkauf), preise);
    EXPECT_EQ(SqlRows("SELECT * FROM artikeleigenschaft ORDER BY ID"), eigenschaften);
    KollegenArbeitSteht(vorher, artikel);
}

TEST_F(Abbrechen, TheCatalogueTakesBackTheNameButNotTheColleaguesPrice) {
    const Lines vorher = SqlRows("SELECT ID, Bezeichnung, Einzelpreis + 10 FROM artikel ORDER BY ID");
    CArtikelListeDlg dialog;
    Run(dialog, [&] {
        ClickCell(res::artikelliste::Liste, 0);
        InNextDialog([] {
            Enter(id::Bezeichnung, "Wecker");
            Click(IDOK);
        });
        Click(res::artikelliste::Bearbeiten);
        EXPECT_EQ(CountRows("artikel", "Bezeichnung='Wecker'"), 1);
        Kollege("UPDATE artikel SET Einzelpreis=Einzelpreis+10 WHERE ID>0");
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(SqlRows("SELECT ID, Bezeichnung, Einzelpreis FROM artikel ORDER BY ID"), vorher);
}

TEST_F(Abbrechen, OkStoresTheDialogsOwnEditAndLeavesTheColleaguesPriceAndDelivery) {
    // Each dialog renames its record while the colleague works; OK stores the names and the purchase price.
    const struct {
        int typ;
        unsigned ware;
        const char* tabelle;
        unsigned id;
    } cases[] = {{CArtikelEditDlg::TypWareneingang, 8, "waren", 8},
                 {CArtikelEditDlg::TypWarenbestand, 9, "waren", 9},
                 {CArtikelEditDlg::TypArtikel, 3, "artikel", 3}};
    const Lines vorher = SqlRows(neuePreise);
    const std::string artikel = SqlValue(neuerArtikelpreis);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typ);
        Bearbeite(
            c.typ, c.ware, [&] { Enter(id::Bezeichnung, Format("Eigen %u", c.id)); }, IDOK);
        EXPECT_EQ(SqlValue(Format("SELECT Bezeichnung FROM %s WHERE ID=%u", c.tabelle, c.id)),
                  Format("Eigen %u", c.id));
    }
    EXPECT_EQ(SqlValue("SELECT EkFremd FROM waren WHERE ID=8"), "150.00");
    KollegenArbeitSteht(vorher, artikel);
}

TEST_F(Abbrechen, OkOnAPieceThatTheColleagueDeletedSaysSoAndStoresNothing) {
    CArtikelEditDlg dialog;
    dialog.m_nTyp = CArtikelEditDlg::TypWarenbestand;
    dialog.Artikel.Seek(3);
    dialog.Ware.Seek(9);
    Run(dialog, [&] {
        Enter(id::Bezeichnung, "Eigen");
        Kollege("DELETE FROM waren WHERE ID=9");
        Click(IDOK);
        EXPECT_THAT(messages, ::testing::ElementsAre("Kandora: Die Daten konnten nicht gespeichert werden."));
        Click(IDCANCEL);
    });
    EXPECT_EQ(CountRows("waren", "ID=9 OR Bezeichnung='Eigen'"), 0);
}

TEST_F(Abbrechen, ARecordWritesWhatItChangedSinceItReadOrWroteItsRow) {
    // The colleague raises the price and delivers the piece after the record has read it; the record renames it.
    Kollege("UPDATE waren SET Lager=1 WHERE ID=9");
    const std::string preis = SqlValue("SELECT Einzelpreis + 10 FROM waren WHERE ID=9");
    CWare ware;
    ASSERT_EQ(ware.Seek(9), 9u);
    EXPECT_EQ(ware.Save(), 9u) << "nothing to write";
    Kollege("UPDATE waren SET Einzelpreis=Einzelpreis+10, Lager=0 WHERE ID=9");
    ware.Bezeichnung = "Eigen";
    EXPECT_EQ(ware.Save(), 9u);
    EXPECT_EQ(SqlRows("SELECT Bezeichnung, Einzelpreis, Lager FROM waren WHERE ID=9"), Lines{"Eigen|" + preis + "|0"});

    // After Cancel the record writes none of the edit that was taken back: neither its price over the colleague's
    // nor the stock that it read over the colleague's delivery.
    Kollege("UPDATE waren SET Lager=1 WHERE ID=9");
    ASSERT_EQ(ware.Seek(9), 9u);
    const std::string text = SqlValue("SELECT Text FROM waren WHERE ID=9");
    {
        CUndoScope scope;
        ware.Text = "Vorher";
        ware.Einzelpreis = 690;
        ASSERT_EQ(ware.Save(), 9u);
        ASSERT_TRUE(CTabelle::UndoChanges());
    }
    Kollege("UPDATE waren SET Einzelpreis=555 WHERE ID=9");
    Liefert(9);
    ware.Seriennummer = "S-9";
    EXPECT_EQ(ware.Save(), 9u);
    EXPECT_EQ(SqlRows("SELECT Text, Einzelpreis, Lager, Seriennummer FROM waren WHERE ID=9"),
              Lines{text + "|555.0000|0|S-9"});

    // A booking sets the stock whatever the piece held when it was read: taking back the colleague's delivery of a
    // piece read in stock puts it in stock again.
    CWare stueck;
    ASSERT_EQ(stueck.Seek(8), 8u);
    ASSERT_TRUE(stueck.Lager);
    Liefert(8);
    ASSERT_TRUE(stueck.RemoveFrom(alr::Lieferschein, 2));
    EXPECT_EQ(CountRows("waren", "ID=8 AND Lager=1"), 1);
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=1 AND IDWare=8"), 0);
}
