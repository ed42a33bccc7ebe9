/*
 * Checks how reservations of a unit are numbered, grouped, counted and deleted. Rows with one
 * number form a group: Add writes a row for a single address, or one for each buyer that erwerber
 * lists for an owner, and returns the number, or 0 if it reserved nothing. A group is active
 * through its last day, which decides what the count and the first and second lookups see.
 */
#include "estavio/parties/reservierung.h"

#include "estavio/property/erwerber.h"
#include "tests/support/database_test.h"

namespace {

using namespace ::testing;

constexpr unsigned unit = 5;
constexpr unsigned owner = 7;
// The expectations hold only while the tested code takes this as the current day: 14 June has
// expired, 15 June is still active.
const CDatum today(15, 6, 2024);

class Reservierung : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Both tables must exist before the raw INSERT.
        reservierung.Exists(1);
        CErwerber().Exists(1);
        Sql("INSERT INTO erwerber (IDOwner, IDAdr, Anteil) VALUES (7, 11, 62.5), (7, 12, 37.5), (8, 13, 100)");
    }

    CReservierung reservierung;
};

TEST_F(Reservierung, AnAddressKeepsItsNumberAndItsDateEvenWhenExpired) {
    const unsigned number = reservierung.Add(0, unit, 3, today - 1, 11);
    EXPECT_THAT(number, AllOf(Ge(10000u), Le(99999u)));
    // The stored row wins: IDVermittler stays 3 and the date 14 June, although 4 and 23 June are
    // passed.
    EXPECT_EQ(reservierung.Add(0, unit, 4, today + 8, 11), number);
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, IDAdr, IDVermittler, DatumBis, Anteil FROM reservierungen"),
                ElementsAre("5|11|3|2024-06-14|100.00"));
    EXPECT_EQ(reservierung.GetAnzahlReservierungen(unit), 0u);
    // No owner was given to Add; the match comes through address 11, a buyer of owner 7.
    EXPECT_TRUE(reservierung.IsAlreadyReservedForErwerber(owner, unit));
    EXPECT_FALSE(reservierung.IsAlreadyReservedForErwerber(owner + 1, unit));
}

TEST_F(Reservierung, TheBuyersOfAnOwnerFormOneGroup) {
    const unsigned number = reservierung.Add(owner, unit, 3, today, 0);
    EXPECT_THAT(SqlRows(Format("SELECT IDAdr, Anteil FROM reservierungen WHERE IDReservierung=%u ORDER BY ID", number)),
                ElementsAre("11|62.50", "12|37.50"));
    EXPECT_EQ(reservierung.GetAnzahlReservierungen(unit), 1u);
    EXPECT_EQ(reservierung.Add(99, unit, 3, today, 0), 0u);
    EXPECT_EQ(reservierung.Delete(number), 2);
    EXPECT_EQ(reservierung.Delete(number), 0);
}

TEST_F(Reservierung, FirstAndSecondAreTheLowestAndHighestActiveNumber) {
    // For unit 5, 10000 has expired, which leaves 20000, 30000 and 40000. The number decides, not
    // the date: 20000 is first although it ends last.
    Sql("INSERT INTO reservierungen (IDImmobilie, IDReservierung, DatumBis) VALUES (5, 40000, 20240620), "
        "(5, 20000, 20240625), (5, 30000, 20240615), (5, 10000, 20240614), (6, 50000, 20240630)");
    EXPECT_EQ(reservierung.GetDatumFirstReservierung(unit), CDatum(25, 6, 2024));
    EXPECT_EQ(reservierung.GetDatumSecondReservierung(unit), CDatum(20, 6, 2024));

    reservierung.DeleteFirstReservierung(unit);
    reservierung.DeleteSecondReservierung(unit);
    // Only 30000 is left by now; a single group counts as first, never as second, so this deletes
    // nothing.
    reservierung.DeleteSecondReservierung(unit);
    EXPECT_EQ(reservierung.GetFirstReservierung(unit), 30000u);
    EXPECT_EQ(reservierung.GetSecondReservierung(unit), 0u);
    EXPECT_TRUE(reservierung.GetDatumSecondReservierung(unit).IsEmpty());
}

TEST_F(Reservierung, TheLastFreeNumberIsFoundAndThenThereIsNone) {
    Sql("INSERT INTO reservierungen (IDReservierung) SELECT seq FROM seq_10000_to_99999 WHERE seq != 54321");
    EXPECT_EQ(reservierung.Add(0, unit, 3, today, 11), 54321u);
    EXPECT_EQ(reservierung.Add(0, unit, 3, today, 12), 0u);
}

TEST_F(Reservierung, AFailedWriteIsReportedAndLeavesNoHalfGroup) {
    const unsigned number = reservierung.Add(0, unit, 3, today, 20);
    FailWrites("reservierungen", "DELETE");
    EXPECT_EQ(reservierung.Delete(number), 0);

    // Address 11 would still be accepted and 12 is not, so a group written in part would show up
    // in the final count.
    Sql("ALTER TABLE reservierungen ADD CHECK (IDAdr != 12)");
    EXPECT_EQ(reservierung.Add(owner, unit, 3, today, 0), 0u);
    EXPECT_EQ(reservierung.Add(0, unit, 3, today, 12), 0u);
    EXPECT_EQ(CountRows("reservierungen"), 1);
}

TEST_F(Reservierung, ConcurrentCallersGetOneRowForEachAddress) {
    const auto numbers = InProcesses(3, [](int) {
        std::string drawn;
        for (unsigned idAdr = 1; idAdr <= 20; ++idAdr)
            drawn += Format("%u ", CReservierung().Add(0, unit, 3, today, idAdr));
        return drawn;
    });
    EXPECT_THAT(numbers, Each(numbers[0]));
    EXPECT_EQ(CountRows("reservierungen"), 20);
}

}  // namespace
