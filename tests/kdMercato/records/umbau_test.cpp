/*
 * Tests conversions, which consume pieces from stock and yield a new piece that takes over their
 * prices. UmbauBuchen has to run first: it consumes one piece, stores the conversion document and
 * creates the new piece, whose ID the later steps need. WarenausgangAufUmbauBuchen then builds
 * further pieces in, WareneingangAusUmbauBuchen takes parts out, and the two Loeschen calls undo
 * these steps. Each step shifts prices on the new piece, so the tests compare whole rows of waren
 * before and after, also when a step is refused, fails or loses its connection.
 */
#include "kdFundus/transaction.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;

class Umbau : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        auto artikel = Make<COldArtikel>("NEU", 500);
        // This value must not show up on a new piece, whose purchase price comes from what was
        // consumed. The 500 and 900 do come from the article.
        artikel.EkFremd = 999;
        artikel.EvPreis = 900;
        artikel.Insert();
        kreditor = Kreditor(1.5, 8);
        // Conversions are stored in kreditor as well, so the first gets ID 31 and the second 32.
        // In hexadecimal, 31 is the 1F of "Umbau 1F".
        Sql("ALTER TABLE kreditor AUTO_INCREMENT=31");
        uhr = Received("ALT", 300, 100);
        band = Received("BAND", 60, 20);
    }

    // Booking the receipt derives Einkaufspreis from EkFremd and the supplier's factor 1.5: 100
    // gives 150,00. EvPreis is set to twice the price, so that the price columns move by different
    // amounts.
    CWare Received(const char* referenz, double preis, double ek) {
        CWare ware = Ware(referenz, preis);
        ware.EkFremd = ek;
        ware.EvPreis = 2 * preis;
        ware.WareneingangBuchen(&kreditor);
        return ware;
    }

    // Sorted by ID so that tests can pick rows by index: 0 is uhr, 1 is band, and 2 is whatever
    // was stored next.
    std::vector<std::string> Stock() {
        return SqlRows("SELECT Referenz1, Lager, EkFremd, Einkaufspreis, Einzelpreis, EvPreis FROM waren ORDER BY ID");
    }

    CKreditor kreditor, umbau;
    CWare uhr, band;
    // UmbauBuchen writes the ID of the new piece here, or 0 when it fails.
    unsigned neu = 0;
};

TEST_F(Umbau, MakesANewPieceAndMovesThePricesOfWhatGoesInAndComesOut) {
    EXPECT_FALSE(uhr.IsUmgebaut());
    EXPECT_EQ(uhr.UmbauBuchen(&umbau, neu, "NEU"), 31u);
    EXPECT_EQ(uhr.ID, neu);
    EXPECT_TRUE(uhr.IsUmgebaut());
    EXPECT_THAT(SqlRows("SELECT Rechnungsnummer, IDAdr, Datum FROM kreditor WHERE ID=31"),
                ElementsAre("Umbau 1F|8|2024-06-15"));
    const auto converted = Stock();
    EXPECT_THAT(converted, ElementsAre("ALT|0|100.00|150.00|300.0000|600.00", "BAND|1|20.00|30.00|60.0000|120.00",
                                       "NEU|1|100.00|150.00|500.0000|900.00"));

    EXPECT_TRUE(band.WarenausgangAufUmbauBuchen(&umbau, neu));
    EXPECT_TRUE(band.WarenausgangAufUmbauBuchen(&umbau, neu)) << "and the prices move only once";
    auto glas = Make<CWare>("GLAS", 25.0125);  // A unit price moves with all its decimals.
    glas.EkFremd = 10.01;                      // Times 1.5 is half a cent.
    glas.Seriennummer = "1";
    EXPECT_TRUE(glas.WareneingangAusUmbauBuchen(&umbau, neu));
    EXPECT_EQ(glas.Seriennummer, "");
    // NEU gains BAND's prices and loses GLAS's: 100 + 20 - 10.01 = 109.99, 150 + 30 - 15.02 =
    // 164.98 and 500 + 60 - 25.0125 = 534.9875. The 15.02 is 15.015 rounded, and it is this
    // rounded amount that comes off.
    EXPECT_THAT(Stock(), ElementsAre(converted[0], "BAND|0|20.00|30.00|60.0000|120.00",
                                     "NEU|1|109.99|164.98|534.9875|1020.00", "GLAS|1|10.01|15.02|25.0125|0.00"));

    EXPECT_TRUE(band.WarenInputAusUmbauLoeschen(neu) && glas.WarenOutputAusUmbauLoeschen(neu));
    // A second undo finds nothing to take back and must fail without moving the prices again.
    // Afterwards GLAS has no row any more, while BAND is back in stock.
    EXPECT_FALSE(band.WarenInputAusUmbauLoeschen(neu) || glas.WarenOutputAusUmbauLoeschen(neu));
    EXPECT_EQ(Stock(), converted);
}

TEST_F(Umbau, OnlyAPieceInStockIsConsumedAndOnlyOnce) {
    CWare zweite = Received("ALT", 300, 100), verkauft = Received("KRONE", 5, 2);
    EXPECT_TRUE(verkauft.AddTo(alr::Rechnung, Beleg<CRechnung>(1).ID));
    unsigned neu2 = 0;
    EXPECT_EQ(uhr.UmbauBuchen(&umbau, neu, "NEU"), 31u);
    CKreditor umbau2;
    EXPECT_EQ(zweite.UmbauBuchen(&umbau2, neu2, "NEU"), 32u);

    // Each new piece starts at its old one's 100 x 1.5 = 150,00; the band adds its 20 x 1.5 = 30,00 to one of them.
    EXPECT_TRUE(band.WarenausgangAufUmbauBuchen(&umbau, neu));
    EXPECT_FALSE(band.WarenausgangAufUmbauBuchen(&umbau2, neu2));
    EXPECT_FALSE(verkauft.WarenausgangAufUmbauBuchen(&umbau, neu));
    CKreditor ungespeichert;
    CWare lose = Received("LOSE", 7, 10);
    EXPECT_FALSE(lose.WarenausgangAufUmbauBuchen(&ungespeichert, neu)) << "a conversion that is not stored";
    // Starts at 1 so that the 0 checked below shows that the failed call reset it.
    unsigned keine = 1;
    CKreditor umbau3;
    EXPECT_EQ(verkauft.UmbauBuchen(&umbau3, keine, "NEU"), 0u);
    EXPECT_EQ(keine + umbau3.ID, 0u);
    EXPECT_EQ(SqlValue(Format("SELECT Einkaufspreis FROM waren WHERE ID=%u", neu)), "180.00");
    EXPECT_EQ(SqlValue(Format("SELECT Einkaufspreis FROM waren WHERE ID=%u", neu2)), "150.00");
    // One row each for uhr, zweite and band: the refused attempts leave none.
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=15"), 3);

    // What a conversion made is not built into that conversion again, nor is a piece built into itself.
    CWare ergebnis;
    ergebnis.Seek(neu);
    EXPECT_FALSE(ergebnis.WarenausgangAufUmbauBuchen(&umbau, neu));
    // After its own conversion, zweite is the new piece of umbau2, so zweite.ID equals neu2.
    EXPECT_FALSE(ergebnis.WarenausgangAufUmbauBuchen(&umbau, zweite.ID));
    EXPECT_FALSE(lose.WarenausgangAufUmbauBuchen(&umbau, lose.ID));
    const auto stueck = [this](unsigned id) {
        return SqlValue(Format("SELECT CONCAT_WS('|', Lager, Einkaufspreis, EvPreis) FROM waren WHERE ID=%u", id));
    };
    EXPECT_EQ(stueck(neu), "1|180.00|1020.00");
    EXPECT_EQ(stueck(lose.ID), "1|15.00|14.00");

    // A consumed piece goes nowhere else; taken back, it returns to stock.
    EXPECT_FALSE(band.AddTo(alr::Lieferschein, Beleg<CLieferschein>(2).ID));
    EXPECT_TRUE(band.WarenInputAusUmbauLoeschen(neu));
    EXPECT_EQ(SqlValue(Format("SELECT Einkaufspreis FROM waren WHERE ID=%u", neu)), "150.00");
    EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", band.ID)), "1");
}

TEST_F(Umbau, WhatAConversionMadeStaysWhilePiecesAreBuiltIntoIt) {
    uhr.UmbauBuchen(&umbau, neu, "NEU");
    CWare ergebnis;
    ergebnis.Seek(neu);
    const auto before = Stock();
    // uhr is still consumed into this piece; deleting it would take along the prices that it got
    // from uhr.
    EXPECT_FALSE(ergebnis.WarenOutputAusUmbauLoeschen(neu));
    EXPECT_FALSE(ergebnis.WarenOutputAusUmbauLoeschen(band.ID));
    EXPECT_EQ(Stock(), before);
    EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", neu)), 1);
}

TEST_F(Umbau, APartThatHasGoneOnIsNotTakenBack) {
    uhr.UmbauBuchen(&umbau, neu, "NEU");
    auto glas = Make<CWare>("GLAS", 25);
    glas.EkFremd = 10;
    EXPECT_TRUE(glas.WareneingangAusUmbauBuchen(&umbau, neu));
    // With its receipt, glas now has three history rows. Taking it back would delete a piece that
    // is on an invoice.
    EXPECT_TRUE(glas.AddTo(alr::Lieferschein, Beleg<CLieferschein>(1).ID) &&
                glas.AddTo(alr::Rechnung, Beleg<CRechnung>(1).ID));
    const auto before = Stock();
    EXPECT_FALSE(glas.WarenOutputAusUmbauLoeschen(neu));
    EXPECT_EQ(Stock(), before);
    EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", glas.ID)), 3);
}

TEST_F(Umbau, APartTakenOutIsPricedAtTheFactorThatTheConversionHoldsWhenItIsBooked) {
    uhr.UmbauBuchen(&umbau, neu, "NEU");
    const auto preis = [&](unsigned id) { return SqlValue(Format("SELECT Einkaufspreis FROM waren WHERE ID=%u", id)); };
    const double vorher = std::stod(preis(neu));
    // The object umbau still holds 1.5. The factor has to come from the stored row, otherwise glas
    // would cost 15,00.
    AsColleague(Format("UPDATE kreditor SET Waehrungsfaktor=2 WHERE ID=%u", umbau.ID));
    auto glas = Make<CWare>("GLAS", 25);
    glas.EkFremd = 10;
    EXPECT_TRUE(glas.WareneingangAusUmbauBuchen(&umbau, neu));
    // 10 x 2, which comes off the piece that the conversion made.
    EXPECT_EQ(preis(glas.ID), "20.00");
    EXPECT_DOUBLE_EQ(std::stod(preis(neu)), vorher - 20);
}

TEST_F(Umbau, AFailureMovesNeitherStockNorPrices) {
    CWare eingebaut = Received("KRONE", 5, 2), ausgebaut = Make<CWare>("GLAS", 25), teil = ausgebaut;
    uhr.UmbauBuchen(&umbau, neu, "NEU");
    eingebaut.WarenausgangAufUmbauBuchen(&umbau, neu);
    ausgebaut.WareneingangAusUmbauBuchen(&umbau, neu);
    const auto before = Stock();

    // Bookings insert into the history and the undo calls delete from it, so each call below meets
    // a failing write. UmbauBuchen comes last because its failure sets neu to 0, which the calls
    // before it still need.
    FailWrites("warengeschichte", "INSERT");
    FailWrites("warengeschichte", "DELETE");
    EXPECT_FALSE(band.WarenausgangAufUmbauBuchen(&umbau, neu));
    EXPECT_FALSE(teil.WareneingangAusUmbauBuchen(&umbau, neu));
    EXPECT_FALSE(eingebaut.WarenInputAusUmbauLoeschen(neu));
    EXPECT_FALSE(ausgebaut.WarenOutputAusUmbauLoeschen(neu));
    CKreditor zweiter;
    EXPECT_EQ(band.UmbauBuchen(&zweiter, neu, "NEU"), 0u);

    EXPECT_EQ(Stock(), before);
    // These are the supplier's document and the first conversion: the row for zweiter must be
    // gone. The objects follow the tables, so band still counts itself in stock and teil has no
    // ID.
    EXPECT_EQ(CountRows("kreditor"), 2);
    EXPECT_EQ(neu + zweiter.ID + teil.ID, 0u);
    EXPECT_EQ(band.Lager, 1);
}

TEST_F(Umbau, ALostConnectionLeavesNoHalfConversion) {
    auto glas = Make<CWare>("GLAS", 25);
    const auto survives = [&](const std::function<bool()>& step) {
        EXPECT_GT(KillAtEveryStatement({"waren", "warengeschichte", "kreditor"}, step), 4);
    };
    survives([&] { return uhr.UmbauBuchen(&umbau, neu, "NEU"); });
    const auto converted = Stock();
    survives([&] { return band.WarenausgangAufUmbauBuchen(&umbau, neu); });
    survives([&] { return glas.WareneingangAusUmbauBuchen(&umbau, neu); });
    // However often a step was cut off, its prices moved once: 100 + 20 = 120 and 500 + 60 - 25 =
    // 535. This glas was given no EkFremd, so nothing comes off the purchase prices.
    EXPECT_EQ(Stock().at(2), "NEU|1|120.00|180.00|535.0000|1020.00");
    survives([&] { return band.WarenInputAusUmbauLoeschen(neu); });
    survives([&] { return glas.WarenOutputAusUmbauLoeschen(neu); });
    EXPECT_EQ(Stock(), converted);
}

TEST_F(Umbau, APartThatAColleagueDeletesMeanwhileIsNotBookedAndMovesNoPrice) {
    ASSERT_EQ(uhr.UmbauBuchen(&umbau, neu, "NEU"), 31u);
    const auto before = Stock();
    {
        // The host's transaction has read the new piece, which fixes the snapshot of its plain reads; then the
        // colleague deletes the band, which that snapshot still shows.
        CTransaction transaction(band);
        CWare ziel;
        ASSERT_EQ(ziel.Seek(neu), neu);
        AsColleague(Format("DELETE FROM waren WHERE ID=%u", band.ID));
        EXPECT_FALSE(band.WarenausgangAufUmbauBuchen(&umbau, neu));
        // The refused step also spoils the host's transaction, so nothing else done in it could be
        // committed either.
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_THAT(Stock(), ElementsAre(before[0], before[2]));
    EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u AND ALRType=%d", band.ID, alr::Umbau)), 0);
}

TEST_F(Umbau, WhatItYieldedLeavesTheConversionOnlyThroughItsOwnStepsWhilePiecesStayConsumed) {
    // Kept before the conversion, which turns uhr into the new piece; from then on uhr.ID equals
    // neu.
    const unsigned alt = uhr.ID;
    ASSERT_EQ(uhr.UmbauBuchen(&umbau, neu, "NEU"), 31u);
    auto glas = Make<CWare>("GLAS", 25);
    glas.EkFremd = 10;
    ASSERT_TRUE(glas.WareneingangAusUmbauBuchen(&umbau, neu));
    const auto before = Stock();
    CWare ergebnis;
    ergebnis.Seek(neu);
    // Taken back as a receipt, the new piece would leave stock at 0,00 and the old one's 150,00 with it.
    EXPECT_FALSE(ergebnis.RemoveFrom(alr::Wareneingang, umbau.ID));
    EXPECT_FALSE(ergebnis.RemoveFrom(alr::Wareneingang, 0));
    EXPECT_FALSE(glas.RemoveFrom(alr::Wareneingang, 0));
    EXPECT_EQ(Stock(), before);
    // The four receipts are those of uhr, band, the new piece and glas.
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=4"), 4);

    // Once nothing is consumed into it any more, the conversion's receipts are receipts like any other.
    CWare eingebaut;
    eingebaut.Seek(alt);
    EXPECT_TRUE(glas.WarenOutputAusUmbauLoeschen(neu) && eingebaut.WarenInputAusUmbauLoeschen(neu));
    EXPECT_TRUE(ergebnis.RemoveFrom(alr::Wareneingang, umbau.ID));
    EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", neu)), "0");
}

TEST_F(Umbau, PricesMoveOnlyBetweenTheConversionsOwnPiecesAndWhatItMade) {
    CWare zweite = Received("ALT", 300, 100);  // 150,00 and 300,00, as the conversion's first piece.
    const unsigned alt = uhr.ID;               // The supplier's first piece.
    ASSERT_EQ(uhr.UmbauBuchen(&umbau, neu, "NEU"), 31u);
    CKreditor umbau2;
    unsigned neu2 = 0;
    CWare drittes = Received("ALT", 300, 100);
    ASSERT_EQ(drittes.UmbauBuchen(&umbau2, neu2, "NEU"), 32u);
    auto glas = Make<CWare>("GLAS", 25);
    glas.EkFremd = 10;
    ASSERT_TRUE(glas.WareneingangAusUmbauBuchen(&umbau, neu));
    auto teil = Make<CWare>("TEIL", 5);
    const auto before = Stock();
    // Comparing prices and stock would not reveal a stray history row, so these rows are counted
    // as well.
    const int buchungen = CountRows("warengeschichte");
    const struct {
        const char* was;
        std::function<bool()> schritt;
    } cases[] = {
        {"a piece from a supplier deleted as a part", [&] { return zweite.WarenOutputAusUmbauLoeschen(neu); }},
        {"a part's prices back onto another piece", [&] { return glas.WarenOutputAusUmbauLoeschen(band.ID); }},
        {"a part's prices onto another conversion's piece", [&] { return glas.WarenOutputAusUmbauLoeschen(neu2); }},
        {"built into a piece from a supplier", [&] { return band.WarenausgangAufUmbauBuchen(&umbau, zweite.ID); }},
        {"built into another conversion's piece", [&] { return band.WarenausgangAufUmbauBuchen(&umbau, neu2); }},
        {"taken out of a piece from a supplier", [&] { return teil.WareneingangAusUmbauBuchen(&umbau, zweite.ID); }},
        {"taken out of what a supplier's document brought first",
         [&] { return teil.WareneingangAusUmbauBuchen(&kreditor, alt); }},
    };
    // The cases share one state and run one after another, which works because each must leave
    // that state unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        EXPECT_FALSE(c.schritt());
        EXPECT_EQ(Stock(), before);
        EXPECT_EQ(CountRows("warengeschichte"), buchungen);
    }
    EXPECT_EQ(teil.ID, 0u);
}
