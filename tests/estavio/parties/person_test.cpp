/*
 * Checks how a person's name, greeting and phone number are put together, and how persons are tied
 * to addresses through rows of personadresszuordnung. The greeting and phone texts come from the
 * record in memory, so the PersonText tests run without the fixture; the others start from its one
 * stored address. Raw SQL plays the import and reads the links back.
 */
#include "tests/estavio/parties/parties_test.h"

namespace {

using ::testing::ElementsAre;
using Person = PartiesTest;

TEST_F(Person, NamesComeInSeveralOrders) {
    const unsigned id = AddPerson("Herrn", "Dr.", "Hans", "Müller").ID;
    CPerson person;
    // The record is empty until this call loads it by ID; the calls without an argument then use
    // what it loaded.
    EXPECT_EQ(person.GetAnredeName(id), "Herr Dr. Hans Müller");
    EXPECT_EQ(person.GetZHd(), "Herrn Dr. Hans Müller");
    EXPECT_EQ(person.GetNachnameVorname(), "Müller Dr. Hans");
    person.Titel.clear();
    EXPECT_EQ(person.GetName(), "Hans Müller");
    EXPECT_EQ(person.GetName(99), "");
}

TEST(PersonText, TheGreetingFollowsTheSalutationUnlessOneIsSet) {
    CPerson person;
    person.Name = "Roth";
    // Case matters: "frau" matches neither form and gets the neutral greeting, although a name is
    // set.
    for (const auto& [anrede, greeting] : {std::pair{"Herrn", "Sehr geehrter Herr Roth,"},
                                           {"Frau", "Sehr geehrte Frau Roth,"},
                                           {"frau", "Sehr geehrte Damen und Herren,"}}) {
        person.Anrede = anrede;
        EXPECT_EQ(person.GetAnsprache(), greeting);
    }
    person.SetAnsprache("Hallo,");
    EXPECT_EQ(person.GetAnsprache(), "Hallo,");
    EXPECT_EQ(person.GetAnsprachePrivat(), "Sehr geehrte Damen und Herren,");
    person.Name.clear();
    person.SetAnsprache();
    EXPECT_EQ(person.Ansprache, "");
}

TEST(PersonText, AMobileNumberIsDialledWithoutSeparators) {
    CPerson person;
    person.MobilVorwahl = "(0171)";
    person.Mobiltelefon = "12 34-5";
    EXPECT_EQ(person.GetMobiltelefon(), "(0171) / 12 34-5");
    EXPECT_EQ(person.GetMobiltelefonnummer(), "(0171)12345");
}

TEST_F(Person, OnlyAStoredPersonHasAMaritalStatus) {
    CPerson person = AddPerson("Frau", "", "Eva", "Roth");
    EXPECT_EQ(person.GetFamilienstand(), "");
    person.Familienstand = 2;
    EXPECT_EQ(person.GetFamilienstand(), "geschieden");
    person.GetPerson(99);
    EXPECT_EQ(person.GetFamilienstand(), "");
}

TEST_F(Person, ATwinIsLoadedWholeAndLookedForWithinTheAddress) {
    AddPerson("Frau", "Dr.", " Eva ", "Roth");
    CPerson person;
    person.Vorname = "Eva";
    person.Name = "Roth";
    EXPECT_EQ(person.AlredyExists(adresse.ID + 1), 0u);
    // Address 0 searches without regard to the address, and the match also fills the record, hence
    // the title below.
    EXPECT_EQ(person.AlredyExists(0), 1u);
    EXPECT_EQ(person.Titel, "Dr.");
}

TEST_F(Person, ImportedPersonsGetTheirAddressAndTheMissingLinks) {
    AddPerson("Frau", "", "Eva", "Roth");
    Sql("INSERT INTO personen (Name, IDForeignAdr) VALUES ('Alt', 'K-1'), ('Berg', 'K-2'), ('Cord', 'K-1')");
    CPerson person;
    person.SetIDAdrByIDForeignAdr("K-1", 8);
    EXPECT_EQ(person.GetDataByIDForeignAdr("K-1"), 1);
    EXPECT_EQ(person.Name, "Alt");

    CPAZ().FillIfEmpty();
    CPAZ().FillIfEmpty();
    // Persons 2 and 4 carry K-1 and so got address 8; Berg has none and is linked to 0. Eva keeps
    // her link, and the second FillIfEmpty adds nothing.
    EXPECT_THAT(SqlRows("SELECT IDPerson, IDAdr FROM personadresszuordnung ORDER BY ID"),
                ElementsAre("1|1", "2|8", "3|0", "4|8"));
}

TEST_F(Person, ThereIsOneLinkForEachKindAndRemovingTakesThemAll) {
    const CPerson eva = AddPerson("Frau", "", "Eva", "Roth");
    CPAZ link;
    const unsigned office = link.Add(eva, 8, "Büro");
    EXPECT_EQ(link.Add(eva, 8, "Büro", true), office);
    EXPECT_NE(link.Add(eva, 8, "Lager", true), office);
    EXPECT_EQ(link.Add(eva, 0), 0u);
    EXPECT_EQ(link.GetIDAdr(eva), adresse.ID);
    EXPECT_EQ(link.GetIDAdr(eva, "Lager"), 8u);

    // Both links to address 8 go, "Büro" and "Lager"; the one to the fixture's address stays.
    link.Remove(eva, 8);
    EXPECT_THAT(SqlRows("SELECT IDAdr FROM personadresszuordnung"), ElementsAre("1"));
}

}  // namespace
