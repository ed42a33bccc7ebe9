/*
 * Checks the texts an address produces for letters, lists and the phone: letter head, one-line
 * forms, greeting, numbers and email. The tests change fields of the fixture's address in memory
 * and compare whole strings, including separators and empty lines. Whether the address itself, its
 * default person or a selected person supplies a part depends on FirmenName and on an earlier
 * SelectPerson, so the order of the calls within a test matters.
 */
#include "tests/estavio/parties/parties_test.h"

namespace {

using AdresseText = PartiesTest;

TEST_F(AdresseText, TheLetterHeadHasSevenLinesWithAGapBeforeTheTown) {
    const CPerson hans = AddPerson("Herrn", "Dr.", "Hans", "Müller");
    // Each of the seven lines ends in a vertical tab. Unused lines move to the end, so the head
    // keeps its height; the one before the town stays empty.
    EXPECT_EQ(adresse.Briefkopf(), "Herrn\vDr. Hans Müller\vHauptstraße 5\v\v50667 Köln\v\v\v");

    adresse.FirmenAnrede = "Firma";
    adresse.FirmenName = "Bau AG";
    adresse.FirmenName2 = "Einkauf";
    adresse.Land = "D";
    adresse.SelectPerson(hans.ID);
    // A company needs more lines, so the salutation of the person moves onto the line of the name
    // and the total stays seven.
    EXPECT_EQ(adresse.Briefkopf(), "Firma\vBau AG\vEinkauf\vHerrn Dr. Hans Müller\vHauptstraße 5\v\vD-50667 Köln\v");
    // An unknown person gives seven empty lines and not the company's address.
    EXPECT_EQ(adresse.Briefkopf(99), "\v\v\v\v\v\v\v");
}

TEST_F(AdresseText, StoredValuesStayAsTheyAreAndAreEscapedInTheHtmlLetterHead) {
    AddPerson("", "", "", "O'Neil <b>\\");
    EXPECT_EQ(SqlValue("SELECT Name FROM personen"), "O'Neil <b>\\");

    // Only the HTML form escapes the name. It has four lines here, and passing true appends three
    // empty ones to reach seven.
    const std::string head =
        "<b>O&#39;Neil &lt;b&gt;\\</b>\n<br>\nHauptstra&szlig;e 5\n<br>\n\n<br>\n50667 K&ouml;ln\n<br>\n";
    EXPECT_EQ(adresse.BriefkopfHTML(false), head);
    EXPECT_EQ(adresse.BriefkopfHTML(true), head + "\n<br>\n\n<br>\n\n<br>\n");
}

TEST_F(AdresseText, ThePostOfficeBoxReplacesStreetAndPostalCode) {
    adresse.Postfach = "12 34";
    // Entering a box is not enough; the street wins until PostfachAnschreiben is set.
    EXPECT_EQ(adresse.GetStrasse(), "Hauptstraße 5");

    adresse.PostfachAnschreiben = 1;
    EXPECT_EQ(adresse.GetStrasse(), "Postfach 12 34");
    // The postal code belongs to the street, so with the box in use it is dropped, not borrowed,
    // until the box has its own.
    EXPECT_EQ(adresse.GetLandPlzOrt(), "Köln");
    adresse.Plzpostfach = "50400";
    EXPECT_EQ(adresse.GetLandPlzOrt(), "50400 Köln");

    adresse.PostfachAnschreiben = 0;
    // With no street left the box is used even though the flag is off.
    adresse.Strasse.clear();
    EXPECT_EQ(adresse.GetStrasse(), "Postfach 12 34");
}

TEST_F(AdresseText, OneLineFormsNameOnlyWhatIsThere) {
    EXPECT_EQ(adresse.Adresszeile(), ", Hauptstraße 5, 50667 Köln");
    AddPerson("Frau", "", "Eva", "Roth");
    adresse.TelefonVorwahl = "0221";
    adresse.Telefon = "100-0";
    adresse.FirmenEmail = "roth@example.org";
    EXPECT_EQ(adresse.AdresszeileTelFaxEmail(),
              "Frau Eva Roth, Hauptstraße 5, 50667 Köln, Tel. 0221 / 100-0 , email roth@example.org");
    adresse.Strasse = adresse.Plz = adresse.Ort = "";
    EXPECT_EQ(adresse.Adresszeile(), "Frau Eva Roth");
}

TEST_F(AdresseText, APrivateAddressSpeaksThroughItsPersonAndACompanyForItself) {
    const CPerson eva = AddPerson("Frau", "Prof.", "Eva", "Roth");
    // Joins five getters into one string, so that a single comparison also shows which parts are
    // empty. An id of 0 asks for the address as a whole.
    const auto names = [&](unsigned id) {
        return adresse.GetAnrede(id) + "|" + adresse.GetTitel(id) + "|" + adresse.GetVorname(id) + "|" +
               adresse.GetNachname(id) + "|" + adresse.GetNachnameVorname(id);
    };
    EXPECT_EQ(names(0), "Frau|Prof.|Eva|Roth|Roth Prof. Eva");
    EXPECT_EQ(adresse.GetAnsprache(0), "Sehr geehrte Frau Prof. Roth,\v");
    EXPECT_EQ(adresse.GetAnsprache(2), "");

    // From here on the address is a company: id 0 no longer leads to Eva, who must be asked for by
    // her ID, and the last word of the company name moves to the front for sorting.
    adresse.FirmenName = "Autohaus Lang";
    adresse.Briefanrede();
    EXPECT_EQ(names(0), "|||Autohaus Lang|Lang Autohaus");
    EXPECT_EQ(names(eva.ID), "Frau|Prof.|Eva|Roth|Roth Prof. Eva");
    EXPECT_EQ(adresse.GetIDPerson(), 0u);
    EXPECT_EQ(adresse.GetAnsprache(0), "Sehr geehrte Damen und Herren,\r\n");
    EXPECT_EQ(adresse.GetAnsprache(1), "Sehr geehrte Damen und Herren,");
    // A greeting entered by hand gets its missing comma on output.
    adresse.FirmenAnsprache = "Guten Tag";
    EXPECT_EQ(adresse.GetAnsprachePrivat(1), "Guten Tag,");

    // Written past the objects, so Eva has to be selected again to load it. Her private greeting
    // then goes before that of the company.
    Sql("UPDATE personen SET AnsprachePrivat='Liebe Eva,' WHERE ID=1");
    adresse.SelectPerson(eva.ID);
    EXPECT_EQ(adresse.GetAnsprachePrivat(1), "Liebe Eva,");
}

TEST_F(AdresseText, ACompanyStoredWithoutItsGreetingIsGreetedAsBriefanredeWouldHaveComposedIt) {
    struct Fall {
        const char* anrede;
        const char* name;
        const char* greeting;
    };
    for (const Fall& fall : {Fall{"", "Bau AG", "Sehr geehrte Damen und Herren,"},
                             Fall{"Firma", "Bau AG", "Sehr geehrte Damen und Herren,"},
                             Fall{"Herrn", "Lang", "Sehr geehrter Herr Lang,"}}) {
        SCOPED_TRACE(fall.name);
        CAdresse stored;
        stored.FirmenAnrede = fall.anrede;
        stored.FirmenName = fall.name;
        // Stored without calling Briefanrede, so the greeting has to be composed when the address
        // is read. A second object loads the row, which rules out anything left in memory.
        ASSERT_NE(stored.Insert(), 0u);
        CAdresse firm;
        firm.Seek(stored.ID);
        EXPECT_EQ(firm.GetAnsprache(CAdresse::ErsteZeile), fall.greeting);
        EXPECT_EQ(firm.GetAnsprachePrivat(CAdresse::BeideZeilen), fall.greeting + std::string("\r\n"));
    }
}

TEST_F(AdresseText, TheSelectedPersonBringsExtensionAndEmail) {
    CPerson eva = AddPerson("Frau", "", "Eva", "Roth");
    const CPerson jan = AddPerson("Herr", "", "Jan", "Adler");
    eva.Durchwahl = "42";
    eva.Email = "eva@example.org";
    eva.Update();
    adresse.TelefonVorwahl = "(0221)";
    adresse.Telefon = "10 00-0";
    adresse.FirmenEmail = "info@example.org";

    // Sorted by surname: Jan Adler comes first although he was added second.
    EXPECT_EQ(adresse.GetAnsprechpartnerliste(), "Jan Adler, Eva Roth (42)");
    // Blanks, brackets and the hyphen are removed: (0221) and 10 00-0 give 0221 1000 0. With an
    // extension the final 0 is replaced, so 42 gives 0221 1000 42.
    EXPECT_EQ(adresse.GetTelefonnummer(), "022110000");
    EXPECT_EQ(adresse.GetDurchwahlnummer(eva.ID), "0221100042");
    EXPECT_EQ(adresse.GetEmail(), "info@example.org");

    adresse.SelectPerson(eva.ID);
    EXPECT_EQ(adresse.GetTelefonnummer(), "0221100042");
    EXPECT_EQ(adresse.GetDuchwahl(), "42");
    // Jan has no email, so the answer falls back to the selected person, Eva. Once he is selected
    // himself, the company's address is used.
    EXPECT_EQ(adresse.GetEmail(jan.ID), "eva@example.org");
    adresse.SelectPerson(jan.ID);
    EXPECT_EQ(adresse.GetEmail(), "info@example.org");
}

TEST_F(AdresseText, AnAddressWithoutPersonCountsAsEmpty) {
    EXPECT_TRUE(adresse.IsEmpty());
    // A person without a name is enough to make the address count as filled.
    const CPerson nameless = AddPerson("", "", "", "");
    EXPECT_FALSE(adresse.IsEmpty());
    EXPECT_EQ(adresse.getIDPerson(), nameless.ID);
    adresse.Strasse.clear();
    EXPECT_FALSE(adresse.IsEmpty());
    // The loss of the street alone did not make it empty; the switch to a box, for which nothing
    // was entered, does.
    adresse.PostfachAnschreiben = 1;
    EXPECT_TRUE(adresse.IsEmpty());
}

}  // namespace
