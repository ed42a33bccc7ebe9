/*
 * Checks that loans and the records around them survive storage, first in a file of separated
 * fields and then in database tables. The file tests compare exact bytes, reload them, and feed in
 * damaged copies. The table tests write through the classes or plain SQL and read back through the
 * other way, so that a matching mistake in writing and reading cannot cancel out. Their literal
 * IDs rely on each test starting with empty tables, where the first row gets ID 1.
 */
#include <algorithm>

#include "estavio/financing/darlehenskondition.h"
#include "estavio/financing/depoteinzahlung.h"
#include "estavio/financing/vkosten.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/files.h"
#include "tests/estavio/financing/beispiel.h"
#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;

// Holds the expected bytes of the example loan: `kopf` has the loan's own fields, `stufen` its
// steps for interest and repayment.
class Darlehensdatei : public DesktopTest {
protected:
    // Fields end with the byte 3, which is written as a bar here to keep the expected text
    // readable.
    static std::string Felder(std::string text) {
        std::replace(text.begin(), text.end(), '|', '\x03');
        return text;
    }

    const std::string path = TempPath("darlehen.dat");
    const std::string kopf = Felder(
        "1|2|10|0|1|0|0|0|0|0||||||||100.000,00|5,00|6,00|2,00|||Bank Süd|LV|01.01.2025|01.01.2025|00.00.2075|0|0||");
    // A count comes before each list: two interest steps of 10 years at 4.50 and 5 years at 5.25,
    // then one repayment step of 3 years at 1.00.
    const std::string stufen = Felder("2|10|4,50|5|5,25|1|3|1,00|");
};

TEST_F(Darlehensdatei, ALoanSurvivesWithItsSteps) {
    CDarlehen darlehen = Beispieldarlehen();
    darlehen.Nummer = 2;
    darlehen.Kreditinstitut = "Bank Süd";
    darlehen.AddZinssatz(10, 4.5);
    darlehen.AddZinssatz(5, 5.25);
    darlehen.AddTilgungssatz(3, 1);
    ASSERT_TRUE(darlehen.SaveBinary(path.c_str()));
    EXPECT_EQ(desktop::ReadFile(path), kopf + stufen);

    CDarlehen geladen;
    // This step must be replaced, not added to: otherwise index 1 below would hold 4.5 instead of
    // 5.25.
    geladen.AddZinssatz(1, 9);
    geladen.SetTilgungsbetrag(77);
    // Calculating before the load makes results kept from the old steps show up in the balance
    // below.
    geladen.Calculate();
    ASSERT_TRUE(geladen.LoadBinary(path.c_str()));
    // January 2025 to December 2034 is 120 months, all within the first interest step.
    EXPECT_NEAR(geladen.Restschuld(2034).Value(), Annuitaetenschuld(100'000, 4.5, 1, 120), cent);
    EXPECT_EQ(geladen.GetZinssatz(1).Value(), 5.25);
    EXPECT_EQ(geladen.Kreditinstitut, "Bank Süd");
    // The file has no field for this amount, so loading leaves it as it was.
    EXPECT_EQ(geladen.GetTilgungsbetrag().Value(), 77);
}

TEST_F(Darlehensdatei, ADamagedFileIsRefusedAndChangesNothing) {
    const std::string datei = kopf + stufen;
    // A step count too large for an int, a negative count, and a first number of 21 digits.
    std::vector<std::string> beschaedigt = {kopf + Felder("999999999999999999|1|1,00|0|"), kopf + Felder("-1|0|"),
                                            std::string(20, '1') + datei};
    // Adds each proper prefix of the valid file, from empty to one byte short, so a cut at any
    // place must be noticed.
    for (std::size_t size = 0; size < datei.size(); ++size) beschaedigt.push_back(datei.substr(0, size));

    CDarlehen darlehen;
    for (const std::string& bytes : beschaedigt) {
        ASSERT_TRUE(desktop::WriteFile(path, bytes));
        EXPECT_FALSE(darlehen.LoadBinary(path.c_str())) << bytes;
    }
    // The same loan went through all the failed loads, so a field set by any of them before it
    // gave up would still show here.
    EXPECT_EQ(darlehen.Nummer, 0);
    EXPECT_EQ(darlehen.GetAnzahlZinssaetze(), 0);
}

TEST_F(Darlehensdatei, AFailedWriteIsReported) {
    CDarlehen darlehen = Beispieldarlehen();
    EXPECT_FALSE(darlehen.SaveBinary(""));
    // On Linux this device can be opened, but writing to it fails for lack of space. With buffered
    // output the error may come as late as the flush or close, so that result counts too.
    EXPECT_FALSE(darlehen.SaveBinary("/dev/full"));
    // A separator inside a text would shift all later fields on loading. The save is refused and
    // leaves no file behind.
    darlehen.Kreditinstitut = Felder("Bank|Süd");
    EXPECT_FALSE(darlehen.SaveBinary(path.c_str()));
    EXPECT_FALSE(desktop::ReadFile(path));
}

using Finanztabellen = DatabaseTest;

TEST_F(Finanztabellen, ALoanIsStoredInFiftyColumns) {
    CDarlehen darlehen = Bauspardarlehen();
    // The decimals matter: stored as 6.12, the rate would repay about 3.21 less a year on 92,900,
    // far beyond the tolerance.
    darlehen.SetBSV_Tilgung(6.12345678);
    CDarlehen geladen = CDarlehen::Load(darlehen.Insert(), nullptr);
    geladen.SetBeginn("01.01.2025");

    EXPECT_EQ(Sql("SELECT * FROM darlehen").GetNumFields(), 50);
    EXPECT_NEAR(geladen.Restschuld(2030).Value(), Annuitaetenschuld(92'900, 3, 6.12345678, 49), cent);
}

TEST_F(Finanztabellen, StepsStartFromTheLoanAndRepeatTheNewest) {
    CDarlehen darlehen = Beispieldarlehen();
    // Differs from the 10 years used when there is no loan, so the first step shows that its
    // duration comes from the loan.
    darlehen.SetFestschreibung(15);
    darlehen.Insert();
    CZinssatz().AddZinssatz(darlehen.ID);
    const unsigned zweite = CZinssatz().AddZinssatz(darlehen.ID);
    // Changes the newest step, so that the next one can be seen to copy it and not the loan.
    Sql(Format("UPDATE zinssatz SET Dauer=2, Zinssatz=7 WHERE ID=%u", zweite));
    CZinssatz().AddZinssatz(darlehen.ID);
    // There is no loan 99; its step gets the default of 10 years at 4.50.
    CZinssatz().AddZinssatz(99);
    CTilgungssatz().AddTilgungssatz(darlehen.ID);
    CTilgungssatz().AddTilgungssatz(99);

    EXPECT_THAT(SqlRows("SELECT IDDarlehen, Dauer, Zinssatz FROM zinssatz ORDER BY ID"),
                ElementsAre("1|15|5.00", "1|2|7.00", "1|2|7.00", "99|10|4.50"));
    EXPECT_THAT(SqlRows("SELECT IDDarlehen, Dauer, Prozent FROM tilgungssatz ORDER BY ID"),
                ElementsAre("1|10|2.00", "99|10|1.75"));
    // Reads the stored steps into the loan, in the order of their rows: index 1 is the one changed
    // to 7.
    darlehen.SetZinssaetze();
    EXPECT_EQ(darlehen.GetAnzahlZinssaetze(), 3);
    EXPECT_EQ(darlehen.GetZinssatz(1).Value(), 7);

    // With false the steps go but the loan's row stays; with true the row goes as well. Steps of
    // other loans are left alone.
    EXPECT_TRUE(darlehen.DeleteComplete(false));
    EXPECT_EQ(CZinssatz().GetCount(1) + CTilgungssatz().GetCount(1), 0);
    EXPECT_EQ(CZinssatz().GetCount(99), 1);
    EXPECT_EQ(CountRows("darlehen"), 1);
    EXPECT_TRUE(darlehen.DeleteComplete(true));
    EXPECT_EQ(CountRows("darlehen"), 0);
}

TEST_F(Finanztabellen, ImportedLoansAreLinkedAndOrphansDeleted) {
    const unsigned idImmobilie = CImmobilie().Insert();
    // The first ten characters are the foreign key and the rest is the real text. The apostrophe
    // breaks any SQL that is put together without escaping.
    for (const char* text : {"O'12345678Police", "X123456789LV", ""}) {
        CDarlehen darlehen;
        darlehen.LVText = text;
        darlehen.Insert();
    }
    EXPECT_TRUE(CDarlehen().SetIDAdrByIDForeignAdr("O'12345678", idImmobilie));
    // An empty key must match nothing, although each text begins with it.
    EXPECT_FALSE(CDarlehen().SetIDAdrByIDForeignAdr("", idImmobilie));
    // Deletes the loans still without a property, so linking has to come first. The linked one has
    // lost its key and kept "Police".
    CDarlehen().DeleteUnuseables();
    EXPECT_THAT(SqlRows("SELECT IDImmobilie, LVText FROM darlehen"), ElementsAre("1|Police"));
}

TEST_F(Finanztabellen, ALoanTakesTheConditionWithTheLowestEffectiveRate) {
    const std::string konditionen =
        "SELECT NominalProzent, EffektivProzent, DisagioProzent, Festschreibung FROM darlehen";
    CDarlehen darlehen;
    darlehen.Insert();
    // With no conditions stored, built-in values are used. The call also writes the loan, as the
    // query shows.
    darlehen.SetBestKondition();
    EXPECT_THAT(SqlRows(konditionen), ElementsAre("3.50|3.56|0.00|10"));

    CDarlehenskondition().AddEdit(0, 2, 4.1, 100, 5, "Erste");
    // ID 0 inserts a row and returns its ID; the call further down passes that ID to change the
    // same row.
    const unsigned id = CDarlehenskondition().AddEdit(0, 9, 9, 100, 5, nullptr);
    SetClock("2024-07-01 08:30:00");
    EXPECT_EQ(CDarlehenskondition().AddEdit(id, 3, 4, 70, 15, "Zweite"), id);
    darlehen.SetBestKondition();
    // 4.00 beats 4.10 on the effective rate although its nominal rate is higher. The discount is
    // what the payout of 70 leaves of 100.
    EXPECT_THAT(SqlRows(konditionen), ElementsAre("3.00|4.00|30.00|15"));
    // An edit stamps its row with the current time, while the row that was not touched keeps its
    // old stamp.
    EXPECT_THAT(SqlRows("SELECT Datum, Zeit FROM darlehenskonditionen ORDER BY ID"),
                ElementsAre("2024-06-15|12:00:00", "2024-07-01|08:30:00"));

    FailWrites("darlehenskonditionen", "UPDATE");
    // A failed update returns 0, not the ID that was passed in.
    EXPECT_EQ(CDarlehenskondition().AddEdit(id, 3, 4, 70, 15, "Dritte"), 0u);
}

TEST_F(Finanztabellen, YearlyCostsHoldUntilReplaced) {
    CImmobilie immobilie;
    immobilie.Kauf = "01.07.2005";
    immobilie.Insert();
    EXPECT_EQ(CVKosten().GetNextFreeJahr(immobilie.ID), 2005);
    EXPECT_FALSE(immobilie.HasVKosten());

    // The later year is inserted first, so the cost in force has to be found by year and not by
    // row order.
    Sql("INSERT INTO vkosten (IDParent, Jahr, Betrag) VALUES (1, 2008, 1500), (1, 2005, 1000), (2, 2006, 77)");
    // Nothing before the purchase, half of 1,000 for the six months from July 2005, then the full
    // amount until 1,500 replaces it in 2008.
    for (auto [jahr, betrag] : {std::pair{2004, 0}, {2005, 500}, {2006, 1000}, {2010, 1500}})
        EXPECT_NEAR(immobilie.sumVertrauteKostenN(jahr).Value(), betrag, cent) << jahr;
    EXPECT_TRUE(immobilie.HasVKosten());
    EXPECT_EQ(CVKosten().GetNextFreeJahr(immobilie.ID), 2009);
    // Cost rows exist for parent 2, but no property with that ID was inserted.
    EXPECT_EQ(CVKosten().GetVKosten(2, 2010).Value(), 0);
}

TEST_F(Finanztabellen, PlannedDepositsAreMonthlyOrOneOff) {
    CImmobilie immobilie;
    immobilie.ID = 1;
    immobilie.Kauf = "01.07.2024";
    CDepotEinzahlung depot;
    // Without deposits the first year offered is that of the purchase.
    EXPECT_EQ(depot.GetNextJahr(CDepotEinzahlung::Monatlich, &immobilie), 2024);

    Sql("INSERT INTO depoteinzahlungen (IDImmobilie, MonatlichEinmalig, Jahr, Betrag) "
        "VALUES (1, 0, 2025, 50), (1, 0, 2027, 80), (1, 1, 2030, 999), (2, 0, 2026, 7)");
    // Monthly amounts count twelve times and hold until a later one replaces them: 50 gives 600 in
    // 2026, 80 gives 960 in 2030. The one-off 999 and the other property's 7 stay out.
    for (auto [jahr, betrag] : {std::pair{2024, 0}, {2026, 600}, {2030, 960}})
        EXPECT_EQ(depot.GetMonatlicheEinzahlungPa(jahr, 1).Value(), betrag) << jahr;
    EXPECT_EQ(depot.GetEinmaligeEinzahlung(2030, 1).Value(), 999);
    EXPECT_EQ(depot.GetEinmaligeEinzahlung(2027, 1).Value(), 0);
    // One year after the latest monthly entry, 2027; the one-off of 2030 does not move it.
    EXPECT_EQ(depot.GetNextJahr(CDepotEinzahlung::Monatlich, &immobilie), 2028);
}

}  // namespace
