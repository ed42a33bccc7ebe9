/*
 * Tests the lines that a document lists for its pieces. Pieces are booked with AddTo or with the
 * receipt and conversion calls; GetNextPosition then groups them into lines, and Lines turns these
 * into text with reference, quantity and total. Orders differ in that they list positions of their
 * own. The expected texts check grouping, sequence and sums at once.
 */
#include <memory>

#include "kdMercato/records/warenbestand.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;

class Positionen : public TradeTest {
protected:
    // GetNextPosition returns the line's number from 1 and 0 at the end, and the call after that
    // starts over, so a document can be listed repeatedly. The fields of a line are read before
    // the next call moves on.
    static std::vector<std::string> Lines(CALR& beleg) {
        std::vector<std::string> lines;
        while (const int nummer = beleg.GetNextPosition()) {
            lines.push_back(beleg.pPosition->Referenz1 + "|" + beleg.MengeText + "|" + beleg.Gesamtpreis.Text());
            EXPECT_EQ(nummer, std::ssize(lines));
        }
        return lines;
    }
};

TEST_F(Positionen, OnePieceThroughPurchaseSaleCreditAndResale) {
    auto bestellung = Beleg<CBestellung>(1);
    auto kreditor = Kreditor(1.5);
    CWare ware = Ware("A", 200);
    ware.EkFremd = 80;
    const auto book = [&](CALR& beleg, int lager) {
        ware.AddTo(beleg.ALRType, beleg.ID);
        EXPECT_EQ(ware.GetLagerMenge(), lager) << "after kind " << beleg.ALRType;
    };
    book(bestellung, 0);
    book(kreditor, 1);

    CAuftrag auftrag[] = {Beleg<CAuftrag>(1), Beleg<CAuftrag>(2)};
    CLieferschein lieferschein[] = {Beleg<CLieferschein>(1), Beleg<CLieferschein>(2)};
    CRechnung rechnung[] = {Beleg<CRechnung>(1), Beleg<CRechnung>(2)};
    auto gutschrift = Beleg<CGutschrift>(1);
    // The credit note brings the piece back into stock before the second sale. The delivery note
    // takes it out, and the invoice that follows must not take it out again.
    for (int sale : {0, 1}) {
        if (sale) book(gutschrift, 1);
        AuftragsPos(auftrag[sale].ID, "A", 1, 200);
        book(auftrag[sale], 1);
        book(lieferschein[sale], 0);
        book(rechnung[sale], 0);
    }

    // The supplier's document shows EkFremd as entered, 80 without the factor 1.5. The others show
    // the price of 200, whose tax is 200 x 0.19 = 38.
    EXPECT_THAT(Lines(kreditor), ElementsAre("A|1 Stück|80,00"));
    for (CALR* beleg : std::initializer_list<CALR*>{&bestellung, auftrag, auftrag + 1, lieferschein, lieferschein + 1,
                                                    rechnung, rechnung + 1, &gutschrift})
        EXPECT_THAT(Lines(*beleg), ElementsAre("A|1 Stück|200,00")) << beleg->TableName() << beleg->ID;
    for (CRechnung* beleg : std::initializer_list<CRechnung*>{rechnung, rechnung + 1, &gutschrift}) {
        EXPECT_EQ(beleg->SumNetto().Value(), 200);
        EXPECT_EQ(beleg->SumMwSt().Value(), 38);
    }
}

TEST_F(Positionen, PiecesShareALineOnlyWithTheSameArticleAndHeading) {
    auto lieferschein = Beleg<CLieferschein>(1);
    // Order 12 with "3" and order 1 with "23" would both read 123 if joined into one key. Pieces
    // without an order come first, sorted by reference, then the orders by value: 1, 2, 12.
    for (auto [auftrag, referenz] : {std::pair{12, "3"}, {1, "23"}, {1, "23"}, {2, "23"}, {0, "B"}, {0, "A"}}) {
        CWare ware = Lagerware(referenz, 10);
        if (auftrag) ware.AddTo(alr::Auftrag, auftrag);
        ware.AddTo(alr::Lieferschein, lieferschein.ID);
    }
    EXPECT_THAT(Lines(lieferschein), ElementsAre("A|1 Stück|10,00", "B|1 Stück|10,00", "23|2 Stück|20,00",
                                                 "23|1 Stück|10,00", "3|1 Stück|10,00"));
    EXPECT_EQ(lieferschein.SummeMenge.Int(), 6);
    EXPECT_EQ(lieferschein.SummePreis.Value(), 60);
}

TEST_F(Positionen, APurchaseOrderAlsoTellsTextsApart) {
    auto bestellung = Beleg<CBestellung>(1);
    for (const char* text : {"rot", "blau", "rot"}) {
        CWare ware = Ware("A", 10);
        ware.Text = text;
        ware.AddTo(alr::Bestellung, bestellung.ID);
    }
    EXPECT_THAT(Lines(bestellung), ElementsAre("A|2 Stück|20,00", "A|1 Stück|10,00"));
}

TEST_F(Positionen, AnOrderListsItsOwnAndACopyStartsAnew) {
    auto auftrag = std::make_unique<CAuftrag>(Beleg<CAuftrag>(1));
    AuftragsPos(auftrag->ID, "B", 2.5, 10);
    AuftragsPos(auftrag->ID, "A", 0, 10);
    // Moves the original to its first line: if the copies took over that position, they would lose
    // B. They must also still list after the original is destroyed.
    auftrag->GetNextPosition();
    CAuftrag kopie = *auftrag, zuweisung;
    zuweisung = *auftrag;
    auftrag.reset();
    for (CAuftrag* beleg : {&kopie, &zuweisung, &kopie})
        EXPECT_THAT(Lines(*beleg), ElementsAre("B|2,5 Stück|25,00", "A| Stück|"));
}

TEST_F(Positionen, OnlyAReturnToThisNoteClosesAPosition) {
    for (auto [hin, zurueck] :
         {std::pair{alr::Auswahl, alr::AuswahlZurueck}, {alr::Kollektion, alr::KollektionZurueck}}) {
        const unsigned frueher = Beleg<CLieferschein>(1).ID;
        auto note = Beleg<CLieferschein>(2);
        note.ALRType = hin;
        // A has a return too, but to the earlier note, so it stays open here. B came back to this
        // note and drops out once NurOffenePositionen is set.
        Ware("A", 10, {{hin, frueher}, {zurueck, frueher}, {hin, note.ID}});
        Ware("B", 20, {{hin, frueher}, {zurueck, frueher}, {hin, note.ID}, {zurueck, note.ID}});
        EXPECT_THAT(Lines(note), ElementsAre("A|1 Stück|10,00", "B|1 Stück|20,00"));
        note.NurOffenePositionen = 1;
        EXPECT_THAT(Lines(note), ElementsAre("A|1 Stück|10,00"));
    }
}

TEST_F(Positionen, AConversionCountsOnlyWhatItConsumedItselfAsNegative) {
    for (const char* referenz : {"B", "C"}) Stored(Make<COldArtikel>(referenz, 0));
    CKreditor kreditor = Kreditor(1), erster, zweiter;
    CWare ware = Ware("A", 0);
    ware.EkFremd = 100;
    ware.WareneingangBuchen(&kreditor);
    unsigned neu = 0;
    ware.UmbauBuchen(&erster, neu, "B");
    // The first conversion leaves ware as the new piece B, which this one consumes. B therefore
    // counts +100 there and -100 here.
    ware.UmbauBuchen(&zweiter, neu, "C");

    EXPECT_THAT(Lines(kreditor), ElementsAre("A|1 Stück|100,00"));
    EXPECT_THAT(Lines(erster), ElementsAre("A|1 Stück|-100,00", "B|1 Stück|100,00"));
    EXPECT_THAT(Lines(zweiter), ElementsAre("B|1 Stück|-100,00", "C|1 Stück|100,00"));
    erster.GetNextPosition();
    EXPECT_EQ(erster.Position.EkFremd.Value(), -100);
}

TEST_F(Positionen, TheStockListingShowsTheArticlesStockOrSinglePieces) {
    CWarenbestand bestand;
    // Two of the three pieces are received, hence a stock of 2. No piece has ID 999, which must
    // yield a nearly blank line and not end the listing.
    bestand.AddIDWare(Ware("A'", 10, {{alr::Wareneingang, 1}}).ID);
    bestand.AddIDWare(999);
    Ware("A'", 10, {{alr::Wareneingang, 1}});
    Ware("A'", 10);
    EXPECT_THAT(Lines(bestand), ElementsAre("A'|2 Stück|", "| |"));
    bestand.Einzeln = true;
    EXPECT_THAT(Lines(bestand), ElementsAre("A'|1 Stück|", "|1 |"));
}
