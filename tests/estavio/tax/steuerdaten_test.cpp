/*
 * Checks the tax data of a person, first in memory and then in the database. In memory, income
 * rows are kept in order of year and a year without its own row is derived from an earlier one.
 * The database tests cover how rows are saved, extended, linked to imported keys and removed, for
 * incomes as well as for expenses and copies of properties.
 */
#include "estavio/tax/steuerdaten.h"

#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "tests/estavio/tax/einkommenszeile.h"
#include "tests/support/database_test.h"
#include "tests/support/german_locale.h"

namespace {

using ::testing::ElementsAre;

TEST(Steuerdaten, AYearTakesTheLatestRowBeforeItGrownByItsIndex) {
    CSteuerdaten daten;
    EXPECT_EQ(daten.GetEinkommen(2020).Einkommen.Value(), 0);
    // The later year goes in first, so the lookups below work only if the rows are put in order.
    daten.AddEinkommen(Einkommenszeile(2023, 60'000));
    daten.AddEinkommen(Einkommenszeile(2020, 50'000, 2, CEinkommen::Splitting));

    // 2019 lies before the first row and takes it without growth; 2022 is 50,000 * 1.02 * 1.02 =
    // 52,020. The row of 2023 has no index and holds from then on.
    for (auto [jahr, einkommen] :
         {std::pair{2019, 50'000}, {2020, 50'000}, {2022, 52'020}, {2023, 60'000}, {2030, 60'000}})
        EXPECT_NEAR(daten.GetEinkommen(jahr).Einkommen.Value(), einkommen, 0.001) << jahr;
    EXPECT_STREQ(daten.GetEinkommen(2021).GetSteuertabelleHTML(), "Splittingtabelle");
    EXPECT_EQ(daten.GetEinkommensindexierung(2020).Value(), 2);
    // The index is reported just for a year with its own row, although 2021 is computed with it.
    EXPECT_EQ(daten.GetEinkommensindexierung(2021).Value(), 0);
    EXPECT_FALSE(daten.IstEingegebenesEinkommensjahr(2021));
}

TEST(Steuerdaten, ARowStaysInPlaceWhileOthersComeAndGo) {
    CSteuerdaten daten;
    // The pointer is kept over 25 insertions before it and a deletion, so the container must not
    // move its elements.
    const CEinkommen* zeile = daten.AddEinkommen(Einkommenszeile(2025, 1));
    for (int jahr = 2000; jahr < 2025; ++jahr) daten.AddEinkommen(Einkommenszeile(jahr, 2));
    daten.DeleteEinkommen(&daten.Einkommensjahre.front());

    // Adding a year that exists overwrites that row and returns its address, so the count stays at
    // 26 less the deleted one.
    EXPECT_EQ(daten.AddEinkommen(Einkommenszeile(2025, 3)), zeile);
    EXPECT_EQ(zeile->Einkommen.Value(), 3);
    EXPECT_EQ(daten.Einkommensjahre.size(), 25U);
    EXPECT_EQ(daten.Einkommensjahre.front().Jahr, 2001);
}

TEST(Steuerdaten, TakingOverAnotherKeepsTheOwnCarriedLosses) {
    CSteuerdaten quelle, ziel;
    quelle.AddEinkommen(Einkommenszeile(2024, 40'000));
    quelle.SetVerlustvortrag({2025, 1});
    ziel.SetVerlustvortrag({2025, 2});
    // The assignment takes a pointer and copies the incomes, but leaves the loss carried by the
    // target, here 2 and not 1.
    ziel = &quelle;
    EXPECT_EQ(ziel.GetEinkommen(2024).Einkommen.Value(), 40'000);
    EXPECT_EQ(ziel.Verlustvortrag(2025).Value(), 2);
}

TEST(Steuerdaten, TheHomeOwnerAllowanceHasAnIncomeLimit) {
    const struct {
        int jahr;
        double einkommen;
        int tabelle, kinder, faehig;
    } faelle[] = {
        {2003, 40'000, 0, 2, 1}, {2003, 100'000, 0, 2, 0}, {2003, 100'000, 1, 2, 1},
        {2003, 70'000, 1, 0, 1}, {2004, 70'000, 1, 0, 0},  {2004, 69'999, 1, 0, 1},
    };
    for (const auto& fall : faelle) {
        CSteuerdaten daten;
        daten.Kinder = fall.kinder;
        daten.AddEinkommen(Einkommenszeile(2002, fall.einkommen, 0, fall.tabelle));
        // Without the flag the answer is 0 whatever the income, so the limit matters only once it
        // is set.
        EXPECT_EQ(daten.Eigenheimzulagefaehig(fall.jahr), 0);
        daten.EigenheimzulageFaehig = 1;
        EXPECT_EQ(daten.Eigenheimzulagefaehig(fall.jahr), fall.faehig) << fall.jahr << " " << fall.einkommen;
    }
}

class Steuerzeilen : public DatabaseTest {
protected:
    static unsigned Speichere(unsigned idAdr, int jahr, double einkommen) {
        CEinkommen zeile = Einkommenszeile(jahr, einkommen);
        zeile.IDAdr = idAdr;
        return zeile.Save();
    }
};

TEST_F(Steuerzeilen, APersonHasOneIncomeForEachYear) {
    const unsigned id = Speichere(7, 2026, 100);
    Speichere(7, 2025, 50);
    Speichere(8, 2026, 70);
    // Saving the same person and year again updates the row and returns its old ID.
    EXPECT_EQ(Speichere(7, 2026, 200.5), id);

    CEinkommen zeile;
    // A new row takes the year after the person's latest and copies the income, here 200.50 into
    // 2027. A person without rows starts in 2024 with 0.
    EXPECT_NE(zeile.AddEinkommen(7), 0U);
    CEinkommen().AddEinkommen(9);
    EXPECT_THAT(SqlRows("SELECT IDAdr, Jahr, Einkommen FROM einkommen ORDER BY 1, 2"),
                ElementsAre("7|2025|50.00", "7|2026|200.50", "7|2027|200.50", "8|2026|70.00", "9|2024|0.00"));

    const GermanLocale deutsch;
    // 2026 and 2027 already have equal incomes, which is not yet needless; the row for 2028 makes
    // it so.
    EXPECT_FALSE(zeile.CheckForNeedless());
    zeile.AddEinkommen(7);
    EXPECT_TRUE(zeile.CheckForNeedless());

    zeile.GetByIDAdr(7);
    // The lookup by person loads the earliest year, yet the next year is counted from the latest
    // stored one, 2028.
    EXPECT_EQ(zeile.Jahr, 2025);
    zeile.SetNextJahr();
    EXPECT_EQ(zeile.Jahr, 2029);
    zeile.IDAdr = 10;
    zeile.SetNextJahr();
    EXPECT_EQ(zeile.Jahr, 2024);
}

TEST_F(Steuerzeilen, OnlyRowsImportedUnderTheKeyAreLinked) {
    CSteuerdaten daten;
    for (const char* schluessel : {"O'Neil", "K2", ""}) {
        daten.IDAdrForeign = schluessel;
        daten.Insert();
    }
    // The apostrophe is part of the key and must not end the SQL string early.
    daten.SetIDAdrByIDForeignAdr("O'Neil", 7);
    daten.SetIDAdrByIDForeignAdr("", 8);

    EXPECT_THAT(SqlRows("SELECT IDAdr FROM steuerdaten ORDER BY ID"), ElementsAre("7", "0", "0"));
    EXPECT_EQ(daten.Get(7), 1U);
    // 0 marks a row without a person, so searching for it finds nothing although two such rows
    // exist.
    EXPECT_EQ(daten.GetByIDAdr(0), 0U);
}

TEST_F(Steuerzeilen, ExpensesAreSummedMovedAndClearedAwayByProperty) {
    const unsigned vorhanden = CImmobilie().Insert();
    CWerbungskosten kosten;
    for (auto [immobilie, betrag] : {std::pair{77U, 100}, {77U, 250}, {vorhanden, 40}}) {
        kosten.IDImmobilie = immobilie;
        kosten.Betrag = betrag;
        kosten.Insert();
    }
    // Both rows of 77 move, 100 + 250. As no property 79 exists either, they are the ones cleared
    // away below.
    kosten.SetIDImmobilieByIDForeignImmobilie(77, 79);
    EXPECT_EQ(kosten.Werbungskosten(77).Value(), 0);
    EXPECT_EQ(kosten.Werbungskosten(79).Value(), 350);

    kosten.DeleteUnuseables();
    EXPECT_THAT(SqlRows("SELECT Betrag FROM werbungskosten"), ElementsAre("40.00"));
}

TEST_F(Steuerzeilen, CopiesOfAPropertyAreFoundByTheirLinks) {
    CImmobilie immobilie;
    const unsigned original = immobilie.Insert();
    immobilie.IDOriginal = immobilie.IDOrigOrig = original;
    // The object keeps its fields after an insert, so each further insert writes another row that
    // differs just in the links changed in between.
    immobilie.IDKDCAngebot = 5;
    const unsigned angebot = immobilie.Insert();
    immobilie.IDKDCAngebot = 0;
    const unsigned arbeitskopie = immobilie.Insert();

    EXPECT_EQ(immobilie.GetByIDKDCAngebot(5), angebot);
    // Both copies point to the original; the one returned has no IDKDCAngebot.
    EXPECT_EQ(immobilie.GetByIDOriginal(original), arbeitskopie);
    EXPECT_EQ(immobilie.GetOriginal(999), 0U);
    EXPECT_EQ(immobilie.GetOriginal(angebot), original);
}

}  // namespace
