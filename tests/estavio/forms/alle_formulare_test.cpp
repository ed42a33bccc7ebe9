// What holds for all forms: their page counts, and that nothing collides however full they get.

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/property/objektsteckbrief.h"
#include "tests/estavio/forms/formular_test.h"

using namespace page_kind;
using testing::HasSubstr;
using testing::Not;

namespace {

// The page counts expected below are for this whole list, so adding a form changes them.
const std::vector<int> allForms = {Kaufvertragsdaten, Beratungsprotokoll, Einverstaendnis,  Gespraechsprotokoll,
                                   Einbaukueche,      Mietschutzpolice,   Objektsteckbrief, Vermittlungsauftrag,
                                   Wohnungsabnahme,   Erstvermietung,     TilgungInZwoelf,  KFWEinwilligung};

/// Words of `length` characters in all.
std::string Words(std::size_t length) {
    std::string text;
    while (text.size() < length) text += "Große Wohnanlage am Mühlengraben ";
    return text.substr(0, length);
}

/// The footer is the lowest line of its page, with some room above it.
void ExpectClearFooter(const PdfCheck& pdf, int page) {
    // Positions grow upwards from the bottom of the page, so a smaller baseline means lower down.
    const double footer = pdf.Word("kandora", page).Baseline();
    EXPECT_GT(footer, 20);
    const auto& words = pdf.GetPage(page).words;
    // Counts whatever lies below the footer or less than 14 units above it. Seven is the footer's
    // own word count, so one stray word is enough to fail.
    const auto low = std::ranges::count_if(words, [&](const PdfWord& word) { return word.Baseline() < footer + 14; });
    EXPECT_EQ(low, 7) << "words besides \"Seite n von m printed by kandora\"";
}

/// Above a line for place and date there is room to write.
void ExpectRoomToSign(const PdfCheck& pdf, int page) {
    const auto& words = pdf.GetPage(page).words;
    // Written as `i + 1 < size` because `size - 1` would wrap around on a page without words.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text != "Ort," || words[i + 1].text != "Datum") continue;
        // The top of the label, roughly where the line to write on runs. For a label at 100 in
        // 8-point type this is 108, and no word but the underscores may have its baseline from 105
        // to 128.
        const double line = words[i].Baseline() + words[i].FontSize();
        for (const PdfWord& word : words)
            EXPECT_TRUE(word.text.starts_with("___") || word.Baseline() < line - 3 || word.Baseline() > line + 20)
                << word.text;
    }
}

class AlleFormulare : public FormularTest {
protected:
    // Prints all forms and returns the document for further checks. The total in the footers must
    // equal `count` as well, so pages counted beforehand and pages printed cannot drift apart.
    // Fatal assertions are ruled out, since they need a function returning void.
    PdfCheck ExpectSoundPages(int count) {
        const PdfCheck pdf = Print(allForms);
        EXPECT_TRUE(pdf.IsValid());
        EXPECT_TRUE(pdf.IsTidy());
        EXPECT_EQ(pdf.PageCount(), count);
        for (int page = 1; page <= pdf.PageCount(); ++page) {
            SCOPED_TRACE(Format("page %d of %d", page, count));
            EXPECT_THAT(pdf.Text(page), HasSubstr(Format("Seite %d von %d", page, count)));
            ExpectClearFooter(pdf, page);
            ExpectRoomToSign(pdf, page);
        }
        return pdf;
    }

    void FillTexts() {
        for (std::string* text : {&immo->Bezeichnung, &immo->Einheit, &immo->Strasse, &immo->Ort, &immo->Grundbuch,
                                  &immo->NotarPerson, &immo->KuecheBezeichnung, &immo->MoebelBezeichnung})
            *text = Words(50);
        for (std::string* text : {&immo->Zusatztext, &immo->Notariat, &immo->Finanzierungszusage}) *text = Words(100);
        immo->Vermittleranschrift = Words(300);
        // The closing word shows whether the text was printed to its end or cut off.
        immo->ABEinbaukuecheText1 = Words(3000) + " Küchenende";
        for (CErwerber& erwerber : immo->Erwerber)
            erwerber.Person.Name = erwerber.Person.Beruf = erwerber.Adresse.Strasse = Words(45);

        CObjektsteckbrief steckbrief;
        // Looked up by the property's name, so this has to follow the loop that changes the name;
        // earlier it would fetch the sheet of the old one.
        steckbrief.Get(immo->IDCompany, immo->Bezeichnung);
        steckbrief.Name = steckbrief.Standort = steckbrief.AnzahlWE = steckbrief.Verwaltung = Words(50);
        steckbrief.TextfeldObjekt = steckbrief.TextfeldNebenkosten = Words(2500) + " Freitextende";
        steckbrief.Update();
    }

    // Gives many optional amounts a value at once, so that the forms have as many rows as possible
    // to fit in.
    void FillAmounts() {
        immo->KpAussenanlagen = immo->KpNeubau = immo->KpNeubauGewerbe = immo->KpErhaltungsaufwand = 1'000'000;
        immo->Moebel = immo->KpGarage = 9'000;
        immo->AnzahlGarage = 2;
        immo->MietgarantieMonate = 1.5;
        immo->MaklerProzent = 3.57;
        for (int i = 1; i <= 6; ++i) immo->addWerbkost(2024, Format("Posten%d", i), 100 * i);
        // A discount on all loans brings out its row for each of them, among them "Disagio KfW:",
        // which the test looks for.
        for (const auto& darlehen : immo->Darlehen) darlehen->SetDisagioProzent(4);
    }
};

}  // namespace

TEST_F(AlleFormulare, AreCountedAsTheyArePrintedForAnyNumberOfBuyers) {
    AssignAgent(0, "Beispiel Immobilien GmbH");
    immo->MietgarantieMonate = 2;
    immo->IDPartnerbuero = StoreFirm("Sicher & Partner");
    immo->IDKFWSachv = StoreFirm("Energiebüro Prüfer");
    ExpectSoundPages(19);

    immo->IDPartnerbuero = 0;
    // The second buyer goes and the first stays; the name looked for must vanish from all forms.
    KeepBuyers(1);
    EXPECT_THAT(ExpectSoundPages(16).Text(), Not(HasSubstr("Jürgen")));

    // Without any buyer the forms still print, on as many pages as for one.
    KeepBuyers(0);
    EXPECT_THAT(ExpectSoundPages(16).Text(), Not(HasSubstr("Müller")));
}

TEST_F(AlleFormulare, CloseUpToHoldLongTextsManyRowsAndAThirdBuyer) {
    *immo->addErwerber(exampleUser) = immo->Erwerber[0];
    // Comes after the first buyer was copied, so the long agent name belongs to the original.
    AssignAgent(0, Words(100));
    immo->IDPartnerbuero = immo->IDKFWSachv = StoreFirm(Words(60));
    FillTexts();
    FillAmounts();

    // As many pages as with ordinary texts: the forms must close up instead of running over.
    const std::string text = ExpectSoundPages(19).Text();
    // The last words of the long texts and the last of the added rows, which would be the first to
    // get lost.
    for (const char* last : {"Küchenende", "Freitextende", "Posten6:", "Disagio KfW:"})
        EXPECT_THAT(text, HasSubstr(last));
}

// At this length texts may be cut, so neither their ends nor the room around footer and signatures
// are checked, just a valid file and its page count.
TEST_F(AlleFormulare, KeepTheirPagesUnderEndlessTexts) {
    immo->Bezeichnung = immo->Vermittleranschrift = immo->Notariat = immo->ABEinbaukuecheText2 = Words(100'000);
    const PdfCheck pdf = Print(allForms);
    EXPECT_TRUE(pdf.IsValid());
    EXPECT_THAT(pdf.Run({"pdfinfo", "FILE"}), testing::ContainsRegex("Pages: +19\n"));
}

TEST_F(AlleFormulare, LeaveOutTheTwelveYearPageWhereNothingIsFinanced) {
    // Counted before the loans are removed, so the test depends on the difference of one page and
    // not on a fixed total.
    const int mitDarlehen = Print(allForms).PageCount();
    immo->delDarlehen(nullptr);
    EXPECT_THAT(ExpectSoundPages(mitDarlehen - 1).Text(), Not(HasSubstr("12 Jahren")));
}
