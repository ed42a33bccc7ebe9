/*
 * Creates units from a template property and fills them with its price split, rents and cost
 * items. The fixture stores the example property as `vorlage` and a nearly empty `einheit` of 60
 * square metres, whose own key lets child rows be written for it. The tests call the copying
 * methods on the unit and compare the object or its rows with amounts worked out from the
 * template.
 */
#include "tests/support/database_test.h"
#include "tests/support/estavio/example_property.h"

using namespace testing;

namespace {

class Einheiten : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        vorlage.Seek(StoreExampleProperty());
        einheit.Wohnflaeche = 60;
        einheit.Insert();
    }
    std::vector<std::string> Rows(const char* columns, const char* table) {
        return SqlRows(Format("SELECT %s FROM %s WHERE IDImmobilie=%u ORDER BY ID", columns, table, einheit.ID));
    }

    CImmobilie vorlage, einheit;
};

TEST_F(Einheiten, ACopyKeepsItsOwnFinancingAndTakesNoChildren) {
    // Gives the template cost items in memory; without them the count of 0 at the end would prove
    // nothing.
    vorlage.SetWerbungskosten();
    vorlage.BarwertAb = 6;
    vorlage.ZusaetzlichDM = 1;
    einheit.Finanzierung = "own";
    einheit = &vorlage;
    EXPECT_EQ(einheit.ID, vorlage.ID);
    EXPECT_EQ(einheit.Denkmal.Value(), 200'000);
    EXPECT_EQ(einheit.BarwertAb.Value(), 6);
    EXPECT_EQ(einheit.ZusaetzlichDM, 0);
    EXPECT_EQ(einheit.Finanzierung, "own");
    EXPECT_EQ(einheit.Werbkosten.Count(), 0);
}

TEST_F(Einheiten, NumbersEmptyChangeableUnits) {
    vorlage.Einheit = "Haus 2, WE 07a";
    unsigned erste = 0, letzte = 0;
    // Two units from number 9 on. Only the last number in the name counts up, keeping its two
    // digits and the "a" after it: 07a becomes 09a and 10a, while "Haus 2" stays.
    ASSERT_TRUE(vorlage.EinheitenAnlegen(2, 9, erste, letzte, true));
    EXPECT_THAT(SqlRows(Format("SELECT Einheit, Denkmal, Wohnflaeche, KpStellplatz, Finanzierung FROM immobilien "
                               "WHERE ID BETWEEN %u AND %u ORDER BY ID",
                               erste, letzte)),
                ElementsAre("Haus 2, WE 09a|0.00|0.00|15000.00|1", "Haus 2, WE 10a|0.00|0.00|15000.00|1"));
    EXPECT_EQ(vorlage.Einheit, "Haus 2, WE 07a");
    EXPECT_EQ(vorlage.Denkmal.Value(), 200'000);

    const unsigned own = einheit.ID;
    // A name that no property bears gives back the unit's own key, and its quotes must not turn
    // the condition into one that fits every row.
    EXPECT_EQ(einheit.GetFirstEinheit("' OR ''='"), own);
    EXPECT_EQ(einheit.GetFirstEinheit(vorlage.Bezeichnung), erste);
    EXPECT_TRUE(einheit.IsChangeable());
}

TEST_F(Einheiten, TakesPriceSplitAndCostItemsFromTheTemplate) {
    // The template costs 300,000 for 80 square metres.
    ASSERT_TRUE(einheit.SetKaufpreis(vorlage.ID, 0));
    // Price 0 means a price by floor area: 300,000 / 80 * 60 = 225,000, three quarters of the
    // template, so Denkmal is 150,000. The price of 150,000 given next halves each part.
    EXPECT_EQ(einheit.Denkmal.Value(), 150'000);
    ASSERT_TRUE(einheit.SetKaufpreis(vorlage.ID, 150'000));
    EXPECT_FALSE(einheit.SetKaufpreis(999, 1));
    // Copying from itself must neither lose nor double the two cost items.
    EXPECT_TRUE(einheit.CopyWerbungskosten(einheit.ID));

    EXPECT_THAT(SqlRows(Format("SELECT KpGrund, KpAltbau, Sanierung, Denkmal FROM immobilien WHERE ID=%u", einheit.ID)),
                ElementsAre("15000.00|25000.00|10000.00|100000.00"));
    EXPECT_THAT(Rows("Jahr, Betrag", "werbungskosten"), ElementsAre("2024|1500.00", "2024|900.00"));
}

TEST_F(Einheiten, ScalesOnlyTheRentOfTheFlatAndKeepsTheOldRowsOnFailure) {
    Sql("UPDATE mieten SET Objekt_Selbstgenutzt=500 WHERE ID>0");
    // The flat's rent goes by area, 960 * 40 / 80 = 480, while the parking rent of 60 stays and
    // the owner-occupied rent becomes 0. With itself as template, the unit only stores its new
    // area of 41.
    ASSERT_TRUE(einheit.SetMietenByWohnflaeche(vorlage.ID, 40));
    ASSERT_TRUE(einheit.SetMietenByWohnflaeche(einheit.ID, 41));
    FailWrites("mieten", "INSERT");
    EXPECT_FALSE(einheit.SetMietenByWohnflaeche(vorlage.ID, 20));

    EXPECT_THAT(Rows("Jahr, Objekt, ProStellplatz, IndexProzent, Objekt_Selbstgenutzt", "mieten"),
                ElementsAre("2025|480.00|60.00|2.00|0.00"));
    EXPECT_EQ(CountRows("immobilien", "Wohnflaeche=41"), 1);
}

TEST_F(Einheiten, TheMarkOfANewUnitFitsItsNamesAsTheyAreStored) {
    vorlage.Bezeichnung = vorlage.Einheit = std::string(60, 'x');
    unsigned erste = 0, letzte = 0;
    ASSERT_TRUE(vorlage.EinheitenAnlegen(1, 1, erste, letzte, false));
    // Read back from the database, so that the mark is compared with the names as stored, not as
    // they were set.
    ASSERT_TRUE(einheit.Seek(erste));
    EXPECT_TRUE(einheit.IsChangeable());
}

TEST_F(Einheiten, APropertyThatIsNotStoredGetsNoCostRows) {
    // An unsaved property has key 0, and rows written under it would belong to no property.
    EXPECT_FALSE(CImmobilie().CopyWerbungskosten(vorlage.ID));
    EXPECT_EQ(CountRows("werbungskosten", "IDImmobilie=0"), 0);
}

}  // namespace
