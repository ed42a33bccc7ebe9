/*
 * Prints the price list, the backorder list, the history of a piece and the sales forecast, and
 * checks grouping, wrapping, totals, page numbers and behaviour on failure. Most tests fill the
 * database through helpers, set the selection on a list object and read the printed text back from
 * a PdfCheck. The last two tests take away the database or a column that a query needs, and demand
 * that MakePdfFile returns false. After such a failure the schema is put back and the same object
 * must print again.
 */
#include <filesystem>

#include "estavio/parties/paz.h"
#include "estavio/parties/person.h"
#include "kdMercato/printing/backorder.h"
#include "kdMercato/printing/preisliste.h"
#include "kdMercato/printing/salesforecast.h"
#include "platform/desktop/output.h"
#include "tests/kdMercato/printing/print_test.h"

class Listen : public PrintTest {
protected:
    static void Modell(const std::string& referenz, const char* bezeichnung, const char* werk, const char* gehaeuse,
                       const char* band = "", const char* zusatz = "") {
        // The article is stored only by the Insert at the end, so each field has to be set before
        // it. The colour and both prices are the same for every article, which lets the tests vary
        // the rest.
        auto artikel = Make<COldArtikel>(referenz, 1000);
        artikel.Bezeichnung = bezeichnung;
        artikel.Merkmal2 = werk;
        artikel.Merkmal3 = gehaeuse;
        artikel.Merkmal3Zusatz = zusatz;
        artikel.Merkmal4 = "blau";
        artikel.Merkmal5 = band;
        artikel.EvPreis = 1990;
        artikel.Insert();
    }
};

TEST_F(Listen, ThePriceListGroupsArticlesAndLeavesOutWhatRepeats) {
    Hersteller("ALP", "Alpenrose");
    Hersteller("BER", "Bergwerk");
    CGlobal().Set("Warenwirtschaft Bezeichnung Merkmal3", "Gehäuse");
    // The articles are stored in reverse, so the order on paper must come from the list. "Klassik"
    // precedes "D'Or" because A-1 and A-2 precede A-3, not by the alphabet.
    Modell("B-1", "Stollen", "", "Titan");
    Modell("A-3", "D'Or", "Quarz", "Gold");
    Modell("A-2", "Klassik", "Quarz", "Stahl");
    Modell("A-1", "Klassik", "Automatik", "Stahl", "Leder", "poliert");
    // The same article with another strap: its line shows only "Textil" and the prices, and
    // "poliert" appears once.
    Modell("A-1", "Klassik", "Automatik", "Stahl", "Textil", "poliert");

    CPreisliste liste;
    liste.Title = "Preisliste";
    liste.Untertitel = "Gültig ab";
    liste.Datum = CDatum(1, 7, 2024);
    const PdfCheck pdf = Print(liste);
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_THAT(pdf.Text(1), HasSubstr("Alpenrose Preisliste\nGültig ab 01.07.2024\nReferenz Gehäuse UEP / € PP / €\n"
                                       "Klassik\nAutomatik\nA-1 Stahl blau Leder 1.000,00 1.990,00\npoliert\n"
                                       "Textil 1.000,00 1.990,00\nQuarz\nA-2 Stahl blau 1.000,00 1.990,00\n"
                                       "D'Or\nQuarz\nA-3 Gold blau 1.000,00 1.990,00\n-1-"));
    EXPECT_THAT(pdf.Text(2), AllOf(HasSubstr("Bergwerk"), HasSubstr("-2-")));
    std::string outline = pdf.Run({"pdftohtml", "-xml", "-stdout", "-i", "FILE"});
    // Line breaks are removed so that the nested outline can be compared as one string. Without an
    // outline, find returns npos and substr throws, which fails the test here.
    outline = Replaced(outline.substr(outline.find("<outline>")), "\n", "");
    EXPECT_THAT(outline, HasSubstr("Alpenrose</item><outline><item page=\"1\">Klassik</item><outline>"
                                   "<item page=\"1\">Automatik</item><item page=\"1\">Quarz</item></outline>"));

    // With one manufacturer selected, its page is numbered 1 although it was page 2 of the full
    // list.
    liste.HKurzAuswahl = "BER";
    EXPECT_THAT(Print(liste).Text(), AllOf(HasSubstr("B-1"), HasSubstr("-1-"), Not(HasSubstr("A-1"))));
    Sql("UPDATE artikel SET Einzelpreis=0.0125 WHERE Referenz1='B-1'");
    EXPECT_THAT(Print(liste).Text(), HasSubstr("B-1 Titan blau 0,0125 1.990,00")) << "a price keeps its decimals";
    Sql("UPDATE artikel SET Einzelpreis=0, EvPreis=0 WHERE Referenz1='B-1'");
    EXPECT_THAT(Print(liste).Text(), HasSubstr("B-1 Titan blau 0,00 0,00\n")) << "a price of nothing says so";
}

TEST_F(Listen, ThePriceListContinuesAGroupThatIsLongerThanAPage) {
    // The first 70 articles belong to "Klassik" and the last 10 to "Sport", so a page may continue
    // either group. The padded number keeps the order by text equal to the order by number.
    for (int i = 0; i < 80; ++i)
        Modell(Format("A-LANGE-REFERENZ-%03d", i), i < 70 ? "Klassik" : "Sport", "Quarz",
               "Edelstahl, schwarz beschichtet");
    CPreisliste liste;
    const PdfCheck pdf = Print(liste);
    EXPECT_EQ(Count(pdf.Text(), "A-LANGE"), 80);
    ExpectOnPages(pdf, pdf.PageCount(), "UEP");
    // The case wraps: on one line it would be smaller than 7 pt.
    ExpectOnPages(pdf, pdf.PageCount(), "Edelstahl, schwarz blau");
    // Each page goes on with the group it continues, under that group's designation and feature.
    ASSERT_GT(pdf.PageCount(), 2);
    for (int page = 1; page <= pdf.PageCount(); ++page)
        EXPECT_THAT(pdf.Text(page), testing::AnyOf(HasSubstr("PP / €\nKlassik\nQuarz\nA-LANGE"),
                                                   HasSubstr("PP / €\nSport\nQuarz\nA-LANGE")))
            << page;
}

TEST_F(Listen, ThePriceListWrapsALongFeatureInItsColumnAtSevenPointsOrMore) {
    const std::string gehaeuse = "Edelstahl, schwarz beschichtet, mit Saphirglas";
    Modell("A-1", "Klassik", "Quarz", gehaeuse.c_str());
    Modell("A-2", "Klassik", "Quarz", "Gold");
    CPreisliste liste;
    const PdfCheck pdf = Print(liste);
    EXPECT_TRUE(pdf.IsTidy());
    // The column begins at 130 and the next one at 230.
    const PdfWord first = pdf.Word("Edelstahl,");
    // The area runs from the feature's first line down to just above the baseline of A-2, so it
    // takes in all lines of the wrapped feature and leaves out "Gold" beside A-2.
    const std::vector<PdfWord> words = pdf.WordsIn(1, 129, 230, pdf.Word("A-2").Baseline() + 1, first.Baseline());
    EXPECT_EQ(PdfCheck::Joined(words), gehaeuse);
    for (const PdfWord& word : words) {
        EXPECT_GE(word.FontSize(), 6.95) << word.text;
        // A gap of 5 pt must remain before the next column.
        EXPECT_LE(word.right, 225) << word.text;
    }
    // The next article follows below the feature's last line.
    ASSERT_FALSE(words.empty());
    // Heights grow upwards, so "below" means a smaller value: the top of A-2 lies under the bottom
    // of the last wrapped word.
    EXPECT_LT(pdf.Word("A-2").top, words.back().bottom);
}

TEST_F(Listen, ThePriceListBreaksALongArticleNumberInItsColumnAtItsOwnSize) {
    // Forty characters, the most a number holds: at the list's 12 pt about 230 pt wide, in a column of 90. It is
    // broken after its hyphens or between its words, with no character added.
    for (const std::string nummer :
         {"KRANICH-AUTOMATIK-38-EDELSTAHL-SAPH-0001", "KRANICH AUTOMATIK 38 EDELSTAHL SAPH 001"}) {
        SCOPED_TRACE(nummer);
        // True only in the second pass, the one whose number has blanks. The articles of the first
        // pass must go, or "KRANICH-ZEIT" and "Stahl" would be on the list twice and the positions
        // taken from them would be ambiguous.
        if (nummer.find(' ') != std::string::npos) Sql("DELETE FROM artikel");
        Modell(nummer, "Klassik", "Quarz", "Stahl");
        Modell("KRANICH-ZEIT", "Klassik", "Quarz", "Titan");
        CPreisliste liste;
        const PdfCheck pdf = Print(liste);
        EXPECT_TRUE(pdf.IsTidy());
        // The column ends at 120, where the features begin at 130.
        const PdfWord next = pdf.Word("KRANICH-ZEIT");
        // "KRANICH-ZEIT" sorts behind either long number and so marks the lower end; the baseline
        // of "Stahl" marks the number's first line.
        const std::vector<PdfWord> words = pdf.WordsIn(1, 0, 125, next.Baseline() + 1, pdf.Word("Stahl").Baseline());
        EXPECT_EQ(PdfCheck::Joined(words), nummer);
        EXPECT_LT(words.back().bottom, words.front().bottom) << "on one line";
        for (const PdfWord& word : words) {
            // The number must keep its 12 pt: shrinking it to fit the column is not accepted here,
            // unlike a long feature, which may go down to 7 pt.
            EXPECT_NEAR(word.FontSize(), 12, 0.05) << word.text;
            EXPECT_LE(word.right, 120.5) << word.text;
        }
        // The next article follows below the number's last line.
        ASSERT_FALSE(words.empty());
        EXPECT_LT(next.top, words.back().bottom);
    }
}

TEST_F(Listen, TheBackorderListShowsWhatIsOutstanding) {
    const unsigned kunde = Adresse("Juwelier", "K-7");
    Hersteller("A", "Alpenrose", Adresse("Werk", "L-1"));
    const unsigned auftrag = Beleg<CAuftrag>(11, kunde).ID;
    // A piece booked to an order position reduces what is outstanding: 3,5 − 1 leaves 2,5 of A1,
    // worth 250,00 at 100,00 each. Of A2 nothing is left, 1 − 1, so it does not appear in any
    // list.
    Ware("A1", 0, {{alr::AuftragsPosition, AuftragsPos(auftrag, "A1", 3.5, 100).ID}});
    Ware("A2", 0, {{alr::AuftragsPosition, AuftragsPos(auftrag, "A2", 1, 100).ID}});
    AuftragsPos(Beleg<CAuftrag>(12, Adresse("Uhrenhaus")).ID, "B1", 2, 50);
    for (const char* referenz : {"B1", "A1", "A1"}) Ware(referenz, 10, {{alr::Bestellung, 1}});
    // The third A1 ordered has already arrived, so the list of open orders shows 2 of them and not
    // 3.
    Ware("A1", 10, {{alr::Bestellung, 1}, {alr::Wareneingang, 1}});

    constexpr struct {
        CBackorder::Art art;
        const char *referenz, *kopf, *tabelle;
    } cases[] = {
        {CBackorder::OffeneBestellungen, "", "Backorder 15.06.2024",
         "Bezeichnung\nA1 2 Stück Uhr A1\nB1 1 Stück Uhr B1\nGesamtmenge 3 Stück\n"},
        {CBackorder::OffeneBestellungen, "A", "Kundennummer: L-1", "Bezeichnung\nA1 2 Stück Uhr A1\nGesamtmenge 2"},
        {CBackorder::AuftraegeDesKunden, "", "Kundennummer: K-7",
         "Preis €\n11, 05.03.07 A1 2,5 Stück Uhr A1 250,00\nGesamtmenge 2,5 Stück Gesamtpreis 250,00"},
        {CBackorder::AlleAuftraege, "", "Kunde Auftrag, vom",
         "Juwelier 11, 05.03.07 A1 2,5 Stück Uhr A1\nUhrenhaus 12, 05.03.07 B1 2 Stück Uhr B1\n"
         "Gesamtmenge 4,5 Stück\n"},
    };
    CBackorder liste;
    for (const auto& c : cases) {
        liste.Listenart = c.art;
        liste.Referenz = c.referenz;
        // The list object is used for all cases, so the customer has to be reset to 0 for those
        // that are not about one customer.
        liste.IDAdr = c.art == CBackorder::AuftraegeDesKunden ? kunde : 0;
        EXPECT_THAT(Print(liste).Text(), AllOf(HasSubstr(c.kopf), HasSubstr(c.tabelle)));
    }
}

TEST_F(Listen, TheBackorderListAddsUpItsPrintedLines) {
    // 1,5 × 3,33 = 4,995 and 1,5 × 7,77 = 11,655 round up, 0,125 × 0,99 = 0,12375 down: 16,78, where the unrounded
    // lines make 16,77.
    const unsigned kunde = Adresse("Juwelier", "K-7");
    const unsigned auftrag = Beleg<CAuftrag>(11, kunde).ID;
    AuftragsPos(auftrag, "A1", 1.5, 3.33);
    AuftragsPos(auftrag, "A2", 1.5, 7.77);
    AuftragsPos(auftrag, "A3", 0.125, 0.99);
    CBackorder liste;
    liste.Listenart = CBackorder::AuftraegeDesKunden;
    liste.IDAdr = kunde;
    // The quantities are added unrounded, 1,5 + 1,5 + 0,125 = 3,125, while the values are rounded
    // line by line.
    EXPECT_THAT(Print(liste).Text(), HasSubstr("A1 1,5 Stück Uhr A1 5,00\n11, 05.03.07 A2 1,5 Stück Uhr A2 11,66\n"
                                               "11, 05.03.07 A3 0,125 Stück Uhr A3 0,12\n"
                                               "Gesamtmenge 3,125 Stück Gesamtpreis 16,78"));
}

TEST_F(Listen, TheBackorderListNamesEveryCustomerAndAddsUpOnlyWhatItPrints) {
    // Customers without a search term: a company, and a person whose name comes from the person.
    CAdresse firma;
    firma.FirmenName = "Uhrenhaus";
    const unsigned idFirma = firma.Insert();
    CAdresse privat;
    // This address holds a town but no name, so the list has to build "Dr. Eva Berg" from the
    // title, first name and name of the person linked to it.
    privat.Ort = "Musterstadt";
    const unsigned idPrivat = privat.Insert();
    CPerson person;
    person.Titel = "Dr.";
    person.Vorname = "Eva";
    person.Name = "Berg";
    person.AssignAdresse(idPrivat);
    person.Insert();
    // The link follows the Insert, when the person is stored and can be referred to.
    CPAZ().Add(person, idPrivat);
    AuftragsPos(Beleg<CAuftrag>(11, idFirma).ID, "A1", 1, 0);
    AuftragsPos(Beleg<CAuftrag>(12, idPrivat).ID, "B1", 2, 12.5);
    AuftragsPos(Beleg<CAuftrag>(13, idPrivat).ID, "C1", 1, 4);

    const struct {
        CBackorder::Art art;
        unsigned idAdr;
        std::string tabelle;
    } cases[] = {
        // The lines of all customers show no value, so there is no total of values either.
        {CBackorder::AlleAuftraege, 0,
         "Uhrenhaus 11, 05.03.07 A1 1 Stück Uhr A1\nDr. Eva Berg 12, 05.03.07 B1 2 Stück Uhr B1\n"
         "Dr. Eva Berg 13, 05.03.07 C1 1 Stück Uhr C1\nGesamtmenge 4 Stück\n"},
        // A value of nothing, and a total of nothing, print their zero.
        {CBackorder::AuftraegeDesKunden, idFirma,
         "11, 05.03.07 A1 1 Stück Uhr A1 0,00\nGesamtmenge 1 Stück Gesamtpreis 0,00"},
        {CBackorder::AuftraegeDesKunden, Adresse("Juwelier"), "Preis €\nGesamtmenge Gesamtpreis 0,00"},
    };
    CBackorder liste;
    // The last case is a customer without orders: the table has no lines, its quantity stays
    // blank, and the total value still prints as 0,00.
    for (const auto& c : cases) {
        liste.Listenart = c.art;
        liste.IDAdr = c.idAdr;
        const std::string text = Print(liste).Text();
        EXPECT_THAT(text, HasSubstr(c.tabelle));
        EXPECT_EQ(Count(text, "Gesamtpreis"), c.art == CBackorder::AlleAuftraege ? 0 : 1) << text;
    }
}

TEST_F(Listen, ALongBackorderListHasItsTotalsOnce) {
    const unsigned auftrag = Beleg<CAuftrag>(11, Adresse("Juwelier Beispiel und Söhne am Markt")).ID;
    for (int i = 0; i < 30; ++i) {
        CAuftragsPos position = AuftragsPos(auftrag, "A", 1, 10);
        position.Text = Words(50);
        // AuftragsPos has already stored the position, so the added text needs an Update. 30
        // positions of 50 words give the 1500 expected below.
        position.Update();
    }
    CBackorder liste;
    liste.Listenart = CBackorder::AlleAuftraege;
    const PdfCheck pdf = Print(liste);
    EXPECT_EQ(Count(pdf.Text(), "Wort"), 1500);
    EXPECT_EQ(Count(pdf.Text(), "Gesamtmenge"), 1);
    EXPECT_THAT(pdf.Text(pdf.PageCount()), HasSubstr("Gesamtmenge 30 Stück"));
    ExpectOnPages(pdf, pdf.PageCount(), "Kunde Auftrag, vom");
}

TEST_F(Listen, TheHistoryListsEveryShownBookingOverAsManyPagesAsItTakes) {
    const unsigned auswahl = Beleg<CLieferschein>(1234, Adresse("Juwelier")).ID, weg = Beleg<CLieferschein>(0).ID;
    // The bookings are printed in this sequence, except the one to the order position, which has
    // no line in the history. A return shows the day of its booking, 15.06.2024, and not the
    // 05.03.2007 of the note it refers to.
    CWare ware = Ware("A", 1,
                      {{alr::Wareneingang, Kreditor(1, Adresse("Werk")).ID},
                       {alr::Auswahl, auswahl},
                       {alr::AuftragsPosition, 1},
                       {alr::AuswahlZurueck, auswahl},
                       {alr::Auswahl, weg},
                       {alr::AuswahlZurueck, weg}},
                      "S1");
    // The bookings to this note remain, so its two lines are still printed: the first with neither
    // number, date nor address, the second with only the day of the return.
    Sql(Format("DELETE FROM lieferschein WHERE ID=%u", weg));  // A note deleted since, which prints blank.
    // A piece is credited only once for each invoice.
    for (int i = 1; i <= 30; ++i) {
        // New documents in every pass give 60 further bookings, enough for three pages. Their
        // number 0 is left blank on paper.
        ware.AddTo(alr::Rechnung, Beleg<CRechnung>(0).ID);
        ware.AddTo(alr::Gutschrift, Beleg<CGutschrift>(0).ID);
    }
    Vorhanden(alr::Umbau, 99);
    EXPECT_TRUE(ware.AddTo(alr::Umbau, 99));

    CWarengeschichte geschichte;
    geschichte.IDWare = ware.ID;
    const PdfCheck pdf = Print(geschichte);
    EXPECT_THAT(
        pdf.Text(1),
        HasSubstr("Warenhistorie\nA Uhr A\nGehäusenummer: S1\nDokument Belegnummer Datum Adresse\n"
                  "Wareneingang RE-7 05.03.2007 Werk\nAuswahllieferschein 1234 05.03.2007 Juwelier\n"
                  "Von Auswahl zurück 1234 15.06.2024 Juwelier\nAuswahllieferschein\nVon Auswahl zurück 15.06.2024\n"
                  "Rechnung 05.03.2007\n"
                  "Gutschrift 05.03.2007\n"));
    EXPECT_NEAR(pdf.Word("Wareneingang").Baseline(), 562, 0.1);
    EXPECT_EQ(Count(pdf.Text(), "Gutschrift"), 30);
    ExpectOnPages(pdf, 3, "Dokument Belegnummer");
    ASSERT_EQ(pdf.PageCount(), 3);
    for (int page = 1; page <= 3; ++page) EXPECT_THAT(pdf.Text(page), HasSubstr(Format("Seite %d / 3", page)));

    // No piece has this ID, so there is nothing to print and no file is made.
    geschichte.IDWare = 999;
    EXPECT_FALSE(geschichte.MakePdfFile("Historie", false));
}

TEST_F(Listen, NothingIsPrintedWithoutADatabase) {
    SetDefaultDatabase(nullptr);
    EXPECT_FALSE(CPreisliste().MakePdfFile("Dokument", false));
}

TEST_F(Listen, NothingIsPrintedFromAFailedQuery) {
    auto rechnung = Beleg<CRechnung>(1);
    CRechnungY andere = RechnungY(1);
    RechnungsPos(andere.ID, "A", 1, 10);
    Modell("A-1", "Klassik", "Quarz", "Stahl");
    CWarengeschichte geschichte;
    // One piece serves two cases: its booking gives both the invoice and the history a row to
    // read.
    geschichte.IDWare = Ware("A-1", 10, {{alr::Rechnung, rechnung.ID}}).ID;
    CPreisliste preisliste;
    CBackorder backorder;
    CSalesForecast forecast;

    const struct {
        CPDF& document;
        std::string table, column;
    } cases[] = {{rechnung, "warengeschichte", "IDParent"}, {andere, "rechnungspositionen", "IDRechnung"},
                 {geschichte, "warengeschichte", "IDWare"}, {backorder, "waren", "Referenz1"},
                 {preisliste, "artikel", "Merkmal2"},       {forecast, "wertauswahl", "Type"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table + "." + c.column);
        // Printing once with the schema intact shows that the document works, so the failure below
        // can only come from the renamed column.
        PdfCheck::Of(c.document);
        // The table stays and only one column is missing, so the query itself fails. An empty
        // table would be no failure and would not test this.
        Sql("ALTER TABLE " + c.table + " RENAME COLUMN " + c.column + " TO Verlegt");
        ExpectSqlErrors();
        // Emptied so that the notice counted below belongs to this document alone.
        messages.clear();
        EXPECT_FALSE(c.document.MakePdfFile("Dokument", true));
        EXPECT_THAT(messages, ::testing::ElementsAre(HasSubstr("Die Daten konnten nicht gelesen werden.")));
        // A failed print must not leave a half-written file behind.
        EXPECT_TRUE(std::filesystem::is_empty(tempFolder));

        // The cases hold references, so comparing addresses tells which document is at hand. The
        // HTML output is checked for this one as well: it must fail without having written part of
        // a page.
        if (&c.document == &andere) {
            const output::Capture page;
            EXPECT_FALSE(andere.HTMLOutput());
            EXPECT_EQ(page.Text(), "");
        }
        // The column must get its name back before the next case. warengeschichte is used twice,
        // with IDParent and with IDWare, and a column still called "Verlegt" would make the second
        // renaming fail.
        Sql("ALTER TABLE " + c.table + " RENAME COLUMN Verlegt TO " + c.column);
        EXPECT_TRUE(PdfCheck::Of(c.document).IsValid()) << "the failure is forgotten";
    }
}
