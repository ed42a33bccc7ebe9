/*
 * Sends one letter to a series of recipients and checks what arrives on the pages, in the database
 * and in the messages to the clerk. The fixture holds the shared `letter` and `run`, and
 * AddRecipient stores an address with its contact and adds both to the run. A test sets up the
 * letter, adds recipients, prints through PdfCheck::Of or MakePdfFile, and reads back words,
 * positions and rows. Adding the first recipient also stores the letter, so tests that change its
 * text afterwards call Update before printing. Printing has a lasting effect too: it dates the
 * recipients' rows.
 */
#include "estavio/forms/serienbrief.h"

#include "estavio/parties/user.h"
#include "platform/desktop/files.h"
#include "shared/global.h"
#include "tests/support/database_test.h"
#include "tests/support/pdf_check.h"
#include "tests/support/pictures.h"
#include "tests/support/window_envelope.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// "Zeile1" to "Zeile<last>", each ended as an editor does.
std::string NumberedLines(int first, int last) {
    // When `first` is greater than `last` the result is empty, which the tests use for "no lines
    // before the signature".
    std::string text;
    for (int line = first; line <= last; ++line) text += Format("Zeile%d\r\n", line);
    return text;
}

class Serienbrief : public DatabaseTest {
protected:
    Serienbrief() {
        // The words in capitals are placeholders: the first takes the day of issue and the second
        // the day from `Erstellt`, which gives "Leipzig, 15. Juni 2024 (vom 02. Mai 2024)".
        letter.Datumszeile = "Leipzig, AUSGABEDATUM (vom ERSTELLUNGSDATUM)";
        letter.Erstellt = "2024-05-02 09:00:00";
        letter.Betreff = "Einladung zur Besichtigung";
        // UNTERSCHRIFT marks the place of the signature's picture. The word itself must not be
        // printed, even when there is no picture.
        letter.Text =
            "wir laden Sie herzlich ein.\r\n\r\nMit freundlichen Grüßen\r\n\r\n\r\nUNTERSCHRIFT\r\nJörg Beispiel";
    }

    // Returns what the run returns: the id of the new recipient, or 0 when nothing was stored.
    // Number and street are built from the name, so a page shows whose data it carries.
    unsigned AddRecipient(const std::string& name) {
        CAdresse address;
        address.Kundennummer = "K-" + name;
        address.Strasse = name + "weg 1";
        address.Plz = "70173";
        address.Ort = "Stuttgart";
        CPerson person;
        // The address has to be inserted first, because the person refers to it by the id that
        // this gives.
        person.IDAdr = address.Insert();
        person.Anrede = "Frau";
        person.Name = name;
        // Used once a test has chosen the private greeting; otherwise the letter says "Sehr
        // geehrte Frau" and the name.
        person.AnsprachePrivat = "Liebe Anna,";
        person.Insert();
        return run.Add(address, letter);
    }

    CBrief letter;
    CSerienbrief run;
};

}  // namespace

TEST_F(Serienbrief, EveryRecipientGetsADatedLetterAndTheTermsFollowOnce) {
    CUser clerk;
    clerk.Name = "beispiel";
    clerk.Insert();
    const std::string names[] = {"Adler", "Bär", "Celik"};
    for (const std::string& name : names) AddRecipient(name);

    const PdfCheck pdf = PdfCheck::Of(run);
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_TRUE(pdf.IsTidy());
    // Three letters of one page each, and one page of terms for the whole run.
    ASSERT_EQ(pdf.PageCount(), 4);
    for (int page = 1; page <= 3; ++page) {
        const std::string& name = names[page - 1];
        for (const std::string& part :
             {"Kundennummer: K-" + name, std::string("Bearbeiter: beispiel"),
              name +
                  "weg 1\n70173 Stuttgart\nLeipzig, 15. Juni 2024 (vom 02. Mai 2024)\nEinladung zur Besichtigung\n"
                  "Sehr geehrte Frau " +
                  name +
                  ",\nwir laden Sie herzlich ein.\nMit freundlichen Grüßen\n"
                  "Jörg Beispiel\nprinted by kandora\n"})
            EXPECT_THAT(pdf.Text(page), HasSubstr(part));
    }
    EXPECT_THAT(pdf.Text(4), HasSubstr("bedingungen"));
    // The letter is stored once, when the first recipient is added, and the three rows of
    // recipients share it. The print has dated all three of them.
    EXPECT_EQ(CountRows("brief"), 1);
    EXPECT_EQ(CountRows("serienbrief", "Ausgabe='2024-06-15 12:00:00'"), 3);
}

TEST_F(Serienbrief, ALaterRunKeepsTheStoredDates) {
    letter.AGB = 0;
    AddRecipient("Adler");
    // Printed for its effect alone: this stores 15 June as the date of issue. The clock then moves
    // on, and a second print must still show the stored day.
    PdfCheck::Of(run);
    SetClock("2024-07-01 08:00:00");
    EXPECT_THAT(PdfCheck::Of(run).Text(), HasSubstr("15. Juni 2024"));

    // A recipient without a date joins one who has it. The same print has to keep 15 June for the
    // first and give 1 July to the second.
    AddRecipient("Bär");
    const PdfCheck pdf = PdfCheck::Of(run);
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_THAT(pdf.Text(1), HasSubstr("15. Juni 2024"));
    EXPECT_THAT(pdf.Text(2), HasSubstr("01. Juli 2024"));
}

TEST_F(Serienbrief, ARunThatCannotReadItsRecipientsDatesNoSending) {
    AddRecipient("Adler");
    // Takes away the column that leads to the addresses, so that reading the recipients fails
    // while the table of the run stays intact.
    Sql("ALTER TABLE adressen RENAME COLUMN ID TO Nummer");
    ExpectSqlErrors();
    run.MakePdfFile("Briefe", false);
    // A date of issue says that the letter went out. After a failed run the recipient has to stay
    // undated, so that a later run can still date the letter.
    EXPECT_EQ(CountRows("serienbrief", "YEAR(Ausgabe)=2024"), 0);
}

TEST_F(Serienbrief, ADateThatCannotBeStoredFailsTheRun) {
    AddRecipient("Adler");
    // Set after the recipient was added, so that just the dating during the print fails.
    FailWrites("serienbrief", "UPDATE");
    EXPECT_FALSE(run.MakePdfFile("Briefe", true));
    // The file must not be opened for the clerk either, since the letter would then be in use
    // without a stored date.
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(Serienbrief, ALongLetterLosesNoLineWhereverTheSignatureFalls) {
    letter.AGB = 0;
    AddRecipient("Adler");
    // 130 lines fill three pages, so the signature can fall at the start, around the first page
    // break at 39, or far behind it.
    constexpr int lines = 130;
    // The first page holds 39 lines.
    for (int beforeSignature : {0, 30, 38, 39, 40, 120}) {
        SCOPED_TRACE(beforeSignature);
        // No line break follows the placeholder, so the next numbered line shares its line and
        // would be lost if that line were dropped as a whole.
        letter.Text = NumberedLines(1, beforeSignature) + "UNTERSCHRIFT" + NumberedLines(beforeSignature + 1, lines);
        letter.Update();
        const PdfCheck pdf = PdfCheck::Of(run);
        EXPECT_TRUE(pdf.IsTidy());
        ASSERT_EQ(pdf.PageCount(), 3);
        EXPECT_THAT(pdf.Text(2), StartsWith("Zeile"));
        int next = 1;
        for (int page = 1; page <= 3; ++page)
            for (const PdfWord& word : pdf.GetPage(page).words) {
                if (!word.text.starts_with("Zeile")) continue;
                // The counter runs on across the pages, so a line that is lost, doubled or out of
                // order shows up here.
                EXPECT_EQ(word.text, Format("Zeile%d", next++));
                // Keeps the text clear of the foot of the page: no line may sit at 89 pt or lower.
                EXPECT_GT(word.Baseline(), 89);
            }
        // Catches lines missing at the very end, which the comparison inside the loop would not
        // notice.
        EXPECT_EQ(next, lines + 1);
    }
}

TEST_F(Serienbrief, TheSignatureFillsTheRoomBetweenGreetingAndNameAndMovesWithTheName) {
    // A scan of 144 × 48 pt. The greeting's baseline lies four lines of 10 pt above the name's, so the room reaches
    // from 2,25 pt below the one (the font's cedillas) to 9,31 pt above the other (its accented capitals, as the
    // dots of "Ö"): 28,44 pt, into which the scan shrinks to 85,32 × 28,44 pt at the left margin.
    letter.AGB = 0;
    run.Unterschriftsbild = TempPath("unterschrift.bmp");
    desktop::WriteFile(run.Unterschriftsbild, PlainBitmap(144, 48));
    AddRecipient("Adler");
    const struct {
        int linesBefore;
        int page;  ///< Where the greeting, the signature and the name are.
    } cases[] = {{0, 1}, {36, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linesBefore);
        letter.Text = NumberedLines(1, c.linesBefore) +
                      "Mit freundlichen Grüßen\r\n\r\n\r\nUNTERSCHRIFT\r\nÖzlem Beispiel\r\nGeschäftsführerin";
        letter.Update();
        const PdfCheck pdf = PdfCheck::Of(run);
        EXPECT_TRUE(pdf.IsTidy());
        ASSERT_EQ(pdf.PageCount(), c.page);
        const PdfWord name = pdf.Word("Özlem", c.page);
        ASSERT_EQ(pdf.GetPage(c.page).pictures.size(), 1u);
        const PdfPicture signature = pdf.GetPage(c.page).pictures.front();
        EXPECT_NEAR(signature.left, 75, 0.01);
        // The room is 40 − 2.25 − 9.31 = 28.44 pt high, and the scan is three times as wide as it
        // is high: 3 × 28.44 = 85.32.
        EXPECT_NEAR(signature.right - signature.left, 85.32, 0.01);
        EXPECT_NEAR(signature.top - signature.bottom, 28.44, 0.01);
        EXPECT_NEAR(signature.bottom, name.Baseline() + 9.31, 0.01);
        if (c.page == 1) {
            EXPECT_NEAR(pdf.Word("Grüßen").Baseline() - 2.25, signature.top, 0.01);
        }
        EXPECT_THAT(pdf.Text(c.page), HasSubstr("Özlem Beispiel\nGeschäftsführerin"));
    }
    // Without a blank line to take it, the signature is left out.
    letter.Text = "Mit freundlichen Grüßen UNTERSCHRIFT Jörg Beispiel";
    letter.Update();
    const PdfCheck pdf = PdfCheck::Of(run);
    EXPECT_TRUE(pdf.IsTidy());
    EXPECT_THAT(pdf.GetPage(1).pictures, testing::IsEmpty());
    EXPECT_THAT(pdf.Text(), HasSubstr("Grüßen\nJörg Beispiel"));
}

TEST_F(Serienbrief, ADeletedRecipientDoesNotGetThePreviousAddress) {
    AddRecipient("Adler");
    AddRecipient("Bär");
    // The recipient is still part of the run but his address can no longer be read. What was
    // loaded for the first letter must not be left standing in the second.
    Sql("DELETE FROM adressen WHERE Kundennummer='K-Bär'");
    EXPECT_THAT(PdfCheck::Of(run).Text(2), Not(HasSubstr("Adler")));
}

TEST_F(Serienbrief, SwitchesChooseLinesGreetingAndPaper) {
    letter.Bearbeiter = letter.pbp = letter.AGB = 0;
    letter.Briefpapier = 1;
    // More than the 39 lines of a first page, so both letters take two pages and the paper of a
    // following page can be checked as well.
    letter.Text = NumberedLines(1, 50);
    CGlobal().Set("STAMMDATEN Briefpapier", SamplePicture("red_blue.jpg"));
    AddRecipient("Adler");
    AddRecipient("Bär");
    // Called after the recipients were added, and must still change the greeting of their letters.
    run.SetBriefanredePrivat();

    const PdfCheck pdf = PdfCheck::Of(run);
    ASSERT_EQ(pdf.PageCount(), 4);
    EXPECT_THAT(pdf.Text(),
                testing::AllOf(HasSubstr("Liebe Anna,"), Not(HasSubstr("Bearbeiter")), Not(HasSubstr("printed"))));
    EXPECT_NEAR(pdf.Word("Kundennummer:").Baseline(), 680, 0.1);
    // The letterhead picture belongs on the first page of a letter: pages 1 and 3 have it, pages 2
    // and 4 do not.
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(pdf.Operators(page).find(" Do") != std::string::npos, page % 2 == 1) << page;
}

TEST_F(Serienbrief, LongRecipientLinesWrapInsideTheFieldOfAWindowEnvelope) {
    const std::string surname = "Großmann-Schößler-von Überlingen-Württemberg";
    AddRecipient(surname);
    CPerson person;
    // After adding a recipient the run still holds the ids of that recipient's person and address,
    // which is how both are loaded here.
    person.Seek(run.IDPerson);
    person.Titel = "Prof. Dr. Dr. h.c.";
    person.Vorname = "Anne-Kathrin";
    person.Update();

    CAdresse firm;
    firm.Seek(run.IDAdr);
    firm.Kundennummer = "K-1";
    firm.Save();
    // Clearing the id turns the loaded record into a new one when it is inserted, so the first
    // recipient's address stays as it is. The same is done with the person below.
    firm.ID = 0;
    firm.FirmenName = surname + " Hausverwaltung GmbH";
    firm.FirmenName2 = "Niederlassung Stuttgart";
    firm.Strasse = "Lindenweg 1";
    person.ID = 0;
    person.IDAdr = firm.Insert();
    person.Anrede = "Herr";
    person.Titel = "";
    person.Vorname = "Hans-Joachim";
    // Firm and person refer to each other: the person needs the firm's id, and the firm can choose
    // its contact only after the person is stored.
    firm.SelectPerson(person.Insert());
    firm.Save();
    run.Add(firm, letter);

    // Worked out from the rows above.
    const std::string blocks[] = {
        "Frau Prof. Dr. Dr. h.c. Anne-Kathrin " + surname + " " + surname + "weg 1 70173 Stuttgart",
        surname +
            " Hausverwaltung GmbH Niederlassung Stuttgart "
            "Herr Hans-Joachim " +
            surname + " Lindenweg 1 70173 Stuttgart",
    };
    const PdfCheck pdf = PdfCheck::Of(run);
    EXPECT_TRUE(pdf.IsTidy());
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        const PdfWord label = pdf.Word("Kundennummer:", page);
        EXPECT_NEAR(label.left, 415, 0.1);
        // The address block is what stands left of the customer number, from that height down to
        // the line with the date.
        const std::vector<PdfWord> block = pdf.WordsIn(page, 0, label.left, pdf.Word("Leipzig,", page).Baseline(), 680);
        EXPECT_EQ(PdfCheck::Joined(block), blocks[page - 1]);
        window_envelope::ExpectInside(block);
    }

    // A word longer than the field breaks at its edge, with a hyphen. Its three lines leave no room for the contact,
    // and the clerk is told so.
    const std::string word =
        "Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnungsanwendungsbeauftragtenbür";
    firm.ID = 0;
    firm.FirmenName = "Büro " + word;
    firm.FirmenName2 = "";
    firm.Save();
    run.Add(firm, letter);
    const PdfCheck longer = PdfCheck::Of(run);
    const PdfWord label = longer.Word("Kundennummer:", 3);
    const std::vector<PdfWord> block = longer.WordsIn(3, 0, label.left, longer.Word("Leipzig,", 3).Baseline(), 680);
    std::string joined = PdfCheck::Joined(block);
    // Breaking the word adds hyphens that are not in the name. They are taken out before
    // comparing, which is possible because the expected text has none.
    std::erase(joined, '-');
    EXPECT_EQ(joined, "Büro " + word + " Lindenweg 1 70173 Stuttgart");
    window_envelope::ExpectInside(block);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("Nicht gedruckt: Herr Hans-Joachim"));
}

TEST_F(Serienbrief, ABlockTooLongForTheWindowLeavesOutWholePartsAndSaysWhichButKeepsTheTown) {
    AddRecipient("Adler");
    CAdresse firm;
    firm.Seek(run.IDAdr);
    CPerson person;
    person.Seek(run.IDPerson);
    window_envelope::LongCompanyAndContact(firm, person);
    firm.FirmenAnrede = "Firma";
    firm.FirmenName2 = "Abteilung Finanzbuchhaltung und Controlling";
    ASSERT_TRUE(person.Update());
    firm.SelectPerson(person.ID);
    ASSERT_TRUE(firm.Update());

    // Ten lines as they were printed: salutation, three of the company, the department, two of the person, street, a
    // blank line and the town. The zone below the note zone holds seven at the font's size.
    const PdfCheck pdf = PdfCheck::Of(run);
    EXPECT_TRUE(pdf.IsTidy());
    const PdfWord label = pdf.Word("Kundennummer:");
    EXPECT_NEAR(label.left, 415, 0.1);
    // The area reaches from the top of the page to 30 pt below the window, so that a line which
    // slipped out of the window is found and fails the check.
    const std::vector<PdfWord> block = pdf.WordsIn(1, 0, label.left, window_envelope::zoneBottom - 30, 842);
    // Without the salutation, the department and the blank line, ten lines become the seven that
    // fit: three for the company, two for the person, the street and the town.
    EXPECT_EQ(PdfCheck::Joined(block), firm.FirmenName +
                                           " Herrn Prof. Dr. Maximilian Alexander Friedrich Freiherr von Hohenberg "
                                           "Adlerweg 1 70173 Stuttgart");
    window_envelope::ExpectInside(block);
    ASSERT_EQ(messages.size(), 1u);
    // The clerk is told of exactly the parts that were dropped; the town must not be among them,
    // as the letter could not be delivered without it.
    EXPECT_THAT(messages[0],
                AllOf(HasSubstr("Fenster"), HasSubstr("Firma; Abteilung Finanzbuchhaltung und Controlling"),
                      Not(HasSubstr("Stuttgart"))));
}

TEST_F(Serienbrief, TheClerksNameWrapsAboveTheCustomerNumberRatherThanShrinkBelowSevenPoints) {
    CUser clerk;
    clerk.Name = "Wolfgang Maximilian Weber";
    clerk.Insert();
    AddRecipient("Adler");
    const PdfCheck pdf = PdfCheck::Of(run);
    EXPECT_TRUE(pdf.IsTidy());
    const PdfWord label = pdf.Word("Bearbeiter:"), kundennummer = pdf.Word("Kundennummer:");
    // The name may run over several lines, but has to stay right of its label and above the line
    // with the customer number.
    const std::vector<PdfWord> name = pdf.WordsIn(1, label.right, 545, kundennummer.Baseline(), label.Baseline());
    EXPECT_EQ(PdfCheck::Joined(name), clerk.Name);
    for (const PdfWord& word : name) EXPECT_GE(word.FontSize(), 6.95) << word.text;
}

TEST_F(Serienbrief, NothingIsSentWithoutAStoredAddressAndLetter) {
    CAdresse unsaved;
    // An address that was not stored is refused with 0, and the letter must not be stored on the
    // way either.
    EXPECT_EQ(run.Add(unsaved, letter), 0u);
    EXPECT_EQ(letter.ID, 0u);

    letter.Exists(1);
    run.Exists(1);
    // Now the address can be stored but the letter cannot. No recipient's row may be left that
    // refers to a letter which does not exist.
    FailWrites("brief", "INSERT");
    EXPECT_EQ(AddRecipient("Adler"), 0u);
    EXPECT_EQ(CountRows("serienbrief"), 0);
}
