/*
 * Checks how a piece of stock moves when it is booked onto documents, against a real database. The
 * tests build a `CWare` with a history of bookings, then call `AddTo`, `RemoveFrom` or a method
 * that books through them, and compare three things: the answer, the `Lager` flag in `waren`, and
 * the rows in `warengeschichte`. A booking's kind and its place among the piece's other bookings
 * decide whether it is accepted. Flag and history have to change together, so a refused or failed
 * booking is checked in both tables. The later tests cover what is read from the history: order
 * quantities, open orders, invoice sums and the assignment of reserved pieces to order positions.
 */
#include <map>
#include <vector>

#include "kdFundus/transaction.h"
#include "kdMercato/records/artikelmengen.h"
#include "kdMercato/records/waren_abfragen.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lager = TradeTest;

// Takes each kind through one cycle of booking, booking again and taking back, so that a change to
// the stock rule of one kind shows up under its own number in the trace.
TEST_F(Lager, EachKindOfBookingMovesTheStockItsOwnWay) {
    // Each kind from a piece that has no booking yet and is in stock (1) or not (0).
    constexpr struct {
        // `booked` and `takenBack` are the expected values of the stock flag after each step. In
        // {1, 1, 0, 1, false} a piece in stock goes out with the delivery note (0) and is back
        // once the booking is removed (1).
        int art, vorher, booked, takenBack;
        // True where `RemoveFrom` is expected to refuse, as for a reservation (0) or an invoice
        // (2). The history row then remains, which is why the last check compares the row count
        // with this flag.
        bool stays;
    } cases[] = {{0, 1, 1, 1, true},  {0, 0, 0, 0, true},   {1, 1, 0, 1, false},  {2, 1, 0, 0, true},
                 {3, 0, 0, 0, false}, {4, 0, 1, 0, false},  {5, 1, 0, 1, false},  {6, 1, 0, 1, false},
                 {9, 1, 1, 1, true},  {15, 1, 0, 1, false}, {16, 1, 1, 1, false}, {16, 0, 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("kind %d from %d", c.art, c.vorher));
        CWare ware;
        ware.Lager = c.vorher;
        // Kept as "=ID" so that it can be appended to both `ID` and `IDWare` in the conditions
        // below. `Insert` has to come first, because `AddTo` refuses a piece that is not stored.
        const std::string own = Format("=%u", ware.Insert());
        // The document has to be there before the booking: most kinds are refused on a key that no
        // document has.
        Vorhanden(c.art, 7);
        const unsigned buchung = ware.AddTo(c.art, 7);
        EXPECT_NE(buchung, 0u);
        // Repeating a booking that still stands returns the ID of the first one and adds no row;
        // the count of 1 below depends on that.
        EXPECT_EQ(ware.AddTo(c.art, 7), buchung) << "booked there already";
        EXPECT_EQ(CountRows("waren", "Lager AND ID" + own), c.booked);
        EXPECT_EQ(CountRows("warengeschichte", "Datum=20240615 AND Zeit=120000 AND IDWare" + own), 1);

        // Kind 16 is taken back with parent 999 although it was booked onto 7, and the call is
        // still expected to succeed: for this kind the parent does not select the booking. The
        // other kinds pass 0, which means the first booking of the kind.
        EXPECT_EQ(ware.RemoveFrom(c.art, c.art == alr::AuftragsPosition ? 999 : 0), !c.stays);
        EXPECT_EQ(CountRows("waren", "Lager AND ID" + own), c.takenBack);
        EXPECT_EQ(CountRows("warengeschichte", "IDWare" + own), c.stays);
    }
}

// Stock flag and history row form one unit. If the insert into the history fails, the flag must be
// back at 1 in the object as well as in the table, or a later save of the object would write a
// stock level that no booking explains.
TEST_F(Lager, AFailedBookingLeavesThePieceInStock) {
    CWare ware = Ware("A", 1, {{alr::Wareneingang, 1}});
    Vorhanden(alr::Lieferschein, 1);
    FailWrites("warengeschichte", "INSERT");
    EXPECT_EQ(ware.AddTo(alr::Lieferschein, 1), 0u);
    EXPECT_EQ(ware.Lager, 1);
    EXPECT_EQ(SqlValue("SELECT Lager FROM waren"), "1");
}

// The purchase price is the foreign price times the factor of the receipt's document: 100 x 1.5 =
// 150.00. A later change of the factor reprices the pieces on that document and leaves those on
// others alone.
TEST_F(Lager, TheGoodsReceiptPricesThePieceWithItsDocumentsFactor) {
    const std::string preise = "SELECT Einkaufspreis, WarenEingang FROM waren ORDER BY ID";
    CKreditor kreditor = Kreditor(1.5), andere = Kreditor(2);
    CWare neu = Ware("A", 0), alt = Ware("A", 0), fremd = Ware("A", 0);
    neu.EkFremd = alt.EkFremd = fremd.EkFremd = 100;
    // Day, month, year: 1 February 2020. A receipt date that is already set is kept, while an
    // empty one becomes the day of the booking.
    alt.WarenEingang = CDatum(1, 2, 2020);
    EXPECT_TRUE(neu.WareneingangBuchen(&kreditor) && alt.WareneingangBuchen(&kreditor));
    fremd.WareneingangBuchen(&andere);
    EXPECT_THAT(SqlRows(preise), ElementsAre("150.00|2024-06-15", "150.00|2020-02-01", "200.00|2024-06-15"));

    // Takes the text with a decimal comma, as it is typed. Both pieces of this document go to 100
    // x 0.9125 = 91.25; the one received at factor 2 stays at 200.00.
    EXPECT_TRUE(kreditor.SetWaehrungsfaktor("0,9125"));
    EXPECT_EQ(neu.Waehrungsfaktor().Text(), "0,912500");
    // Taking back the receipt clears price and receipt date, including the date that was set by
    // hand before the booking.
    alt.RemoveFrom(alr::Wareneingang, 0);
    EXPECT_THAT(SqlRows(preise), ElementsAre("91.25|2024-06-15", "0.00|0000-00-00", "200.00|2024-06-15"));

    // With the repricing blocked, the new factor must not be stored either. Otherwise the document
    // would say 3 while its pieces were still priced at 0.9125.
    FailWrites("waren", "UPDATE");
    EXPECT_FALSE(kreditor.SetWaehrungsfaktor("3"));
    EXPECT_EQ(neu.Waehrungsfaktor().Value(), 0.9125);
}

// Follows one order through assignment, release and two deliveries. The serial numbers say what
// each piece stands for, so the expected lists can be read without IDs.
TEST_F(Lager, ReservedPiecesAreAssignedDeliveredOrReleased) {
    const unsigned auftrag = Beleg<CAuftrag>(1, 10).ID, fremd = Beleg<CAuftrag>(2, 11).ID;
    // Four pieces of reference A are wanted. Three of the pieces below belong to this order and
    // reference, so one is still open after the assignment.
    const unsigned position = AuftragsPos(auftrag, "A", 4, 1).ID;
    Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}}, "reserved");
    // Already gone out, so the delivery further down must not take it again, yet it still counts
    // towards the order's position.
    Ware("A", 1, {{alr::Auftrag, auftrag}, {alr::Lieferschein, 90}}, "delivered");
    Ware("A", 1,
         {{alr::Lieferschein, Beleg<CLieferschein>(9, 1).ID},
          {alr::Rechnung, Beleg<CRechnung>(5, 1).ID},
          {alr::Gutschrift, Beleg<CGutschrift>(5, 1).ID},
          {alr::Auftrag, auftrag}},
         "resold");
    Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, fremd}}, "other customer");
    // The apostrophe in the reference checks that it is quoted properly wherever it gets into an
    // SQL statement, above all in `ReservierungAufheben`.
    Ware("B'", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}}, "released");

    CWare ware;
    EXPECT_EQ(ware.GetOffeneAuftraege(position), 4);
    // The second call finds nothing left to assign. If it assigned the same pieces again, the open
    // quantity would fall below 1.
    EXPECT_TRUE(ware.MakeXXX() && ware.MakeXXX());
    // 4 wanted less "reserved", "delivered" and "resold". The other customer's piece hangs on
    // another order, and "released" has another reference.
    EXPECT_EQ(ware.GetOffeneAuftraege(position), 1);

    // These two are reserved but not in stock, one not yet received and one out on approval. The
    // first delivery note has to pass over both.
    CWare bestellt = Ware("A", 1, {{alr::Bestellung, 3}, {alr::Auftrag, auftrag}}, "ordered");
    Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}, {alr::Auswahl, 77}}, "on approval");

    EXPECT_TRUE(ware.ReservierungAufheben(auftrag, "B'"));
    // Lists the pieces on one delivery note in the order they were stored. The parent in the
    // condition matters: "resold" also has a delivery booking on an older note.
    const auto geliefert = [this](unsigned lieferschein) {
        return SqlRows(
            Format("SELECT Seriennummer, Lager FROM waren W JOIN warengeschichte G ON G.IDWare=W.ID"
                   " WHERE ALRType=1 AND IDParent=%u ORDER BY W.ID",
                   lieferschein));
    };
    const unsigned erster = Beleg<CLieferschein>(1, 10).ID;
    // Takes what is reserved for the note's customer and in stock. "resold" qualifies because its
    // credit note brought it back after the earlier sale.
    EXPECT_TRUE(ware.ReservierteWareAufLieferscheinBuchen(erster));
    EXPECT_THAT(geliefert(erster), ElementsAre("reserved|0", "resold|0"));

    // What was not in stock stays reserved, and goes out once it has arrived.
    CKreditor kreditor = Kreditor(1);
    EXPECT_TRUE(bestellt.WareneingangBuchen(&kreditor));
    const unsigned zweiter = Beleg<CLieferschein>(2, 10).ID;
    EXPECT_TRUE(ware.ReservierteWareAufLieferscheinBuchen(zweiter));
    EXPECT_THAT(geliefert(zweiter), ElementsAre("ordered|0"));
    EXPECT_EQ(SqlValue("SELECT Lager FROM waren WHERE Seriennummer='on approval'"), "0");
}

// Each case starts from a history and tries one more booking. The rule behind the table is that a
// piece leaves from stock, or moves on from delivery or approval to the same customer's next
// document, and returns from the place its latest bookings put it.
TEST_F(Lager, APieceGoesOutOnlyFromStockOrOnwardAndComesBackOnlyFromWhereItIs) {
    const unsigned kreditor = Kreditor(1).ID, anderer = Kreditor(1).ID, bestellung = Beleg<CBestellung>(1).ID;
    // Customer 1 has the documents below; customer 2 has an invoice and a delivery note of his own.
    const unsigned lieferschein = Beleg<CLieferschein>(1, 1).ID, auswahl = Beleg<CLieferschein>(2, 1).ID;
    const unsigned rechnung = Beleg<CRechnung>(1, 1).ID, wieder = Beleg<CRechnung>(2, 1).ID;
    const unsigned gutschrift = Beleg<CGutschrift>(1, 1).ID, zweite = Beleg<CGutschrift>(2, 1).ID,
                   fremde = Beleg<CGutschrift>(3, 2).ID;
    const unsigned fremdeRechnung = Beleg<CRechnung>(3, 2).ID, fremderLieferschein = Beleg<CLieferschein>(3, 2).ID;
    // An `initializer_list` refers to its array and does not own it. The cases below copy these
    // lists, so the named ones must stay in scope as long as `cases` is used.
    const std::initializer_list<Buchung> verkauft = {
        {alr::Wareneingang, kreditor}, {alr::Lieferschein, lieferschein}, {alr::Rechnung, rechnung}};
    const std::initializer_list<Buchung> behalten = {
        {alr::Wareneingang, kreditor}, {alr::Auswahl, auswahl}, {alr::Rechnung, rechnung}};
    const std::initializer_list<Buchung> geliefert = {{alr::Wareneingang, kreditor}, {alr::Lieferschein, lieferschein}};
    const std::initializer_list<Buchung> zurAuswahl = {{alr::Wareneingang, kreditor}, {alr::Auswahl, auswahl}};
    // Read a row as history, attempted booking, whether it is made, and stock afterwards.
    // "credited to the invoiced customer" starts with the sold piece at 0 and ends at 1; with
    // another customer's credit note the booking is refused and the piece stays at 0.
    const struct {
        const char* was;
        std::initializer_list<Buchung> vorher;
        Buchung buchung;
        // False also covers documents the piece is already booked onto, when later bookings have
        // moved it on: putting it out again on the approval note it came back from gives 0, not
        // the ID of the old booking.
        bool gebucht;
        int lager;
    } cases[] = {
        {"back from its approval note", {{alr::Wareneingang, kreditor}, {alr::Auswahl, 5}}, {13, 5}, true, 1},
        {"back from another approval note", {{alr::Wareneingang, kreditor}, {alr::Auswahl, 5}}, {13, 6}, false, 0},
        {"back from its collection note", {{alr::Wareneingang, kreditor}, {alr::Kollektion, 5}}, {14, 5}, true, 1},
        {"back from a collection it never went on", {{alr::Wareneingang, kreditor}}, {14, 5}, false, 1},
        {"back from approval after it was invoiced", behalten, {13, auswahl}, false, 0},
        {"out again on the note it came back from",
         {{alr::Wareneingang, kreditor}, {alr::Auswahl, auswahl}, {alr::AuswahlZurueck, auswahl}},
         {5, auswahl},
         false,
         1},
        {"credited to the invoiced customer", verkauft, {7, gutschrift}, true, 1},
        {"credited to another customer", verkauft, {7, fremde}, false, 0},
        {"credited without an invoice", geliefert, {7, gutschrift}, false, 0},
        {"credited twice",
         {{alr::Wareneingang, kreditor}, {alr::Rechnung, rechnung}, {7, gutschrift}},
         {7, zweite},
         false,
         1},
        {"credited again after it was invoiced again",
         {{alr::Rechnung, rechnung}, {7, gutschrift}, {alr::Rechnung, wieder}},
         {7, zweite},
         true,
         1},
        {"credited again on its note after it was invoiced to another customer",
         {{alr::Rechnung, rechnung}, {7, gutschrift}, {alr::Rechnung, fremdeRechnung}},
         {7, gutschrift},
         false,
         0},
        {"invoiced to a second customer", verkauft, {2, fremdeRechnung}, false, 0},
        {"delivered to a second customer", geliefert, {1, fremderLieferschein}, false, 0},
        {"a delivery invoiced to its customer", geliefert, {2, rechnung}, true, 0},
        {"a delivery invoiced to another customer", geliefert, {2, fremdeRechnung}, false, 0},
        {"kept from approval and delivered", zurAuswahl, {1, lieferschein}, true, 0},
        {"kept from approval and invoiced", zurAuswahl, {2, rechnung}, true, 0},
        {"put on approval after it was sold", verkauft, {5, auswahl}, false, 0},
        {"received again after it was sold", verkauft, {4, anderer}, false, 0},
        {"received twice", {{alr::Wareneingang, kreditor}}, {4, anderer}, false, 1},
        {"ordered again on its order after it arrived",
         {{alr::Bestellung, bestellung}, {alr::Wareneingang, kreditor}},
         {3, bestellung},
         false,
         1},
        {"received on its order", {{alr::Bestellung, bestellung}}, {4, kreditor}, true, 1},
        {"sold before it arrived", {{alr::Bestellung, bestellung}}, {2, rechnung}, false, 0},
        {"reserved wherever it is", verkauft, {0, 9}, true, 0},
        {"consumed after it was sold", verkauft, {15, anderer}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        CWare ware = Ware("A", 1, c.vorher);
        EXPECT_EQ(ware.AddTo(c.buchung.first, c.buchung.second) != 0, c.gebucht);
        EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", ware.ID)), std::to_string(c.lager));
        // The bool adds one row for a booking that was made: a sold piece has 3 rows, and 4 once
        // it is credited. A refusal must leave the history as long as it was.
        EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", ware.ID)), c.vorher.size() + c.gebucht);
    }
    // The delivery note is stored, so the refusal can come from the piece alone: without an ID
    // there is no row to book.
    EXPECT_EQ(CWare().AddTo(alr::Lieferschein, lieferschein), 0u) << "a piece that is not stored";
}

// The price must come from the factor in the table at the time of the booking, not from the object
// the caller read earlier.
TEST_F(Lager, AReceiptIsPricedAtTheFactorThatItsDocumentHoldsWhenItIsBooked) {
    const CKreditor gelesen = Kreditor(1.5);
    // Changes the row behind `gelesen`, which goes on holding 1.5. A price of 150 below would mean
    // that the stale object had been used.
    AsColleague(Format("UPDATE kreditor SET Waehrungsfaktor=2 WHERE ID=%u", gelesen.ID));
    CWare ware = Ware("A", 0);
    ware.EkFremd = 100;
    EXPECT_TRUE(ware.WareneingangBuchen(&gelesen));
    EXPECT_EQ(ware.Einkaufspreis.Value(), 200);
    EXPECT_EQ(SqlValue("SELECT Einkaufspreis FROM waren"), "200.00");
}

// An invoice can't be taken off a piece while it is stored, but a booking whose document is gone
// must not tie the piece up for good. The order of bookings still counts: an invoice that a credit
// note builds on stays, even without its document.
TEST_F(Lager, ABookingLeftOnADeletedDocumentCanBeTakenBack) {
    using namespace alr;
    const struct {
        const char* was;
        std::vector<int> arten;  ///< Each onto a document of its own kind.
        int storniert;
        bool namentlich;  ///< The document is named; else parent 0, the first of the kind.
        int geloescht;    ///< The kind whose document is gone: older data, deleted under its bookings. -1: none.
        bool gelungen;
        // The kinds are listed in the order of booking: "0|4,2" is a piece out of stock with a
        // receipt and then an invoice.
        const char* danach;  ///< `Lager` and the kinds of the bookings left.
    } cases[] = {
        {"an invoice from stock", {Wareneingang, Rechnung}, Rechnung, true, Rechnung, true, "1|4"},
        {"an invoice after a delivery",
         {Wareneingang, Lieferschein, Rechnung},
         Rechnung,
         false,
         Rechnung,
         true,
         "0|4,1"},
        {"a credit note", {Wareneingang, Rechnung, Gutschrift}, Gutschrift, true, Gutschrift, true, "0|4,2"},
        {"a return from approval",
         {Wareneingang, Auswahl, AuswahlZurueck},
         AuswahlZurueck,
         true,
         AuswahlZurueck,
         true,
         "0|4,5"},
        {"an invoice that is stored", {Wareneingang, Rechnung}, Rechnung, true, -1, false, "0|4,2"},
        {"an invoice that a credit note needs",
         {Wareneingang, Rechnung, Gutschrift},
         Rechnung,
         true,
         Rechnung,
         false,
         "1|4,2,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        // Built anew for each case, because a case may delete one of the documents.
        const std::map<int, unsigned> belege = {{Wareneingang, Kreditor(1).ID},
                                                {Lieferschein, Beleg<CLieferschein>(8, 1).ID},
                                                {Rechnung, Beleg<CRechnung>(4, 1).ID},
                                                {Gutschrift, Beleg<CGutschrift>(5, 1).ID},
                                                {Auswahl, Beleg<CLieferschein>(3, 1).ID}};
        // A return from approval is booked onto the same note the piece went out on, so it has no
        // entry of its own in the map.
        const auto belegVon = [&](int art) { return belege.at(art == AuswahlZurueck ? Auswahl : art); };
        CWare ware = Ware("A", 1);
        // All bookings are made while the documents are still stored, since `AddTo` would refuse
        // them afterwards.
        for (const int art : c.arten) EXPECT_TRUE(ware.AddTo(art, belegVon(art)));
        // Deletes with plain SQL, because the document's own `Delete` refuses while pieces are
        // booked onto it. That is how the state of older data is reached.
        if (c.geloescht >= 0)
            Sql(Format("DELETE FROM %s WHERE ID=%u", LeererBeleg(c.geloescht)->TableName().c_str(),
                       belegVon(c.geloescht)));
        EXPECT_EQ(ware.RemoveFrom(c.storniert, c.namentlich ? belegVon(c.storniert) : 0), c.gelungen);
        EXPECT_EQ(SqlValue(Format("SELECT CONCAT_WS('|', Lager, (SELECT GROUP_CONCAT(ALRType ORDER BY ID) FROM "
                                  "warengeschichte WHERE IDWare=W.ID)) FROM waren W WHERE ID=%u",
                                  ware.ID)),
                  c.danach);
    }
}

// After a removal the stock flag follows from the bookings that are left, not from a simple
// reversal of the one removed. Taking the delivery off a piece that is also invoiced leaves it at
// 0, because the invoice still holds it.
TEST_F(Lager, ATakenBackBookingLeavesThePieceWhereItsOtherBookingsPutIt) {
    const unsigned kreditor = Kreditor(1).ID, anderer = Kreditor(1).ID;
    const unsigned auswahl = Beleg<CLieferschein>(3, 1).ID, lieferschein = Beleg<CLieferschein>(8, 1).ID;
    const unsigned rechnung = Beleg<CRechnung>(4, 1).ID;
    const std::initializer_list<Buchung> verkauft = {
        {alr::Wareneingang, kreditor}, {1, lieferschein}, {alr::Rechnung, rechnung}};
    const struct {
        const char* was;
        std::initializer_list<Buchung> buchungen;
        // Parent 0 leaves the document open; any other value has to match the booking. A receipt
        // that was booked onto another document is therefore refused.
        Buchung storniert;
        bool gelungen;
        const char* danach;  ///< `Lager`, `Einkaufspreis` and the number of bookings.
    } cases[] = {
        {"delivery of a piece still invoiced", verkauft, {1, lieferschein}, true, "0|150.00|2"},
        {"delivery of a piece back from approval",
         {{alr::Wareneingang, kreditor}, {5, auswahl}, {13, auswahl}, {1, lieferschein}},
         {1, lieferschein},
         true,
         "1|150.00|3"},
        {"approval of a piece delivered since",
         {{alr::Wareneingang, kreditor}, {5, auswahl}, {1, lieferschein}},
         {5, auswahl},
         true,
         "0|150.00|2"},
        {"receipt of a piece in stock", {{alr::Wareneingang, kreditor}}, {4, 0}, true, "0|0.00|0"},
        {"receipt from another document", {{alr::Wareneingang, kreditor}}, {4, anderer}, false, "1|150.00|1"},
        {"receipt of a piece sold since", verkauft, {4, 0}, false, "0|150.00|3"},
        {"receipt of a piece sold since, named", verkauft, {4, kreditor}, false, "0|150.00|3"},
        {"a delivery that was never made", {{alr::Wareneingang, kreditor}}, {1, lieferschein}, false, "1|150.00|1"},
        {"the order of a piece that has arrived",
         {{alr::Bestellung, 7}, {alr::Wareneingang, kreditor}},
         {3, 7},
         true,
         "1|150.00|1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.was);
        CWare ware = Ware("A", 1);
        // Stored before the bookings, so that the result shows whether the price was touched. It
        // is cleared when the receipt itself is taken back, and stands in every other case.
        ware.Einkaufspreis = 150;
        ware.Update();
        for (auto [art, beleg] : c.buchungen) {
            Vorhanden(art, beleg);
            EXPECT_TRUE(ware.AddTo(art, beleg));
        }
        EXPECT_EQ(ware.RemoveFrom(c.storniert.first, c.storniert.second), c.gelungen);
        EXPECT_EQ(SqlValue(Format("SELECT CONCAT_WS('|', Lager, Einkaufspreis, (SELECT COUNT(*) FROM warengeschichte"
                                  " WHERE IDWare=W.ID)) FROM waren W WHERE ID=%u",
                                  ware.ID)),
                  c.danach);
    }
}

// `GetNextIDParent` keeps its place in the object between calls. This checks the walk itself and
// then that withdrawing an ordered piece removes its bookings too.
TEST_F(Lager, BookingsAreWalkedInOrderAndGoWithAWithdrawnOrder) {
    const CWare ware = Ware("A", 1, {{alr::Bestellung, 30}, {alr::Wareneingang, 10}});
    CWarengeschichte geschichte;
    // 0 marks the end of the walk, and the call after it begins again with the first booking.
    for (unsigned parent : {30, 10, 0, 30}) EXPECT_EQ(geschichte.GetNextIDParent(ware.ID), parent);
    // At this point the original would go on to 10. The copy answers 30 because the position is
    // not copied along.
    EXPECT_EQ(CWarengeschichte(geschichte).GetNextIDParent(ware.ID), 30u) << "a copy starts anew";

    // Deletes the piece together with its order and its reservation, so the counts below are those
    // of piece A alone.
    EXPECT_TRUE(Ware("B", 1, {{alr::Bestellung, 30}, {alr::Auftrag, 4}}).BestellpositionLoeschen());
    EXPECT_EQ(CountRows("waren"), 1);
    EXPECT_EQ(CountRows("warengeschichte"), 2);
}

// Withdrawing deletes the piece, which is allowed only while it is merely on order. Both the sold
// piece and the one in stock must survive with their bookings: 4 and 2, together 6.
TEST_F(Lager, APieceThatHasArrivedIsNotWithdrawnWithItsOrderLine) {
    CRechnung rechnung = Beleg<CRechnung>(1, 1);
    const unsigned kreditor = Kreditor(1).ID;
    CWare verkauft = Ware("A", 250,
                          {{alr::Bestellung, 30},
                           {alr::Wareneingang, kreditor},
                           {alr::Lieferschein, Beleg<CLieferschein>(1, 1).ID},
                           {alr::Rechnung, rechnung.ID}});
    CWare eingetroffen = Ware("A", 100, {{alr::Bestellung, 30}, {alr::Wareneingang, kreditor}});
    EXPECT_FALSE(verkauft.BestellpositionLoeschen());
    EXPECT_FALSE(eingetroffen.BestellpositionLoeschen());
    EXPECT_EQ(CountRows("waren"), 2);
    EXPECT_EQ(CountRows("warengeschichte"), 6);
    // An invoice's sum is read from the pieces booked onto it, so losing the piece would have
    // changed an invoice already written.
    EXPECT_EQ(rechnung.SumNetto().Value(), 250);
}

// Each piece must land in the counters by its present state, however many bookings it has. The
// piece that was delivered, credited and delivered again counts as one delivery, and the one that
// was on approval twice and came back is simply in stock.
TEST_F(Lager, TheSummaryCountsEachPieceOnceWhereItIsNow) {
    const auto counters = [](const CArtikelMengen& m) {
        return Format(
            "Auftrag %g Geliefert %g Lager %g Reserviert %g Auswahl %g Kollektion %g Bestand %g Bestellt %g"
            " Frei %g Rueckstand %g",
            m.Auftrag.Value(), m.Geliefert.Value(), m.Lager.Value(), m.Reserviert.Value(), m.Auswahl.Value(),
            m.Kollektion.Value(), m.Bestand.Value(), m.Bestellt.Value(), m.Frei.Value(), m.Rueckstand.Value());
    };
    // 3 + 2 pieces are ordered; with one delivered, `Auftrag` comes to 4.
    AuftragsPos(1, "A", 3, 1);
    AuftragsPos(2, "A", 2, 1);
    for (int nummer : {1, 2}) Beleg<CLieferschein>(nummer);
    Ware("A", 1,
         {{alr::Auftrag, 1},
          {alr::Lieferschein, 1},
          {alr::Rechnung, Beleg<CRechnung>(1).ID},
          {alr::Gutschrift, Beleg<CGutschrift>(1).ID},
          {alr::Lieferschein, 2}});
    Ware("A", 1, {{alr::Bestellung, 1}, {alr::Wareneingang, 1}, {alr::Auftrag, 2}});
    // Back from both approvals, so it is in stock and free. Together with the reserved piece
    // before it that gives `Lager` 2, `Reserviert` 1 and `Frei` 1; `Bestand` adds the ones on
    // approval and in the collection, 2 + 1 + 1 = 4.
    Ware("A", 1, {{alr::Auswahl, 3}, {alr::AuswahlZurueck, 3}, {alr::Auswahl, 4}, {alr::AuswahlZurueck, 4}});
    Ware("A", 1, {{alr::Auswahl, 3}, {alr::AuswahlZurueck, 3}, {alr::Auswahl, 4}});
    Ware("A", 1, {{alr::Kollektion, 5}});
    Ware("A", 1, {{alr::Bestellung, 1}});
    AuftragsPos(1, "B", 2, 1);

    CArtikelMengen mengen;
    mengen.GetMengen("A");
    EXPECT_EQ(
        counters(mengen),
        "Auftrag 4 Geliefert 1 Lager 2 Reserviert 1 Auswahl 1 Kollektion 1 Bestand 4 Bestellt 1 Frei 1 Rueckstand 0");
    // The same reference asked for again is answered from the object, without a single SQL
    // statement.
    statements.clear();
    mengen.GetMengen("A");
    EXPECT_THAT(statements, ElementsAre());
    // Another reference has to replace all the counters. No piece of B exists, so a value left
    // over from A would show up here.
    mengen.GetMengen("B");
    EXPECT_EQ(
        counters(mengen),
        "Auftrag 2 Geliefert 0 Lager 0 Reserviert 0 Auswahl 0 Kollektion 0 Bestand 0 Bestellt 0 Frei 0 Rueckstand 2");

    Ware("C", 1, {{alr::Lieferschein, 1}, {alr::Auftrag, 1}});
    mengen.GetMengen("C");
    EXPECT_EQ(mengen.Reserviert.Value(), 0) << "the order was entered late, and the piece is gone";
}

// A piece is on order if it has an order and no receipt since its last credit note. E is open
// again because its receipt lies before the credit note; F is not, because nothing has undone its
// receipt when the second order comes.
TEST_F(Lager, APieceIsOnOrderUntilAReceiptSettlesItsLatestOrder) {
    using enum alr::Type;
    // Booked in this order; a credit note starts a piece's life anew.
    const struct {
        // The leading letters make the order of storing and the alphabetical order the same, so
        // the expected list holds for a result sorted by reference.
        const char* referenz;
        std::initializer_list<int> buchungen;
    } stuecke[] = {
        {"A-BESTELLT", {Bestellung}},
        {"B-ERHALTEN", {Bestellung, Wareneingang}},
        {"C-ZURUECK-BESTELLT", {Wareneingang, Gutschrift, Bestellung}},
        {"D-VOR-DER-BESTELLUNG-ERHALTEN", {Wareneingang, Bestellung}},
        {"E-NACHBESTELLT", {Bestellung, Wareneingang, Gutschrift, Bestellung}},
        {"F-ZWEIMAL-BESTELLT", {Bestellung, Wareneingang, Bestellung}},
        {"G-ZWEI-STUECK", {Bestellung}},
        {"G-ZWEI-STUECK", {Bestellung}},
    };
    CWare ware;
    // The rows are written directly, because `AddTo` refuses some of these histories, such as
    // ordering a piece again on its order after it has arrived.
    for (const auto& stueck : stuecke) {
        const unsigned id = Stored(Make<CWare>(stueck.referenz, 1)).ID;
        for (int art : stueck.buchungen)
            Sql(Format("INSERT INTO %s (ALRType, IDParent, IDWare) VALUES (%d, 1, %u)",
                       ware.Warengeschichte.GetFullTableName(), art, id));
    }
    std::vector<std::string> bestellt;
    for (const CRow& row : ware.Query(abfrage::OffeneBestellungen("")))
        bestellt.push_back(row.GetField("Referenz1") + " " + row.GetField("Offen"));
    EXPECT_THAT(bestellt, ElementsAre("A-BESTELLT 1", "C-ZURUECK-BESTELLT 1", "E-NACHBESTELLT 1", "G-ZWEI-STUECK 2"));
    // It starts from the bookings' index, so that a large stock with nothing on order costs no read of its pieces.
    const std::vector<std::string> plan = SqlRows("EXPLAIN " + abfrage::OffeneBestellungen(""));
    // Stops the test here, since `front` on an empty vector is undefined.
    ASSERT_FALSE(plan.empty());
    // The plan's columns are joined with "|", so this looks for a derived table in the first row:
    // the one the database reads first.
    EXPECT_THAT(plan.front(), HasSubstr("|<derived"));
}

TEST_F(Lager, BookingsAreIndexedByDocumentAndKindAndByKindAndPiece) {
    // The pieces of an invoice, and whether a piece is still on order, are then read without the rest of the stock.
    CWarengeschichte().GetFullTableName();
    // `HAVING` leaves out indexes on a single column. The column order is part of the check,
    // because an index serves a search by its leading columns.
    EXPECT_THAT(SqlRows("SELECT INDEX_NAME, GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM "
                        "information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME='warengeschichte' "
                        "GROUP BY INDEX_NAME HAVING COUNT(*) > 1 ORDER BY INDEX_NAME"),
                ElementsAre("ALRTypeIDWare|ALRType,IDWare", "IDParentALRType|IDParent,ALRType"));
}

// A booking that moves the piece needs a stored document. Otherwise it would wait on a free key
// and turn up on whichever document is given that key next.
TEST_F(Lager, AMovingBookingOntoADocumentThatIsNotStoredIsRefused) {
    const unsigned kunde = Adresse("Kunde"), andere = Adresse("Andere");
    const unsigned rechnung = Beleg<CRechnung>(1, kunde).ID;
    // The rest relies on key 2 being the next one handed out for invoices, so the test ends here
    // if the first invoice did not get 1.
    ASSERT_EQ(rechnung, 1u);
    CWare verkauft = Ware("A", 150, {{alr::Rechnung, rechnung}});
    // Each kind from where it may go, onto a key that no document of its table has.
    const struct {
        int art;
        bool lager;  ///< The piece is in stock; else it is new.
    } cases[] = {{alr::Rechnung, true}, {alr::Lieferschein, true}, {alr::Auswahl, true},      {alr::Kollektion, true},
                 {alr::Umbau, true},    {alr::Bestellung, false},  {alr::Wareneingang, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        CWare ware = c.lager ? Lagerware("A", 300) : Ware("A", 300);
        EXPECT_EQ(ware.AddTo(c.art, 2), 0u);
        EXPECT_EQ(ware.Lager, c.lager);
        EXPECT_EQ(SqlValue(Format("SELECT Lager FROM waren WHERE ID=%u", ware.ID)), c.lager ? "1" : "0");
        EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", ware.ID)), 0);
    }
    EXPECT_EQ(verkauft.AddTo(alr::Gutschrift, 2), 0u) << "a credit note that is not stored";
    EXPECT_EQ(CountRows("warengeschichte"), 1);

    // The next invoice stored takes the key that was named, for another customer, with nothing booked on it.
    CRechnung zweite = Beleg<CRechnung>(2, andere);
    EXPECT_EQ(zweite.ID, 2u);
    // Had the attempt above been let through, this new invoice to another customer would already
    // show the 300 of a piece it never sold.
    EXPECT_EQ(zweite.SumNetto().Value(), 0);

    // A document that a colleague deleted after the host's transaction last read it counts as gone.
    CWare ware = Lagerware("A", 300);
    {
        CTransaction transaction(ware);
        CRechnung gelesen;
        // This read fixes the snapshot for plain reads under InnoDB's default isolation. The
        // invoice deleted in the next step stays visible to them, so `AddTo` must check the
        // document with a read of the current state.
        ASSERT_EQ(gelesen.Seek(zweite.ID), zweite.ID);
        AsColleague(Format("DELETE FROM rechnung WHERE ID=%u", zweite.ID));
        EXPECT_EQ(ware.AddTo(alr::Rechnung, zweite.ID), 0u);
    }
    EXPECT_EQ(CountRows("warengeschichte", Format("IDWare=%u", ware.ID)), 0);
    EXPECT_NE(ware.AddTo(alr::Rechnung, rechnung), 0u) << "the piece is still in stock and goes onto a stored one";
}

// One run handles all orders. A position takes no more pieces than its quantity, a piece goes to
// one position, and pieces left over stay merely reserved.
TEST_F(Lager, EachReservedPieceIsAssignedToOnePositionOfItsReference) {
    // Per order: the quantities of its positions of reference A, the pieces of A reserved on it, and the quantity
    // that each position then still lacks.
    const struct {
        std::vector<double> mengen;
        int stuecke;
        // With quantities {2, 1} and 2 pieces, the first position takes both and the second still
        // lacks 1: {0, 1}. A position of quantity 0 takes none, so the piece goes on to the next.
        std::vector<int> offen;
    } cases[] = {
        {{1, 1}, 1, {0, 1}}, {{1, 1}, 2, {0, 0}}, {{2, 1}, 2, {0, 1}},
        {{1}, 2, {0}},       {{1, 1}, 3, {0, 0}}, {{0, 1}, 1, {0, 0}},
    };
    std::vector<std::vector<unsigned>> positionen;
    for (const auto& c : cases) {
        const unsigned auftrag = Beleg<CAuftrag>(1, 10).ID;
        // Every order also has a position of another reference, stored before those of A, which
        // must not receive any of the A pieces.
        AuftragsPos(auftrag, "B", 1, 1);
        positionen.emplace_back();
        for (double menge : c.mengen) positionen.back().push_back(AuftragsPos(auftrag, "A", menge, 1).ID);
        for (int i = 0; i < c.stuecke; ++i) Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}});
    }
    CWare ware;
    EXPECT_TRUE(ware.MakeXXX() && ware.MakeXXX());
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        std::vector<int> offen;
        for (unsigned position : positionen[i]) offen.push_back(ware.GetOffeneAuftraege(position));
        EXPECT_EQ(offen, cases[i].offen);
    }
    // 1 + 2 + 2 + 1 + 2 + 1 over the six orders, and no more after the second run.
    EXPECT_EQ(CountRows("warengeschichte", "ALRType=16"), 9);
    EXPECT_EQ(SqlValue("SELECT COUNT(*) FROM (SELECT IDWare FROM warengeschichte WHERE ALRType=16 GROUP BY IDWare"
                       " HAVING COUNT(*)>1) M"),
              "0");
}

// `MakeXXX` has to match piece and position by the reference that is stored now, even inside a
// transaction whose plain reads still show the old one.
TEST_F(Lager, AReservedPieceIsNotAssignedToAPositionRenamedMeanwhile) {
    const unsigned auftrag = Beleg<CAuftrag>(1, 10).ID;
    const unsigned umbenannt = AuftragsPos(auftrag, "A", 1, 1).ID, bleibt = AuftragsPos(auftrag, "A", 1, 1).ID;
    CWare ware = Ware("A", 1, {{alr::Wareneingang, 1}, {alr::Auftrag, auftrag}});
    {
        // The host's transaction has read the first position, which fixes the snapshot of its plain reads; then a
        // colleague lifts the reservation, renames that position and reserves the piece again.
        CTransaction transaction(ware);
        CAuftragsPos gelesen;
        // From here on plain reads in this transaction see the first position as "A". Going by
        // them, the piece would go to that position, as it is the earlier of the two.
        ASSERT_EQ(gelesen.Seek(umbenannt), umbenannt);
        AsColleague(Format("DELETE FROM warengeschichte WHERE ALRType=0 AND IDWare=%u", ware.ID));
        AsColleague(Format("UPDATE auftragsposition SET Referenz1='B' WHERE ID=%u", umbenannt));
        AsColleague(
            Format("INSERT INTO warengeschichte (ALRType, IDParent, IDWare) VALUES (0, %u, %u)", auftrag, ware.ID));
        EXPECT_TRUE(ware.MakeXXX());
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_THAT(SqlRows("SELECT IDParent FROM warengeschichte WHERE ALRType=16"), ElementsAre(std::to_string(bleibt)));
}
