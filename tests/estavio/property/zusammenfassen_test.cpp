/*
 * Tests the merging of several property units into one new unit, with its prices, areas, fees,
 * expenses and rents. The fixture stores two units that agree in everything but price and area; a
 * test alters them in memory, and Merge writes them back before merging, since the merge works on
 * the stored rows. An empty result means success, and the merged unit is then a row of its own,
 * with key 3 if nothing else was inserted. Otherwise the result is an HTML message, and no merged
 * unit is left behind.
 */
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "tests/support/database_test.h"

using namespace testing;

namespace {

const std::string refusal = "Die Einheiten konnten nicht zusammengefasst werden<br><br>";

/// Two selected units with the keys 1 and 2. A test changes them in memory; `Merge` stores them.
class Zusammenfassen : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Called before any test writes rents or expenses, because the tests do so with plain SQL
        // and not through these classes.
        CMietJahr().Exists(1);
        CWerbungskosten().Exists(1);
        a.Bezeichnung = "Am Park";
        a.Kauf = a.Fertigstellung = a.Bezug = CDatum(1, 3, 2024);
        a.selected = 1;
        // Copies the values of a, so whatever both units share must be set above this line and
        // whatever differs below it. Neither unit has been inserted yet, so each gets its own key
        // from Insert.
        b = &a;
        a.KpNeubau = 100'000;
        a.Wohnflaeche = 50;
        b.KpNeubau = 120'000;
        b.Wohnflaeche = 100;
        a.Insert();
        b.Insert();
    }

    std::string Merge() {
        a.Update();
        b.Update();
        return merged.ZusammenfassenAnAuswahl();
    }

    CImmobilie a, b, merged;
};

TEST_F(Zusammenfassen, AddsPricesAndAreasAndTurnsFeesBackIntoRates) {
    a.AnzahlGarage = b.AnzahlGarage = 1;
    a.KpGarage = 9'000;
    b.KpGarage = 12'000;
    b.AnzahlStellplatz = 2;
    b.KpStellplatz = 4'000;
    a.Instandhaltung = 10;
    b.Instandhaltung = 20;
    a.VerwaltungSE = 0.5;
    b.VerwaltungSE = 400;
    a.VerwaltungGA = 30;
    b.VerwaltungGA = b.VerwaltungST = 45;
    b.NotarProzent = 2;
    b.KapitalbeschaffungProzent = 0;
    b.MaklerProzent = 3;
    b.ZusatzKosten = 500;
    Sql("INSERT INTO werbungskosten (IDImmobilie, Betrag) VALUES (1, 100), (2, 200), (2, 300)");
    ASSERT_EQ(Merge(), "");

    // Prices per garage or space are averaged by their number: (9,000 + 12,000) / 2 = 10,500, and
    // the two spaces of b keep 4,000 each.
    EXPECT_THAT(SqlRows("SELECT Einheit, KpNeubau, Wohnflaeche, AnzahlGarage, KpGarage, AnzahlStellplatz, KpStellplatz "
                        "FROM immobilien WHERE ID=3"),
                ElementsAre("2 Einheiten|220000.00|150.00|2|10500.00|2|4000.00"));
    // Maintenance is weighted by area: (10 × 50 + 20 × 100) / 150 = 16.67. The 700.00 is the 400
    // of b plus 0.5 × 50 m² × 12 months = 300 for a. The new unit is not selected, so a later
    // merge of the selection does not take it in.
    EXPECT_THAT(SqlRows("SELECT Instandhaltung, VerwaltungSE, VerwaltungGA, VerwaltungST, ZusatzKosten, selected, "
                        "IDOriginal, IDOrigOrig FROM immobilien WHERE ID=3"),
                ElementsAre("16.67|700.00|30.00|45.00|0.00|0|0|3"));
    // 1.5 % of 109,000, half of it for the loans, and 2 % and 3 % of 140,000.
    EXPECT_EQ(merged.Notargebuehr().Value(), 1'635 + 2'800);
    // The amount is worked out again from a merged rate, hence the tolerance. The bases are
    // 100,000 + 9,000 = 109,000 and 120,000 + 12,000 + 2 × 4,000 = 140,000.
    EXPECT_NEAR(merged.Kapitalbeschaffungskosten().Value(), 817.5, 0.25);
    EXPECT_EQ(merged.Maklergebuehr().Value(), 4'200);
    EXPECT_EQ(CWerbungskosten().Werbungskosten(merged.ID).Value(), 600);
    EXPECT_TRUE(merged.IsChangeable());
    EXPECT_EQ(CountRows("mieten"), 0);
}

TEST_F(Zusammenfassen, WritesARentRowForEachYearInWhichOneOfTheRentsChanges) {
    a.AnzahlGarage = 1;
    b.AnzahlGarage = 3;
    b.MietgarantieMonate = 2;
    // The row of 2020 lies before the purchase in 2024, so it must enter the first merged row
    // already grown. The 999 of 2033 appears in none of the expected rows.
    Sql("INSERT INTO mieten (IDImmobilie, Jahr, Objekt, ProGarage, IndexProzent) VALUES "
        "(1,2020,420,80,1), (1,2026,460,80,1), (1,2033,999,80,1), (2,2024,880,40,2), (2,2028,880,60,3)");
    ASSERT_EQ(Merge(), "");
    // Each rent grown since its row's year, 1 % a year for the first unit, 2 % and then 3 % for the second; the
    // increase is the mean weighted by the whole rents of that year. In 2024: 420 × 1.01⁴ + 880 and
    // (80 × 1.01⁴ + 3 × 40) / 4 garages, at (520.30 × 1 + 1,000 × 2) / 1,520.30. In 2026: 460 + 880 × 1.02² and
    // (80 + 3 × 40 × 1.02²) / 4, at (540 × 1 + 1,040.40 × 2) / 1,580.40. In 2028: 460 × 1.01² + 880 and
    // (80 × 1.01² + 3 × 60) / 4, at (550.85 × 1 + 1,060 × 3) / 1,610.85.
    EXPECT_THAT(SqlRows("SELECT Jahr, Objekt, ProGarage, IndexProzent FROM mieten WHERE IDImmobilie=3 ORDER BY ID"),
                ElementsAre("2024|1317.05|50.81|1.66", "2026|1375.55|51.21|1.66", "2028|1349.25|65.40|2.32"));
    // A fee of twice 1,000 against the rent of 2024, 1,520.30.
    EXPECT_EQ(merged.MietgarantieMonate.Value(), 1.32);
}

TEST_F(Zusammenfassen, RentsOfEarlierYearsEnterWithTheirGrowth) {
    // Both rents share year and rate, so nothing but growth happens after 2024 and a single row is
    // enough.
    Sql("INSERT INTO mieten (IDImmobilie, Jahr, Objekt, IndexProzent) VALUES (1,2020,1000,2), (2,2020,500,2)");
    ASSERT_EQ(Merge(), "");
    // 1,500 × 1.02⁴, growing on at 2 %, as the two units do.
    EXPECT_THAT(SqlRows("SELECT Jahr, Objekt, IndexProzent FROM mieten WHERE IDImmobilie=3"),
                ElementsAre("2024|1623.65|2.00"));
}

TEST_F(Zusammenfassen, ARetryCountsEachUnitOnce) {
    b.Bezug = CDatum(1, 4, 2024);
    // Unit b is now both added by key and selected. The refusal must name it once and empty the
    // list, or the next attempt would start with leftovers.
    merged.ZusammenfassenAdd(b.ID);
    EXPECT_EQ(Merge(), refusal + "Das Bezugsfähigkeitsdatum weicht ab.<br>");
    EXPECT_THAT(merged.ZusammenfassenIDs, IsEmpty());
    EXPECT_EQ(CountRows("immobilien"), 2);

    b.Bezug = a.Bezug;
    // Without any area there is nothing to weight the maintenance by; the result must be 0 rather
    // than a division by zero.
    a.Wohnflaeche = b.Wohnflaeche = 0;
    a.Instandhaltung = 1;
    // The same object merges twice and gets a new key each time. Unit a is listed and selected at
    // once, yet the price stays 100,000 + 120,000.
    for (const unsigned id : {3, 4}) {
        merged.ZusammenfassenAdd(a.ID);
        ASSERT_EQ(Merge(), "");
        EXPECT_EQ(merged.ID, id);
        EXPECT_EQ(merged.KpNeubau.Value(), 220'000);
        EXPECT_EQ(merged.Instandhaltung.Value(), 0);
    }
    merged.ZusammenfassenAdd(a.ID);
    ASSERT_EQ(merged.Zusammenfassen(true), "");
    // Passing true makes the new unit its own original, so the field holds its own key, 5; the
    // first test, which merges the selection, finds 0 there.
    EXPECT_EQ(merged.IDOriginal, 5u);
}

TEST_F(Zusammenfassen, NamesEveryDisagreementOfEveryUnit) {
    a.KuecheBezeichnung = "<b>Küche";
    a.MoebelBezeichnung = "Tisch & Stuhl";
    // Set before the copy, so that both units have an old building, a kitchen and furniture;
    // without them in both, their differences would not be compared.
    a.KpAltbau = a.Kueche = a.Moebel = 5'000;
    a.Baujahr = 1924;
    a.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    b = &a;
    // The copy brought along key 1, and Update would otherwise overwrite unit a.
    b.ID = 2;
    // One year apart, but on the two sides of the limit: 2.5 % applies before 1925 and 2 % from
    // then on.
    b.Baujahr = 1925;
    b.Fertigstellung = b.Bezug = b.BzFaelligkeit7 = CDatum(1, 4, 2024);
    b.NutzenUndLasten = b.ZinsUndTilgung = b.AfAGarageStellplatz = b.MwStOption = 2;
    b.MietgarantieJahr = b.KuecheAfAabMonat = b.KuecheAfAJahre = b.MoebelAfAabJahr = b.MoebelAfAJahre = 5;
    b.GwStPrz = b.MietgarantieMonate = b.KuecheMietzuschlag = b.MoebelMietzuschlag = 1;
    b.BauzeitzinsenProzent = b.BzAnteil7 = 1;
    const std::string lines =
        "Der AfA-Satz für lineare Abschreibung weicht ab (Baujahr).<br>"
        "Das Fertigstellungsdatum weicht ab.<br>Das Bezugsfähigkeitsdatum weicht ab.<br>"
        "Der Übergang von Nutzen und Lasten weicht ab.<br>Der Beginn von Zins und Tilgung weicht ab.<br>"
        "Die Abschreibung von Garagen und Stellplätzen weicht ab.<br>Die MwSt-Option weicht ab.<br>"
        "Der Grunderwerbsteuersatz weicht ab.<br>Die Fälligkeit der Mietgarantiegebühr weicht ab.<br>"
        "Der Beginn der AfA für Küche weicht ab.<br>Die Abschreibungszeit der Küche weicht ab.<br>"
        "Der Mietzuschlag für &lt;b&gt;Küche weicht ab.<br>"
        "Der Beginn der AfA für Möblierung weicht ab.<br>Die Abschreibungszeit der Möblierung weicht ab.<br>"
        "Der Mietzuschlag für Tisch &amp; Stuhl weicht ab.<br>Der Zinssatz der Bauzeitzinsen weicht ab.<br>"
        "Die Fälligkeiten der Bauzeitzinsen weicht ab.<br>Der Anteil der fälligkeiten Bauzeitzinsen weicht ab.<br>";
    b.Update();
    // Stores the same values again as a third unit. Units 2 and 3 are each compared with the
    // first, so the whole set of lines appears twice.
    b.Insert();
    EXPECT_EQ(Merge(), refusal + lines + lines);
}

TEST_F(Zusammenfassen, ComparesOnlyWhatBothUnitsHave) {
    // Only b has these parts, so the differing years below concern nothing that a could disagree
    // with.
    b.KpAltbau = b.Kueche = b.Moebel = 5'000;
    b.Baujahr = b.KuecheAfAJahre = b.MoebelAfAJahre = b.MietgarantieJahr = 5;
    b.BzAnteil1 = 30;
    EXPECT_EQ(Merge(), "");
    // Now the kind of interest itself differs, and that is the only line reported; the share set
    // above is still not compared.
    b.BauzeitzinsenArt = CImmobilie::BzNachMaBV;
    EXPECT_EQ(Merge(), refusal + "Die Art der Bauzeitzinsen weicht ab.<br>");
}

TEST_F(Zusammenfassen, SaysSoWhenTheServerCannotBeReached) {
    LoseTheServer();
    // Adds the keys directly instead of calling Merge, which would first try to store both units.
    for (const unsigned id : {a.ID, b.ID}) merged.ZusammenfassenAdd(id);
    EXPECT_EQ(merged.Zusammenfassen(false), refusal + "Der Datenbankserver konnte nicht erreicht werden.<br>");
    ASSERT_TRUE(database.OpenDatabase(server.Connect("localhost", DatabaseUser(), "", 3306, "", "")));
}

TEST_F(Zusammenfassen, RefusesAnEmptyListAMissingUnitAndAFailedWrite) {
    EXPECT_THAT(merged.Zusammenfassen(false), StartsWith(refusal));
    merged.ZusammenfassenAdd(99);
    // Units 1 and 2 are selected and exist, but one missing key stops the whole merge.
    EXPECT_EQ(Merge(), "Eine der Einheiten wurde nicht gefunden!<br>");

    // Gives unit 2 an expense to carry over, so that the merge really reaches the insert that is
    // made to fail.
    Sql("INSERT INTO werbungskosten (IDImmobilie) VALUES (2)");
    Sql("INSERT INTO mieten (IDImmobilie, Objekt) VALUES (2, 500)");
    for (const char* table : {"werbungskosten", "immobilien"}) {
        // Only INSERT fails, so the updates at the start of Merge still go through.
        FailWrites(table, "INSERT");
        EXPECT_THAT(Merge(), StartsWith(refusal));
    }
    // After a failure in either table the object has no key, and only the two units and the one
    // original rent remain.
    EXPECT_EQ(merged.ID, 0u);
    EXPECT_EQ(CountRows("immobilien"), 2);
    EXPECT_EQ(CountRows("mieten"), 1);
}

}  // namespace
