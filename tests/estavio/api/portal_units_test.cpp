/*
 * Lists offers and their units, reserves units and works out maximum loans, starting from three
 * units that the fixture inserts for each test. Their IDs follow the order of insertion, and their
 * names contain a quote and a tag, so that each list also shows its escaping. The tests compare
 * whole printed selects, so a change of wording, order or padding shows up here.
 */
#include "estavio/property/immobilie.h"
#include "platform/desktop/files.h"
#include "shared/global.h"
#include "tests/estavio/api/portal_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PortalUnits : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        CImmobilie().Exists(1);
        // The living areas lie on, above and below 150, the limit that decides whether an offer is
        // listed without being asked for.
        Sql("INSERT INTO immobilien (Bezeichnung, Einheit, Wohnflaeche) VALUES "
            "('Villa', 'EG', 150), ('O''Hof', 'WE 2', 160), ('O''Hof', 'WE 1<b>', 149.5)");
    }
};

// Villa's only unit has exactly 150 and already counts as large, so the offer appears only with
// the flag set. O'Hof stays listed in both cases because one of its units has 149.5.
TEST_F(PortalUnits, OffersWithOnlyLargeUnitsAreListedOnRequest) {
    const std::string start = "<select name=\"Angebot\" onChange=\"chkListSubmit()\">";
    const std::string hof = "<option value=\"O&#39;Hof\">O&#39;Hof</option>";
    EXPECT_EQ(Printed(AngebotsListeDrucken, nullptr, 0),
              start + "<option selected value=\"\">Bitte wählen Sie ein Angebot</option>" + hof + "</select>");
    EXPECT_EQ(Printed(AngebotsListeDrucken, "Villa", 1),
              start + hof + "<option selected value=\"Villa\">Villa</option></select>");
}

TEST_F(PortalUnits, AllUnitsAreListedByOfferAndName) {
    // Ordered by offer and then by unit name, which puts ID 3, "WE 1", before ID 2, "WE 2".
    EXPECT_EQ(Printed(ObjektListe, 0),
              "<select style=\"font-size:10\" size=\"5\" name=\"IDImmobilie\">\n"
              "<option selected value=0>Bitte wählen Sie eine Wohnung</option>\n"
              "<option value=3>O&#39;Hof, WE 1&lt;b&gt;</option>\n<option value=2>O&#39;Hof, WE 2</option>\n"
              "<option value=1>Villa, EG</option>\n</select>\n");
}

TEST_F(PortalUnits, AUnitShowsAsReservedUpToTheLastDayOfItsLatestReservation) {
    // Made before the setting exists, this reservation runs eight days, to the 23rd. Those made
    // after the next line run seven, to the 22nd.
    ReservierungVornehmen(2, 1, 11);
    CGlobal().Set("ESTAVIO Reservierungen für Tage zulassen", 7);
    const int shorter = ReservierungVornehmen(2, 1, 12);
    ReservierungVornehmen(3, 1, 11);
    // A reservation with 0 as its last number is refused.
    EXPECT_EQ(ReservierungVornehmen(3, 1, 0), 0);
    // Repeating a reservation returns the existing one instead of adding another, so the count
    // below stays at two.
    EXPECT_EQ(ReservierungVornehmen(2, 1, 12), shorter);
    EXPECT_EQ(GetAnzahlReservierungen(2), 2);

    // Late on the 23rd unit 2 is still reserved, by the longer of its two reservations, while unit
    // 3's ended the day before. Its 27 blanks are as wide as the note ", reserviert bis
    // 23.06.2024".
    SetClock("2024-06-23 23:00:00");
    EXPECT_EQ(Printed(ObjektListeDrucken, "O'Hof", 2),
              "<select name=\"IDImmobilie\" onChange=\"submit()\"><option value=3>O&#39;Hof, WE 1&lt;b&gt;" +
                  std::string(27, ' ') +
                  "</option><option selected value=2>O&#39;Hof, WE 2, reserviert bis 23.06.2024</option></select>");
    EXPECT_EQ(ReservierungAufheben(shorter), 1);
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, DatumBis FROM reservierungen ORDER BY ID"),
                ElementsAre("2|2024-06-23", "3|2024-06-22"));
}

TEST_F(PortalUnits, AnOfferLongerThanAnyIsLookedUpAsItWouldBeStored) {
    statements.clear();
    const std::string none =
        "<select name=\"IDImmobilie\" onChange=\"submit()\"><option selected value=0>Bitte wählen "
        "Sie eine Wohnung</option></select>";
    // The name begins like a stored offer but must not find it, and must not go to the server at
    // its full length.
    EXPECT_EQ(Printed(ObjektListeDrucken, ("Villa" + std::string(9'000'000, '\'')).c_str(), 0), none);
    for (const std::string& statement : statements) EXPECT_LT(statement.size(), 1'000u);
    EXPECT_THAT(Printed(ObjektListeDrucken, "Villa", 0), HasSubstr("Villa, EG"));
}

TEST_F(PortalUnits, ReservationsThatCannotBeCountedAreNotCountedAsNone) {
    ReservierungVornehmen(2, 1, 11);
    ExpectSqlErrors();
    // A failed count gives -1, so that a caller does not take a reserved unit for a free one; 0
    // means that none was found.
    WhileAnotherLocks("reservierungen", [] { EXPECT_EQ(GetAnzahlReservierungen(2), -1); });
    EXPECT_EQ(GetAnzahlReservierungen(2), 1);
    EXPECT_EQ(GetAnzahlReservierungen(1), 0);
    SetDefaultDatabase(nullptr);
    EXPECT_EQ(GetAnzahlReservierungen(2), -1);
}

TEST_F(PortalUnits, TheListFileAndTheUnitHaveTheirOwnMaximumLoans) {
    // Leaves two units, one without prices and one with all of them, for the two lines of the
    // file.
    Sql("DELETE FROM immobilien WHERE ID=3");
    Sql("UPDATE immobilien SET KpGrund=10000, KpNeubau=15000, KpAltbau=20000, Sanierung=25000, Denkmal=30000, "
        "KpGarage=8000, KpStellplatz=3000, MindesteigenkapitalProzent=10, Zimmer=3, Zusatztext='a;b' WHERE ID=1");
    ReservierungVornehmen(1, 1, 11);

    // 111,000 less 10 % is 99,900; 100,000 times 1.0641 is 106,410.
    EXPECT_EQ(GetMaximalesDarlehen(1, 0), 100'000);
    EXPECT_EQ(GetMaximalesDarlehen(99, 0), 0);
    EXPECT_EQ(WritePropertyList(TempPath("list.csv").c_str()), 1);
    // The text with a semicolon is put in quotes, or it would split into two columns. The last two
    // fields are the end of the reservation and the maximum loan, both 0 for the first unit.
    EXPECT_EQ(desktop::ReadFile(TempPath("list.csv")).value_or(""),
              "2;O'Hof;WE 2;;;0.00;160.00;0.00;0.00;0.00;0;0\r\n"
              "1;Villa;EG;\"a;b\";;3.00;150.00;111000.00;8000.00;3000.00;20240623;106000\r\n");
    EXPECT_EQ(WritePropertyList(nullptr), 0);
}

}  // namespace
