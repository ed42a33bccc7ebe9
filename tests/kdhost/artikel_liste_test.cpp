/*
 * Works the article list dialog through its controls as a user would and checks the outcome in the
 * database, in the messages and in the dialog's public members. Run shows the dialog and plays a
 * script in it. InNextDialog comes before the click that opens a further dialog, because its
 * script is meant for that dialog. Changes made in the list are kept by its OK and undone by its
 * Cancel, so the tables are compared after Run has returned. Row numbers and IDs in the tests
 * depend on the articles that the base class provides.
 */
#include <QScrollBar>
#include <map>

#include "kdFundus/ui/element_rights.h"
#include "kdhost/app/launcher.h"
#include "kdhost/artikel_liste_dlg.h"
#include "kdhost/resource.h"
#include "platform/desktop/desktop.h"
#include "tests/support/process.h"
#include "tests/support/ui/handel_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
namespace id = res::artikelliste;

namespace {

class ArtikelListe : public HandelTest {
protected:
    // Leaves the list open, so the new name is still subject to the OK or Cancel that the caller
    // gives the list.
    void Rename(int row, const char* bezeichnung) {
        ClickCell(id::Liste, row);
        InNextDialog([&] {
            Enter(res::artikel::Bezeichnung, bezeichnung);
            Click(IDOK);
        });
        Click(id::Bearbeiten);
    }

    CArtikelListeDlg dialog;
};

}  // namespace

TEST_F(ArtikelListe, CancellingACopyOrClosingTheBackOrdersKeepsAnEarlierEdit) {
    Run(dialog, [&] {
        Rename(0, "Wecker");

        ClickCell(id::Liste, 1);
        InNextDialog([&] {
            // The copy is already a row while its dialog is open, three articles plus one.
            // Cancelling must take back this row and not the rename before it.
            EXPECT_EQ(CountRows("artikel"), 4);
            Click(IDCANCEL);
        });
        Click(id::Kopie);

        InNextDialog([] {
            EXPECT_EQ(List(id::Liste).GetItemCount(), 2);
            EXPECT_EQ(TextOf(IDCANCEL), "Schließen");
            Click(IDCANCEL);
        });
        DoubleClickCell(id::Liste, 0, CListeArtikel::SpalteAuftrag);
        Click(IDOK);
    });
    EXPECT_THAT(SqlRows("SELECT Bezeichnung FROM artikel ORDER BY ID"), ElementsAre("Wecker", "Öse", "Band"));
    // The cancelled copy must not leave copied properties behind either.
    EXPECT_EQ(CountRows("artikeleigenschaft"), 2);
}

TEST_F(ArtikelListe, ACopyHasThePropertiesButNoPricesAndCancelInTheCatalogueUndoesEverything) {
    const Lines before = Dump();
    answer = true;
    Run(dialog, [&] {
        ClickCell(id::Liste, 1);
        InNextDialog([] {
            Type("A-0");
            Click(IDOK);
        });
        Click(id::Kopie);
        EXPECT_EQ(Rows(dialog.m_Liste)[0], "A-0|Öse|0,00|||||||||");
        EXPECT_EQ(dialog.m_Liste.Artikel.Referenz1, "A-0");
        EXPECT_EQ(SqlRows("SELECT Text FROM artikeleigenschaft WHERE IDArtikel=4"), Lines{"Saphir"});

        // The reference A-0 sorts the copy to the top, so the original rows have moved down by
        // one: row 1 is now the first article and row 3 the one with ID 3.
        Rename(1, "Wecker");
        ClickCell(id::Liste, 3);
        Click(id::Loeschen);
        EXPECT_EQ(CountRows("artikel", "ID=3"), 0);
        Press(Qt::Key_Escape);
    });
    // Comparing the whole dump shows that copy, rename and deletion are all undone, including rows
    // in tables the test doesn't name.
    EXPECT_EQ(Dump(), before);
}

TEST_F(ArtikelListe, ACopyIsNotStoredWithoutAReference) {
    Run(dialog, [&] {
        ClickCell(id::Liste, 1);
        InNextDialog([] {
            Click(IDOK);
            // The refused OK leaves the edit dialog on top with the focus in the empty field, so
            // the script has to cancel it before the list can go on.
            EXPECT_EQ(Top().windowTitle().toStdString(), "Artikel bearbeiten");
            EXPECT_TRUE(HasFocus(res::artikel::Referenz));
            Click(IDCANCEL);
        });
        Click(id::Kopie);
        Click(IDOK);
    });
    EXPECT_THAT(messages, ElementsAre("Kandora: Bitte geben Sie eine Referenz ein."));
    EXPECT_EQ(CountRows("artikel", "Referenz1=''"), 0);
}

TEST_F(ArtikelListe, DeletingAsksAgainForAnArticleWithStock) {
    Sql("INSERT INTO artikel (Referenz1) VALUES ('C-1')");
    Run(dialog, [&] {
        ClickCell(id::Liste, 2);
        ClickCell(id::Liste, 3, 0, Qt::ShiftModifier);
        // Copying needs a single article, and two rows are selected here.
        EXPECT_FALSE(Item(id::Kopie).isEnabled());
        Click(id::Loeschen);
        EXPECT_EQ(CountRows("artikel"), 4);

        // Says yes to each question except one that names B'1. The new article C-1 with ID 4 is
        // deleted, while B'1 with ID 3 stays because its own question is declined.
        desktop::CurrentHooks().question = [](const std::string& text) { return text.find("B'1   Band") == text.npos; };
        Click(id::Loeschen);
        Click(IDOK);
    });
    EXPECT_THAT(SqlRows("SELECT ID FROM artikel ORDER BY ID"), ElementsAre("1", "2", "3"));
}

TEST_F(ArtikelListe, TheSearchSelectsAndTakeOverGivesTheRowThatIsSelected) {
    dialog.m_bUebernehmen = true;
    const int result = Run(dialog, [&] {
        Type("a-2");
        // In this mode the search doesn't filter: all three rows stay and the match is selected,
        // whatever the case of the letters typed.
        EXPECT_EQ(dialog.m_Liste.GetItemCount(), 3);
        EXPECT_THAT(dialog.m_Liste.GetSelectedIDs(), ElementsAre(2));
        Press(Qt::Key_Return);
        EXPECT_FALSE(HasFocus(id::Suche));

        // Two Ctrl clicks select row 0 and deselect it again. Row 0 was clicked last, but A-2 is
        // the selected row and must be the one taken over.
        for (int i = 0; i < 2; ++i) ClickCell(id::Liste, 0, 0, Qt::ControlModifier);
        Click(id::Uebernehmen);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialog.m_bUebernommen);
    EXPECT_EQ(dialog.m_Liste.Artikel.Referenz1, "A-2");
}

TEST_F(ArtikelListe, TheStockColumnBooksThroughTheHostsDialog) {
    dialog.m_bUebernehmen = true;
    dialog.m_nIDParent = 1;
    Run(dialog, [&] {
        InNextDialog([] { Click(IDCANCEL); });
        DoubleClickCell(id::Liste, 2, CListeArtikel::SpalteBestand);
        EXPECT_FALSE(dialog.m_bUebernommen);

        InNextDialog([] {
            Press(Qt::Key_A, Qt::ControlModifier);
            Click(IDOK);
        });
        // Another column opens the same dialog. Confirming with both pieces marked gives the
        // quantity 2 and one history entry each for pieces 8 and 9.
        DoubleClickCell(id::Liste, 2, CListeArtikel::SpalteKollektion);
    });
    EXPECT_EQ(dialog.m_Menge, 2);
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=1 AND IDParent=1 AND IDWare IN (8, 9)"), 2);
}

TEST_F(ArtikelListe, AUserBelowTheLevelCannotEditByButtonOrDoubleClick) {
    CElementRights().SetRights(id::Bearbeiten, id::Dialog, CElementRights::Button, 10);
    Run(dialog, [&] {
        // No script is registered for a further dialog, since neither the double click nor the
        // button may open one. The Cancel below therefore meets the list itself.
        DoubleClickCell(id::Liste, 0);
        EXPECT_FALSE(Item(id::Bearbeiten).isEnabled());
        EXPECT_TRUE(Item(id::Kopie).isEnabled());
        Click(id::Bearbeiten);
        Click(IDCANCEL);
    });
}

TEST_F(ArtikelListe, TheBackOrderViewFiltersAndPrintsWhatItShows) {
    dialog.m_nModus = CArtikelListeDlg::OffenKunde;
    dialog.m_Liste.m_nIDAdr = 1;
    Run(dialog, [&] {
        EXPECT_FALSE(Item(IDOK).isVisible() || Item(id::Neu).isVisible() || Item(id::Loeschen).isVisible());
        Type("A");
        // Unlike the plain list, this view drops the rows that don't match, and the printout must
        // contain the same reduced set.
        EXPECT_EQ(Rows(dialog.m_Liste), Lines{"1001|02.01.2024|A-1|Uhr|1"});
        Click(id::Drucken);
        Click(IDCANCEL);
    });
    ASSERT_THAT(opened, ElementsAre(HasSubstr("Backorder")));
    EXPECT_THAT(RunProcess({"pdftotext", opened[0], "-"}).output,
                AllOf(HasSubstr("1001"), Not(HasSubstr("1002")), Not(HasSubstr("Band"))));
}

TEST_F(ArtikelListe, AConversionGetsOneTarget) {
    dialog.m_nModus = CArtikelListeDlg::Umbauziel;
    dialog.m_Liste.Ware.Seek(3);
    Run(dialog, [&] {
        EXPECT_EQ(Top().windowTitle().toStdString(), "Umbau des Artikels A-1 Uhr");
        EXPECT_TRUE(Item(id::Hinweis).isVisible());
        ClickCell(id::Liste, 1);
        // Adding a second row with Ctrl must not give two targets. The later choice, row 2 with ID
        // 3, is the result.
        ClickCell(id::Liste, 2, 0, Qt::ControlModifier);
        Click(IDOK);
    });
    EXPECT_EQ(dialog.m_Liste.Artikel.ID, 3);
}

TEST_F(ArtikelListe, OnlyVisibleRowsAreCountedAndEachOnce) {
    // The references run from M100001 to M120000, so the text 'M1 identifies every statement about
    // these articles.
    Sql("INSERT INTO artikel (Referenz1) SELECT CONCAT('M', 100000 + seq) FROM seq_1_to_20000");
    statements.clear();
    Run(dialog, [&] {
        QScrollBar& bar = *dialog.m_Liste.verticalScrollBar();
        // Position 10000 comes twice and 10005 overlaps it, so rows seen before must not be
        // queried again. Grabbing the dialog forces it to paint at each position.
        for (const int row : {0, 10000, 10005, 0, 10000}) {
            bar.setValue(row);
            dialog.grab();
        }
        ClickCell(id::Liste, 10000, CListeArtikel::SpalteBestand);
        Type("?");
        Click(IDCANCEL);
    });
    std::map<std::string, int> sent;
    for (const std::string& statement : statements)
        if (statement.find("'M1") != statement.npos) ++sent[statement];
    // The lower limit keeps the test from passing when nothing was counted at all; the upper one
    // is far below the 20,000 rows.
    EXPECT_GT(sent.size(), 40);
    EXPECT_LT(sent.size(), 200);
    EXPECT_THAT(sent, testing::Each(testing::Pair(testing::_, 1)));
}

TEST_F(ArtikelListe, TheHostOpensEveryWindowByName) {
    for (const Fenster& fenster : AlleFenster()) {
        // Registered anew for each window, and before run, which opens it.
        InNextDialog([&] {
            EXPECT_FALSE(Top().windowTitle().isEmpty()) << fenster.name;
            Top().close();
        });
        fenster.run({.art = 1, .id = 1});
    }
    EXPECT_THAT(messages, ElementsAre());
}
