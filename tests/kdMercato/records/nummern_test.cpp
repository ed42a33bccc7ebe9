/*
 * Tests how documents draw their numbers: where a series starts, how it goes on, and that parallel
 * processes, failed statements and lost connections neither repeat a number nor leave half a
 * document behind. A test sets start numbers with Beginn where it needs them, stores documents
 * under numbers of its choice, then adds or copies one and checks the object or the tables.
 * CRechnung and CRechnungY have separate tables and separate start settings.
 */
#include <chrono>
#include <thread>

#include "kdFundus/transaction.h"
#include "kdMercato/records/kundenkategorie.h"
#include "shared/global.h"
#include "tests/support/trade_test.h"

using ::testing::ElementsAre;

class Nummern : public TradeTest {
protected:
    // Adds a document for address 1 and user 2 and returns the number it drew. The document is
    // taken by value, so a caller's prepared object stays unsaved and can be used again. A refused
    // Add gives -1, which no expected number equals.
    template <class Document>
    static int Next(Document beleg = {}, int type = CALR::OhneType) {
        return beleg.Add(1, 2, type) ? beleg.Nummer.Int() : -1;
    }
    static void Beginn(const std::string& nummern, int start) {
        CGlobal().Set("FAKTURIERUNG Beginn " + nummern, start);
    }
};

TEST_F(Nummern, WithoutAStartNumberEachKindBeginsAtOne) {
    CLieferschein auswahl;
    auswahl.ALRType = alr::Auswahl;
    EXPECT_THAT((std::vector{Next<CRechnung>(), Next<CLieferschein>(CLieferschein(), CLieferschein::Lieferung),
                             Next<CGutschrift>(), Next<CAuftrag>(), Next<CBestellung>(),
                             Next(auswahl, CLieferschein::Auswahl)}),
                ElementsAre(1, 1, 1, 1, 1, 1));
    EXPECT_TRUE(CRechnungY().Add(1, 1));
    EXPECT_EQ(SqlValue("SELECT Rechnungsnummer FROM rechnungen"), "1");
    Beginn("Rechnungnummern", 0);
    EXPECT_EQ(Next<CRechnung>(), 2);
}

TEST_F(Nummern, EachKindContinuesFromItsOwnStartOrItsHighestNumber) {
    int start = 0;
    // The starts follow the order of this list, from 1000 for orders to 7000 for the last kind, so
    // a number drawn from the wrong series shows at once.
    for (const char* nummern : {"Auftragsnummern", "Rechnungnummern", "Gutschriftnummern", "Bestellungnummern",
                                "Lieferscheinnummern", "Auswahllieferscheinnummern", "Kollektionslieferscheinnummern"})
        Beginn(nummern, start += 1000);

    EXPECT_EQ(Next<CAuftrag>(), 1000);
    // A stored number above the start takes over: 1200 is the highest, so the next order gets
    // 1201.
    Beleg<CAuftrag>(1200);
    EXPECT_EQ(Next(CAuftrag(), 0), 1201) << "only delivery notes have a type";
    EXPECT_EQ(Next<CRechnung>(), 2000);
    EXPECT_EQ(Next<CGutschrift>(), 3000);
    EXPECT_EQ(Next<CBestellung>(), 4000);

    CLieferschein auswahl, kollektion;
    auswahl.ALRType = alr::Auswahl;
    kollektion.ALRType = alr::Kollektion;
    for (int i : {0, 1}) {
        EXPECT_EQ(Next(kollektion, CLieferschein::Kollektion), 7000 + i);
        EXPECT_EQ(Next(auswahl, CLieferschein::Auswahl), 6000 + i);
        EXPECT_EQ(Next(CLieferschein(), CLieferschein::Lieferung), 5000 + i);
    }
    EXPECT_THAT(SqlRows("SELECT IDAdr, IDUser, Datum FROM rechnung"), ElementsAre("1|2|2024-06-15"));
}

TEST_F(Nummern, TwoProcessesNeverDrawTheSame) {
    Beginn("Rechnungnummern", 1000);
    Beginn("Rechnungsnummern", 1000);
    InProcesses(2, [](int) {
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(CRechnung().Add(1, 1));
        for (int i = 0; i < 50; ++i) EXPECT_TRUE(CRechnungY().Add(1, 1));
        return "";
    });
    // Two processes with 50 documents each make 100 rows per table. 100 distinct numbers from 1000
    // to 1099 mean neither a duplicate nor a gap.
    for (auto [table, column] : {std::pair{"rechnung", "Nummer"}, {"rechnungen", "Rechnungsnummer"}})
        EXPECT_THAT(SqlRows(Format("SELECT MIN(n), MAX(n), COUNT(DISTINCT n), COUNT(*) FROM (SELECT %s n FROM %s) t",
                                   column, table)),
                    ElementsAre("1000|1099|100|100"));
}

// The lock is held here; one process draws a number, the other interrupts its wait, so that the lock cannot be had
// although the connection lives on. Only a wait on this test's database is interrupted: the server is shared with
// tests that run at the same time, and their waits for a lock are none of this test's business.
TEST_F(Nummern, ANumberingLockThatCannotBeHadFailsTheDocument) {
    CRechnung rechnung = Beleg<CRechnung>(7);
    const CServerLock held(rechnung, "Nummer " + rechnung.TableName());
    ASSERT_TRUE(held);
    const auto answers = InProcesses(2, [this](int i) -> std::string {
        if (i == 0) {
            ExpectSqlErrors();
            return std::to_string(CRechnung().Add(1, 1));
        }
        for (int wait = 0; wait < 1000; ++wait) {
            const std::string waiting = SqlValue(
                "SELECT ID FROM information_schema.PROCESSLIST WHERE INFO LIKE 'SELECT GET_LOCK%' AND "
                "ID <> CONNECTION_ID() AND DB = DATABASE()");
            if (!waiting.empty()) {
                Sql("KILL QUERY " + waiting);
                return "interrupted";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "never waited";
    });
    EXPECT_THAT(answers, ElementsAre("0", "interrupted"));
    EXPECT_EQ(CountRows("rechnung"), 1);
}

TEST_F(Nummern, AFailedQueryIsNotAnEmptyTable) {
    CRechnung rechnung = Beleg<CRechnung>(7);
    CRechnungY andere = RechnungY(7);
    Beginn("Rechnungnummern", 1000);
    // Without this column the start number cannot be read. Add must then return 0; taking the
    // error for a missing start would store a document under 8.
    Sql("ALTER TABLE global DROP COLUMN Wert");
    ExpectSqlErrors();
    EXPECT_EQ(rechnung.Add(1, 1), 0u);
    EXPECT_EQ(andere.Add(1, 1), 0u);
    EXPECT_EQ(CountRows("rechnung") + CountRows("rechnungen"), 2);
}

TEST_F(Nummern, InvoicesAndCreditNotesTakeTheCustomersVatExemption) {
    CKundenKategorie kunde;
    kunde.IDAdr = 4;
    kunde.KeineMwSt = 1;
    kunde.Insert();
    CGutschrift gutschrift;
    // gutschrift.Add runs inside this list and leaves the new credit note in the object that is
    // summed below. Customer 4 is exempt, so 100 stays 100. Customer 5 is not, which gives 100 x
    // 1.19 = 119 although the same object was exempt before.
    Ware("A", 100, {{alr::Rechnung, Beleg<CRechnung>(1, 4).ID}, {alr::Gutschrift, gutschrift.Add(4, 1)}});
    EXPECT_EQ(gutschrift.SumBrutto().Value(), 100);
    Ware("A", 100, {{alr::Rechnung, Beleg<CRechnung>(2, 5).ID}, {alr::Gutschrift, gutschrift.Add(5, 1)}});
    EXPECT_EQ(gutschrift.SumBrutto().Value(), 119);
}

TEST_F(Nummern, NavigationFollowsTheNumbers) {
    for (int nummer : {20, 30, 10}) {
        Beleg<CKreditor>(nummer);
        RechnungY(nummer);
    }
    CKreditor beleg;
    // GetMinNummer and GetMaxNummer return a number and move the document there, while the next
    // and previous calls return an ID, or 0 past the end. After 10 comes 20, which has ID 1.
    EXPECT_EQ(beleg.GetMinNummer(), 10u);
    EXPECT_EQ(beleg.GetNextNummer(), 1u);
    EXPECT_EQ(beleg.GetMaxNummer(), 30u);
    EXPECT_EQ(beleg.GetPreviousNummer(), 1u);
    EXPECT_EQ(beleg.GetDataByNummer("30"), 2u);
    EXPECT_EQ(beleg.GetNextNummer(), 0u);
    // The text must be compared as a value: as part of the condition, OR 1 would hold for every
    // row.
    EXPECT_EQ(beleg.GetDataByNummer("0 OR 1"), 0u);
    EXPECT_EQ(CAuftrag().GetMaxNummer(), 0u);

    CRechnungY rechnung;
    EXPECT_EQ(rechnung.GetRechnung(10), 3u);
    EXPECT_EQ(rechnung.GetNextRechnung(), 1u);
    // Unlike the calls on CKreditor above, these two leave the position alone: it is still at 20,
    // so the previous invoice is number 10 with ID 3.
    EXPECT_EQ(rechnung.GetMaxRechnungsnummer(), 30);
    EXPECT_EQ(rechnung.GetMinRechnungsnummer(), 10);
    EXPECT_EQ(rechnung.GetPreviousRechnung(), 3u);
    EXPECT_EQ(rechnung.GetPreviousRechnung(), 0u);
    EXPECT_EQ(rechnung.GetAnzahlRechnungen(0), 3u);
    EXPECT_EQ(rechnung.GetAnzahlRechnungen(1), 0u);
}

TEST_F(Nummern, ACopyFollowsTheHighestNumberAndIsStoredWholeOrNotAtAll) {
    EXPECT_EQ(CRechnungY().Copy(), 0u);
    Beginn("Rechnungsnummern", 100);
    CRechnungY rechnung = RechnungY(17);
    RechnungY(40);
    RechnungsPos(rechnung.ID, "A", 5, 10);
    RechnungsPos(rechnung.ID, "B", 2, 2.5);
    rechnung.Gutschrift = 1;

    // The copy takes 41, one above the highest number 40, and neither 18 nor the start of 100. It
    // is written from the object's current fields, so the Gutschrift set only in memory is stored
    // with it.
    EXPECT_EQ(rechnung.Copy(), 3u);
    EXPECT_THAT(SqlRows("SELECT Rechnungsnummer, Datum, Gutschrift FROM rechnungen WHERE ID=3"),
                ElementsAre("41|2024-06-15|1"));
    EXPECT_THAT(SqlRows("SELECT IDRechnung, Referenz1 FROM rechnungspositionen ORDER BY ID"),
                ElementsAre("1|A", "1|B", "3|A", "3|B"));

    FailWrites("rechnungspositionen", "INSERT");
    // The copy's own row must vanish with the positions that cannot be written, and the object
    // keeps the ID 3 that the first copy gave it.
    EXPECT_EQ(rechnung.Copy(), 0u);
    EXPECT_EQ(rechnung.ID, 3u);
    EXPECT_EQ(CountRows("rechnungen"), 3);
}

TEST_F(Nummern, ALostConnectionUsesUpNoNumber) {
    Beleg<CRechnung>(7);
    CRechnungY andere = RechnungY(7);
    for (const char* referenz : {"A", "B"}) RechnungsPos(andere.ID, referenz, 1, 10);
    const std::vector<std::string> tables = {"rechnung", "rechnungen", "rechnungspositionen", "kundenkategorie"};
    CKundenKategorie().Exists(1);

    EXPECT_GT(KillAtEveryStatement(tables, [] { return CRechnung().Add(1, 1); }), 5);
    EXPECT_GT(KillAtEveryStatement(tables, [] { return CRechnungY().Add(1, 1); }), 3);
    EXPECT_GT(KillAtEveryStatement(tables, [&] { return andere.Copy(); }), 5);
    // However often a call was cut off, it leaves one document: an 8 from each Add, and a 9 with
    // two positions from the copy.
    EXPECT_THAT(SqlRows("SELECT Nummer FROM rechnung ORDER BY ID"), ElementsAre("7", "8"));
    EXPECT_THAT(SqlRows("SELECT Rechnungsnummer FROM rechnungen ORDER BY ID"), ElementsAre("7", "8", "9"));
    EXPECT_EQ(CountRows("rechnungspositionen", Format("IDRechnung=%u", andere.ID)), 2);
}
