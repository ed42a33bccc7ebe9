#include "estavio/parties/lieferadresse.h"
#include "tests/estavio/parties/parties_test.h"

namespace {

using ::testing::ElementsAre;
using Adresse = PartiesTest;

TEST_F(Adresse, SomeLookupsKeepTheKeyOnAMissAndOthersResetIt) {
    adresse.Suchbegriff = "O'Neil Pat";
    adresse.IDForeign = "K-17";
    adresse.IDOwner = 7;
    adresse.Update();

    EXPECT_EQ(CAdresse().GetBySuchbegriff("O'Neil Pat"), 1u);
    EXPECT_EQ(CAdresse().GetDataByIDForeign("K-17"), 1u);
    EXPECT_EQ(CAdresse().Suchen("o'ne", 7), 1);
    EXPECT_EQ(CAdresse().Suchen("O'Neil", 8), 0);
    EXPECT_EQ(CAdresse().Suchen("Neil", 7), 0);
    EXPECT_EQ(adresse.Count(7), 1u);
    EXPECT_EQ(adresse.Count(0), 0u);

    EXPECT_EQ(adresse.GetBySuchbegriff("x"), 1u);
    EXPECT_EQ(adresse.Suchen("x", 7), 1);
    EXPECT_EQ(adresse.GetDataByIDForeign("x"), 1u);
    EXPECT_EQ(adresse.GetIDByIDForeign("x"), 0u);
    EXPECT_EQ(adresse.Ort, "Köln");
}

TEST_F(Adresse, TheSearchTakesWildcardsLiterally) {
    adresse.IDOwner = 7;
    for (const char* suchbegriff : {"AB-1", "A_1", "100%", "C\\D"}) {
        adresse.Suchbegriff = suchbegriff;
        adresse.Insert();
    }
    const std::pair<const char*, long> cases[] = {
        {"A", 2}, {"A_", 3}, {"100%", 4}, {"C\\", 5}, {"%", 0}, {"_", 0}, {"\\", 0}, {"1_0", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(CAdresse().Suchen(text, 7), id) << text;
}

TEST_F(Adresse, ACustomerNumberIsTakenOnlyByAnotherAddress) {
    adresse.Kundennummer = "4711";
    adresse.Update();
    EXPECT_FALSE(adresse.IstKundennummerBereitsVergeben("4711"));
    EXPECT_TRUE(CAdresse().IstKundennummerBereitsVergeben("4711"));
    EXPECT_FALSE(CAdresse().IstKundennummerBereitsVergeben("4712"));
}

TEST_F(Adresse, TwinsAreFoundByNamePostalCodeAndStartOfStreet) {
    AddPerson("Herr", "", "Hans", "Müller");
    CAdresse probe;
    probe.FirmenName = "Hans Müller";
    probe.Strasse = "HAUPTSTR. 7";
    probe.Plz = "50667";

    CAdresse twin;
    EXPECT_EQ(twin.AlredyExists(&probe), adresse.ID);
    EXPECT_EQ(twin.Ort, "Köln");
    EXPECT_EQ(twin.Compare(&probe), 0);
    twin.FirmenName = probe.FirmenName;
    EXPECT_EQ(twin.Compare(&probe), 1);

    probe.Strasse = "Hochstraße 5";
    EXPECT_EQ(twin.Compare(&probe), 0);
    EXPECT_EQ(twin.AlredyExists(&probe), 0u);
}

TEST_F(Adresse, LoadingByPersonStoresTheSelection) {
    AddPerson("Herr", "", "Hans", "Müller");
    const CPerson maria = AddPerson("Frau", "", "Maria", "Müller");
    EXPECT_EQ(adresse.GetIDPerson(), 1u);
    EXPECT_EQ(adresse.GetLebenspartner(), maria.ID);

    EXPECT_EQ(CAdresse().GetByIDPerson(maria.ID), adresse.ID);
    EXPECT_EQ(CAdresse().Get(adresse.ID).GetName(), "Maria Müller");
    EXPECT_EQ(adresse.GetByIDPerson(99), 0u);
}

TEST_F(Adresse, AWalkThroughThePersonsIsNeitherCopiedNorDisturbed) {
    AddPerson("Herr", "", "Hans", "Müller");
    AddPerson("Frau", "", "Maria", "Müller");
    CPerson person;
    EXPECT_EQ(adresse.GetIDFirstPerson(person), 1u);

    CAdresse copy = adresse;
    EXPECT_EQ(copy.GetIDNextPerson(person), 0u);
    copy.ClosePersonList(person);
    EXPECT_EQ(adresse.GetPerson().Vorname, "Hans");

    EXPECT_EQ(adresse.GetIDNextPerson(person), 2u);
    EXPECT_EQ(person.Vorname, "Maria");
    EXPECT_EQ(adresse.GetIDNextPerson(person), 0u);
    EXPECT_EQ(person.Vorname, "");
}

TEST_F(Adresse, AnUnsavedAddressDoesNotAdoptPersonsWithoutAddress) {
    CPerson stranger;
    stranger.Name = "Fremd";
    stranger.Insert();
    EXPECT_EQ(CAdresse().GetPerson().Name, "");
    EXPECT_EQ(CAdresse().GetIDFirstPerson(stranger), 0u);
}

TEST_F(Adresse, TheValueCopyKeepsTheOriginalKeyAndThePersons) {
    adresse.IDOriginal = 5;
    CAdresse target;
    target.IDOriginal = 9;
    target.Person.Name = "Alt";
    target = &adresse;
    EXPECT_EQ(target.ID, adresse.ID);
    EXPECT_EQ(target.Ort, "Köln");
    EXPECT_EQ(target.IDOriginal, 9u);
    EXPECT_EQ(target.Person.Name, "Alt");
}

TEST_F(Adresse, ACoupleIsNamedWithTheWomanFirst) {
    const CPerson hans = AddPerson("Herr", "Dr.", "Hans", "Müller");
    const struct {
        const char *vorname, *name, *firmenName, *suchbegriff;
    } wives[] = {
        {"Maria", "Müller", "Maria und Dr. Hans Müller", "Müller Maria und Dr. Hans"},
        {"Maria", "Roth", "Maria Roth und Dr. Hans Müller", "Roth Maria und Müller Dr. Hans"},
        {"", "Müller", "Dr. Müller", "Müller Dr."},
    };
    for (const auto& wife : wives) {
        CAdresse couple;
        couple.SetFamilie(hans, AddPerson("Frau", "", wife.vorname, wife.name));
        EXPECT_EQ(couple.FirmenName, wife.firmenName);
        EXPECT_EQ(couple.Suchbegriff, wife.suchbegriff);
        EXPECT_EQ(couple.FirmenAnrede, "Frau und Herr");
    }

    adresse.FirmenAnrede = "Eheleute";
    adresse.SetFamilie(hans, AddPerson("Frau", "", "Maria", "Müller"));
    EXPECT_EQ(adresse.FirmenAnrede, "Eheleute");
    EXPECT_EQ(adresse.GetAnsprache(1), "Sehr geehrte Frau Müller,");
    EXPECT_EQ(adresse.GetAnsprache(2), "Sehr geehrter Herr Dr. Müller,");
    EXPECT_EQ(adresse.GetNachnameVorname(), "Müller Dr. Hans und Maria");
}

TEST_F(Adresse, ADeliveryAddressIsReplacedOnlyOnceItIsGone) {
    CAdresse first, second;
    first.Insert();
    second.Ort = "Bonn";
    second.Insert();

    CLieferadresse link;
    EXPECT_EQ(link.GetIDLieferAdr(adresse.ID), 0u);
    link.Add(adresse.ID, 0);
    link.Add(adresse.ID, first.ID);
    link.Add(adresse.ID, second.ID);
    EXPECT_EQ(link.GetIDLieferAdr(adresse.ID), first.ID);

    first.Delete();
    link.Add(adresse.ID, second.ID);
    link.Add(second.ID, adresse.ID);
    EXPECT_THAT(SqlRows("SELECT IDAdr, IDLieferAdr FROM lieferadressen ORDER BY ID"), ElementsAre("1|3", "3|1"));
    link.GetIDLieferAdr(adresse.ID);
    EXPECT_EQ(link.Adresse.Ort, "Bonn");
}

}  // namespace
