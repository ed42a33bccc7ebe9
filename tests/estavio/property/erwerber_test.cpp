/*
 * Checks the buyers of a property: the words for their marital status and property regime, and the
 * shares that always have to total 100. The database tests insert buyers for owner 1 through
 * `buyer` and read the shares back in order of creation.
 */
#include "estavio/property/erwerber.h"

#include "tests/support/database_test.h"

using namespace testing;

namespace {

class ErwerberRows : public DatabaseTest {
protected:
    std::vector<std::string> Shares() {
        return SqlRows("SELECT IDAdr, Anteil FROM erwerber WHERE IDOwner=1 ORDER BY ID");
    }
    CErwerber buyer{1};
};

TEST(Erwerber, WordsForMaritalStatusAndPropertyRegime) {
    struct Case {
        int stand, regime;
        const char *plain, *declined, *gueterstand;
    };
    // An unknown status such as 7 reads as married, but gets no word for the regime. Regimes are
    // named only for status 0, and there only 0 and 1.
    for (const Case& c : {Case{0, 0, "verheiratet ", "Verheirateter ", "gesetzlich"},
                          {0, 1, "verheiratet ", "Verheirateter ", "getrennt"},
                          {0, 2, "verheiratet ", "Verheirateter ", ""},
                          {2, 1, "geschieden ", "Geschiedener ", ""},
                          {7, 0, "verheiratet ", "Verheirateter ", ""}}) {
        CErwerber buyer;
        buyer.Steuerdaten.Familienstand = c.stand;
        buyer.Steuerdaten.Gueterstand = c.regime;
        EXPECT_EQ(buyer.GetFamilienstand(0, 0), c.plain);
        EXPECT_EQ(buyer.GetFamilienstand(1, 1), c.declined);
        EXPECT_EQ(buyer.GetGueterstand(), c.gueterstand);
    }
}

TEST_F(ErwerberRows, ANewBuyerScalesTheOthersSoThatAllTotalAHundred) {
    // Another owner's buyer, whose share must still be 100 at the end.
    CErwerber(2).InsertErwerber(99, 100);
    buyer.InsertErwerber(11, 100);
    buyer.InsertErwerber(12, 40);
    ASSERT_TRUE(buyer.InsertErwerber(13, 30));
    // After 40 for buyer 12, buyer 11 has 60. The 30 for buyer 13 leave 70 %: 60 * 0.7 = 42 and 40
    // * 0.7 = 28.
    EXPECT_THAT(Shares(), ElementsAre("11|42.00", "12|28.00", "13|30.00"));

    // Shares of 0 give no ratio to scale by, so the remaining 50 are split evenly, with the cents
    // set so that the sum is exactly 100.
    Sql("UPDATE erwerber SET Anteil=0 WHERE IDOwner=1");
    buyer.InsertErwerber(14, 50);
    EXPECT_THAT(Shares(), ElementsAre("11|16.67", "12|16.66", "13|16.67", "14|50.00"));
    EXPECT_EQ(buyer.GetSummeAnteile().Value(), 100);
    EXPECT_EQ(buyer.GetAnzahl(), 4);

    EXPECT_FALSE(buyer.InsertErwerber(15, 0));
    // 150 is cut to 100, which leaves nothing for the others, and their rows are removed.
    buyer.InsertErwerber(16, 150);
    EXPECT_THAT(Shares(), ElementsAre("16|100.00"));
    EXPECT_EQ(CountRows("erwerber", "IDOwner=2 AND Anteil=100"), 1);
}

TEST_F(ErwerberRows, AFailedInsertLeavesTheOthersAlone) {
    buyer.InsertErwerber(11, 100);
    FailWrites("erwerber", "INSERT");
    // A share of 100 would remove buyer 11, so this shows that a failed insert takes that back
    // too.
    EXPECT_FALSE(buyer.InsertErwerber(12, 100));
    EXPECT_THAT(Shares(), ElementsAre("11|100.00"));
}

TEST_F(ErwerberRows, FirstAndSecondBuyerAreCreatedOnce) {
    const unsigned first = CErwerber().GetErwerber1(1);
    // Gives the first buyer values of its own, so the second call can be seen to find this row
    // rather than create a new one. The second buyer starts with the same address 5.
    Sql("UPDATE erwerber SET IDAdr=5, Anteil=50 WHERE IDOwner=1");
    const unsigned second = CErwerber().GetErwerber2(1);
    EXPECT_NE(second, first);
    EXPECT_EQ(CErwerber().GetErwerber1(1), first);
    EXPECT_EQ(CErwerber().GetErwerber2(1), second);
    EXPECT_THAT(Shares(), ElementsAre("5|50.00", "5|50.00"));
}

}  // namespace
