// What the single forms say. The example is a couple who buy a flat for 315,000 euros and a kitchen for 6,000.

#include <filesystem>

#include "estavio/financing/darlehen.h"
#include "estavio/forms/tilgung_in_zwoelf.h"
#include "estavio/property/objektsteckbrief.h"
#include "tests/estavio/forms/formular_test.h"
#include "tests/support/pictures.h"

using namespace page_kind;
using testing::HasSubstr;
using testing::Not;

namespace {

using Formular = FormularTest;

// The parts are searched for one by one, so neither their order nor the distance between them is
// checked; what ties neighbouring rows together is a newline inside a part. A missing part does
// not end the loop, so a run reports the others too.
void ExpectAll(const std::string& text, std::initializer_list<std::string> parts) {
    for (const std::string& part : parts) EXPECT_THAT(text, HasSubstr(part));
}

// The blank that a form prints for an unknown value. A longer run of underscores also contains a
// shorter one, so the length is pinned down where the expected text includes what stands on both
// sides, as in "von " + Line(43) + ".".
std::string Line(int length) {
    return std::string(length, '_');
}

}  // namespace

TEST_F(Formular, ContractDataShowBothBuyersAndAddUpThePrice) {
    // The name entered here becomes the label of the kitchen's row in the price table.
    immo->KuecheBezeichnung = "Küche";
    const PdfCheck pdf = Print(Kaufvertragsdaten);
    // The total has to include the kitchen: 30,000 + 50,000 + 20,000 + 200,000 + 15,000 = 315,000
    // for the flat with its parking space, and 6,000 more make 321,000. The newlines inside the
    // long part also prove that no other row stands between these.
    ExpectAll(pdf.Text(), {"zur Protokollierung am 20.02.2024\n", "Erwerber (Anteil 60 %) Miterwerber (Anteil 40 %)\n",
                           "Name Frau Dr. Anna Müller Herr Jürgen Müller\n", "Geburtsdatum 12.04.1982 30.09.1979\n",
                           "Grundbuch von Plagwitz Wohnfläche 80,00 m²\nBlatt 4711 Nutzfläche ________ m²\n",
                           "Kaufpreisermittlung\nGrundstück 30.000,00\nAltbau 50.000,00\nSanierungskosten 20.000,00\n"
                           "Sanierungskosten (Denkmalschutz) 200.000,00\n1 Stellplatz 15.000,00\nKüche 6.000,00\n"
                           "Kaufpreis 321.000,00\n",
                           "statt am 20. Februar 2024, Notar Dr. Ute Siegel,\nNotariat Notariat am Markt, Leipzig."});
    // Text alone would not show a shifted column or block. Positions are in points, with heights
    // counted from the bottom of the page, and 0.1 allows for rounding.
    EXPECT_NEAR(pdf.Word("Herr").left, 355, 0.1);
    EXPECT_NEAR(pdf.Word("Kaufpreisermittlung").Baseline(), 387.4, 0.1);
    EXPECT_NEAR(pdf.Word("Unterschrift(en)").Baseline(), 148, 0.1);
}

TEST_F(Formular, ContractDataLeaveLinesToFillIn) {
    // A single buyer has no share to be told apart, so the "(Anteil" of the heading has to go as
    // well, which is checked below.
    KeepBuyers(1);
    immo->Notar = CDatum();
    immo->Finanzierungszusage = immo->NotarPerson = immo->Notariat = "";
    // Without a notary's date the contract is made on the day of the purchase.
    const std::string text = Print(Kaufvertragsdaten).FlowingText();
    // The same date appears in two forms, in figures and with the month's name. Both have to fall
    // back to the purchase date, while the empty names become lines of their own lengths.
    ExpectAll(text, {"zur Protokollierung am 01.03.2024 ", "von " + Line(43) + ".",
                     "am 01. März 2024, Notar " + Line(26) + ", Notariat " + Line(34) + "."});
    EXPECT_THAT(text, Not(HasSubstr("(Anteil")));

    // Now the fallback is gone too. The date in figures leaves a line of 10 and the written-out
    // date one of 20.
    immo->Kauf = CDatum();
    ExpectAll(Print(Kaufvertragsdaten).FlowingText(),
              {"zur Protokollierung am " + Line(10) + " ", "am " + Line(20) + ", Notar " + Line(26)});

    // Switches the same form to its older layout. The dates cleared above stay cleared, which is
    // why a line of 75 follows "KV-Datum:".
    immo->AlteKaufvertragsdaten = 1;
    const std::string older = Print(Kaufvertragsdaten).Text();
    ExpectAll(older, {"KV-Datum:\n" + Line(75) + "\n", "Ort, Datum Unterschrift Kunde/ Vermittler\nSeite"});
    EXPECT_THAT(older, Not(HasSubstr("Notartermin")));
}

// Prints two forms with a very long first buyer beside a short second one. The long values must be
// complete, stay in their column and keep to a readable size, and the neighbour must not be shrunk
// along with them.
TEST_F(Formular, LongNamesAndProfessionsWrapBeforeTheyShrinkBelowSevenPoints) {
    const std::string surname = "Großmann-Schößler-von Überlingen-Württemberg";
    const std::string profession = "Fachärztin für Hals-Nasen-Ohren-Heilkunde";
    CPerson& first = immo->Erwerber[0]->Person;
    first.Vorname = "Anne-Kathrin";
    first.Name = surname;
    first.Beruf = profession;
    immo->Erwerber[1]->Person.Name = "Großmann";

    // A value may take several lines, so its area is described by two labels: it starts level with
    // `label` and ends above `next`.
    struct Row {
        const char *label, *next;
    };
    // The columns of the two buyers and the font size, from the form's layout.
    const struct {
        page_kind::Code form;
        // `first` and `second` are the left edges of the two buyers' columns and `right` is where
        // the second one ends, all in points; `size` is the font size of a value that needs no
        // shrinking.
        double first, second, right, size;
        std::vector<Row> rows;
    } forms[] = {
        {Kaufvertragsdaten, 195, 355, 515, 10, {{"Name", "Geburtsname"}, {"Beruf", "Strasse"}}},
        {Einverstaendnis, 180, 340, 535, 12, {{"Name", "Anschrift"}}},
    };
    // The two titles give the same name two lengths, so that wrapping is tried with a long value
    // and with a still longer one.
    for (const char* titel : {"Dr.", "Prof. Dr. Dr. h.c."}) {
        first.Titel = titel;
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(titel) + " " + std::to_string(form.form));
            const PdfCheck pdf = Print(form.form);
            EXPECT_TRUE(pdf.IsTidy());
            for (const Row& row : form.rows) {
                // Turning one side into a std::string makes this compare the characters; two
                // `const char*` would compare addresses.
                const std::string expected = row.label == std::string("Name")
                                                 ? "Frau " + std::string(titel) + " Anne-Kathrin " + surname
                                                 : profession;
                // The value from the line of its label down to above the next label.
                const auto value = [&](double left, double right) {
                    // Heights grow upwards on a PDF page, so the next label's baseline is the
                    // lower limit and comes before the upper one.
                    return pdf.WordsIn(1, left, right, pdf.Word(row.next).Baseline(), pdf.Word(row.label).Baseline());
                };
                // The right limit is the start of the second column. A word that ran into the
                // neighbour's column would therefore be missing from the joined text or turn up in
                // the neighbour's.
                const std::vector<PdfWord> words = value(form.first, form.second);
                EXPECT_EQ(PdfCheck::Joined(words), expected);
                // The limit is 7 pt; 0.05 is left for rounding in the size read back from the PDF.
                for (const PdfWord& word : words) EXPECT_GE(word.FontSize(), 6.95) << word.text;
                // The second buyer is compared in the name's row alone, which is the first row of
                // both forms.
                if (&row != &form.rows[0]) continue;
                const std::vector<PdfWord> second = value(form.second, form.right);
                EXPECT_EQ(PdfCheck::Joined(second), "Herr Jürgen Großmann");
                for (const PdfWord& word : second)
                    EXPECT_NEAR(word.FontSize(), form.size, 0.05) << "a short name keeps the form's size";
            }
        }
    }
}

// Compares two prints of one form, first for a flat that is let and then for one the buyers live
// in. The first print has to be made before the fields change, because `let` stands for the
// earlier state.
TEST_F(Formular, ConsultationProtocolFollowsUseAndSettings) {
    const PdfCheck let = Print(Beratungsprotokoll);
    ExpectAll(let.Text(1), {"Immobilienerwerb als Kapitalanlage\n", "Erstgespräch", "Dr. Anna Müller Jürgen Müller\n",
                            "Stadtpalais Lindenhöfe, WE 07 3 Zimmer, 80m² 1 Stellplatz EUR 315.000,00\n"});

    // With the whole living area used by the owners, the purchase is no longer an investment and
    // the heading loses "als Kapitalanlage".
    immo->FlaecheSelbstgenutzt = immo->Wohnflaeche;
    // Zero rooms means unknown: the description goes straight from "WE 07" to "80m²" and does not
    // say "0 Zimmer".
    immo->Zimmer = 0;
    immo->Folgeberatungen = 1;
    const PdfCheck own = Print(Beratungsprotokoll);
    ExpectAll(own.Text(1), {"Immobilienerwerb\nGesprächsort\n", "WE 07 80m²"});
    // Heights count upwards, so the positive difference says that this section starts 44 pt higher
    // in the second print than in the first.
    EXPECT_NEAR(own.Word("Wirtschaftliches").Baseline() - let.Word("Wirtschaftliches").Baseline(), 44, 0.1);

    // A property without a unit is named without a comma after it.
    immo->Einheit.clear();
    ExpectAll(Print(Beratungsprotokoll).Text(1), {"Stadtpalais Lindenhöfe 80m²"});
}

// The agent is assigned to the first buyer alone. The second buyer's copy must leave the agent's
// line empty and not repeat the one printed before it.
TEST_F(Formular, ConversationProtocolIsPrintedForEachBuyerWithTheirOwnAgent) {
    AssignAgent(0, "Beispiel Immobilien GmbH");
    const PdfCheck pdf = Print(Gespraechsprotokoll);
    ExpectAll(pdf.Text(1), {"Antragsteller: Frau Dr. Anna Müller\n", "Vermittler: Beispiel Immobilien GmbH\n",
                            "Jörg Beispiel\n", "04109 Leipzig\n", "Mailadresse: post@firma.example\n"});
    // The copy for the second buyer begins on page 4, after three pages for the first.
    // "Vermittler:" followed directly by a newline proves that no name stands there.
    ExpectAll(pdf.Text(4), {"Antragsteller: Herr Jürgen Müller\n", "Telefonnummer: 0711 / 123456\n", "Vermittler:\n"});
}

TEST_F(Formular, ConsentNamesItsPurposeAndShowsTheApplicantsSideBySide) {
    const PdfCheck pdf = Print(Einverstaendnis);
    // A sentence can break at any width, so it is looked up in the flowing text, where line ends
    // count as spaces. The table below is checked with its line ends, which show what stands in
    // one row.
    EXPECT_THAT(pdf.FlowingText(), HasSubstr("die Anfrage prüfen und gegebenenfalls ein Finanzierungsangebot"));
    ExpectAll(pdf.Text(),
              {"Name Frau Dr. Anna Müller Herr Jürgen Müller\nAnschrift Am Schloßgarten 5 Am Schloßgarten 5\n"
               "70173 Stuttgart 70173 Stuttgart\nGeburtsdatum 12.04.1982 30.09.1979\n"
               "Staatsangehörigkeit deutsch deutsch\n"});
}

// Covers the rows that are worked out from others. Notary and transfer tax are taken from 300,000
// + 15,000 = 315,000: 2 % gives 6,300 and 5.5 % gives 17,325.
TEST_F(Formular, BrokerageOrderListsPricesAndFinancedCosts) {
    AssignAgent(0, "Beispiel Immobilien GmbH");
    immo->NotarProzent = 2;
    // A cost with a name but no amount is still listed, with a line to fill in and not with 0,00.
    immo->addWerbkost(2030, "Ohne Betrag", 0);
    // This loan gets no name, so its row is called by its place in the list, "Darlehen 3". Its
    // discount is 5 % of 10,000 = 500.
    CDarlehen& third = *immo->addDarlehen();
    third.SetBrutto(10'000);
    third.SetDisagioProzent(5);
    // Index 1 is the second loan of the example, the one printed as "KfW"; 4 % for 4,000 means
    // that it is a loan of 100,000.
    immo->Darlehen[1]->SetDisagioProzent(4);

    const PdfCheck pdf = Print(Vermittlungsauftrag);
    // Saxony's transfer tax is 5.5 percent.
    ExpectAll(
        pdf.Text(1),
        {"Wohnung: WE 07 EUR 300.000,00\nGaragen / Stellplätze: 1 Stellplatz EUR 15.000,00\n",
         "Notar und Grundbuch: ca. 2,00 % EUR 6.300,00\nGrunderwerbsteuer: 5,50 % EUR 17.325,00\n",
         "Ohne Betrag: EUR __________\nDisagio KfW: 4,00 % EUR 4.000,00\nDisagio Darlehen 3: 5,00 % EUR 500,00\n"});
    // The order on page 1 names the agent as a person, while the cancellation notice on page 2
    // gives the firm with its address and telephone number.
    ExpectAll(pdf.FlowingText(1), {"Die Erwerber beauftragen hiermit Jörg Beispiel verbindlich",
                                   "Objekt: Leipzig, Stadtpalais Lindenhöfe, Lindenstraße 12"});
    ExpectAll(pdf.FlowingText(2), {"[Beispiel Immobilien GmbH, Marktgasse 3, 04109 Leipzig, Tel. 0341",
                                   "die Mitteilung vor Ablauf der Frist absenden"});

    KeepBuyers(1);
    // The percent signs must be printed as they stand. Were this text used as a format pattern,
    // "%s" would be taken for a placeholder.
    immo->Vermittleranschrift = "die 100 %s GmbH";
    for (int financed : {0, 1}) {
        immo->BauzeitzinsenFinanzieren = financed;
        const std::string text = Print(Vermittlungsauftrag).FlowingText(1);
        EXPECT_THAT(text, HasSubstr("Der Erwerber beauftragt hiermit die 100 %s GmbH verbindlich"));
        // The comparison sets a bool against an int, which works because `financed` takes just the
        // values 0 and 1.
        EXPECT_EQ(text.find("Bauzeitzinsen:") != text.npos, financed);
    }
}

// Without an agent record the notice has to find its addressee in the texts of the property. The
// address text goes before the name, the name is used when there is no address, and a line of 45
// is left when both are empty.
TEST_F(Formular, TheCancellationNoticeNamesTheAgentOfTheOrderWithoutAnAgentRecord) {
    // The table below holds a pointer into this string, so it has to live as long as the table and
    // must not be changed.
    const std::string blank(45, '_');
    struct {
        const char *vermittler, *anschrift, *empfaenger;
    } const cases[] = {
        {"Karl Vermittlerich", "", "Karl Vermittlerich"},
        {"Karl Vermittlerich", "die 100 %s GmbH", "die 100 %s GmbH"},
        {"", "", blank.c_str()},
    };
    for (const auto& [vermittler, anschrift, empfaenger] : cases) {
        immo->Vermittler = vermittler;
        immo->Vermittleranschrift = anschrift;
        const PdfCheck pdf = Print(Vermittlungsauftrag);
        EXPECT_THAT(pdf.FlowingText(2), HasSubstr("gegenüber dem Vermittler [" + std::string(empfaenger) + "] durch"));
        // True for a name that is not empty, since the first character of "" is the terminating
        // zero. The case without a name is checked in the notice alone.
        if (*vermittler) {
            EXPECT_THAT(pdf.FlowingText(1), HasSubstr("beauftragen hiermit " + std::string(empfaenger)));
        }
    }
}

// The fee is the monthly rent times the months of the guarantee, plus 19 % VAT. With two months
// that is 2 × 500 + 2 × 50 = 1,100, VAT of 209 and a total of 1,309.
TEST_F(Formular, FirstLettingCostsMonthlyRentsPlusVat) {
    CMietJahr rent;
    rent.Jahr = 2025;
    rent.Objekt = 500;
    rent.ProGarage = 50;
    // The example's own rents have to go first, so that the amounts below can come from this one
    // year alone.
    immo->Mieten.DeleteAll();
    immo->Mieten.AddMietJahr(rent);
    // The parking space of the example is swapped for a garage, which has its own rent of 50 and
    // its own row.
    immo->AnzahlStellplatz = 0;
    immo->AnzahlGarage = 1;
    immo->MietgarantieMonate = 2;
    EXPECT_THAT(Print(Erstvermietung).Text(),
                HasSubstr("2 Monatskaltmieten Wohnung 1.000,00 EUR\n2 Monatskaltmieten 1 Garage 100,00 EUR\n"
                          "MwSt. 209,00 EUR\nGesamt 1.309,00 EUR\n"));

    // Without a garage its row disappears altogether, and one month takes the singular
    // "Monatskaltmiete": 500 + 95 = 595.
    immo->AnzahlGarage = 0;
    immo->MietgarantieMonate = 1;
    EXPECT_THAT(Print(Erstvermietung).Text(),
                HasSubstr("1 Monatskaltmiete Wohnung 500,00 EUR\nMwSt. 95,00 EUR\nGesamt 595,00 EUR\n"));
}

TEST_F(Formular, KitchenPriceIsSplitIntoNetPriceAndVat) {
    // The stored price includes the VAT. The net price is 5,950 / 1.19 = 5,000, which leaves 950
    // for the tax, so the total printed has to be the stored amount again.
    immo->Kueche = 5'950;
    ExpectAll(Print(Einbaukueche).Text(), {"Kaufpreis 5.000,00 EUR\nMwSt. 950,00 EUR\nGesamt 5.950,00 EUR\n",
                                           "Unterschrift(en) Angebotsempfänger"});
}

TEST_F(Formular, RentProtectionAsksForConsentOnlyWithAPartnerOffice) {
    // An id that leads to no firm counts as no partner office, so the paragraph about passing on
    // the data is left out.
    immo->IDPartnerbuero = 999;
    const PdfCheck without = Print(Mietschutzpolice);
    EXPECT_THAT(without.Text(), Not(HasSubstr("Partnerbüro")));
    EXPECT_NEAR(without.Word("Unterschrift(en)").Baseline(), 188, 0.1);

    immo->IDPartnerbuero = StoreFirm("Sicher & Partner");
    const PdfCheck with = Print(Mietschutzpolice);
    ExpectAll(with.FlowingText(), {"Sicher & Partner", "Marktgasse 3 04109 Leipzig weitergeleitet und gespeichert"});
    // The paragraph takes up room: the signature line moves from 188 down to 148, which is 40 pt
    // lower.
    EXPECT_NEAR(with.Word("Unterschrift(en)").Baseline(), 148, 0.1);
}

TEST_F(Formular, WhatTheCustomerReadsWrapsInsideThePageRatherThanShrinkBelowSevenPoints) {
    // The joined text is compared first, so an empty list of words fails there and does not slip
    // through the loop. The right margin is at 545, with 0.01 for rounding.
    const auto expectReadable = [](const std::vector<PdfWord>& words, const std::string& text) {
        EXPECT_EQ(PdfCheck::Joined(words), text);
        for (const PdfWord& word : words) {
            EXPECT_GE(word.FontSize(), 6.95) << word.text;
            EXPECT_LE(word.right, 545.01) << word.text;
        }
    };

    // The partner office of the rent-protection offer.
    const std::string partner =
        "Finanzberatungs- und Vermögensverwaltungsgesellschaft Mitteldeutschland für Kapitalanlagen mbH";
    immo->IDPartnerbuero = StoreFirm(partner);
    const PdfCheck offer = Print(Mietschutzpolice);
    EXPECT_TRUE(offer.IsTidy());
    const PdfWord first = offer.Word("Finanzberatungs-");
    // The area reaches to 595, the width of an A4 page and so beyond the margin. A word that
    // sticks out is then found and fails the check against 545, and is not merely missing.
    expectReadable(offer.WordsIn(1, first.left, 595, offer.Word("Prüfer").Baseline(), first.Baseline()), partner);

    // The flat's description on the consultation record.
    const PdfCheck consultation = Print(Beratungsprotokoll);
    EXPECT_TRUE(consultation.IsTidy());
    const std::string description = "2. Obergeschoss links, Balkon nach Süden";
    const double line = consultation.Word("Obergeschoss").Baseline();
    // A strip of one point under the baseline picks out a single line, so the description has to
    // stand on that line as a whole.
    expectReadable(consultation.WordsIn(1, 0, 545, line - 1, line), description);

    // A long co-buyer on the conversation record, with the captions of the rule below his last line.
    CPerson& second = immo->Erwerber[1]->Person;
    second.Titel = "Prof. Dr. Dr. h.c.";
    second.Vorname = "Hans-Joachim Friedrich Maximilian";
    second.Name = "Großmann-Schößler-von Überlingen-Württemberg";
    const PdfCheck conversation = Print(Gespraechsprotokoll);
    EXPECT_TRUE(conversation.IsTidy());
    // Page 4 is where the second buyer's copy begins. His name lies between the baseline of this
    // label and that of the caption "Vorname" under the rule.
    const PdfWord label = conversation.Word("Kunden/Antragsteller:", 4);
    const PdfWord caption = conversation.Word("Vorname", 4);
    const std::vector<PdfWord> name = conversation.WordsIn(4, 250, 545, caption.Baseline(), label.Baseline());
    expectReadable(name,
                   "Herr Prof. Dr. Dr. h.c. Hans-Joachim Friedrich Maximilian Großmann-Schößler-von "
                   "Überlingen-Württemberg");
    // This has to stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(name.empty());
    // The captions must have moved down with the name: the top of "Vorname" lies below the bottom
    // of the name's last word.
    EXPECT_LT(caption.top, name.back().bottom);
}

// Fills the fields of four forms with entries that are too long for one line and checks them by
// one table. A field passes when its words are there, are readable and end before the field does.
TEST_F(Formular, LongEntriesWrapInsideTheirFieldsAtSevenPointsOrMore) {
    const std::string entry = "Große Wohnanlage am Mühlengraben Große Wohnanlage am Mühlengraben";
    immo->Grundbuch = immo->Strasse = entry;
    immo->Miteigentumsanteil = "125/10.000 verbunden mit dem Sondereigentum Nr. 12";
    immo->Erwerber[0]->Person.Name = entry;
    immo->Erwerber[1]->Person.Name = entry;
    CObjektsteckbrief steckbrief;
    // Get ties the object to the profile of this property, so it comes before the fields are set;
    // Update stores them, as the form is printed from the database and not from this object.
    steckbrief.Get(immo->IDCompany, immo->Bezeichnung);
    // The profile's column holds 50 characters.
    const std::string standort = entry.substr(0, 49);
    steckbrief.Standort = standort;
    // The prices' section, whose column heading ends the location's field, prints only with something in it.
    steckbrief.TextfeldKaufpreis = "Preise auf Anfrage";
    steckbrief.Update();

    // Each field's words, and where the field ends: at the next column's label, or as the form's layout draws it.
    const PdfCheck contract = Print(Kaufvertragsdaten);
    const PdfCheck profile = Print(Objektsteckbrief);
    const PdfCheck conversation = Print(Gespraechsprotokoll);
    const PdfCheck form = Print(AnlageV);
    // Works for fields on page 1 whose label and following label each stand in the form as a word;
    // the other fields give their area directly.
    const auto between = [](const PdfCheck& pdf, const char* label, const char* next, double left, double right) {
        return pdf.WordsIn(1, left, right, pdf.Word(next).Baseline(), pdf.Word(label).Baseline());
    };
    // The left edge of the neighbouring column's label serves as the end of the field, so the
    // limit follows the layout and need not be written down as a number.
    const double contractEnd = contract.Word("Wohnfläche").left, profileEnd = profile.Word("Kaufpreisaufteilung").left;
    const PdfWord conversationLabel = conversation.Word("Kunden/Antragsteller:", 4);
    const struct {
        const char* field;
        std::vector<PdfWord> words;
        double right;
        // Left empty where the wording does not matter; then just the size and the right edge of
        // the words are checked.
        std::string text;
    } fields[] = {
        {"Grundbuch von", between(contract, "Grundbuch", "Blatt", 150, contractEnd), contractEnd, entry},
        {"Standort", between(profile, "Standort", "Kaufpreise", 150, profileEnd), profileEnd, standort},
        // The rule of the co-buyer's name ends where its caption "Name" does.
        {"Miterwerber",
         conversation.WordsIn(4, 250, 545, conversation.Word("Vorname", 4).Baseline(), conversationLabel.Baseline()),
         conversation.Word("Name", 4).right, "Herr Jürgen " + entry},
        // On the tax form the name's box ends at 270, and the location's field at 355.
        {"Anlage V", form.WordsIn(1, 70, 300, 638, 670), 270, "Dr. Anna " + entry},
        {"Lage", form.WordsIn(1, 70, 360, 536, 556), 355, "04229 Leipzig, " + entry},
        // Under the form the texts of the calculation, which name the buyers, end 70 pt before the income's amounts.
        {"Steuerrechnung", form.WordsIn(1, 0, 353, 60, 320), 353, ""},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        // Without words the loop below would check nothing, and an entry with no expected text
        // would pass unnoticed.
        EXPECT_FALSE(f.words.empty());
        if (!f.text.empty()) {
            EXPECT_EQ(PdfCheck::Joined(f.words), f.text);
        }
        for (const PdfWord& word : f.words) {
            EXPECT_GE(word.FontSize(), 6.95) << word.text;
            EXPECT_LE(word.right, f.right) << word.text;
        }
    }
    // The share stands right of its label, as far as the margin.
    const PdfWord share = contract.Word("Miteigentumsanteil");
    // Starting at the right edge of the label keeps the label itself out of the joined text. The
    // lower limit is the next label, so further lines of the share are included.
    const std::vector<PdfWord> shareWords =
        contract.WordsIn(1, share.right, 560, contract.Word("Flurstück").Baseline(), share.Baseline());
    EXPECT_EQ(PdfCheck::Joined(shareWords), immo->Miteigentumsanteil);
    for (const PdfWord& word : shareWords) {
        EXPECT_GE(word.FontSize(), 6.95) << word.text;
        EXPECT_LE(word.right, contract.Word("Wohnfläche").right + 200) << word.text;
    }
    for (const PdfCheck* pdf : {&contract, &profile, &conversation, &form}) EXPECT_TRUE(pdf->IsTidy());
}

// The first buyer has far more text than the second. Both must still be set in the same size, and
// the paragraph after them has to give way.
TEST_F(Formular, TheConsultationSetsBothBuyersInOneSizeOfSevenPointsOrMoreAndMovesOnBelowThem) {
    // Nine lines of the first buyer's address in a room of six.
    CErwerber& first = *immo->Erwerber[0];
    first.Person.Titel = "Prof. Dr. Dr. h.c.";
    first.Person.Vorname = "Hans-Joachim Friedrich Maximilian";
    first.Person.Name = "Großmann Schößler von Überlingen Württemberg";
    first.Adresse.Strasse = "Am Oberen Schützenweg der Gemeinde Hohenzollern 123a";
    const PdfCheck pdf = Print(Beratungsprotokoll);
    EXPECT_TRUE(pdf.IsTidy());
    const PdfWord next = pdf.Word("Außerdem");
    const std::vector<PdfWord> buyers =
        pdf.WordsIn(1, 0, 545, next.Baseline(), pdf.Word("Gesprächspartner").Baseline() - 1);
    ASSERT_FALSE(buyers.empty());
    EXPECT_THAT(PdfCheck::Joined(buyers), HasSubstr("Württemberg"));
    EXPECT_THAT(PdfCheck::Joined(buyers), HasSubstr("Herr Jürgen Müller"));
    for (const PdfWord& word : buyers) {
        EXPECT_GE(word.FontSize(), 6.95) << word.text;
        // Comparing with the first word also covers the second buyer. His short name and address
        // would fit at full size, but have to shrink as far as the long ones beside them.
        EXPECT_NEAR(word.FontSize(), buyers.front().FontSize(), 0.05) << word.text;
        EXPECT_LT(next.top, word.bottom) << word.text;
    }
}

TEST_F(Formular, KfwConsentNamesApplicantsAndExpertAndTicksTheUse) {
    immo->IDKFWSachv = StoreFirm("Energiebüro");
    ExpectAll(Print(KFWEinwilligung).FlowingText(),
              {"Name Müller Müller Vorname Anna Jürgen", "Name Dr. Paul Prüfer Firma/Unternehmen Energiebüro",
               "für Leipzig, Lindenstraße 12, Wohnung WE 07."});

    // A cross begins in the corner of its box.
    for (const auto& [ownUse, let, own] : {std::tuple{0, true, false}, {30, true, true}, {80, false, true}}) {
        // The flat has 80 m². With 0 of them used by the owners it is let, with 30 both boxes are
        // ticked, and with 80 just the one for own use.
        immo->FlaecheSelbstgenutzt = ownUse;
        const PdfCheck pdf = Print(KFWEinwilligung);
        const std::string operators = pdf.Operators();
        // The newline before the number is needed: "66.75 " alone would also be found inside
        // "166.75 ", and the cross for own use would count as one for letting.
        EXPECT_EQ(operators.find("\n66.75 ") != operators.npos, let) << ownUse;
        EXPECT_EQ(operators.find("\n166.75 ") != operators.npos, own) << ownUse;
    }
}

TEST_F(Formular, KfwConsentShowsTheInstallationsLogo) {
    // The logo is looked for under the program folder. Pointing that to the empty temporary folder
    // gives the first print no picture; "Do" is the PDF operator that paints one.
    report.Programmpfad = tempFolder;
    EXPECT_THAT(Print(KFWEinwilligung).Operators(), Not(HasSubstr(" Do")));
    // copy_file does not create folders, so the directory has to exist first. Both steps follow
    // the print without a logo.
    std::filesystem::create_directory(TempPath("pictures"));
    std::filesystem::copy_file(SamplePicture("red_blue.jpg"), TempPath("pictures/KFW.jpg"));
    EXPECT_THAT(Print(KFWEinwilligung).Operators(), HasSubstr(" Do"));
}

TEST_F(Formular, TwelveYearsSetTheSurplusAgainstTheRepayment) {
    // A loan of 120,000 at 3 % costs 3,600 a year; the rent is 6,000 and nothing is taxed.
    CImmobilie flat;
    flat.Kauf = flat.Fertigstellung = flat.Bezug = CDatum(1, 1, 2024);
    flat.Wohnflaeche = 50;
    flat.KpGrund = 150'000;
    CDarlehen& loan = *flat.addDarlehen();
    loan.SetBrutto(120'000);
    loan.SetNominalProzent(3);
    loan.SetTilgungProzent(0);
    loan.SetFestschreibung(10);
    CMietJahr rent;
    rent.Objekt = 500;
    flat.Mieten.AddMietJahr(rent);
    CTilgungInZwoelf page;
    // The page holds a pointer to the flat, so the changes made below show in the next print
    // without setting it again.
    page.Immobilie = &flat;

    // Without any repayment the total table has no column "Tilgung", so its current result is the 11th.
    ExpectAll(PdfCheck::Of(page).Text(),
              {"120.000 € x 7.71% = 9.252 € 771 €\n", "Abzüglich Überschuß aus Vermietung 2.400 € /12 200 €\n",
               "mtl. 571 €\n", "(siehe Spalte 11 der Tabelle)"});
    // A rate entered here replaces the 7.71 % used before: 120,000 × 8.5 % = 10,200 a year or 850
    // a month, less the surplus of 200 gives 650.
    flat.ZinssatzTilgung12Jahre = 8.5;
    const PdfCheck again = PdfCheck::Of(page);
    ExpectAll(again.Text(), {"120.000 € x 8,50% = 10.200 € 850 €\n", "mtl. 650 €\n"});
    // 842 pt is the long side of A4, so the page lies in landscape.
    EXPECT_EQ(again.GetPage(1).width, 842);

    // A rent of 1,200 leaves a loss of 2,400, which adds to the repayment: 850 + 200 = 1,050 a month.
    flat.Mieten.DeleteAll();
    rent.Objekt = 100;
    flat.Mieten.AddMietJahr(rent);
    const std::string loss = PdfCheck::Of(page).Text();
    ExpectAll(loss, {"10.200 € 850 €\n", "Zuzüglich Verlust aus Vermietung 2.400 € /12 200 €\n", "mtl. 1.050 €\n"});
    // The word "Verlust" already carries the sign, so the amount must stand without a minus; the
    // wording for a surplus must be gone as well.
    EXPECT_THAT(loss, Not(testing::AnyOf(HasSubstr("Abzüglich"), HasSubstr("Überschuß"), HasSubstr("-"))));
}

// A loss of earlier years lowers later taxes, so the result for 2026 depends on whether 2024 and
// 2025 were worked out before. The form has to do that by itself.
TEST_F(Formular, TwelveYearsCountTheLossesCarriedFromEarlierYears) {
    // Gives a new object at every call. Working out a year leaves traces in the property, so the
    // reference and the printed one must not share an object.
    const auto withLargeLoss = [this] {
        auto flat = LoadExampleProperty(immo->ID);
        flat->addWerbkost(2024, "Verlust", 500'000);
        return flat;
    };
    const auto reference = withLargeLoss();
    const CMoney withoutCarriedLoss = -reference->AufwandVorInvestmentfonds(2026);
    // Called for its effect, not for its result: it works out the two years with the loss, and the
    // same call for 2026 then gives another amount.
    reference->AufwandVorInvestmentfonds(2024, 2025);
    const CMoney surplus = -reference->AufwandVorInvestmentfonds(2026);
    // Makes sure that the carried loss changes the amount by more than 1,000. If both ways gave
    // the same, the form's figure would prove nothing.
    ASSERT_GT(surplus - withoutCarriedLoss, 1'000);

    const auto fresh = withLargeLoss();
    // The report takes a plain pointer, so `fresh` has to live until the print below is done.
    report.Immobilie = fresh.get();
    // The example repays its loans, so "Tilgung" is the 4th column and the current result the 12th.
    EXPECT_THAT(Print(TilgungInZwoelf).Text(), testing::AllOf(HasSubstr(surplus.Text(CMoney::Whole) + " € /12"),
                                                              HasSubstr("(siehe Spalte 12 der Tabelle)")));
}

TEST_F(Formular, ProfileIsCreatedWhenMissingAndPrintsTheRowsThatHaveValues) {
    const PdfCheck empty = Print(Objektsteckbrief);
    // A section without a row or a text of its own is left out with its heading.
    EXPECT_THAT(empty.Text(), testing::StartsWith("PRODUKTSTECKBRIEF\nStand 15.06.2024\nSeite 1 von 1"));
    // Printing alone has stored the missing profile, and the statement below relies on that row
    // having the ID 1.
    EXPECT_EQ(CountRows("objektsteckbrief"), 1);

    Sql("UPDATE objektsteckbrief SET Bezeichnung='Wohnen im Denkmal', Name='Lindenhöfe', Standort='Leipzig', "
        "Baujahr='1908', Gesamtvolumen=4200000, Gesamtwohnflaeche=1290.5, KpErdgeschossVon=3600, "
        "KpErdgeschossBis=3800, "
        "AnteilGrund=10, AnteilAltbau=15.5, AfAAltbau=2.5, AfANeubau=3, MieteVon=12, MieteStellplatzVon=60, Notar=1.5, "
        "Instandhaltung=0.5, Verwaltung='30 EUR mtl.', Mietpool='20 EUR', TextfeldNebenkosten='Alle Angaben ca.' WHERE "
        "ID=1");
    const PdfCheck filled = Print(Objektsteckbrief);
    // A range needs both ends: "3.600,00 bis 3.800,00" has them, while the rent of 12 has just its
    // lower one and is printed as a single amount. The rate of 3 for AfANeubau brings no row,
    // because no share goes with it.
    EXPECT_THAT(filled.Text(),
                HasSubstr("Wohnen im Denkmal\nLindenhöfe\nStand 15.06.2024\nObjektdaten\n"
                          "Standort Leipzig Gesamtvolumen 4.200.000,00 EUR\nBaujahr 1908 Gesamtwohnfläche 1.290,5 m²\n"
                          "Kaufpreise Kaufpreisaufteilung Anteil AfA\n"
                          "Erdgeschoss 3.600,00 bis 3.800,00 EUR / m² Grundstück ca. 10 %\nAltbau ca. 15,5 % 2,5 %\n"
                          "Mieterwartung\n12,00 EUR / m² Miete / Stellplatz 60,00 EUR\n"
                          "Nebenkosten\nNotar und Gericht ca. 1,5 % vom Notariellen Kaufpreis\n"
                          "Instandhaltungsrücklage 0,50 EUR mtl. / m²\nVerwaltung WEG 30 EUR mtl.\n20 EUR\n"
                          "Alle Angaben ca.\n"));
    EXPECT_NEAR(filled.Word("Nebenkosten").Baseline(), 301, 0.1);
}

TEST_F(Formular, AFormPrintsWhatIsKnownAndLeavesALineWhereItIsNot) {
    CMietJahr rent;
    rent.Jahr = 2024;
    // The monthly rent is known while the number of months is not. The form for the first letting
    // therefore prints "500,00 EUR" but leaves lines for the months, the VAT and the total.
    rent.Objekt = 500;
    immo->Mieten.DeleteAll();
    immo->Mieten.AddMietJahr(rent);
    immo->Ort = immo->Strasse = immo->Einheit = "";
    immo->Notar = CDatum();
    // Zero stands for "not entered" here and in the kitchen's price: the forms must leave a line
    // and not print 0,00 EUR.
    immo->MietgarantieMonate = 0;
    immo->Kueche = 0;
    // Buyers that are held here and not stored.
    for (CErwerber& erwerber : immo->Erwerber) erwerber.Adresse.ID = 0;

    const struct {
        page_kind::Code form;
        std::vector<std::string> parts;
    } faelle[] = {
        {KFWEinwilligung,
         {"Name Müller Müller Vorname Anna Jürgen", "Straße/Hausnummer Am Schloßgarten 5 Am Schloßgarten 5",
          "70173 Stuttgart 70173 Stuttgart",
          "Kaufvertrages für " + Line(20) + ", " + Line(25) + ", Wohnung " + Line(8) + "."}},
        // Without a notary's date the contract is made on the day of the purchase.
        {Kaufvertragsdaten, {"zur Protokollierung am 01.03.2024 ", "Notartermin findet statt am 01. März 2024,"}},
        {Vermittlungsauftrag, {"Notartermin findet statt am 01. März 2024, Notar Dr. Ute Siegel"}},
        {Erstvermietung,
         {Line(4) + " Monatskaltmieten Wohnung zu je 500,00 EUR " + Line(10) + " EUR MwSt. " + Line(10) +
          " EUR Gesamt " + Line(10) + " EUR"}},
        {Einbaukueche, {"Kaufpreis " + Line(10) + " EUR MwSt. " + Line(10) + " EUR Gesamt " + Line(10) + " EUR"}},
    };
    for (const auto& [form, parts] : faelle) {
        SCOPED_TRACE(form);
        // One property in one state serves all the cases, so a form must not rely on something
        // that was set for the form before it.
        const std::string text = Print(form).FlowingText();
        for (const std::string& part : parts) EXPECT_THAT(text, HasSubstr(part));
    }
}
