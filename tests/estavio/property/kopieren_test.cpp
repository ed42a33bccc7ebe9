/*
 * Checks how a property passes its data on, either to all selected properties or to one given by
 * key, and how its loans and other rows are deleted. The fixture stores four properties, and most
 * tests write through flat (key 1) and then read the tables with SQL, so they see what was stored
 * and not what an object holds in memory. Unit 4 is not selected and serves as the control that
 * has to stay as it was. Later tests cover failing writes, copies at the same time, transactions
 * of the host and lock timeouts, where a change has to be stored whole or not at all.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "estavio/property/copy_targets.h"
#include "estavio/property/immobild.h"
#include "kdFundus/column_sql.h"
#include "kdFundus/transaction.h"
#include "tests/estavio/property/financed_test.h"

using namespace testing;

namespace {

/// The example (key 1) and two smaller units (2 and 3) are selected; the unit 4 is not.
class Kopieren : public FinancedTest {
protected:
    // The keys matter, since the tests name them as numbers: the inserts give the properties 2 to
    // 4, and the loan "Alt" gets key 3 after the two of the example.
    void SetUp() override {
        FinancedTest::SetUp();
        target = &flat;
        target.Denkmal = 150'000;
        for (int i = 0; i < 3; ++i) target.Insert();
        Sql("UPDATE immobilien SET selected=1 WHERE ID<4");
        Sql("INSERT INTO darlehen (IDImmobilie, Kreditinstitut, Brutto) VALUES (2, 'Alt', 200000)");
        Sql("INSERT INTO zinssatz (IDDarlehen, Zinssatz) VALUES (3, 7)");
        // The inserts were made through target, so it is set to the row 2 here, the unit with the
        // old loan.
        target.Seek(2);
    }

    // Reads the property and its financing into a new object, so that the equity comes from the
    // tables and not from loans that a test object still holds.
    static double StoredEquity(unsigned id) {
        CImmobilie stored;
        stored.Seek(id);
        LoadFinancing(stored);
        return stored.Eigenkapital().Value();
    }

    /// The names of the columns that `copy` changes in the row 2, in table order, when the source differs in all.
    std::string CopiedColumns(const std::function<bool(CImmobilie&)>& copy) {
        CImmobilie source;
        // The value has to differ from that of row 2 in every column, or a copied column would
        // look untouched and drop out of the result.
        for (CFeld& column : source.Columns()) ReadColumn(column, column.type == CFeld::Date ? "2031-01-01" : "9");
        // The loop has put 9 into the key as well; the copy has to run as property 1, which
        // exists.
        source.ID = flat.ID;
        // With a condition every column is written: the row 2 is as the fixture made it again.
        target.Update(Format("ID=%u", target.ID).c_str());
        // Taken after the reset above, so that only the changes of this one copy are counted and
        // not those of the case before.
        const CResult before = Sql("SELECT * FROM immobilien ORDER BY ID");
        EXPECT_TRUE(copy(source));
        const CResult after = Sql("SELECT * FROM immobilien ORDER BY ID");

        std::string names;
        for (int i = 0; i < after.GetNumFields(); ++i) {
            // The rows are ordered by ID and the keys run from 1 to 4, so the row of a key is at
            // key - 1.
            const auto changed = [&](int id) {
                return before.FetchRow(id - 1).Cell(i) != after.FetchRow(id - 1).Cell(i);
            };
            // Row 1 is selected too, but as the source it must not be written. The source object
            // differs from its stored row, so a write to it would show here.
            EXPECT_FALSE(changed(1) || changed(4)) << after.FieldName(i);
            if (changed(2)) names += after.FieldName(i) + ' ';
        }
        return Trimmed(names);
    }

    CImmobilie target;
};

TEST_F(Kopieren, EachOperationCopiesItsColumnsAndNoOthers) {
    using I = CImmobilie;
    // Lists each operation in its form for the selection and for one property; null where a form
    // is not tested. The columns stand in table order, because CopiedColumns collects them that
    // way. The two forms of Kaufvertragsdaten have separate rows, as only the one for a single
    // property also takes the text.
    const struct {
        bool (I::*toSelection)() const;
        bool (I::*toOne)(unsigned) const;
        const char* columns;
    } cases[] = {
        {&I::KaufvertragsdatenAnAuswahl, nullptr,
         "Grundbuch Blatt Flur Flurstueck Nutzflaeche NotarPerson Notariat Finanzierungszusage"},
        {nullptr, &I::KaufvertragsdatenKopieren,
         "Kaufvertragsdaten Grundbuch Blatt Flur Flurstueck Nutzflaeche NotarPerson Notariat Finanzierungszusage"},
        {&I::KaufvertragsdatentextAnAuswahl, &I::KaufvertragsdatentextKopieren, "Kaufvertragsdaten"},
        {&I::MiettextAnAuswahl, nullptr, "Miettext"},
        {&I::GaragenbezeichnungAnAuswahl, &I::GaragenbezeichnungKopieren,
         "BezGarageSingular BezGaragePlural BezStellplatzSingular BezStellplatzPlural"},
        {nullptr, &I::GaragenpreiseKopieren, "KpGarage KpStellplatz"},
        {&I::AB_EinbaukTexteAnAuswahl, nullptr, "ABEinbaukuecheText1 ABEinbaukuecheText2"},
        {&I::KFWSachverstaendigerAnAuswahl, nullptr, "IDKFWSachv"},
        {&I::HinweiseAnAuswahl, &I::HinweiseKopieren,
         "Zusatzhinweis EigenkapitalSicherheiten SchaetzBearbeitungskosten ZusatzhinweisDrucken "
         "ZinssatzNachFestschreibung HaftungsausschlussUnterdruecken"},
        {nullptr, &I::ObjektdatenKopieren, "Strasse Plz Ort ZinsUndTilgung NutzenUndLasten Kauf Fertigstellung Bezug"},
        {nullptr, &I::Objektdaten2Kopieren,
         "Instandhaltung Verwaltung VerwaltungSE VerwaltungSO VerwaltungGA VerwaltungST Baujahr"},
        {&I::ObjektdatenDatumAnAuswahl, nullptr, "ZinsUndTilgung NutzenUndLasten Notar Kauf Fertigstellung Bezug"},
    };
    for (const auto& c : cases) {
        if (c.toSelection) {
            EXPECT_EQ(CopiedColumns(c.toSelection), c.columns);
        }
        if (c.toOne) {
            // The form for one property gets the key 2, the same row that the selection form is
            // judged by.
            EXPECT_EQ(CopiedColumns([&](I& source) { return (source.*c.toOne)(2); }), c.columns);
        }
    }
    // The notes also bring their linked texts. Unit 2 received them twice, once by each form, and
    // still has one link; unit 4 has none.
    EXPECT_THAT(SqlRows("SELECT IDImmobilie FROM immohinweistexte WHERE IDTexte=1 ORDER BY 1"),
                ElementsAre("1", "2", "3"));
    // No property has the key 99, so the copy reports failure.
    EXPECT_FALSE(flat.ObjektdatenKopieren(99));
}

TEST_F(Kopieren, IncidentalCostsReplaceTheCostItemsAndNameKitchenAndFurniture) {
    // Unit 2 gets an item that has to be replaced, unit 4 one that has to stay.
    Sql("INSERT INTO werbungskosten (IDImmobilie, Betrag) VALUES (2, 5), (4, 6)");
    // A name of blanks only counts as empty, like the one of the furniture below; both are stored
    // as their default names.
    flat.KuecheBezeichnung = "  ";
    flat.MoebelBezeichnung = "";
    flat.MaklerProzent = 3.57;
    // Must not arrive: the copied kitchen percentage is 0, as the expected row shows.
    flat.KuecheProzent = 20;
    ASSERT_TRUE(flat.NebenkostenAnAuswahl());
    EXPECT_THAT(
        SqlRows("SELECT KuecheBezeichnung, MoebelBezeichnung, MaklerProzent, KuecheProzent FROM immobilien WHERE ID=3"),
        ElementsAre("Küche|Möblierung|3.570000|0.000000"));
    const char* sums = "SELECT SUM(Betrag) FROM werbungskosten GROUP BY IDImmobilie";
    EXPECT_THAT(SqlRows(sums), ElementsAre("2400.00", "2400.00", "2400.00", "6.00"));

    // Takes 1500 from the source's costs of 2400. The 900 in each selected unit afterwards shows
    // that the items are replaced and not added.
    Sql("DELETE FROM werbungskosten WHERE ID=1");
    ASSERT_TRUE(flat.WerbungskostenAnAuswahl());
    EXPECT_THAT(SqlRows(sums), ElementsAre("900.00", "900.00", "900.00", "6.00"));
}

TEST_F(Kopieren, ConstructionInterestLeavesTheTargetsEquityAsItWas) {
    // The old loan is 200,000; what is financed on top has to raise the loan by just as much as
    // the costs.
    const double equity = StoredEquity(2);
    flat.BauzeitzinsenArt = CImmobilie::BzFesterBetrag;
    flat.BauzeitzinsenBetrag = 4'000;
    flat.BauzeitzinsenFinanzieren = 1;
    ASSERT_TRUE(flat.BauzeitzinsenKopieren(2));
    EXPECT_EQ(target.GetDarlehensBrutto(1).Value(), 204'000);
    flat.BauzeitzinsenBetrag = 1'000;
    ASSERT_TRUE(flat.BauzeitzinsenAnAuswahl());
    // The earlier 4,000 is taken out before the new amount goes in: 200,000 + 1,000, not 205,000.
    EXPECT_EQ(target.GetDarlehensBrutto(1).Value(), 201'000);
    EXPECT_NEAR(StoredEquity(2), equity, 0.005);
}

TEST_F(Kopieren, ParkingRentsGoOnlyIntoYearsThatBothHave) {
    // The source then has 2025 and 2026, unit 2 has 2024 and 2025, so 2025 is the only year in
    // common.
    Sql("INSERT INTO mieten (IDImmobilie, Jahr, Objekt, ProStellplatz) VALUES (1,2026,1,70), (2,2024,500,5), "
        "(2,2025,510,5)");
    ASSERT_TRUE(flat.GaragenmietenAnAuswahl());
    // In 2025 the rent per parking space changes from 5 to 60 while the rent of 510 stays. The
    // year 2024 is untouched, and no row for 2026 is added.
    EXPECT_THAT(SqlRows("SELECT Jahr, Objekt, ProStellplatz FROM mieten WHERE IDImmobilie>1 ORDER BY Jahr"),
                ElementsAre("2024|500.00|5.00", "2025|510.00|60.00"));
}

TEST_F(Kopieren, APictureIsPassedOnOrRemovedWithoutTouchingOtherLinks) {
    CImmoBild().Add(1, 2, 50);
    CImmoBild().Add(2, 0, 60);
    CImmoBild().Add(4, 0, 70);
    Sql("UPDATE immobilien SET IDXPic=60 WHERE ID=2");
    // Type 2 goes to both selected units; unit 2 keeps its picture 60, which is of type 0.
    ASSERT_TRUE(flat.BildAnAuswahl(2));
    EXPECT_EQ(CountRows("immobilien", "IDXPic=60"), 1);
    // The source has no picture of type 0, so passing it on removes that type from the selection,
    // both the link and IDXPic. Unit 4 keeps its link.
    ASSERT_TRUE(flat.BildAnAuswahl(0));
    EXPECT_EQ(CountRows("immobilien", "IDXPic<>0"), 0);
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, Type, IDXPic FROM immobild ORDER BY 1"),
                ElementsAre("1|2|50", "2|2|50", "3|2|50", "4|0|70"));

    // Now the source has one, and IDXPic follows in the units 2 and 3. The source's own row is not
    // written, so 1 is not in the list.
    CImmoBild().Add(1, 0, 80);
    ASSERT_TRUE(flat.BildAnAuswahl(0));
    EXPECT_THAT(SqlRows("SELECT ID FROM immobilien WHERE IDXPic=80 ORDER BY ID"), ElementsAre("2", "3"));
}

TEST_F(Kopieren, TheFinancingBringsLoansStepsTextAndEquity) {
    flat.FinanzText = "Zwei Darlehen";
    ASSERT_TRUE(flat.FinanzierungAnAuswahl());
    for (const unsigned id : {1, 2, 3}) {
        EXPECT_THAT(Loans(id), ElementsAre(bankLoan, kfwLoan));
        // Loans() compares banks and steps but no amounts; these are covered by the equity.
        EXPECT_NEAR(StoredEquity(id), flat.Eigenkapital().Value(), 0.01);
    }
    // Three properties with two loans of two steps each make 12, so the step of the replaced loan
    // is gone as well.
    EXPECT_EQ(CountRows("zinssatz"), 12);
    // The text was set only in the object, so the stored row 1 does not have it.
    EXPECT_THAT(SqlRows("SELECT ID FROM immobilien WHERE FinanzText<>'' ORDER BY ID"), ElementsAre("2", "3"));
}

TEST_F(Kopieren, TwoCopiesAtOnceLeaveEveryStepWithItsLoanAndAnOpenLoanFailsToSave) {
    // A clerk has the old loan of unit 2 open in an editor while two others pass the financing on at the same time.
    CDarlehen offen;
    ASSERT_EQ(offen.Seek(3), 3u);
    // A common start half a second ahead lets both processes get ready, so that their copies
    // overlap.
    const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    const auto copy = [&](int) {
        std::this_thread::sleep_until(start);
        CImmobilie source;
        bool copied = source.Seek(1) != 0;
        // The copy stands before the && so that each round runs even after a failed one; the other
        // way round the first failure would end the copying.
        for (int round = 0; round < 5; ++round) copied = source.FinanzierungAnAuswahl() && copied;
        return copied ? "copied" : "failed";
    };
    EXPECT_THAT(InProcesses(2, copy), Each("copied"));
    // A step whose loan was deleted by the other process would remain here without an owner.
    for (const char* steps : {"zinssatz", "tilgungssatz"})
        EXPECT_EQ(CountRows(steps, "IDDarlehen NOT IN (SELECT ID FROM darlehen)"), 0) << steps;
    for (const unsigned id : {1, 2, 3}) EXPECT_THAT(Loans(id), ElementsAre(bankLoan, kfwLoan));

    offen.Kreditinstitut = "Neu";
    // The loan with key 3 was replaced by the copies. Saving must neither bring it back nor insert
    // it as a new one, so it returns 0.
    EXPECT_EQ(offen.Save(), 0u);
    EXPECT_EQ(CountRows("darlehen", "Kreditinstitut='Neu' OR ID=3"), 0);
}

TEST_F(Kopieren, CopyLoansAlsoTakesTheTrustedCosts) {
    // CopyLoans gets only the key of the source, so the text has to be in the table and not just
    // in flat.
    Sql("UPDATE immobilien SET FinanzText='Zwei Darlehen' WHERE ID=1");
    ASSERT_TRUE(target.CopyLoans(flat.ID));
    // Copying from itself succeeds and must not delete the loans before they are read.
    ASSERT_TRUE(target.CopyLoans(target.ID));
    EXPECT_FALSE(target.CopyLoans(99));
    EXPECT_THAT(Loans(2), ElementsAre(bankLoan, kfwLoan));
    EXPECT_NEAR(target.Eigenkapital().Value(), StoredEquity(1), 0.01);
    // The cost was entered for 2024 and is still included when asking for 2025.
    EXPECT_EQ(target.sumVertrauteKostenN(2025).Value(), 1200);
    EXPECT_EQ(CountRows("immobilien", "FinanzText='Zwei Darlehen'"), 2);
}

TEST_F(Kopieren, ALoanReplacesTheNumberedOneOrIsAdded) {
    // The arguments are the target, the equity it shall have, the loan number there and the key of
    // the source loan. Number 1 exists, so "Alt" is replaced.
    ASSERT_TRUE(flat.DarlehenZuordnen(target, 30'000, 1, 1));
    // The target has one loan, so number 3 does not exist; the loan is added and becomes the
    // second.
    ASSERT_TRUE(flat.DarlehenZuordnen(target, 30'000, 3, 2));
    // Source and replaced loan are the same row here; its steps have to survive.
    ASSERT_TRUE(flat.DarlehenZuordnen(target, 40'000, 1, target.GetIDDarlehenByNummer(1)));
    EXPECT_FALSE(flat.DarlehenZuordnen(target, 50'000, 1, 99));
    EXPECT_THAT(Loans(2), ElementsAre(bankLoan, kfwLoan));
    // A replaced loan keeps its key, so it is still 3.
    EXPECT_EQ(target.GetIDDarlehenByNummer(1), 3u);
    // The refused call asked for 50,000, but the equity remains that of the last successful one.
    EXPECT_NEAR(StoredEquity(2), 40'000, 0.01);
}

TEST_F(Kopieren, AFailureOrAnUnsavedPropertyChangesNothing) {
    // These rows belong to key 0, which is also the key of an unsaved property. They must not be
    // taken for its own, neither for copying nor for deleting.
    Sql("INSERT INTO darlehen (IDImmobilie) VALUES (0)");
    Sql("INSERT INTO werbungskosten (IDImmobilie) VALUES (0), (2)");
    const std::vector<std::string> before = Dump();
    CImmobilie unsaved;
    EXPECT_FALSE(unsaved.WerbungskostenAnAuswahl());
    EXPECT_FALSE(unsaved.FinanzierungAnAuswahl());
    EXPECT_FALSE(unsaved.CopyLoans(flat.ID));
    EXPECT_FALSE(flat.DarlehenZuordnen(unsaved, 0, 1, 1));
    // Deleting for an unsaved property succeeds but removes nothing, as the comparison at the end
    // shows.
    EXPECT_TRUE(unsaved.DeleteAllLoans() && unsaved.DeleteAllWerbungskosten());

    // Each fails at its last write; the source's costs differ from the selection's, so that there is one.
    flat.MaklerProzent = 3.57;
    FailWrites("darlehen", "UPDATE");
    FailWrites("immobilien", "UPDATE");
    EXPECT_FALSE(flat.NebenkostenAnAuswahl());
    EXPECT_FALSE(flat.FinanzierungAnAuswahl());
    EXPECT_FALSE(target.CopyLoans(flat.ID));
    EXPECT_FALSE(flat.DarlehenZuordnen(target, 0, 2, 1));
    // The object must not keep a half-made copy either: target still counts its one old loan.
    EXPECT_EQ(target.countDarlehen(), 1);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Kopieren, DeletingTakesOnlyTheOwnRows) {
    LoadFinancing(flat);
    ASSERT_TRUE(flat.DeleteAllLoans() && flat.DeleteAllWerbungskosten() && flat.DeleteAllMieten());
    // The last part is empty because the old loan has no repayment step.
    EXPECT_THAT(Loans(2), ElementsAre("Alt|7.00|"));
    // One loan and one interest step are left, both of unit 2.
    EXPECT_EQ(CountRows("darlehen") + CountRows("zinssatz"), 2);
    EXPECT_EQ(CountRows("tilgungssatz") + CountRows("werbungskosten") + CountRows("mieten"), 0);
    // Deleting the loans clears the tables but leaves the loaded ones in the object, whereas the
    // rents are gone from memory too.
    EXPECT_EQ(flat.countDarlehen(), 2);
    EXPECT_THAT(flat.Mieten.Rows(), IsEmpty());
}

TEST_F(Kopieren, DeletingALoanDoesNotCommitAnEnclosingTransaction) {
    {
        // The host's own transaction, which it then abandons.
        CImmobilie host;
        // Leaves the block without a commit and so rolls back. A commit inside DeleteComplete
        // would have made the deletion permanent before that.
        CTransaction abandoned(host);
        EXPECT_TRUE(CDarlehen::Load(1, nullptr).DeleteComplete(true));
    }
    EXPECT_THAT(Loans(1), ElementsAre(bankLoan, kfwLoan));
}

}  // namespace

TEST_F(Kopieren, AWriteThatALockWaitTimeoutFailsIsRunAgainWholeUnlessTheHostOpenedTheTransaction) {
    // A colleague holds a row that the write reaches only after it has changed others, a little longer than the
    // clerk's server waits for a lock. The library's own transaction is run again and gets through; inside the host's
    // transaction the host decides, and the call fails with that transaction.
    Sql("INSERT INTO werbungskosten (IDImmobilie, Betrag) VALUES (2, 5)");
    // Gives the old loan a repayment step: the row that the colleague locks, and which is reached
    // after the interest steps.
    Sql("INSERT INTO tilgungssatz (IDDarlehen, Dauer) VALUES (3, 4)");
    const auto costsOf = [&](unsigned id) {
        return SqlRows(Format("SELECT Betrag FROM werbungskosten WHERE IDImmobilie=%u ORDER BY Betrag", id));
    };
    const auto steps = [&] {
        return SqlRows(
            "SELECT COUNT(*) FROM zinssatz WHERE IDDarlehen=3 UNION ALL "
            "SELECT COUNT(*) FROM tilgungssatz WHERE IDDarlehen=3");
    };
    // The copied costs are the expected result of the first case; without any, that result would
    // be an empty list.
    ASSERT_THAT(costsOf(1), Not(IsEmpty()));
    const struct {
        const char* name;
        const char* held;  ///< The colleague's locking read.
        std::function<bool(CImmobilie&)> write;
        std::function<std::vector<std::string>()> stored;
        std::vector<std::string> done;
    } cases[] = {
        {"a unit's price with its costs", "SELECT * FROM werbungskosten WHERE IDImmobilie=2 FOR UPDATE",
         [&](CImmobilie& unit) { return unit.SetKaufpreis(flat.ID, 0); }, [&] { return costsOf(2); }, costsOf(1)},
        {"a loan's rate steps",
         "SELECT * FROM tilgungssatz WHERE IDDarlehen=3 FOR UPDATE",
         [](CImmobilie& unit) {
             CDarlehen darlehen;
             // The loan has to use the connection of the unit, otherwise it would run outside the
             // transaction that the host opened there.
             darlehen.SetDatabase(unit.GetDatabase());
             return darlehen.Seek(3) && darlehen.DeleteComplete(false);
         },
         steps,
         {"0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = c.stored();
        // The host's run comes first because it has to leave the rows as they were; the second run
        // changes them.
        for (const bool host : {true, false}) {
            SCOPED_TRACE(host ? "in the host's transaction" : "in the library's own");
            const std::string answer = WhileAColleagueHolds(c.held, [&] {
                CImmobilie unit;
                unit.Seek(2);
                std::optional<CTransaction> transaction;
                if (host) transaction.emplace(unit);
                // Commits only after a successful write. Otherwise the transaction ends with the
                // lambda and is rolled back.
                const bool stored = c.write(unit) && (!transaction || transaction->Commit());
                return std::string(stored ? "stored" : "refused");
            });
            EXPECT_EQ(answer, host ? "refused, 1 lines" : "stored, 0 lines");
            if (host) {
                EXPECT_EQ(c.stored(), before);
            }
        }
        EXPECT_EQ(c.stored(), c.done);
        // Makes sure that the write had something to change, so that a call without effect cannot
        // pass.
        EXPECT_NE(before, c.done);
    }
}
