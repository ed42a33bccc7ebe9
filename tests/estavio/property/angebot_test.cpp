/*
 * Saves a property with its loans, rents, costs, deposits and tax data as an offer, and restores
 * the live rows from these copies. The copies lie in tables of their own and are tied to the
 * offer's header by its key. Most tests start from the offer made in SetUp, change live rows or
 * copies, call a restore, link or clean-up, and compare the rows by SQL. Two tests kill the
 * connection within the transactions to show that a save or restore happens wholly or not at all.
 */
#include "estavio/property/angebotskopien.h"
#include "estavio/property/immobilienangebot.h"
#include "tests/estavio/property/financed_test.h"

using namespace testing;

namespace {

/// The addresses of the example's buyers.
constexpr unsigned anna = 1;
constexpr unsigned juergen = 2;

class Angebot : public FinancedTest {
protected:
    // The note has to be stored before Make copies the live rows, since a later test expects
    // "Erbschaft" back from the copy.
    void SetUp() override {
        FinancedTest::SetUp();
        CImmoErwerberText note;
        note.EkZusatztext = "Erbschaft";
        note.GetByIDs(flat.ID, anna);
        ASSERT_TRUE(Make(offer));
    }

    // The header is inserted first because each copy needs its key, and the chain stops at the
    // first step that fails. The copies get 77 as their property number, not the live key, so a
    // test can tell which of the two was stored. Nothing here joins the steps into one
    // transaction; a caller who needs that has to open one.
    bool Make(CImmobilienAngebot& header) {
        header = &flat;
        header.IDAdr = anna;
        const unsigned id = header.Insert();
        return id && CDarlehenAngebot().SaveDarlehen(id, flat.ID, 77) && CMietenAngebot().SaveMieten(id, flat.ID, 77) &&
               CWerbungskostenAngebot().SaveWerbungskosten(id, flat.ID, 77) &&
               CVKostenAngebot().SaveVKosten(id, flat.ID, 77) &&
               CDepotEinzahlungAngebot().SaveDepotEinzahlung(id, flat.ID, 77) &&
               CEinkommenAngebot().SaveEinkommen(id, anna) && CSteuerdatenAngebot().SaveSteuerdaten(id, anna) &&
               CImmoErwerberTextAngebot().SaveImmoErwerberText(id, flat.ID, 77, anna);
    }

    // Changes values, deletes the trusted costs and adds a loan, a cost item and a deposit. A
    // restore therefore has to overwrite, bring back and remove rows to pass ExpectAsOffered.
    void Alter() {
        Sql("UPDATE immobilien SET Denkmal=1 WHERE ID=1");
        Sql("UPDATE zinssatz SET Zinssatz=9 WHERE ID>0");
        Sql("UPDATE mieten SET Objekt=1 WHERE ID>0");
        Sql("UPDATE einkommen SET Einkommen=1 WHERE ID>0");
        Sql("DELETE FROM vkosten");
        Sql("INSERT INTO darlehen (IDImmobilie) VALUES (1)");
        Sql("INSERT INTO werbungskosten (IDImmobilie, Betrag) VALUES (1, 5)");
        Sql("INSERT INTO depoteinzahlungen (IDImmobilie, Betrag) VALUES (1, 5)");
    }

    /// The amounts of a property's rents, cost items, trusted costs and deposits.
    std::vector<std::string> Amounts(unsigned id) {
        // UNION ALL keeps equal amounts apart, where UNION would merge them and hide a doubled
        // row. The trusted costs name their property in IDParent, unlike the other three tables.
        return SqlRows(
            Replaced("SELECT Objekt FROM mieten WHERE IDImmobilie=# UNION ALL SELECT Betrag FROM werbungskosten WHERE "
                     "IDImmobilie=# UNION ALL SELECT Betrag FROM vkosten WHERE IDParent=# UNION ALL SELECT Betrag FROM "
                     "depoteinzahlungen WHERE IDImmobilie=#",
                     "#", std::to_string(id)));
    }

    // The five amounts are the rent of 960, the cost items of 1500 and 900, the trusted costs of
    // 1200 and the deposit of 50. The query sets no order, so none is checked.
    void ExpectAsOffered(unsigned id) {
        EXPECT_EQ(SqlValue(Format("SELECT Denkmal FROM immobilien WHERE ID=%u", id)), "200000.00");
        EXPECT_THAT(Loans(id), ElementsAre(bankLoan, kfwLoan));
        EXPECT_THAT(Amounts(id), UnorderedElementsAre("960.00", "1500.00", "900.00", "1200.00", "50.00"));
    }

    /// Has the server kill the connection after the first statement of `call`'s transactions, then after the second,
    /// and so on until the call gets through. Returns how often it failed, each time without a trace. Outside a
    /// transaction a lost connection is made again.
    int KillAfterEachStatement(const std::function<bool()>& call) {
        // The kill needs a connection of its own, as the one under test is its target.
        CDataServer otherServer;
        CDatenbank other;
        other.SetMySql(otherServer.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
        const std::vector<std::string> before = Dump();
        for (int failures = 0; failures < 200; ++failures) {
            // The connection is made anew at the end of each round, so its number has to be asked
            // for each time.
            const std::string kill = "KILL CONNECTION " + SqlValue("SELECT CONNECTION_ID()");
            int sent = 0;
            SetSqlObserver([&](std::string_view, unsigned, std::string_view) {
                // Statements outside a transaction are not counted. Round 0 kills at the first
                // counted statement, round 1 at the second; once `failures` exceeds the statements
                // sent, nothing is killed and the call gets through.
                if (InsideTransaction() && sent++ == failures) other.Query(kill);
            });
            internal::CaptureStderr();
            const bool succeeded = call();
            internal::GetCapturedStderr();
            // The observer refers to `sent`, which ends with this round, so it must be removed
            // before then.
            SetSqlObserver({});

            database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", ""));
            // Works in both directions: a failed call must leave every row as it was, and a
            // successful one must change something. A call that would write back what is already
            // there cannot be tested this way.
            EXPECT_EQ(Dump() != before, succeeded) << "killed after statement " << failures + 1;
            if (succeeded || HasFailure()) return failures;
        }
        // Reached when 200 rounds were not enough. The callers expect more than a minimum number
        // of failures, so 0 fails their test.
        return 0;
    }

    CImmobilienAngebot offer;
};

TEST_F(Angebot, CopiesKnowTheirOfferAndTheirLiveRowAndReplaceEarlierOnes) {
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, IDAdr, Denkmal FROM immobilienangebote"), ElementsAre("1|1|200000.00"));
    // Saving again for the same offer replaces loan copies 1 and 2 by 3 and 4, now with property
    // number 78.
    ASSERT_TRUE(CDarlehenAngebot().SaveDarlehen(offer.ID, flat.ID, 78));
    EXPECT_THAT(SqlRows("SELECT ID, IDDarlehen, IDImmobilie, IDAngebot, Brutto FROM darlehenangebote ORDER BY ID"),
                ElementsAre("3|1|78|1|210000.00", "4|2|78|1|100000.00"));
    // Four rate copies belong to the new loan copies and four are left from the replaced ones.
    // DeleteUnuseables removes the latter, as their loan copies are gone.
    EXPECT_EQ(CountRows("zinssatzangebote"), 8);
    CZinssatzAngebot().DeleteUnuseables();
    EXPECT_THAT(SqlRows("SELECT IDDarlehen, Dauer, Zinssatz, IDZinssatz, IDAngebot FROM zinssatzangebote ORDER BY ID"),
                ElementsAre("3|10|3.80|2|1", "3|5|4.40|4|1", "4|5|2.50|1|1", "4|5|2.90|3|1"));
    EXPECT_THAT(SqlRows("SELECT * FROM vkostenangebote"), ElementsAre("1|77|2024|1200.00|1|1"));

    // Imported incomes wait under the address 0, and are nobody's.
    Sql("INSERT INTO einkommen (IDAdr) VALUES (0)");
    EXPECT_FALSE(CEinkommenAngebot().SaveEinkommen(0, anna));
    EXPECT_THAT(SqlRows("SELECT IDAdr, Einkommen FROM einkommenangebote"), ElementsAre("1|110000.00"));
    // Address 0 succeeds and clears the offer's incomes, but does not pick up the row waiting
    // under 0.
    EXPECT_TRUE(CEinkommenAngebot().SaveEinkommen(offer.ID, 0));
    EXPECT_EQ(CountRows("einkommenangebote"), 0);
}

TEST_F(Angebot, AssignmentKeepsTheOwnKeyExceptBetweenHeaders) {
    const CDarlehen live = CDarlehen::Load(2, nullptr);
    CDarlehenAngebot copy, second;
    copy.ID = 8;
    copy.IDAngebot = 5;
    // Taking over a live loan keeps the copy's key 8 and its offer 5 and notes the live key 2 in
    // IDDarlehen. From copy to copy, key 9 stays, while IDDarlehen 2 and IDAngebot 5 come along.
    copy = &live;
    second.ID = 9;
    second = &copy;
    EXPECT_THAT((std::array{copy.ID, second.ID, second.IDDarlehen, second.IDAngebot}), ElementsAre(8, 9, 2, 5));
    EXPECT_EQ(second.Kreditinstitut, "KfW");

    CImmobilienAngebot header;
    offer.ID = 6;
    offer = &flat;
    // Between headers the key is taken over too: `header` becomes 6. The assignment from `flat`
    // before it left the offer's own key and address alone.
    header = &offer;
    EXPECT_THAT((std::array{header.ID, header.IDImmobilie, header.IDAdr}), ElementsAre(6, flat.ID, anna));
}

TEST_F(Angebot, RestoresAnAlteredPropertyUnderItsKeyWithEachStepOnItsLoan) {
    Alter();
    CImmobilienAngebot stored;
    stored.Seek(offer.ID);
    CImmobilie target;
    EXPECT_EQ(stored.SetImmobilie(&target), flat.ID);
    EXPECT_EQ(target.ID, flat.ID);
    EXPECT_EQ(target.Denkmal.Value(), 200'000);
    EXPECT_EQ(SqlValue("SELECT Finanzierung FROM immobilien"), "1");
    ExpectAsOffered(flat.ID);
    // Four interest and four repayment steps, so none of the replaced loans has left any behind.
    EXPECT_EQ(CountRows("zinssatz") + CountRows("tilgungssatz"), 8);
}

TEST_F(Angebot, WithoutAMatchItBecomesANewPropertyAndDeletesNothing) {
    // A property not yet inserted has key 0. If the restore deleted old rows before it had the new
    // key, this rent would go with them.
    Sql("INSERT INTO mieten (IDImmobilie) VALUES (0)");
    // Pasted unescaped into a condition, this name would match every property. It must count as an
    // ordinary name that no unit bears, which leads to the new property 2.
    offer.Einheit = "' OR ''='";
    CImmobilie target;
    ASSERT_EQ(offer.SetImmobilie(&target), 2u);
    ExpectAsOffered(1);
    ExpectAsOffered(2);
    EXPECT_EQ(CountRows("mieten", "IDImmobilie=0"), 1);
}

TEST_F(Angebot, FindsItsUnitByTheNamesExactlyAsTheyAreWritten) {
    Alter();
    const std::string denkmal = SqlValue("SELECT Denkmal FROM immobilien WHERE ID=1");
    const std::vector<std::string> loans = Loans(1), amounts = Amounts(1);
    // These names differ only in case or by a trailing blank, which many MySQL collations ignore.
    // Each unit must be found under its own key, while property 1 keeps its altered rows.
    for (const char* einheit : {"we 07", "WE 07 "}) {
        CImmobilie unit;
        unit.Seek(flat.ID);
        unit.Einheit = einheit;
        const unsigned id = unit.Insert();
        ASSERT_NE(id, 0u);
        offer.Einheit = einheit;
        CImmobilie target;
        EXPECT_EQ(offer.SetImmobilie(&target), id) << einheit;
        ExpectAsOffered(id);
    }
    EXPECT_EQ(SqlValue("SELECT Denkmal FROM immobilien WHERE ID=1"), denkmal);
    EXPECT_EQ(Loans(1), loans);
    EXPECT_EQ(Amounts(1), amounts);
    EXPECT_EQ(CountRows("immobilien"), 3);
}

TEST_F(Angebot, RestoresIntoTheDatabaseOfTheTarget) {
    CDatenbank other(database.Name + "_other");
    ASSERT_TRUE(other.OpenDatabase(database.GetMySQL()));
    CImmobilie target;
    target.SetDatabase(&other);
    const std::vector<std::string> before = Dump();
    // The target's database decides where the rows go. The offer is read from its own database,
    // which stays unchanged.
    EXPECT_EQ(offer.SetImmobilie(&target), 1u);
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(SqlValue("SELECT COUNT(*) FROM " + other.QualifiedName("zinssatz")), "4");
    Sql("DROP DATABASE " + other.Name);
}

TEST_F(Angebot, AnOfferWithoutCopiesClearsTheLiveRowsOnceItIsStored) {
    CImmobilienAngebot bare;
    bare = &flat;
    // Without a key of its own the offer has no copies to speak of, so the restore is refused.
    // Once inserted, it stands for a property without loans or costs, and the live rows are
    // cleared. Only the tax data of the address named go; those of address 2 stay.
    EXPECT_EQ(bare.SetImmobilie(&flat), 0u);
    EXPECT_FALSE(bare.SetSteuerdaten(anna));
    ExpectAsOffered(flat.ID);

    bare.Insert();
    EXPECT_EQ(bare.SetImmobilie(&flat), 1u);
    EXPECT_TRUE(bare.SetSteuerdaten(anna));
    EXPECT_THAT(Loans(flat.ID), IsEmpty());
    EXPECT_THAT(Amounts(flat.ID), IsEmpty());
    EXPECT_THAT(SqlRows("SELECT IDAdr FROM einkommen UNION ALL SELECT IDAdr FROM steuerdaten"), ElementsAre("2", "2"));
}

TEST_F(Angebot, ARestoreThatFailsHalfWayChangesNeitherRowsNorTarget) {
    Alter();
    // Loads the altered value 1 into the target. If the failed restore had filled the target
    // early, it would show 200,000 at the end.
    flat.Seek(1);
    const std::vector<std::string> before = Dump();
    FailWrites("vkosten", "INSERT");
    FailWrites("einkommen", "INSERT");
    EXPECT_EQ(offer.SetImmobilie(&flat), 0u);
    EXPECT_FALSE(offer.SetSteuerdaten(anna));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(flat.Denkmal.Value(), 1);
}

TEST_F(Angebot, ALostConnectionLeavesNoPartOfAnOffer) {
    EXPECT_GT(KillAfterEachStatement([&] { return CDarlehenAngebot().SaveDarlehen(offer.ID, flat.ID, 78); }), 15);
    // The outer transaction joins the header and all copies. Without it, a kill in a later step
    // would leave those stored before. Commit is reached only if each step of Make succeeded.
    const auto makeWhole = [&] {
        CImmobilienAngebot second;
        CTransaction transaction(second);
        return Make(second) && transaction.Commit();
    };
    EXPECT_GT(KillAfterEachStatement(makeWhole), 35);
}

TEST_F(Angebot, ALostConnectionLeavesNoPartOfARestore) {
    // The restore has to change something, or KillAfterEachStatement could not tell success from
    // failure.
    Alter();
    EXPECT_GT(KillAfterEachStatement([&] { return offer.SetImmobilie(&flat) != 0; }), 30);
    ExpectAsOffered(flat.ID);
}

TEST_F(Angebot, TaxDataGoToTheAddressThatIsNamed) {
    Sql("INSERT INTO einkommen (IDAdr) VALUES (0)");
    EXPECT_FALSE(offer.SetSteuerdaten(0));
    // The copies were taken from Anna, yet they replace the rows of address 2. Her own rows and
    // the one under 0 stay as they are.
    ASSERT_TRUE(offer.SetSteuerdaten(juergen));
    EXPECT_THAT(SqlRows("SELECT IDAdr, Einkommen FROM einkommen ORDER BY IDAdr"),
                ElementsAre("0|0.00", "1|110000.00", "2|110000.00"));
    EXPECT_THAT(SqlRows("SELECT IDAdr FROM steuerdaten ORDER BY IDAdr"), ElementsAre("1", "2"));
}

TEST_F(Angebot, TheEquityNoteIsRestoredOnlyFromACopy) {
    Sql("UPDATE immoerwerbertext SET EkZusatztext='Sparbuch' WHERE ID>0");
    CImmoErwerberTextAngebot copy;
    EXPECT_EQ(copy.GetByIDAngebot(offer.ID), 1u);
    // Gives 1 for offer 99 as well, which has no copy, so the result does not tell whether one was
    // found. Restoring from 99 also reports success but leaves the live note alone.
    EXPECT_EQ(copy.GetByIDAngebot(99), 1u);
    EXPECT_TRUE(copy.SetImmoErwerberText(99, flat.ID, anna));
    EXPECT_FALSE(copy.SetImmoErwerberText(offer.ID, 0, anna));
    EXPECT_THAT(SqlRows("SELECT EkZusatztext FROM immoerwerbertext"), ElementsAre("Sparbuch"));
    EXPECT_TRUE(copy.SetImmoErwerberText(offer.ID, flat.ID, anna));
    EXPECT_THAT(SqlRows("SELECT EkZusatztext FROM immoerwerbertext"), ElementsAre("Erbschaft"));
}

TEST_F(Angebot, LinkingCutsTheOutsideKeyOnlyAtTheStart) {
    EXPECT_FALSE(offer.SetIDAdrByIDForeignAdr("", 9));
    Sql("UPDATE immobilienangebote SET Angebotsbezeichnung='O\\'12345678 zu O\\'12345678' WHERE ID>0");
    Sql("UPDATE darlehenangebote SET LVText='0123456789LV 0123456789' WHERE ID>0");
    EXPECT_TRUE(offer.SetIDAdrByIDForeignAdr("O'12345678", juergen));
    // The first call has cut the key from the start of the text. The same key further on does not
    // count, so the address stays 2 although the call returns true.
    EXPECT_TRUE(offer.SetIDAdrByIDForeignAdr("O'12345678", 9));
    // Moves the copies from offer 1 to 5 and cuts the ten leading characters of LVText; the same
    // ten at its end stay.
    EXPECT_TRUE(CDarlehenAngebot().SetIDAngebotByIDForeignAngebot(offer.ID, 5));
    EXPECT_TRUE(CVKostenAngebot().SetIDAngebotByIDForeignAngebot(offer.ID, 5));
    EXPECT_TRUE(CVKostenAngebot().SetIDAngebotByIDForeignAngebot(4, 6));

    EXPECT_THAT(SqlRows("SELECT IDAdr, Angebotsbezeichnung FROM immobilienangebote"), ElementsAre("2| zu O'12345678"));
    EXPECT_THAT(SqlRows("SELECT DISTINCT IDAngebot, LVText FROM darlehenangebote"), ElementsAre("5|LV 0123456789"));
    EXPECT_EQ(SqlValue("SELECT IDAngebot FROM vkostenangebote"), "5");
}

TEST_F(Angebot, StepCopiesGoToALiveLoanAndAreDeletedWithTheirLoanCopy) {
    // Adds the steps of loan copy 1 to live loan 2, which keeps its own: 3.80 and 4.40 join 2.50
    // and 2.90.
    EXPECT_TRUE(CZinssatzAngebot().InsertZinssatz(1, 2));
    EXPECT_TRUE(CTilgungssatzAngebot().InsertTilgungssatz(1, 2));
    EXPECT_THAT(Loans(flat.ID), ElementsAre(bankLoan, "KfW|2.50,2.90,3.80,4.40|0.00,4.00,2.00,3.00"));

    CDarlehenAngebot copy;
    ASSERT_TRUE(copy.SaveDarlehen(7, flat.ID, 0));
    // Deleting by a condition and deleting by the record's key must both take the steps along,
    // which leaves loan copy 2 alone in all three tables.
    EXPECT_TRUE(copy.Delete("IDAngebot=7"));
    copy.Seek(1);
    EXPECT_TRUE(copy.Delete());
    EXPECT_THAT(SqlRows("SELECT ID FROM darlehenangebote UNION SELECT IDDarlehen FROM zinssatzangebote "
                        "UNION SELECT IDDarlehen FROM tilgungssatzangebote"),
                ElementsAre("2"));
}

TEST_F(Angebot, TheCleanUpGoesByAddressAndOfferNotByProperty) {
    const auto cleanUp = [] {
        // The header goes first, because the copies are judged by whether their offer still
        // exists, and the steps by their loan copy. In another order one pass would leave rows
        // behind.
        CImmobilienAngebot().DeleteUnuseables();
        CDarlehenAngebot().DeleteUnuseables();
        CZinssatzAngebot().DeleteUnuseables();
        CTilgungssatzAngebot().DeleteUnuseables();
        CMietenAngebot().DeleteUnuseables();
        CWerbungskostenAngebot().DeleteUnuseables();
        CVKostenAngebot().DeleteUnuseables();
        CImmoErwerberTextAngebot().DeleteUnuseables();
    };
    flat.Delete();
    const std::vector<std::string> before = Dump();
    cleanUp();
    EXPECT_EQ(Dump(), before);

    Sql("DELETE FROM adressen WHERE ID=1");
    cleanUp();
    std::vector<std::string> left = Dump();
    std::erase_if(left, [](const std::string& row) { return row.find("angebote: ") == row.npos; });
    // The three tables left are those whose classes `cleanUp` does not call.
    EXPECT_THAT(left, ElementsAre(StartsWith("depot"), StartsWith("einkommen"), StartsWith("steuerdaten")));
}

}  // namespace
