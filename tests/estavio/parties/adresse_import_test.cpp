/*
 * Runs variations of one import record through CAdresse::Add and reads the tables back with SQL.
 * One call writes an address, its person and the row that links the two, and a repeated call has
 * to recognise them by outside key or by their values. The fixture hands each test a fresh,
 * complete record, of which the test changes only the fields its case is about.
 */
#include "estavio/parties/adresse.h"
#include "estavio/parties/paz.h"
#include "tests/support/database_test.h"

namespace {

using ::testing::ElementsAre;

class AdresseImport : public DatabaseTest {
protected:
    CAdresseImport hans{
        .Anrede = "Herr", .Vorname = "Hans", .Name = "Müller", .Strasse = "Am Markt 1", .Plz = "50667", .Ort = "Köln"};
};

TEST_F(AdresseImport, ASecondImportUpdatesWhatItBringsAndKeepsTheRest) {
    hans.Geburtsdatum = CDatum(3, 2, 1970);
    hans.Telefon = "111";
    EXPECT_EQ(CAdresse().Add(hans), 1u);

    hans.Ort.clear();
    // An empty town and a date never set count as not supplied, so Köln and 1970-02-03 survive,
    // while 222 replaces 111.
    hans.Geburtsdatum = CDatum();
    hans.Telefon = "222";
    hans.Email = "hans@example.org";
    EXPECT_EQ(CAdresse().Add(hans), 1u);

    EXPECT_THAT(SqlRows("SELECT Suchbegriff, Ort, Telefon, FirmenName FROM adressen"),
                ElementsAre("Müller Hans|Köln|222|"));
    EXPECT_THAT(SqlRows("SELECT IDAdr, Ansprache, Geburtsdatum, Email FROM personen"),
                ElementsAre("1|Sehr geehrter Herr Müller,|1970-02-03|hans@example.org"));
    EXPECT_THAT(SqlRows("SELECT IDPerson, IDAdr FROM personadresszuordnung"), ElementsAre("1|1"));
}

TEST_F(AdresseImport, ValuesThatAreCutOrCarryBlanksAreFoundAgain) {
    hans.Vorname = " Hans";
    // With 70 characters the search term outgrows its column of 50, so the second import must look
    // for the stored form.
    hans.Name = hans.Strasse = std::string(70, 'x');
    hans.Plz = "D-50667";
    CAdresse().Add(hans);
    CAdresse().Add(hans);
    EXPECT_EQ(CountRows("adressen"), 1);
    EXPECT_EQ(CountRows("personen"), 1);
}

TEST_F(AdresseImport, TheOutsideKeyFindsAnAddressThatKeepsItsStreet) {
    hans.IDForeign = "K-17";
    CAdresse().Add(hans);
    hans.Strasse = "Ring 9";
    CAdresse().Add(hans);
    // K-17 found row 1 and left its street alone; K-18 makes row 2 although the name is the same.
    hans.IDForeign = "K-18";
    CAdresse().Add(hans);
    EXPECT_THAT(SqlRows("SELECT IDForeign, Strasse FROM adressen ORDER BY ID"),
                ElementsAre("K-17|Am Markt 1", "K-18|Ring 9"));
}

TEST_F(AdresseImport, AnyOtherSalutationMakesACompany) {
    hans.Anrede = "Firma";
    hans.Email = "info@example.org";
    CAdresse().Add(hans);
    EXPECT_THAT(SqlRows("SELECT FirmenAnrede, FirmenName, FirmenEmail, FirmenAnsprache FROM adressen"),
                ElementsAre("Firma|Hans Müller|info@example.org|Sehr geehrte Damen und Herren,"));
    EXPECT_EQ(CountRows("personen"), 0);
}

TEST_F(AdresseImport, AFailureLeavesNoHalfImport) {
    CPAZ().Exists(1);
    // The link needs the ids of both other rows, so these are already written when it fails and
    // have to be undone.
    FailWrites("personadresszuordnung", "INSERT");
    EXPECT_EQ(CAdresse().Add(hans), 0u);
    EXPECT_EQ(CountRows("adressen") + CountRows("personen"), 0);
}

TEST_F(AdresseImport, AnOutsideKeyOfBlanksNamesNobody) {
    CAdresse().Add(hans);
    // The first address has an empty outside key, which a comparison that pads with blanks takes
    // as equal to this one.
    EXPECT_EQ(CAdresse().Add({.IDForeign = "  ", .Anrede = "Frau", .Name = "Roth", .Ort = "Ulm"}), 2u);
    CPerson().SetIDAdrByIDForeignAdr(" ", 9);
    EXPECT_THAT(SqlRows("SELECT Name, Ort FROM personen P JOIN adressen A ON A.ID=P.IDAdr ORDER BY P.ID"),
                ElementsAre("Müller|Köln", "Roth|Ulm"));
}

}  // namespace
