// Two clerks book the same piece at the same instant, each in a process and on a connection of its own.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "kdFundus/transaction.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Adds the means to race two bookings against each other. Whatever a test learns from the
// processes comes back through their answers or the database, since changes they make to objects
// stay in their own memory.
class ZweiSachbearbeiter : public TradeTest {
protected:
    /// Runs `buchen(0)` and `buchen(1)` in two processes that start at the same instant, and returns their answers.
    std::vector<std::string> ZugleichBuchen(const std::function<bool(int)>& buchen) {
        // One point in time, fixed before the processes start, so both wait for the same moment.
        // The 300 ms have to cover starting them; a process that is late begins at once, and the
        // two then overlap less.
        const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        // The answers come back in the order of `i`, so tests can tell which clerk won by the
        // index.
        return InProcesses(2, [&](int i) {
            std::this_thread::sleep_until(start);
            return std::string(buchen(i) ? "booked" : "refused");
        });
    }

    unsigned Preis(unsigned idWare) {
        // Rounded to whole units so that the text converts cleanly; amounts below one unit don't
        // show in these comparisons. `stoul` throws if the piece does not exist.
        return std::stoul(SqlValue(Format("SELECT ROUND(Einkaufspreis) FROM waren WHERE ID=%u", idWare)));
    }

    // Which clerk comes first is left to chance, so the races are repeated to meet more than one
    // order of events.
    static constexpr int runden = 8;
};

}  // namespace

// Both clerks find the part in stock when they start. The loser must be refused after the winner's
// booking, and its new piece must not have gained the part's cost.
TEST_F(ZweiSachbearbeiter, OnePartGoesIntoOneConversionOnly) {
    CKreditor kreditor = Kreditor(1.5);
    Stored(Make<COldArtikel>("NEU", 500));
    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE(runde);
        // Receives a piece of the old article at a foreign price of `ek`, which makes its purchase
        // price `ek` x 1.5.
        const auto eingang = [&](double ek) {
            CWare ware = Ware("ALT", 300);
            ware.EkFremd = ek;
            EXPECT_TRUE(ware.WareneingangBuchen(&kreditor));
            return ware;
        };
        CWare band = eingang(20);
        CKreditor umbau[2];
        unsigned neu[2] = {};
        // Sets up two separate conversions, each from a piece of its own. The calls fill in
        // `umbau[i]` and the ID of the new piece, which the processes need later.
        for (int i : {0, 1}) EXPECT_TRUE(eingang(100).UmbauBuchen(&umbau[i], neu[i], "NEU"));

        EXPECT_THAT(ZugleichBuchen([&](int i) {
                        CWare teil;
                        // Each clerk reads the part afresh, so both may hold an object that says
                        // it is in stock.
                        return teil.Seek(band.ID) && teil.WarenausgangAufUmbauBuchen(&umbau[i], neu[i]);
                    }),
                    UnorderedElementsAre("booked", "refused"));
        // Each new piece costs 100 x 1.5; the one that got the band 20 x 1.5 more.
        EXPECT_THAT((std::vector{Preis(neu[0]), Preis(neu[1])}), UnorderedElementsAre(180u, 150u));
        EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u AND ALRType=15", band.ID)), 1);
        EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", band.ID)), "0");
    }
}

// The part's cost must be added to the price as stored at that moment. Written from a price read
// before the other clerk's commit, 150 + 30 would give 180 and his change would be lost.
TEST_F(ZweiSachbearbeiter, APartBuiltInWhileAnotherClerkChangesThePieceAddsToWhatHeStored) {
    CKreditor kreditor = Kreditor(1.5);
    Stored(Make<COldArtikel>("NEU", 500));
    const auto eingang = [&](double ek) {
        CWare ware = Ware("ALT", 300);
        ware.EkFremd = ek;
        EXPECT_TRUE(ware.WareneingangBuchen(&kreditor));
        return ware;
    };
    CKreditor umbau;
    unsigned neu = 0;
    EXPECT_TRUE(eingang(100).UmbauBuchen(&umbau, neu, "NEU"));
    const unsigned teil = eingang(20).ID;
    const auto answers = InProcesses(2, [&](int i) {
        if (i == 0) {
            // The other clerk holds the new piece, adds 30,00 to it, and stores that a little later.
            Sql("START TRANSACTION");
            // Locks the row until the commit. The 600 ms must be clearly longer than the 200 ms
            // the other process waits, so that its booking runs into the lock.
            Sql(Format("SELECT * FROM waren WHERE ID=%u FOR UPDATE", neu));
            Sql(Format("UPDATE waren SET Einkaufspreis=Einkaufspreis+30 WHERE ID=%u", neu));
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            Sql("COMMIT");
            return std::string("stored");
        }
        // Gives the first process time to take the lock; without the head start the booking could
        // be through before there is anything to wait for.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        CWare stueck;
        return std::string(stueck.Seek(teil) && stueck.WarenausgangAufUmbauBuchen(&umbau, neu) ? "booked" : "refused");
    });
    EXPECT_THAT(answers, ElementsAre("stored", "booked"));
    // 100 x 1.5, his 30,00, and the part's 20 x 1.5.
    EXPECT_EQ(Preis(neu), 210u);
}

// Two credit notes for the same customer compete for one invoiced piece. Each would be allowed
// alone, so the decision has to rest on the piece's bookings as they stand once the other clerk is
// done.
TEST_F(ZweiSachbearbeiter, APieceInvoicedOnceIsCreditedOnce) {
    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE(runde);
        CRechnung rechnung = Beleg<CRechnung>(runde, 1);
        // Numbers 0 and 1 in the first round, 2 and 3 in the next, so no number is used twice.
        const unsigned gutschrift[] = {Beleg<CGutschrift>(2 * runde, 1).ID, Beleg<CGutschrift>(2 * runde + 1, 1).ID};
        const CWare ware = Ware("A", 250, {{alr::Rechnung, rechnung.ID}});

        EXPECT_THAT(ZugleichBuchen([&](int i) {
                        CWare stueck;
                        return stueck.Seek(ware.ID) && stueck.AddTo(alr::Gutschrift, gutschrift[i]);
                    }),
                    UnorderedElementsAre("booked", "refused"));
        CGutschrift erste, zweite;
        erste.Seek(gutschrift[0]);
        zweite.Seek(gutschrift[1]);
        // One note holds 250 and the other 0; had both bookings been made, the customer would be
        // credited 500.
        EXPECT_EQ(erste.SumNetto().Value() + zweite.SumNetto().Value(), 250);
        EXPECT_EQ(rechnung.SumNetto().Value(), 250);
        EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", ware.ID)), "1");
    }
}

// Withdrawing deletes the piece and receiving moves it into stock, so exactly one may win. Either
// result is fine, but it must be complete: no bookings without a piece, and no receipt on a
// deleted one.
TEST_F(ZweiSachbearbeiter, AnOrderedPieceIsEitherWithdrawnOrReceived) {
    CKreditor kreditor = Kreditor(1);
    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE(runde);
        const CWare ware = Ware("A", 250, {{alr::Bestellung, 1}});
        const auto answers = ZugleichBuchen([&](int i) {
            CWare stueck;
            // The withdrawal may be finished before this clerk reads the piece at all, which
            // counts as a refusal.
            if (!stueck.Seek(ware.ID)) return false;
            return i == 0 ? stueck.BestellpositionLoeschen() : stueck.WareneingangBuchen(&kreditor);
        });
        EXPECT_THAT(answers, UnorderedElementsAre("booked", "refused"));
        const auto buchungen =
            SqlRows(Format("SELECT ALRType FROM warengeschichte WHERE IDWare=%u ORDER BY ID", ware.ID));
        // Index 0 is the clerk who withdraws. If he won, piece and order booking are both gone;
        // else the receipt (4) follows the order (3).
        if (answers[0] == "booked") {
            EXPECT_EQ(CountRows("waren", Format("ID=%u", ware.ID)), 0);
            EXPECT_THAT(buchungen, ElementsAre());
        } else {
            EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", ware.ID)), "1");
            EXPECT_THAT(buchungen, ElementsAre("3", "4"));
        }
    }
}

// Both runs report success, as having nothing left to assign is no failure. What must not happen
// is that both assign pieces to the same position.
TEST_F(ZweiSachbearbeiter, ClerksAssigningReservedPiecesAtOnceAssignEachOnce) {
    for (int runde = 0; runde < runden; ++runde) {
        SCOPED_TRACE(runde);
        // Two positions of one piece each, and three pieces reserved for them.
        const unsigned auftrag = Beleg<CAuftrag>(runde, 1).ID;
        const unsigned positionen[] = {AuftragsPos(auftrag, "A", 1, 1).ID, AuftragsPos(auftrag, "A", 1, 1).ID};
        // One more than the positions need. It stays reserved in later rounds too, so the count
        // below is limited to this round's positions.
        for (int i = 0; i < 3; ++i) Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}});
        EXPECT_THAT(ZugleichBuchen([](int) { return CWare().MakeXXX(); }), ElementsAre("booked", "booked"));
        CWare ware;
        EXPECT_EQ(ware.GetOffeneAuftraege(positionen[0]) + ware.GetOffeneAuftraege(positionen[1]), 0);
        EXPECT_EQ(
            CountRows("warengeschichte", Format("ALRType=16 AND IDParent IN (%u,%u)", positionen[0], positionen[1])),
            2);
    }
}

// A booking that can't lock the piece in time must change nothing, in the tables or in the object,
// and must work when simply tried again.
TEST_F(ZweiSachbearbeiter, ABookingThatCannotHaveThePieceFailsWhole) {
    const CWare ware = Ware("A", 250, {{alr::Wareneingang, 1}});
    CDataServer otherServer;
    CDatenbank other(database.Name);
    other.OpenDatabase(otherServer.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
    // Another clerk is in the middle of a booking of the same piece.
    other.Query("START TRANSACTION");
    // Holds the piece's row until the rollback further down, so every booking in between has to
    // wait for it.
    other.Query(Format("SELECT * FROM %s WHERE ID=%u FOR UPDATE", other.QualifiedName("waren").c_str(), ware.ID));
    // Cuts InnoDB's default wait of 50 seconds to one, which each of the two failing bookings
    // below uses up.
    database.Query("SET SESSION innodb_lock_wait_timeout=1");
    ExpectSqlErrors();

    CWare stueck;
    ASSERT_TRUE(stueck.Seek(ware.ID));
    // The document is stored, so the refusal can come from the lock alone and not from a missing
    // delivery note.
    Vorhanden(alr::Lieferschein, 7);
    testing::internal::CaptureStderr();
    EXPECT_EQ(stueck.AddTo(alr::Lieferschein, 7), 0u);
    EXPECT_FALSE(stueck.RemoveFrom(alr::Wareneingang, 0));
    // 1205 is MySQL's code for a lock wait that ran out. The check makes sure the bookings failed
    // for that reason and no other.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("SQL error 1205"));
    EXPECT_EQ(stueck.Lager, 1);
    other.Query("ROLLBACK");
    database.Query("SET SESSION innodb_lock_wait_timeout=DEFAULT");
    EXPECT_THAT(SqlRows("SELECT Lager, Einkaufspreis FROM waren"), ElementsAre("1|0.00"));
    EXPECT_EQ(CountRows("warengeschichte"), 1);
    EXPECT_NE(stueck.AddTo(alr::Lieferschein, 7), 0u) << "and once it is free, the booking is made";
}

// `AddTo` has to lock the document as well as the piece, and hold that lock to the end of the
// transaction. Otherwise the document could vanish between the check that it is stored and the
// commit of the booking.
TEST_F(ZweiSachbearbeiter, ADocumentBeingBookedOntoIsDeletedOnlyAfterTheBooking) {
    const CRechnung rechnung = Beleg<CRechnung>(1, 1);
    CWare ware = Lagerware("A", 250);
    CDataServer otherServer;
    CDatenbank other(database.Name);
    other.OpenDatabase(otherServer.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
    other.Query("SET SESSION innodb_lock_wait_timeout=1");
    ExpectSqlErrors();
    {
        // Keeps the transaction open beyond `AddTo`, so the delete from the second connection
        // arrives while the booking is not yet committed.
        CTransaction transaction(ware, ware.Warengeschichte, CRechnung());
        EXPECT_NE(ware.AddTo(alr::Rechnung, rechnung.ID), 0u);
        testing::internal::CaptureStderr();
        other.Query(Format("DELETE FROM %s WHERE ID=%u", other.QualifiedName("rechnung").c_str(), rechnung.ID));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("SQL error 1205"));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(CountRows("rechnung"), 1);
    EXPECT_EQ(CountRows("warengeschichte"), 1);
}

// Deleting and booking exclude each other: one answer is "booked" and the other "refused", whoever
// is first. For the clerk who deletes, "booked" means that the document is gone.
TEST_F(ZweiSachbearbeiter, ADocumentIsDeletedOnlyWhileNoPieceIsBookedOntoItAndABookingOnlyWhileItIsStored) {
    // Each round a fresh document, and a piece that may go onto it: from stock, or new for a receipt.
    constexpr int arten[] = {alr::Rechnung, alr::Lieferschein, alr::Wareneingang};
    int geloescht = 0;
    for (int runde = 0; runde < 30; ++runde) {
        SCOPED_TRACE(runde);
        // Three kinds against five delays give 15 combinations, so 30 rounds run each of them
        // twice.
        const int art = arten[runde % std::size(arten)];
        const std::unique_ptr<CALR> beleg = LeererBeleg(art);
        beleg->IDAdr = 1;
        const unsigned id = beleg->Insert();
        const unsigned ware = (art == alr::Wareneingang ? Ware("A", 250) : Lagerware("A", 250)).ID;

        const auto answers = ZugleichBuchen([&](int i) {
            // The delete comes up to 4 ms later, so that either may be first.
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(runde % 5));
            if (i == 0) return LoadBeleg(art, id)->Delete() != 0;
            CWare stueck;
            return stueck.Seek(ware) && stueck.AddTo(art, id) != 0;
        });
        EXPECT_THAT(answers, UnorderedElementsAre("booked", "refused"));
        // Either the document went before the booking came, or the booking was there first and the document stays.
        const bool weg = answers[0] == "booked";
        geloescht += weg;
        EXPECT_EQ(CountRows(beleg->TableName(), Format("ID=%u", id)), weg ? 0 : 1);
        EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", ware)), weg ? 0 : 1);
        // For a sale the piece starts in stock: 1 if the document went first, 0 if it was booked.
        // For a receipt it starts outside, so the values are the other way round.
        EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", ware)),
                  weg == (art != alr::Wareneingang) ? "1" : "0");
    }
    // Printed for information and not checked, since the share depends on the machine's timing.
    std::printf("%d of 30 documents deleted before the booking\n", geloescht);
}

// The clerk keeps using a document object that was read at 1.5. The test shows that each receipt
// takes the stored factor anyway, and that no receipt falls between the change of the factor and
// the repricing.
TEST_F(ZweiSachbearbeiter, EachReceiptIsPricedAtTheFactorStoredWhenItIsBookedWhileAColleagueChangesIt) {
    const CKreditor kreditor = Kreditor(1.5);
    CWarengeschichte().Exists(1);
    constexpr int stuecke = 12;
    std::vector<unsigned> waren;
    for (int i = 0; i < stuecke; ++i) waren.push_back(Ware("A", 300).ID);
    // Polls for at most 2000 x 5 ms, about ten seconds, and then goes on regardless, so that a
    // condition that is never met fails a check instead of hanging the test.
    const auto warten = [&](const std::function<bool()>& bis) {
        for (int i = 0; i < 2000 && !bis(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };

    const auto answers = InProcesses(2, [&](int i) {
        if (i == 0) {
            // The colleague changes the factor once the clerk has booked four receipts.
            warten([&] { return CountRows("warengeschichte") >= 4; });
            CKreditor seiner;
            return std::string(seiner.Seek(kreditor.ID) && seiner.SetWaehrungsfaktor("2,00") ? "changed" : "failed");
        }
        // The clerk books from the document as he read it before; the last four once the change is stored.
        std::string preise;
        // Receipts 0 to 3 come before the change and 8 to 11 after it. Those in between may have
        // either price, depending on how the processes meet.
        for (int n = 0; n < stuecke; ++n) {
            if (n == 8)
                warten([&] {
                    return SqlValue(Format("SELECT Waehrungsfaktor FROM kreditor WHERE ID=%u", kreditor.ID)) ==
                           "2.00000000";
                });
            CWare ware;
            ware.Seek(waren[n]);
            ware.EkFremd = 100;
            if (!ware.WareneingangBuchen(&kreditor)) return std::string("refused");
            // Notes the price from the object at the time of the booking; the row in the table may
            // be repriced later and would no longer tell.
            preise += Format("%s%.2f", preise.empty() ? "" : " ", ware.Einkaufspreis.Value());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return preise;
    });
    ASSERT_EQ(answers.at(0), "changed");
    std::printf("booked at %s\n", answers.at(1).c_str());
    // Booked at 1,5 before the change and at 2,00 after it, never at 1,5 again once 2,00 is stored.
    std::vector<std::string> gebucht;
    for (std::size_t von = 0; von < answers.at(1).size();) {
        // After the last price `find` returns `npos`; `min` turns that into the end of the text,
        // and the step past it ends the loop.
        const std::size_t bis = std::min(answers.at(1).find(' ', von), answers.at(1).size());
        gebucht.push_back(answers.at(1).substr(von, bis - von));
        von = bis + 1;
    }
    ASSERT_EQ(gebucht.size(), std::size_t{stuecke}) << answers.at(1);
    EXPECT_EQ(gebucht.front(), "150.00");
    EXPECT_EQ(gebucht.back(), "200.00");
    // Compares text, which works because both possible prices have the same length. A 150.00 after
    // a 200.00 would break the order.
    EXPECT_TRUE(std::ranges::is_sorted(gebucht)) << answers.at(1);
    // The change repriced what was received before it; what came after was priced at 2,00 itself.
    EXPECT_THAT(SqlRows("SELECT Einkaufspreis FROM waren"), testing::Each("200.00"));
}

// Check and save must count as one step per article number. Both clerks go through the same
// numbers, and each number may be stored by either of them, but once.
TEST_F(ZweiSachbearbeiter, OfTwoClerksStoringOneArticleNumberOnlyOneStoresIt) {
    // Each number is 40 characters long and shares its first 20 with the others.
    const auto nummer = [](int runde) { return Format("KRANICH-AUTOMATIK-38-EDELSTAHL-SAPH-%04d", runde); };
    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    const auto answers = InProcesses(2, [&](int i) {
        std::this_thread::sleep_until(start);
        int stored = 0;
        for (int runde = 0; runde < runden; ++runde) {
            auto artikel = Make<COldArtikel>(nummer(runde), 100 + i);
            // What the catalogue's dialog does between its check and its save takes a moment.
            stored += artikel.MitFreierReferenz([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return artikel.Insert() != 0;
            });
        }
        return std::to_string(stored);
    });
    EXPECT_EQ(std::stoi(answers.at(0)) + std::stoi(answers.at(1)), runden);
    // As many different numbers as rows, and as many as rounds: nothing is stored twice and
    // nothing is missing.
    EXPECT_EQ(SqlValue("SELECT COUNT(DISTINCT Referenz1) FROM artikel"), std::to_string(runden));
    EXPECT_EQ(CountRows("artikel"), runden);
    // The numbers differ in their last digits, so they have to be stored and compared at full
    // length.
    EXPECT_EQ(SqlValue("SELECT MAX(LENGTH(Referenz1)) FROM artikel"), "40");
}
