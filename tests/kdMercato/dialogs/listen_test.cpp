/*
 * Fills the lists of the trade dialogs from one shared fixture and compares their rows as text,
 * with the cells joined by '|'. A list is first told its kind and, where needed, its owner;
 * LoadData then fetches the rows. Further tests change the database in between, by statements,
 * bookings or blocked writes, and check reloading, deleting and the messages shown.
 */
#include "kdMercato/dialogs/liste_alr.h"
#include "kdMercato/dialogs/liste_alr_pos.h"
#include "kdMercato/dialogs/liste_umbau_pos.h"
#include "kdMercato/dialogs/liste_ware.h"
#include "kdhost/liste_artikel.h"
#include "tests/support/ui/handel_test.h"

using testing::ElementsAre;

namespace {

class Listen : public HandelTest {
protected:
    // One expected list: art is the number of the kind and is cast to the enum of the list under
    // test, id names the owner or document, and referenz is the article text for kinds that search
    // by one.
    struct Case {
        int art;
        unsigned id;
        Lines rows;
        const char* referenz = "";
    };

    // Loads a fresh list, so nothing carries over between cases. IDParent is set before Init and
    // LoadData, since most kinds get the ID by no other way.
    static Lines Waren(int art, unsigned id, const char* referenz = "") {
        CListeWare liste;
        liste.IDParent = id;
        liste.Init(static_cast<LW_TYPE>(art));
        // The argument type selects the overload: LW_BERECHNET loads by ID, the other kinds by
        // article text.
        art == LW_BERECHNET ? liste.LoadData(id) : liste.LoadData(referenz);
        return Rows(liste);
    }
};

}  // namespace

TEST_F(Listen, ArticleListOfEveryKind) {
    // Counters of zero stay blank. A-2 has one piece in stock, none in the store but one in a
    // collection, and it still counts as free: 1||1|||||1|.
    const Case cases[] = {
        // Bestand, Lager, Kollektion, Auswahl, Auftrag, Bestellt, Rückstand, Frei, Reserviert
        {0, 0, {"A-2|Öse|1.250,50|1||1|||||1|"}, "A-2"},
        // 1,5 m ordered and 2 in stock: 1,5 open and 0,5 free.
        {0, 0, {"B'1|Band|30,00|2|2|||1,5|||0,5|"}, "B'"},
        {1, 0, {"A-1|Uhr|100,00|2"}},
        {2, 1, {"1001|02.01.2024|A-1|Uhr|1", "1001|02.01.2024|B'1|Band|1,5"}},
        {2, 0, {}},
        {3, 0, {"Müller|1001|02.01.2024|A-1|Uhr|1", "Schulz|1002|03.01.2024|A-1|Uhr|2"}, "A-"},
        {4, 1, {"Datum"}},
        {5, 1, {"Saphir", "wasserdicht"}},
        {6, 0, {"Band|m|59,00", "Öse|Stk|0,00", "Uhr|Stk|464,00"}},
    };
    for (const auto& [art, id, rows, referenz] : cases) {
        CListeArtikel liste;
        liste.m_nIDAdr = id;
        liste.Init(static_cast<LA_TYPE>(art));
        // Relies on the order of the enum: kinds up to LA_OFFEN_ALLE load by article text, later
        // ones by ID. A kind inserted in between has to fit the side it lands on.
        art <= LA_OFFEN_ALLE ? liste.LoadData(referenz) : liste.LoadData(id);
        EXPECT_EQ(Rows(liste), rows) << "kind " << art;
    }
}

TEST_F(Listen, TheArticleSearchesTakeWildcardsLiterally) {
    // The fixture has matching rows to betray a wildcard: as a pattern "A_" would also find A-1,
    // which is in the catalogue and in the open orders of address 1.
    for (const LA_TYPE art : {LA_KATALOG, LA_BESTELLT, LA_OFFEN_KUNDE, LA_OFFEN_ALLE})
        for (const char* anfang : {"A_", "%", "_", "\\"}) {
            CListeArtikel liste;
            liste.m_nIDAdr = 1;
            liste.Init(art);
            liste.LoadData(anfang);
            EXPECT_EQ(Rows(liste), Lines{}) << "kind " << art << ", " << anfang;
        }
}

TEST_F(Listen, ACounterHasNoThousandsDots) {
    // 2 in stock against 1.234,5 ordered: 1.232,5 are missing.
    Sql("UPDATE auftragsposition SET Menge=1234.5 WHERE Referenz1='B''1'");
    CListeArtikel liste;
    liste.Init(LA_KATALOG);
    liste.LoadData("B");
    // The dots are left out of counters alone; prices in the same column layout keep them, as in
    // 1.250,50.
    EXPECT_EQ(Rows(liste), Lines{"B'1|Band|30,00|2|2|||1234,5||1232,5||"});
}

TEST_F(Listen, AReloadForgetsTheCounters) {
    CListeArtikel liste;
    liste.Init(LA_KATALOG);
    liste.LoadData("B");
    EXPECT_EQ(liste.GetItemText(0, CListeArtikel::SpalteBestand), "2");
    // Removes one of the two pieces of B'1 behind the list's back. The same object must count
    // again on the next load and not reuse the 2.
    Sql("DELETE FROM waren WHERE ID=9");
    liste.LoadData("B");
    EXPECT_EQ(liste.GetItemText(0, CListeArtikel::SpalteBestand), "1");
}

TEST_F(Listen, DocumentsOfEveryKind) {
    const Case cases[] = {
        {0, 1, {"1001|02.01.2024"}},
        {2, 1, {"3003|01.03.2024|19 %", "3002|01.02.2024|", "3001|01.03.2005|16 %"}},
        {3, 3, {"501|01.12.2023"}},
        {4, 3, {"Umbau 2|20.12.2023", "RE-7|20.12.2023"}},
        {5, 1, {"12|03.02.2024", "11|02.02.2024"}},
        {6, 1, {"21|04.02.2024"}},
        {7, 1, {"4001|01.04.2024|19 %"}},
        {8, 1, {}},
        {1, 1, {"2001|01.02.2024"}},
    };
    // A single list serves all kinds in turn, so SetType and LoadData must leave nothing of the
    // kind before. Kind 8 shows this: it has to be empty right after a kind with one row.
    CListeALR liste;
    for (const Case& c : cases) {
        liste.SetType(c.art);
        // The return value is the number of rows loaded.
        EXPECT_EQ(liste.LoadData(c.id), c.rows.size());
        EXPECT_EQ(Rows(liste), c.rows) << "kind " << c.art;
    }
    EXPECT_EQ(liste.Lieferschein.ALRType, alr::Lieferschein);
}

TEST_F(Listen, ADocumentIsDeletedWithItsPositionsOnlyWhileNoPieceIsBookedOntoIt) {
    // An order and an invoice that nothing is booked onto.
    Sql("INSERT INTO auftrag (ID, IDAdr, Nummer, Datum) VALUES (3, 1, 1003, '2024-01-04')");
    Sql("INSERT INTO auftragsposition (ID, IDAuftrag, Referenz1, Menge) VALUES (4, 3, 'A-1', 1)");
    // The kinds with pieces booked onto them must refuse; order 3 and invoice 2 have none and must
    // go.
    const struct {
        int art;
        unsigned id;
        int stueck;  ///< Pieces booked onto it, by hand from the fixture; 0 for an empty document.
    } cases[] = {
        {alr::Auftrag, 1, 2},  {alr::Lieferschein, 1, 3}, {alr::Auswahl, 2, 1},    {alr::Kollektion, 4, 1},
        {alr::Rechnung, 1, 2}, {alr::Gutschrift, 1, 1},   {alr::Bestellung, 1, 6}, {alr::Wareneingang, 2, 3},
        {alr::Auftrag, 3, 0},  {alr::Rechnung, 2, 0},
    };
    CListeALR liste;
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("kind %d, document %u", c.art, c.id));
        liste.Init(c.art);
        // In the fixture the purchase orders and goods receipts belong to address 3, the other
        // documents used here to address 1. Under the wrong address the row to select would not be
        // in the list.
        liste.LoadData(c.art == alr::Bestellung || c.art == alr::Wareneingang ? 3 : 1);
        liste.SelectRowByID(c.id);
        // Taken before the attempt, so that a refusal can be shown to have changed nothing at all,
        // not even in part.
        const Lines vorher = Dump();
        messages.clear();
        EXPECT_EQ(liste.DeleteSelected(false), c.stueck == 0);
        // An empty document of the same kind supplies the table name, which spares a second table
        // of names here.
        const std::string tabelle = LeererBeleg(c.art)->TableName();
        EXPECT_EQ(CountRows(tabelle, Format("ID=%u", c.id)), c.stueck ? 1 : 0);
        if (c.stueck) {
            // A refusal gives two messages, first the reason and then the general failure. The
            // number decides the grammar: 1 gives "ist noch 1 Stück" and "es", 3 gives "sind noch
            // 3 Stück" and "sie".
            EXPECT_THAT(messages,
                        ElementsAre(Format("Kandora: Der Beleg wurde nicht gelöscht: auf ihm %s noch %d "
                                           "Stück gebucht. Bitte buchen Sie %s zuerst aus.",
                                           c.stueck == 1 ? "ist" : "sind", c.stueck, c.stueck == 1 ? "es" : "sie"),
                                    "Kandora: Der Eintrag konnte nicht gelöscht werden."));
            EXPECT_EQ(Dump(), vorher) << "positions and bookings stay";
        }
    }
    // Position 4 hung on order 3 and went with it; the positions of the refused orders are still
    // there.
    EXPECT_THAT(SqlRows("SELECT ID FROM auftragsposition"), ElementsAre("1", "2", "3"));
}

TEST_F(Listen, AnOrderThatCannotBeDeletedKeepsItsPositions) {
    Sql("INSERT INTO auftrag (ID, IDAdr, Nummer, Datum) VALUES (3, 1, 1003, '2024-01-04')");
    Sql("INSERT INTO auftragsposition (ID, IDAuftrag, Referenz1, Menge) VALUES (4, 3, 'A-1', 1)");
    CListeALR liste;
    liste.Init(alr::Auftrag);
    liste.LoadData(1);
    liste.SelectRowByID(3);
    const Lines positionen = SqlRows("SELECT * FROM auftragsposition");
    // Covers a failure at either table. If the order itself cannot be deleted, positions removed
    // before it have to come back, or an order without contents would remain.
    for (const char* table : {"auftrag", "auftragsposition"}) {
        FailWrites(table, "DELETE");
        messages.clear();
        EXPECT_FALSE(liste.DeleteSelected(false));
        EXPECT_THAT(messages, ElementsAre("Kandora: Der Eintrag konnte nicht gelöscht werden."));
        EXPECT_EQ(SqlRows("SELECT * FROM auftragsposition"), positionen);
    }
}

TEST_F(Listen, AFailedQueryDoesNotPassForAnEmptyList) {
    CListeALR liste;
    liste.Init(alr::Auftrag);
    // Makes the query itself fail. The count of 0 is the same as for an address without orders, so
    // the message is what tells the two apart.
    Sql("ALTER TABLE auftrag DROP COLUMN IDAdr");
    ExpectSqlErrors();
    EXPECT_EQ(liste.LoadData(1), 0u);
    EXPECT_THAT(messages, ElementsAre("Kandora: Die Liste konnte nicht gelesen werden."));
}

TEST_F(Listen, ContentsOfEveryKindOfDocument) {
    // Kind 3 shows one row for an article with its quantities, 6 and 2, while kind 4 shows one row
    // for each piece, as with S8 and S9 of B'1.
    const Case cases[] = {
        {0, 1, {"A-1|3|1|Stk|Uhr|||180,00", "B'1|1,5|1,5|m|Band|||30,00"}},
        {1, 1, {"A-1|1|Stk|Uhr|200,00|S1|1001", "A-1|1|Stk|Uhr|200,00|S2|1001", "A-1|1|Stk|Uhr|200,00|S3|"}},
        {2, 1, {"A-1|1|Stk|Uhr|200,00|S1", "A-1|1|Stk|Uhr|200,00|S3"}},
        {3, 1, {"A-1|6|2|Uhr|200,00"}},
        {4, 2, {"B'1|Band|30,00|S8", "B'1|Band|30,00|S9"}},
        {5, 2, {"A-1|1|Stk|Uhr|200,00|03.02.2024, 14:05:00|S4"}},
        {5, 3, {"A-1|1|Stk|Uhr|200,00||S4"}},
        {6, 4, {"A-2|1|Stk|Öse|1.250,50||S7"}},
        {7, 1, {"A-1|1|Stk|Uhr|200,00|S3"}},
        {7, 0, {}},
        {8, 1, {}},
    };
    CListeALRPos liste;
    for (const Case& c : cases) {
        liste.SetType(c.art);
        liste.LoadData(c.id);
        EXPECT_EQ(Rows(liste), c.rows) << "kind " << c.art;
    }
    // Splits the row "A-1|6|2" into six rows of one piece. The two pieces counted in the third
    // column come last: 6 - 2 = 4 rows with 0, so index 3 still has 0 and index 4 has 1.
    liste.Einzelstuecke = true;
    liste.SetType(alr::Bestellung);
    liste.LoadData(1);
    // Stops the test on a wrong count, as the rows 3 and 4 are read by index below.
    ASSERT_EQ(liste.GetItemCount(), 6);
    EXPECT_EQ(Rows(liste)[3], "A-1|1|0|Uhr|200,00");
    EXPECT_EQ(Rows(liste)[4], "A-1|1|1|Uhr|200,00");
}

TEST_F(Listen, StockItemsOfEveryKind) {
    const Lines lager = {"A-1|Stk|Uhr|110,00|200,00|S3", "B'1|m|Band|11,00|30,00|S8", "B'1|m|Band|11,00|30,00|S9"};
    // The quote in B'1 would break the query if the article text reached the SQL unescaped. Owner
    // 99 does not exist and has to give an empty list for the same article that finds S2 under
    // owner 1.
    const Case cases[] = {
        {0, 0, {"A-1|1 Stk|Uhr|110,00|200,00||S3", "B'1|1 m|Band|11,00|30,00||S8", "B'1|1 m|Band|11,00|30,00||S9"}},
        {1, 0, {"B'1|m|Band|11,00|30,00||S8", "B'1|m|Band|11,00|30,00||S9"}, "B'1"},
        {2, 0, lager},
        {3, 0, lager},
        {4, 1, {"A-1|Stk|Uhr|110,00|200,00|2001|01.02.2024|S2"}, "A-1"},
        {4, 99, {}, "A-1"},
        {5, 1, {"A-1|Stk|Uhr|100,00|110,00|200,00|501|S5", "A-1|Stk|Uhr|100,00|110,00|200,00|501|S6"}, "A-1"},
        {6, 1, {"A-1|Stk|Uhr|110,00|200,00|S1"}},
        {7, 1, {"1001|02.01.2024|A-1|Uhr|3|1|Stk", "1001|02.01.2024|B'1|Band|1,5|1,5|m"}},
        {8, 1, {"501|01.12.2023|A-1|Uhr|2|Stk"}},
        {9, 1, {"2001|01.02.2024|A-1|Uhr|1|Stk"}},
        {10, 1, {"3003|01.03.2024", "3002|01.02.2024", "3001|01.03.2005"}},
        {11, 0, {"A-1|Stk|Uhr|110,00|200,00|1002|S3"}, "A-1"},
        {12, 0, {}},
    };
    for (const auto& [art, id, rows, referenz] : cases) EXPECT_EQ(Waren(art, id, referenz), rows) << "kind " << art;

    CListeWare liste;
    // Pieces of the same article are now merged: S8 and S9 become one row with "2 m", so the three
    // rows of kind 0 shrink to two.
    liste.Einzelstuecke = false;
    liste.Init(LW_BESTAND);
    liste.LoadData("");
    ASSERT_EQ(liste.GetItemCount(), 2);
    EXPECT_EQ(liste.GetItemText(1, 1), "2 m");
}

TEST_F(Listen, APieceSoldAgainAfterACreditNoteCanBeInvoicedAndCreditedAgain) {
    Sql("INSERT INTO lieferschein (ID, IDAdr, Nummer, Datum) VALUES (5, 2, 2002, '2024-05-01')");
    Sql("INSERT INTO rechnung (ID, IDAdr, Nummer, Datum) VALUES (4, 2, 3004, '2024-05-02')");
    // Piece 3 goes onto the new delivery note, which belongs to the same address as the new
    // invoice. Its earlier bookings must not hide it from the open deliveries.
    Book(3, alr::Lieferschein, 5);
    EXPECT_THAT(Waren(LW_OFFENE_LIEFERUNGEN, 4), ElementsAre("2002|01.05.2024|A-1|Uhr|1|Stk"));
    Book(3, alr::Rechnung, 4);
    // Once booked onto invoice 4 the piece is no longer open, and it turns up among the invoiced
    // ones instead; it must not appear in both.
    EXPECT_THAT(Waren(LW_OFFENE_LIEFERUNGEN, 4), ElementsAre());
    EXPECT_THAT(Waren(LW_BERECHNET, 4), ElementsAre("A-1|Stk|Uhr|110,00|200,00|S3"));
}

TEST_F(Listen, WhatAConversionConsumedAndYielded) {
    // Two views of conversion 2, and one of a conversion that does not exist.
    CListeUmbauPos verbraucht, erhalten, unbekannt;
    verbraucht.Init(2, LU_VERBRAUCHT);
    erhalten.Init(2, LU_ERHALTEN);
    unbekannt.Init(99, LU_ERHALTEN);
    // LoadData needs no argument here, because Init has already been given the conversion and the
    // side to show.
    for (CListeUmbauPos* liste : {&verbraucht, &erhalten, &unbekannt}) liste->LoadData();

    // The heading of the purchase price names the currency, and the next column holds the cost
    // price: 500,00 CHF against 550,00.
    EXPECT_EQ(Titles(verbraucht), "Referenz|Bezeichnung|EK CHF|Einstandspreis|Einzelpreis|Ev Preis|Gehäusenummer");
    EXPECT_THAT(Rows(verbraucht), ElementsAre("A-2|Öse|500,00|550,00|1.250,50|0,00|S10"));
    EXPECT_THAT(erhalten.GetItemCount(), 2);
    // Without a conversion there is no currency to name, so the heading is plain "EK" and the list
    // stays empty.
    EXPECT_THAT(Titles(unbekannt), testing::HasSubstr("|EK |"));
    EXPECT_EQ(unbekannt.GetItemCount(), 0);
}
