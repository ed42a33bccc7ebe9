/*
 * Prints invoices, credits, delivery notes, orders and stock lists to PDF and checks the text in
 * reading order, and where it matters the position and font size of single words. A test stores
 * addresses, documents and pieces through the helpers of PrintTest, books the pieces to the
 * documents, and hands a document to Print, whose PdfCheck answers the questions. The order of a
 * piece's bookings decides the heading it is printed under. Several tests print the same object
 * again after a change, so nothing may be kept from the print before. Notices to the clerk collect
 * in messages, which a test clears before it counts them.
 */
#include <cmath>
#include <set>

#include "estavio/parties/lieferadresse.h"
#include "estavio/parties/user.h"
#include "examples/trade/trade_sample.h"
#include "kdMercato/records/warenbestand.h"
#include "tests/kdMercato/printing/print_test.h"
#include "tests/support/window_envelope.h"

using BelegPdf = PrintTest;

TEST_F(BelegPdf, AnInvoiceWithoutADeliveryNote) {
    auto rechnung = Beleg<CRechnung>(12345, Adresse("Juwelier", "K-7"));
    CUser user;
    user.Name = "Müller";
    // The clerk has to be stored first, since the invoice refers to him by ID. This ID and the two
    // texts are set on the object alone, with no Update: the head is printed from the object.
    rechnung.IDUser = user.Add();
    rechnung.Obertext = "Vielen Dank.";
    rechnung.Untertext = "Zahlbar sofort.";
    // The two pieces of A share reference and price and become one line of 2 × 100,00 with both
    // case numbers, although B is booked between them. B has no number and so gets no such line.
    // 250,00 at 19 % gives 47,50 and 297,50.
    Ware("A", 100, {{alr::Rechnung, rechnung.ID}}, "S1");
    Ware("B", 50, {{alr::Rechnung, rechnung.ID}});
    Ware("A", 100, {{alr::Rechnung, rechnung.ID}}, "S2");

    const PdfCheck pdf = Print(rechnung);
    // The recipient's block stands in the window of the envelope, below the clerk and the customer number.
    EXPECT_THAT(pdf.Text(), HasSubstr("Bearbeiter: Müller\nKundennummer: K-7\nJuwelier\nMarktstraße 12\n"
                                      "12345 Musterstadt\nRechnung 12345 05.03.2007\nVielen Dank.\n"
                                      "Referenz Menge Bezeichnung Preis € Gesamt €\n"
                                      "A 2 Stück Uhr A 100,00 200,00\nGehäusenummern: S1, S2\n"
                                      "B 1 Stück Uhr B 50,00 50,00\n"
                                      "Gesamtmenge 3 Stück Gesamt 250,00\nMwSt. 19 % 47,50\nGesamtbetrag 297,50\n"
                                      "Zahlbar sofort.\nSeite 1 / 1 printed by kandora"));
    // Positions are in points and grow upwards from the foot of the page: the totals stand at 218,
    // the footer at 100, and amounts end at the right margin of 545.
    EXPECT_NEAR(pdf.Word("Gesamtmenge").Baseline(), 218, 0.1);
    EXPECT_NEAR(pdf.Word("297,50").right, 545, 0.1);
    EXPECT_NEAR(pdf.Word("Seite").Baseline(), 100, 0.1);

    // The year alone moves the invoice to the 16 % rate: 250,00 gives 40,00 and 290,00. Without
    // VAT, below, both the VAT line and the grand total go, and the closing text follows the net
    // total directly.
    rechnung.Datum.Jahr = 2006;
    EXPECT_THAT(Print(rechnung).Text(), HasSubstr("Gesamt 250,00\nMwSt. 16 % 40,00\nGesamtbetrag 290,00"));
    rechnung.KeineMwSt = 1;
    EXPECT_THAT(Print(rechnung).Text(), HasSubstr("Gesamt 250,00\nZahlbar"));
}

TEST_F(BelegPdf, TheSampleInvoiceNamesItsRecipientAndItsRate) {
    const TradeSample sample = StoreTradeSample();
    CRechnung rechnung;
    ASSERT_TRUE(rechnung.Seek(sample.rechnung));
    EXPECT_THAT(Print(rechnung).Text(),
                AllOf(HasSubstr("Kundennummer: 10042\nFirma\nJuwelier Beispiel\n"
                                "Marktstraße 12\n12345 Musterstadt\nRechnung 3001 "),
                      HasSubstr("Gesamt 6.330,00\nMwSt. 19 % 1.202,70\nGesamtbetrag 7.532,70\n")));
    EXPECT_EQ(CountRows("global", "Wert LIKE 'FAKTURIERUNG Beginn %' AND Zahl > 0 AND Text = ''"), 5)
        << "a number's row holds no text";
}

TEST_F(BelegPdf, AResoldPieceStandsUnderTheDocumentThatLedToEachSale) {
    const unsigned erster = Beleg<CLieferschein>(71).ID, zweiter = Beleg<CLieferschein>(72).ID;
    auto alt = Beleg<CRechnung>(81), neu = Beleg<CRechnung>(82);
    auto gutschrift = Beleg<CGutschrift>(91);
    // The sequence is the piece's history and must stay as it is: a sale looks back to the
    // delivery note before it, a credit to the invoice before it. So invoice 81 names note 71,
    // credit 91 names invoice 81, and invoice 82 names note 72, not 71.
    Ware("A", 10,
         {{alr::Lieferschein, erster},
          {alr::Rechnung, alt.ID},
          {alr::Gutschrift, gutschrift.ID},
          {alr::Lieferschein, zweiter},
          {alr::Rechnung, neu.ID}},
         "S1");
    // This piece was sold with no delivery note and stands in a group of its own after the one
    // that has a note.
    Ware("A", 10, {{alr::Rechnung, neu.ID}}, "S2");

    const std::string zeile = "A 1 Stück Uhr A 10,00 10,00\nGehäusenummer: ";
    EXPECT_THAT(Print(alt).Text(), HasSubstr("Lieferschein 71 vom 05.03.2007\n" + zeile + "S1\nGesamtmenge 1"));
    EXPECT_THAT(Print(gutschrift).Text(), AllOf(HasSubstr("Gutschrift 91 05.03.2007"), HasSubstr("Gesamtbetrag 11,90"),
                                                HasSubstr("Rechnung 81 vom 05.03.2007\n" + zeile + "S1\n")));
    EXPECT_THAT(Print(neu).Text(),
                HasSubstr("Lieferschein 72 vom 05.03.2007\n" + zeile + "S1\nOhne Lieferschein\n" + zeile + "S2\n"));
}

TEST_F(BelegPdf, EachKindHasItsTitleColumnsAndTotals) {
    const unsigned kunde = Adresse("Juwelier", "K-7"), lieferant = Adresse("Werk");
    // The customer's delivery address replaces the customer on the delivery note, which shows
    // "Filiale" and K-8. The order confirmation keeps "Juwelier" and K-7.
    CLieferadresse().Add(kunde, Adresse("Filiale", "K-8"));
    Hersteller("A", "Alpenrose", lieferant);
    auto auftrag = Beleg<CAuftrag>(11, kunde);
    auto bestellung = Beleg<CBestellung>(12, lieferant);
    auto kreditor = Kreditor(1, lieferant);
    auto lieferschein = Beleg<CLieferschein>(13, kunde), kollektion = Beleg<CLieferschein>(14, kunde);
    // The kind has to be set before the bookings below, because AddTo is given the document's
    // ALRType.
    kollektion.ALRType = alr::Kollektion;
    kollektion.Type = CLieferschein::Kollektion;
    kollektion.NurOffenePositionen = 1;
    AuftragsPos(auftrag.ID, "A", 2, 1000);
    CWare ware = Ware("A", 1000, {}, "S1");
    // Set ahead of the AddTo calls, as no Update follows. The goods-received note prints this
    // purchase price, 600,00, where the delivery notes print the 1.000,00 of the piece.
    ware.EkFremd = 600;
    ware.Text = "Automatik";
    // The order is booked before both delivery notes, so both print "Auftrag 11" as their heading.
    // The collection note lies between the order and the ordinary note and does not become the
    // heading of the latter.
    for (CALR* beleg : std::initializer_list<CALR*>{&bestellung, &kreditor, &auftrag, &kollektion, &lieferschein})
        ware.AddTo(beleg->ALRType, beleg->ID);
    CWarenbestand bestand;
    bestand.AddIDWare(ware.ID);
    bestand.Einzeln = true;

    const std::string geliefert =
        "Auftrag 11 vom 05.03.2007\nA 1 Stück Uhr A 1.000,00 1.000,00\nAutomatik\nGehäusenummer: S1\n"
        "Gesamtmenge 1 Stück Gesamt 1.000,00\nSeite";
    // The cases hold references, so each document keeps the state given to it above. The order
    // confirmation prints its position of 2 pieces, 2.000,00, and not the single piece booked to
    // it, which is why its table differs from the text of the delivery notes.
    const struct {
        CALR& beleg;
        std::string kopf, tabelle;
    } cases[] = {
        {auftrag,
         "Bearbeiter:\nKundennummer: K-7\nJuwelier\nMarktstraße 12\n12345 Musterstadt\nAuftragsbestätigung: 11 ",
         "A 2 Stück Uhr A 1.000,00 2.000,00\nGesamtmenge 2 Stück Gesamt 2.000,00"},
        {lieferschein, "Bearbeiter:\nKundennummer: K-8\nFiliale\nMarktstraße 12\n12345 Musterstadt\nLieferschein: 13 ",
         geliefert},
        {kollektion, "Kollektionslieferschein: 14 (nur offene Positionen per 15.06.2024) 05.03.2007", geliefert},
        {bestellung, "Bearbeiter:\nKundennummer:\nWerk\nMarktstraße 12\n12345 Musterstadt\nBestellung 12 ",
         "Bezeichnung\nA 1 Stück Uhr A\nAutomatik\nGesamtmenge 1 Stück\nSeite"},
        {kreditor, "Bearbeiter:\nKundennummer:\nWareneingangsprotokoll RE-7 ",
         "Preis CHF Gesamt CHF\nA 1 Stück Uhr A 600,00 600,00\nAutomatik\nGeh"},
        {bestand, "Warenbestand 15.06.2024 - 12:00:00",
         "Uhr A\nAutomatik\nGehäusenummer: S1\nGesamtmenge 1 Stück\nSeite"},
    };
    for (const auto& c : cases) EXPECT_THAT(Print(c.beleg).Text(), AllOf(HasSubstr(c.kopf), HasSubstr(c.tabelle)));
}

TEST_F(BelegPdf, EightyWrappingPositionsStayOnThePaperWithTheTotalsLast) {
    auto rechnung = Beleg<CRechnung>(1);
    rechnung.Obertext = Words(60);
    std::vector<unsigned> lieferscheine;
    // One note for every seven pieces: i runs 0, 7, … 77 and makes 12 notes numbered 1 to 12. The
    // last index used below is 79 / 7 = 11, a group of three pieces.
    for (int i = 0; i < 80; i += 7) lieferscheine.push_back(Beleg<CLieferschein>(1 + i / 7).ID);
    for (int i = 0; i < 80; ++i) {
        CWare ware = Ware(Format("LANGE-REFERENZ-%05d", i), 1000, {{alr::Lieferschein, lieferscheine[i / 7]}}, "S1");
        ware.Bezeichnung = Words(20);
        ware.Text = Words(30);
        ware.MengenEinheit = "Packungen";
        ware.AddTo(alr::Rechnung, rechnung.ID);
    }
    const PdfCheck pdf = Print(rechnung);
    const int pages = pdf.PageCount();
    ASSERT_GT(pages, 5);
    // The opening text has 60 words, and each of the 80 pieces has 20 in its designation and 30 in
    // its text. A line lost or printed twice at a page break changes the count of 4060.
    EXPECT_EQ(Count(pdf.Text(), "Wort"), 60 + 80 * 50);
    EXPECT_EQ(Count(pdf.Text(), "Gesamtbetrag"), 1);
    // 80 × 1.000,00 is 80.000,00 net, with 19 % 95.200,00, printed on the last page only.
    EXPECT_THAT(pdf.Text(pages),
                AllOf(HasSubstr("Gesamtbetrag 95.200,00"), HasSubstr(Format("Seite %d / %d", pages, pages))));
    ExpectOnPages(pdf, pages, "Referenz Menge Bezeichnung");
    for (int page = 1; page <= pages; ++page)
        for (const PdfWord& word : pdf.GetPage(page).words)
            EXPECT_TRUE(word.text != "Wort" || word.Baseline() > 237) << "page " << page;
}

TEST_F(BelegPdf, TextsLongerThanAPageLoseNoWord) {
    auto rechnung = Beleg<CRechnung>(1);
    // Each of the three texts is too long for a page, so each must be split within itself. 3 × 900
    // words are expected back, and a single total of 100,00 plus 19 %.
    rechnung.Obertext = rechnung.Untertext = Words(900);
    CWare ware = Lagerware("A", 100);
    ware.Text = Words(900);
    ware.AddTo(alr::Rechnung, rechnung.ID);

    const PdfCheck pdf = Print(rechnung);
    EXPECT_EQ(Count(pdf.Text(), "Wort"), 2700);
    EXPECT_EQ(Count(pdf.Text(), "Gesamtbetrag 119,00"), 1);
    ExpectOnPages(pdf, pdf.PageCount(), Format(" / %d", pdf.PageCount()));
}

TEST_F(BelegPdf, AWordLongerThanItsFieldBreaksAtTheEdgeInTheTextsAndTheTableAtSevenPointsOrMore) {
    const std::string word =
        "Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnungsanwendungsbeauftragtenbür";
    auto rechnung = Beleg<CRechnung>(1);
    rechnung.Obertext = "Anfang " + word + " Mitte";
    rechnung.Untertext = "Schluss " + word + " Ende";
    CWare ware = Ware("A", 100, {{alr::Rechnung, rechnung.ID}});
    ware.Bezeichnung = "Modell " + word;
    // The piece was already booked by Ware, so its changed designation needs an Update of its own
    // to be stored before printing.
    ASSERT_TRUE(ware.Update());

    const PdfCheck pdf = Print(rechnung);
    // The texts run over the text width, where the word fits at a size above 7 pt; in the description's column of 200
    // pt it breaks.
    const double left = pdf.Word("Referenz").left;
    const PdfWord modell = pdf.Word("Modell"), gesamtmenge = pdf.Word("Gesamtmenge");
    const struct {
        std::string text;
        double left, right, top, bottom;
        std::size_t breaks;
    } fields[] = {
        {rechnung.Obertext, left, 545, pdf.Word("Anfang").Baseline(), pdf.Word("Mitte").Baseline(), 0},
        {rechnung.Untertext, left, 545, pdf.Word("Schluss").Baseline(), pdf.Word("Ende").Baseline(), 0},
        {ware.Bezeichnung, modell.left, modell.left + 200, modell.Baseline(), gesamtmenge.Baseline() + 1, 1},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.text);
        const std::vector<PdfWord> words = pdf.WordsIn(1, field.left - 1, field.right, field.bottom - 1, field.top);
        std::string joined = PdfCheck::Joined(words);
        // erase returns how many hyphens it removed. None of the expected texts contains one, so
        // the number counts the breaks within words, and what remains must equal the text without
        // loss.
        EXPECT_EQ(std::erase(joined, '-'), field.breaks);
        EXPECT_EQ(joined, field.text);
        for (const PdfWord& piece : words) {
            // The limit is 7 pt; 6.95 allows for rounding in the PDF.
            EXPECT_GE(piece.FontSize(), 6.95) << piece.text;
            EXPECT_LE(piece.right, field.right + 0.01) << piece.text;
        }
    }
}

TEST_F(BelegPdf, NoLineContradictsItsOwnTotal) {
    auto auftrag = Beleg<CAuftrag>(1);
    // 0,125 × 80,00 is 10,00 and 1200,5 × 2,00 is 2.401,00. Quantities keep up to three decimals
    // here and add up to 1200,625.
    AuftragsPos(auftrag.ID, "A", 0.125, 80);
    AuftragsPos(auftrag.ID, "B", 1200.5, 2);
    const PdfCheck pdf = Print(auftrag);
    EXPECT_NEAR(pdf.Word("1200,5").FontSize(), 10, 0.1) << "there is room beside a short reference";
    EXPECT_THAT(pdf.Text(), HasSubstr("A 0,125 Stück Uhr A 80,00 10,00\nB 1200,5 Stück Uhr B 2,00 2.401,00\n"
                                      "Gesamtmenge 1200,625 Stück Gesamt 2.411,00"));

    auto rechnung = Beleg<CRechnung>(1);
    // One article at three prices stays one line, with the sum of 290,00 but no unit price, since
    // no single price multiplied by 3 would be true for it.
    for (double preis : {100, 90, 100}) Ware("A", preis, {{alr::Rechnung, rechnung.ID}});
    EXPECT_THAT(Print(rechnung).Text(), HasSubstr("A 3 Stück Uhr A 290,00\n"));

    // A piece given away is a line of 0,00 at a price of 0,00, and a document of nothing but such lines totals 0,00.
    // Pieces that differ in price still have no price of their own, also where one of them is given away.
    auto geschenk = Beleg<CRechnung>(2);
    Ware("B", 0, {{alr::Rechnung, geschenk.ID}});
    EXPECT_THAT(Print(geschenk).Text(), HasSubstr("B 1 Stück Uhr B 0,00 0,00\nGesamtmenge 1 Stück Gesamt 0,00\n"));
    for (double preis : {0, 10}) Ware("C", preis, {{alr::Rechnung, geschenk.ID}});
    EXPECT_THAT(Print(geschenk).Text(), HasSubstr("C 2 Stück Uhr C 10,00\nGesamtmenge 3 Stück Gesamt 10,00\n"));

    AuftragsPos(auftrag.ID, "C", 2, 0);
    EXPECT_THAT(Print(auftrag).Text(), HasSubstr("C 2 Stück Uhr C 0,00 0,00\nGesamtmenge 1202,625 Stück"));
}

TEST_F(BelegPdf, ADocumentWithoutASupplierBorrowsNobodysCurrency) {
    Hersteller("A", "Alpenrose");
    // Neither the manufacturer nor the note has a supplier, so the headings "Preis" and "Gesamt"
    // stand without a currency.
    CKreditor kreditor = Kreditor(1);
    EXPECT_THAT(Print(kreditor).Text(), HasSubstr("Bezeichnung Preis Gesamt\n"));
}

TEST_F(BelegPdf, AnOrderConfirmationAddsUpItsPrintedLines) {
    // Each line is rounded to the cent once, and "Gesamt" is the sum of the lines: 5,00 + 11,66 + 2,97.
    auto auftrag = Beleg<CAuftrag>(1);
    // 1,5 × 3,33 = 4,995 becomes 5,00 and 1,5 × 7,77 = 11,655 becomes 11,66. With the 12,50 of
    // line D the printed lines make 32,13; the unrounded products would make 32,12.
    AuftragsPos(auftrag.ID, "A", 1.5, 3.33);
    AuftragsPos(auftrag.ID, "B", 1.5, 7.77);
    AuftragsPos(auftrag.ID, "C", 3, 0.99);
    AuftragsPos(auftrag.ID, "D", 1000, 0.0125);
    EXPECT_THAT(Print(auftrag).Text(), HasSubstr("A 1,5 Stück Uhr A 3,33 5,00\nB 1,5 Stück Uhr B 7,77 11,66\n"
                                                 "C 3 Stück Uhr C 0,99 2,97\nD 1000 Stück Uhr D 0,0125 12,50\n"
                                                 "Gesamtmenge 1006 Stück Gesamt 32,13"));
}

TEST_F(BelegPdf, AStockInvoiceAddsUpPiecesPricedBeyondTheCentAtTheRateOfItsDay) {
    // Three pieces at 0,3333 make a line of 1,00, and 10,005 makes 10,01: 11,01 net. The VAT is rounded on it.
    const struct {
        CDatum datum;
        const char* prozent;
        double mwst, brutto;
    } cases[] = {
        {{5, 3, 2007}, "19", 2.09, 13.10},   // 2,0919
        {{15, 9, 2020}, "16", 1.76, 12.77},  // 1,7616
        {{15, 2, 1998}, "15", 1.65, 12.66},  // 1,6515
        {{1, 4, 1998}, "16", 1.76, 12.77},
    };
    for (const auto& c : cases) {
        auto rechnung = Beleg<CRechnung>(1);
        // The rate depends on the day and not on the year alone: February 1998 gives 15 %, the
        // first of April 16 %.
        rechnung.Datum = c.datum;
        rechnung.Update();
        // The line is rounded, not the piece: 3 × 0,3333 = 0,9999 gives 1,00, where pieces rounded
        // to 0,33 would give 0,99.
        for (int i = 0; i < 3; ++i) Ware("A", 0.3333, {{alr::Rechnung, rechnung.ID}});
        Ware("B", 10.005, {{alr::Rechnung, rechnung.ID}});
        SCOPED_TRACE(c.datum.Text());

        EXPECT_EQ(rechnung.SumNetto().Value(), 11.01);
        EXPECT_EQ(rechnung.SumMwSt().Value(), c.mwst);
        EXPECT_EQ(rechnung.SumBrutto().Value(), c.brutto);
        // The temporaries live until the whole statement ends, so the pointer from c_str() is
        // still valid when Format reads it.
        EXPECT_THAT(Print(rechnung).Text(),
                    HasSubstr(Format("A 3 Stück Uhr A 0,3333 1,00\nB 1 Stück Uhr B 10,005 10,01\n"
                                     "Gesamtmenge 4 Stück Gesamt 11,01\nMwSt. %s %% %s\nGesamtbetrag %s\n",
                                     c.prozent, CMoney(c.mwst).Str(), CMoney(c.brutto).Text().c_str())));
    }
}

TEST_F(BelegPdf, EveryKindSetsALongRecipientInsideTheWindowOfTheEnvelope) {
    using namespace window_envelope;
    CAdresse firma;
    CPerson person;
    LongCompanyAndContact(firma, person);
    firma.Kundennummer = "K-4711";
    firma.Strasse = "Lindenweg 1";
    firma.Plz = "12345";
    firma.Ort = "Musterstadt";
    // The order of calls matters: the company needs its ID before the person can refer to it, and
    // the person needs one before being selected as the contact. The Update then follows the
    // selection.
    person.IDAdr = firma.Insert();
    firma.SelectPerson(person.Insert());
    ASSERT_TRUE(firma.Update());
    CUser clerk;
    clerk.Name = "Müller";
    const unsigned idUser = clerk.Add();

    CRechnungY rechnung = RechnungY(1), gutschriftY = RechnungY(2);
    gutschriftY.Gutschrift = 1;
    auto rechnungAusLager = Beleg<CRechnung>(3, firma.ID);
    auto gutschrift = Beleg<CGutschrift>(4, firma.ID);
    auto lieferschein = Beleg<CLieferschein>(5, firma.ID);
    auto auftrag = Beleg<CAuftrag>(6, firma.ID);
    auto bestellung = Beleg<CBestellung>(7, firma.ID);
    for (CRechnungY* eigene : {&rechnung, &gutschriftY}) {
        eigene->IDAdr = firma.ID;
        eigene->IDUser = idUser;
        ASSERT_TRUE(eigene->Update());
        RechnungsPos(eigene->ID, "A", 1, 10);
    }
    for (CALR* beleg :
         std::initializer_list<CALR*>{&rechnungAusLager, &gutschrift, &lieferschein, &auftrag, &bestellung})
        beleg->IDUser = idUser;

    const std::string block = firma.FirmenName +
                              " Herrn Prof. Dr. Maximilian Alexander Friedrich Freiherr von Hohenberg Lindenweg 1 "
                              "12345 Musterstadt";
    const std::pair<const char*, CPDF*> kinds[] = {
        {"Rechnung", &rechnung},
        {"Gutschrift", &gutschriftY},
        {"Rechnung aus dem Lager", &rechnungAusLager},
        {"Gutschrift aus dem Lager", &gutschrift},
        {"Lieferschein", &lieferschein},
        {"Auftrag", &auftrag},
        {"Bestellung", &bestellung},
    };
    for (const auto& [kind, document] : kinds) {
        SCOPED_TRACE(kind);
        const PdfCheck pdf = Print(*document);
        const PdfWord label = pdf.Word("Kundennummer:");
        EXPECT_NEAR(label.left, 415, 0.1);
        EXPECT_NEAR(pdf.Word("K-4711").right, 545, 0.1);
        // The search reaches 20 pt beyond the window above and below. A line that slipped out of
        // the window is therefore still found, and ExpectInside can reject it.
        const std::vector<PdfWord> words = pdf.WordsIn(1, 0, label.left, zoneBottom - 20, zoneTop + 20);
        EXPECT_EQ(PdfCheck::Joined(words), block);
        ExpectInside(words);
    }
    // For the company as first stored the whole block fits in every kind, so nothing was reported
    // as left out.
    EXPECT_THAT(messages, testing::IsEmpty());

    // A word longer than the field breaks at its edge, with a hyphen. Its three lines leave no room for the contact,
    // and the clerk is told so.
    const std::string word =
        "Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnungsanwendungsbeauftragtenbür";
    // The word has 93 letters, four of them umlauts, so this holds only where a letter takes one
    // byte.
    ASSERT_EQ(word.size(), 93u);
    const std::string name = firma.FirmenName;
    // The documents refer to the company by ID, so one Update of the address changes the recipient
    // of all seven.
    firma.FirmenName = "Büro " + word;
    ASSERT_TRUE(firma.Update());
    for (const auto& [kind, document] : kinds) {
        SCOPED_TRACE(kind);
        // Emptied for each document, so that exactly one notice can be asserted for each kind.
        messages.clear();
        const PdfCheck pdf = Print(*document);
        const std::vector<PdfWord> words = pdf.WordsIn(1, 0, 415, zoneBottom - 20, zoneTop + 20);
        std::string joined = PdfCheck::Joined(words);
        std::erase(joined, '-');
        EXPECT_EQ(joined, "Büro " + word + " Lindenweg 1 12345 Musterstadt");
        ASSERT_GE(words.size(), 2u);
        // The first word is "Büro", so the second is the first piece of the long word. The size is
        // asserted before, as the index would otherwise be out of range.
        EXPECT_TRUE(words[1].text.ends_with('-'));
        ExpectInside(words);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0], HasSubstr("Nicht gedruckt: Herrn Prof. Dr. Maximilian"));
    }
    messages.clear();
    firma.FirmenName = name;

    // With a salutation and a department it needs nine lines. The department gives way before the contact person, and
    // the clerk hears of it once for each document, not again for the pages that are counted first.
    firma.FirmenAnrede = "Firma";
    firma.FirmenName2 = "Abteilung Finanzbuchhaltung und Controlling";
    ASSERT_TRUE(firma.Update());
    const PdfCheck pdf = Print(rechnung);
    EXPECT_EQ(PdfCheck::Joined(pdf.WordsIn(1, 0, 415, zoneBottom - 20, zoneTop + 20)), block);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("Nicht gedruckt: Firma; Abteilung Finanzbuchhaltung und Controlling"));
}

TEST_F(BelegPdf, AClerksNameThatNeedsMoreRoomWrapsAboveTheCustomerNumberRatherThanShrinkBelowSevenPoints) {
    // An ordinary name of 25 characters used to shrink to 6.7 pt beside its label.
    std::vector<std::pair<unsigned, bool>> clerks;
    for (const auto& [name, wraps] :
         {std::pair{"Hans Weber", false},
          {"Wolfgang Maximilian Weber", true},
          {"Maximiliane Alexandra Großkreutz-Oberländer", true},
          // Once cut at 50 characters, after "Schößler von Üb".
          {"Dr. Eva-Maria Katharina Freifrau von und zu Schößler von Überlingen-Neuhaus", true}}) {
        CUser clerk;
        clerk.Name = name;
        clerks.emplace_back(clerk.Add(), wraps);
    }
    auto rechnung = Beleg<CRechnung>(1, Adresse("Juwelier", "K-7"));
    CRechnungY eigene = RechnungY(2);
    eigene.IDAdr = rechnung.IDAdr;
    RechnungsPos(eigene.ID, "A", 1, 10);

    for (const auto& [idUser, wraps] : clerks)
        for (CPDF* document : std::initializer_list<CPDF*>{&rechnung, &eigene}) {
            // Both documents get the same clerk in each pass, so that the stock invoice and the
            // other invoice are held to the same result.
            rechnung.IDUser = eigene.IDUser = idUser;
            ASSERT_TRUE(rechnung.Update() && eigene.Update());
            CUser user;
            user.Seek(idUser);
            SCOPED_TRACE(user.Name);
            const PdfCheck pdf = Print(*document);
            const PdfWord label = pdf.Word("Bearbeiter:"), kundennummer = pdf.Word("Kundennummer:");
            const std::vector<PdfWord> name =
                pdf.WordsIn(1, label.right, 545, kundennummer.Baseline(), label.Baseline());
            std::string joined = PdfCheck::Joined(name);
            // A break after a hyphen of the name itself leaves a blank in the joined text:
            // "Großkreutz- Oberländer" has to become "Großkreutz-Oberländer" before it is
            // compared.
            Replace(joined, "- ", "-");
            EXPECT_EQ(joined, user.Name);
            std::set<double> lines;
            for (const PdfWord& word : name) {
                EXPECT_GE(word.FontSize(), 6.95) << word.text;
                EXPECT_LE(word.right, 545.01) << word.text;
                // Baselines are rounded so that tiny differences within a line do not count as
                // lines; the set then holds one entry for each line.
                lines.insert(std::round(word.Baseline()));
            }
            EXPECT_EQ(lines.size() > 1, wraps);
            EXPECT_NEAR(pdf.Word("K-7").right, 545, 0.1);
        }
}

/// A number wider than its column breaks within itself, after a hyphen where one fits, rather than shrink to 3 pt.
TEST_F(BelegPdf, AnArticleNumberOfFortyCharactersPrintsWholeInItsColumn) {
    auto rechnung = Beleg<CRechnung>(1, Adresse("Juwelier", "K-7"));
    // The three numbers offer different places to break: hyphens, blanks, and none at all.
    for (const char* referenz : {"4006381333931-KRANICH-AUTOMATIK-38MM-001", "KRANICH AUTOMATIK 38 MM EDELSTAHL SAPHIR",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        CWare ware = Ware(referenz, 1000, {{alr::Rechnung, rechnung.ID}});
        ware.Bezeichnung = "Uhr";
        ASSERT_TRUE(ware.Update());
        ASSERT_EQ(ware.Referenz1.size(), 40u);
    }
    const PdfCheck pdf = Print(rechnung);
    const PdfWord title = pdf.Word("Referenz"), menge = pdf.Word("Menge");
    const std::vector<PdfWord> column = pdf.WordsIn(1, title.left - 0.1, menge.left, 0, title.Baseline() - 1);
    const std::string joined = PdfCheck::Joined(column);
    // Breaks within a number show up as blanks, so all blanks are removed before the search. The
    // number that has blanks of its own could not be found that way and is not among these two.
    for (const char* referenz :
         {"4006381333931-KRANICH-AUTOMATIK-38MM-001", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        std::string whole = joined;
        Replace(whole, " ", "");
        EXPECT_THAT(whole, HasSubstr(referenz));
    }
    for (const PdfWord& word : column) EXPECT_GE(word.FontSize(), 6.95) << word.text;
}
