/*
 * Checks how articles, pieces and document positions behave against a database: lookups, computed
 * margins, copying into positions, and the limits of the columns. The tests share the fixture
 * `TradeTest`, whose `Make` builds a record in memory, while `Stored` also writes it and hands it
 * back with its ID. Results are often read back with raw SQL, so that what was written is judged
 * apart from the classes that wrote it. The tests of older tables first create such a table by
 * hand and then call `Exists`, which has to widen the columns before anything longer is inserted.
 */
#include "kdFundus/transaction.h"
#include "kdMercato/records/kundenkategorie.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Artikel = TradeTest;

TEST_F(Artikel, BelongsToTheManufacturerOfItsInitialWhichIsStoredWhenMissing) {
    // Two manufacturers share the initial K, and the one stored first has to win. The apostrophe
    // in its name also has to survive the lookup by name further down.
    Hersteller("K1", "Kranich's", 7);
    Hersteller("K2", "Kiebitz");
    auto artikel = Make<COldArtikel>("K-100", 0);
    EXPECT_EQ(artikel.Hersteller(), "Kranich's");
    EXPECT_EQ(artikel.EkWaehrung(), "CHF");

    // Q-1 stores the missing manufacturer Q with an empty name, Q-2 finds that row again, and an
    // empty reference has no initial to store. Three rounds therefore add exactly one row.
    for (const char* referenz : {"Q-1", "Q-2", ""}) {
        artikel.Referenz1 = referenz;
        EXPECT_EQ(artikel.Hersteller(), "");
        EXPECT_EQ(artikel.Waehrungsfaktor().Value(), 0);
    }
    EXPECT_THAT(SqlRows("SELECT HKurz FROM hersteller ORDER BY ID"), ElementsAre("K1", "K2", "Q"));

    CHersteller hersteller;
    EXPECT_EQ(hersteller.GetHKurz("Kranich's"), "K1");
    EXPECT_EQ(hersteller.GetHKurz("Niemand"), "");
    EXPECT_STREQ(hersteller.GetWaehrung(7), "CHF");
    EXPECT_STREQ(hersteller.GetWaehrung(8), "");
}

TEST_F(Artikel, MarginsArePercentOfTheSellingPrice) {
    Hersteller("K", "Kranich");
    auto artikel = Make<COldArtikel>("K-100", 200);
    // 100 in foreign currency becomes a cost of 150, and (200 - 150) / 200 gives 25 percent.
    // `EvPreis` is still unset, so its margin is 0.
    artikel.EkFremd = 100;
    EXPECT_DOUBLE_EQ(artikel.Einstandspreis().Value(), 150);
    EXPECT_DOUBLE_EQ(artikel.Marge().Value(), 25);
    EXPECT_EQ(artikel.MargeEv().Value(), 0);

    artikel.Einzelpreis = 150;
    artikel.EvPreis = 232;
    // 25 comes out when 232 counts as 200, which is 232 / 1.16: (200 - 150) / 200. Such a division
    // need not be exact in binary, hence the tolerance.
    EXPECT_NEAR(artikel.MargeEv().Value(), 25, 1e-9);
    // A price of zero must give a margin of 0 instead of a division by zero.
    artikel.Einzelpreis = 0;
    EXPECT_EQ(artikel.Marge().Value(), 0);

    auto ware = Make<CWare>("K-100", 200);
    ware.EkFremd = 100;
    // A piece reckons with its own `Einkaufspreis`, not with the converted 150: (200 - 120) / 200
    // is 40 percent.
    ware.Einkaufspreis = 120;
    EXPECT_DOUBLE_EQ(ware.Marge().Value(), 40);
}

TEST_F(Artikel, IsFoundByReferenceAndPrefix) {
    // The higher reference is stored first on purpose: the prefix AB' must still find AB'1, so the
    // row with the lowest ID is the wrong answer.
    const unsigned ab2 = Stored(Make<COldArtikel>("AB'2", 2)).ID;
    const unsigned ab1 = Stored(Make<COldArtikel>("AB'1", 1)).ID;
    COldArtikel artikel;
    EXPECT_EQ(artikel.GetIDByHKurzReferenz("AB'"), ab1);
    EXPECT_EQ(artikel.GetIDByHKurzReferenz("AB'2"), ab2);
    EXPECT_EQ(artikel.GetIDByBezeichnung("Uhr A"), ab1);
    // `GetIDByReferenz` wants the whole reference, so a mere prefix finds nothing.
    EXPECT_EQ(artikel.GetIDByReferenz("AB"), 0u);
    EXPECT_EQ(CWare().GetIDByReferenz("AB'1"), 0u) << "a piece searches the stock";
    EXPECT_EQ(Make<CWare>("AB'1", 0).GetIDArtikel(), ab1);
    EXPECT_TRUE(artikel.AlreadyExists("AB'2"));

    // Once the object holds the row of AB'2, that row no longer counts as a duplicate. The same
    // question was answered with true while the object was empty.
    artikel.GetByReferenz("AB'2");
    EXPECT_EQ(artikel.Einzelpreis.Value(), 2);
    EXPECT_FALSE(artikel.AlreadyExists("AB'2"));
    // A failed lookup has to empty the object, or the data of AB'2 would pass for the result.
    artikel.GetByReferenz("X");
    EXPECT_EQ(artikel.ID, 0u);
    EXPECT_EQ(artikel.Bezeichnung, "");
}

TEST_F(Artikel, APrefixIsTakenLiterally) {
    // AB-1 is stored first, so an underscore taken as a LIKE wildcard would let the prefix A_ find
    // this row instead of A_1.
    const unsigned ab = Stored(Make<COldArtikel>("AB-1", 1)).ID;
    const unsigned underscore = Stored(Make<COldArtikel>("A_1", 1)).ID;
    const unsigned percent = Stored(Make<COldArtikel>("A%1", 1)).ID;
    const unsigned backslash = Stored(Make<COldArtikel>("A\\1", 1)).ID;
    // An ID of 0 means no match. The last entry is the prefix A, backslash, underscore: it must
    // not be read as an escaped underscore, which would find A_1.
    const std::pair<const char*, unsigned> cases[] = {
        {"AB", ab}, {"A_", underscore}, {"A%", percent}, {"A\\", backslash}, {"%", 0}, {"_", 0}, {"\\", 0}, {"A\\_", 0},
    };
    for (const auto& [anfang, id] : cases) EXPECT_EQ(COldArtikel().GetIDByHKurzReferenz(anfang), id) << anfang;
}

TEST_F(Artikel, PositionsTakeItOverAndKeepTheirIdentity) {
    Stored(Make<COldArtikel>("A", 1));
    const COldArtikel artikel = Stored(Make<COldArtikel>("B", 12.5));

    CAuftragsPos position = AuftragsPos(9, "A", 3, 1);
    // An unknown reference returns 0; the next call on the same position still succeeds.
    EXPECT_EQ(position.SetDataByReferenz("X"), 0u);
    EXPECT_EQ(position.SetDataByReferenz("B"), artikel.ID);
    // Designation and price come from article B, while the position's ID, its order 9 and its
    // quantity 3 stay.
    EXPECT_THAT(SqlRows("SELECT ID, IDAuftrag, Menge, Bezeichnung, Einzelpreis FROM auftragsposition"),
                ElementsAre("1|9|3.000000|Uhr B|12.5000"));

    CRechnungsposition zeile;
    zeile.ID = 5;
    // The cast selects the assignment from a pointer in the base class, because a derived class's
    // own `operator=` hides those of its bases. The line keeps ID 5 and notes the article's ID in
    // `IDArtikel`.
    static_cast<COldArtikel&>(zeile) = &artikel;
    EXPECT_EQ(zeile.ID, 5u);
    EXPECT_EQ(zeile.IDArtikel, artikel.ID);
    EXPECT_EQ(zeile.Referenz1, "B");

    // Article A exists, so the 0 here can only come from the failed write.
    FailWrites("auftragsposition", "UPDATE");
    EXPECT_EQ(position.SetDataByReferenz("A"), 0u);
}

TEST_F(Artikel, PropertiesAreCopiedToAnother) {
    CArtikelEigenschaft eigenschaft;
    // The table check has to run first, since the raw INSERT needs the table.
    eigenschaft.Exists(1);
    Sql("INSERT INTO artikeleigenschaft (Text, IDArtikel) VALUES ('dicht', 1), ('fremd', 2), ('Saphir', 1)");
    // The target comes first and the source second: article 3 gets the two texts of article 1, and
    // the one of article 2 stays out.
    EXPECT_TRUE(eigenschaft.CopyFromOtherArtikel(3, 1));
    EXPECT_THAT(SqlRows("SELECT Text FROM artikeleigenschaft WHERE IDArtikel=3 ORDER BY ID"),
                ElementsAre("dicht", "Saphir"));

    CArtikelEigenschaftAuswahl auswahl;
    auswahl.Text = "d'or";
    auswahl.Insert();
    EXPECT_EQ(auswahl.GetID("d'or"), auswahl.ID);
    EXPECT_EQ(auswahl.GetID("dicht"), 0u);
}

TEST_F(Artikel, ReadingACustomersCategoryGivesThemOneRow) {
    CKundenKategorie kunde;
    kunde.GetKategorie(4);
    // This UPDATE changes something only if the read before it has already stored a row for
    // customer 4.
    Sql("UPDATE kundenkategorie SET Kategorie='Export', KeineMwSt=1 WHERE IDAdr=4");
    EXPECT_EQ(kunde.GetKategorie(4), "Export");
    EXPECT_EQ(kunde.GetKategorie(5), "");
    EXPECT_THAT(SqlRows("SELECT IDAdr, KeineMwSt FROM kundenkategorie ORDER BY ID"), ElementsAre("4|1", "5|0"));
}

TEST_F(Artikel, TheTableCheckGivesAnOlderTableTheRoomItsColumnsAreDeclaredWith) {
    // As an older installation made it: a price of two decimals and a short designation. `EvPreis` is wider than
    // declared and stays so, as does what is stored.
    Sql("CREATE TABLE artikel (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Referenz1 VARCHAR(20) NOT NULL DEFAULT '',"
        " Bezeichnung VARCHAR(20) NOT NULL DEFAULT '', Einzelpreis DECIMAL(12,2) NOT NULL DEFAULT 0, INDEX "
        "(Einzelpreis),"
        " EvPreis DECIMAL(16,3) NOT NULL DEFAULT 0) CHARACTER SET latin1");
    Sql("INSERT INTO artikel (Referenz1, Bezeichnung, Einzelpreis, EvPreis) VALUES ('A-1', 'Schraube', 12.5, "
        "1234.125)");

    ASSERT_TRUE(COldArtikel().Exists(1));
    const std::string spalten =
        "SELECT COLUMN_NAME, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA="
        "DATABASE() AND TABLE_NAME='artikel' AND COLUMN_NAME IN ('Bezeichnung', 'Einzelpreis',"
        " 'EvPreis', 'Referenz1') ORDER BY COLUMN_NAME";
    EXPECT_THAT(SqlRows(spalten), ElementsAre("Bezeichnung|varchar(200)", "Einzelpreis|decimal(14,4)",
                                              "EvPreis|decimal(16,3)", "Referenz1|varchar(40)"));
    // 12.5 now shows four decimals, and 1234.125 keeps its three because `EvPreis` was left alone.
    EXPECT_EQ(SqlValue("SELECT CONCAT_WS('|', Bezeichnung, Einzelpreis, EvPreis) FROM artikel"),
              "Schraube|12.5000|1234.125");

    // Both values need the new widths: two decimals cannot hold 0.0125, nor 20 characters a text
    // of 150.
    auto artikel = Make<COldArtikel>("A-2", 0.0125);
    artikel.Bezeichnung = std::string(150, 'x');
    ASSERT_TRUE(artikel.Insert());
    EXPECT_EQ(SqlValue("SELECT CONCAT(LENGTH(Bezeichnung), '|', Einzelpreis) FROM artikel WHERE Referenz1='A-2'"),
              "150|0.0125");
    EXPECT_TRUE(COldArtikel().Exists(1)) << "a second check finds nothing to change";
}

TEST_F(Artikel, WhatAClerkEntersIsStoredWholeOrRefusedWithAMessage) {
    // Manufacturers' numbers run to 40 characters, and two of them may share their first 20.
    const std::string nummer = "4006381333931-KRANICH-AUTOMATIK-38MM-001";
    auto artikel = Make<COldArtikel>(nummer, 0.0125);
    artikel.Merkmal1 = std::string(60, 'm') + " Edelstahl, satiniert, mit Saphirglas";
    artikel.Merkmal6Zusatz = std::string(100, 'z');
    ASSERT_NE(artikel.Insert(), 0u);
    // The two references share 38 characters and the zero after them, and differ only in the last
    // of 40. 0.1 + 0.2 is slightly more than 0.3 as a double; this must not count as too many
    // decimals.
    auto zweiter = Make<COldArtikel>(nummer.substr(0, 38) + "02", 0.1 + 0.2);
    ASSERT_NE(zweiter.Insert(), 0u);
    EXPECT_THAT(SqlRows("SELECT CONCAT_WS('|', Referenz1, LENGTH(Merkmal1), LENGTH(Merkmal6Zusatz), Einzelpreis) FROM "
                        "artikel ORDER BY ID"),
                ElementsAre(nummer + "|97|100|0.0125", zweiter.Referenz1 + "|0|0|0.3000"));
    EXPECT_THAT(messages, testing::IsEmpty());

    // Each too long by one, or a price of five decimals as a host or an import may set it.
    const struct {
        // Articles and invoice positions both convert to `Artikeldaten&`, so one setter spoils
        // either of them.
        void (*set)(Artikeldaten& daten);
        const char* message;
    } cases[] = {
        {[](Artikeldaten& d) { d.Referenz1 = std::string(41, 'R'); },
         "\"Referenz\" hat 41 Zeichen, es passen höchstens 40"},
        {[](Artikeldaten& d) { d.Merkmal3 = std::string(101, 'm'); },
         "\"Merkmal 3\" hat 101 Zeichen, es passen höchstens 100"},
        {[](Artikeldaten& d) { d.Merkmal1Zusatz = std::string(101, 'z'); },
         "\"Zusatz zu Merkmal 1\" hat 101 Zeichen, es passen höchstens 100"},
        {[](Artikeldaten& d) { d.Bezeichnung = std::string(201, 'b'); },
         "\"Bezeichnung\" hat 201 Zeichen, es passen höchstens 200"},
        {[](Artikeldaten& d) { d.Einzelpreis = 0.01235; },
         "\"Preis\" hat 5 Nachkommastellen (0,01235), es passen höchstens 4."},
    };
    const unsigned rechnung = RechnungY(1).ID;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        // A copy keeps `artikel` valid for the next case, while its ID makes `Update` aim at the
        // stored row.
        COldArtikel alt = artikel;
        c.set(alt);
        EXPECT_EQ(alt.Update(), 0);
        auto neu = Make<COldArtikel>("N-1", 1);
        c.set(neu);
        EXPECT_EQ(neu.Insert(), 0u);
        // A position that a host or an import fills is held to the same, and so is everything written with it.
        auto position = Make<CRechnungsposition>("N-1", 1);
        position.IDRechnung = rechnung;
        position.Menge = 1000;
        c.set(position);
        // N-2 is valid and is stored inside the transaction. The refused insert after it makes
        // `Commit` fail, so N-2 has to vanish too, which the count of 0 rows below confirms.
        CTransaction transaction(position);
        EXPECT_TRUE(Stored(Make<CRechnungsposition>("N-2", 1)).ID);
        EXPECT_EQ(position.Insert(), 0u);
        EXPECT_FALSE(transaction.Commit());
        // One message for each refusal: the update, the insert of the article and the insert of
        // the position.
        EXPECT_THAT(messages, ElementsAre(HasSubstr(c.message), HasSubstr(c.message), HasSubstr(c.message)));
    }
    EXPECT_EQ(CountRows("artikel"), 2);
    EXPECT_EQ(CountRows("rechnungspositionen"), 0);
    EXPECT_EQ(SqlValue("SELECT CONCAT_WS('|', Referenz1, Einzelpreis) FROM artikel ORDER BY ID LIMIT 1"),
              nummer + "|0.0125");
}

TEST_F(Artikel, TheTableCheckWidensTheFeaturesOfAnOlderTable) {
    // Both indexes cover the full old width of their columns, so the widening also has to work on
    // indexed columns.
    Sql("CREATE TABLE waren (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Referenz1 VARCHAR(20) NOT NULL DEFAULT '', "
        "Merkmal1 VARCHAR(50) NOT NULL DEFAULT '', Merkmal1Zusatz VARCHAR(50) NOT NULL DEFAULT '', INDEX "
        "(Referenz1(20)), INDEX (Merkmal1(50))) CHARACTER SET latin1");
    Sql("INSERT INTO waren (Referenz1, Merkmal1) VALUES ('A-1', 'Stahl')");
    ASSERT_TRUE(CWare().Exists(1));
    EXPECT_THAT(SqlRows("SELECT COLUMN_NAME, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA="
                        "DATABASE() AND TABLE_NAME='waren' AND COLUMN_NAME IN ('Referenz1', 'Merkmal1', "
                        "'Merkmal1Zusatz') ORDER BY COLUMN_NAME"),
                ElementsAre("Merkmal1|varchar(100)", "Merkmal1Zusatz|varchar(100)", "Referenz1|varchar(40)"));
    // 40 and 100 characters fill the new widths exactly.
    auto ware = Make<CWare>(std::string(40, 'W'), 1);
    ware.Merkmal1 = std::string(100, 'm');
    ASSERT_NE(ware.Insert(), 0u);
    EXPECT_EQ(
        SqlValue(Format("SELECT CONCAT(LENGTH(Referenz1), '|', LENGTH(Merkmal1)) FROM waren WHERE ID=%u", ware.ID)),
        "40|100");
    EXPECT_EQ(SqlValue("SELECT Merkmal1 FROM waren WHERE Referenz1='A-1'"), "Stahl");
}
