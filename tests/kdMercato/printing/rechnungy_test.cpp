/*
 * Checks what an invoice or credit note shows as a PDF and as an HTML page: amounts, wording and
 * layout. The tests set up positions through the fixture, print a CRechnungY one way or both, and
 * compare the text with strings worked out by hand. Several tests change fields of the same object
 * and print it again, so totals and texts must follow its current state. The layout tests count
 * filler lines, pages and words, because a long invoice must lose nothing at a page break.
 */
#include <regex>
#include <vector>

#include "estavio/parties/user.h"
#include "platform/desktop/output.h"
#include "shared/installation.h"
#include "tests/kdMercato/printing/print_test.h"

// Both helpers work on the HTML text as HTMLOutput writes it. FillerLines depends on the exact
// markup, line breaks included, so a change to the table's markup has to be followed here.
class Einzelrechnung : public PrintTest {
protected:
    static std::string Html(CRechnungY& rechnung) {
        // The capture has to exist before HTMLOutput runs, since the page is read back from it and
        // not from a return value.
        const output::Capture page;
        rechnung.HTMLOutput();
        return page.Text();
    }
    // Counts the line breaks in the padding cell between the last position and the rule above the
    // totals.
    static int FillerLines(CRechnungY& rechnung) {
        const std::string html = Html(rechnung);
        // The search starts at the last cell with valign="top", which belongs to the last
        // position, so that a rule further up the page is not taken for the one above the totals.
        const std::size_t end =
            html.find("&nbsp;\n</td>\n</tr>\n<tr>\n<td colspan=6>\n<hr", html.rfind("valign=\"top\""));
        // Searching backwards from the end finds the nearest opening of a full-width cell, which
        // is the padding cell itself.
        const std::size_t begin = html.rfind("<td colspan=6>\n", end);
        return Count(html.substr(begin, end - begin), "<br>\n");
    }
};

// 5 × 10 and 4 × 12,50 make a net total of exactly 100, so the VAT amount equals the rate in
// figures and a wrong rate shows at once.
TEST_F(Einzelrechnung, TotalsHtmlAndPdfUseTheSameRate) {
    CRechnungY rechnung = RechnungY(1234);
    RechnungsPos(rechnung.ID, "A", 5, 10);
    RechnungsPos(rechnung.ID, "B", 4, 12.5);
    // A MwStSatz of 0 does not mean free of VAT: the invoice then takes the standard rate, here
    // 19. Any other value is used as it stands, and 5.5 prints as "5,5" without a padded zero.
    constexpr struct {
        double satz;
        const char *prozent, *mwst, *brutto;
    } cases[] = {{0, "19", "19,00", "119,00"}, {7, "7", "7,00", "107,00"}, {5.5, "5,5", "5,50", "105,50"}};
    for (const auto& c : cases) {
        // The positions stay the same and just the rate changes, so a total kept from the round
        // before would fail here.
        rechnung.MwStSatz = c.satz;
        EXPECT_EQ(rechnung.GetGesamtbetragNetto().Value(), 100);
        EXPECT_EQ(rechnung.GetGesamtMwSt().Text(), c.mwst);
        EXPECT_EQ(rechnung.GetGesamtbetragBrutto().Text(), c.brutto);
        EXPECT_THAT(Print(rechnung).Text(1),
                    HasSubstr(Format("Gesamt 100,00\nMwSt. %s %% %s\nGesamtbetrag %s", c.prozent, c.mwst, c.brutto)));
        const std::string betrag = "\n</td>\n<td>\nEUR\n</td>\n<td align=\"right\">\n";
        EXPECT_THAT(Html(rechnung), AllOf(HasSubstr(Format("MwSt. %s &#x25;", c.prozent) + betrag + c.mwst + "</td>"),
                                          HasSubstr("Gesamtbetrag" + betrag + c.brutto + "</td>")));
    }
}

/// The amounts that a page prints, of the rows that `row` matches with the amount as its first group, in cents.
long SumOfAmounts(const std::string& page, const std::regex& row) {
    // Dropping the points and the comma turns an amount into whole cents: "1.250,00" becomes
    // 125000. This holds as long as amounts print with two decimals. Adding integers keeps the sum
    // exact, which adding doubles would not.
    long cents = 0;
    for (std::sregex_iterator match(page.begin(), page.end(), row), end; match != end; ++match) {
        std::string amount = (*match)[1];
        std::erase_if(amount, [](char c) { return c == '.' || c == ','; });
        cents += std::stol(amount);
    }
    return cents;
}

TEST_F(Einzelrechnung, PrintedLinesAddUpToTheNetTotalAndTheVatIsThatOfTheNetTotal) {
    struct Positionen {
        double menge, preis;
        // How many times the position is put on the invoice. The third case has 10 + 49 + 1 = 60
        // lines this way.
        int anzahl;
        const char* einzelpreis;  ///< As the line prints them.
        const char* betrag;
    };
    // Worked out by hand: a half cent of a line rounds up, and the lines printed add up to the net total. A unit price
    // keeps its four decimals, and the line is rounded once: 1000 × 0,0125 is 12,50.
    const struct {
        std::vector<Positionen> positionen;
        double satz;
        // The expected sum of the printed lines in cents, the unit of SumOfAmounts; it is the same
        // amount as `netto`.
        long zeilensumme;
        const char *prozent, *netto, *mwst, *brutto;
    } cases[] = {
        {{{1.5, 19.99, 1, "19,99", "29,99"}}, 0, 2999, "19", "29,99", "5,70", "35,69"},
        {{{1.5, 3.33, 1, "3,33", "5,00"}, {1.5, 7.77, 1, "7,77", "11,66"}, {3, 0.99, 1, "0,99", "2,97"}},
         0,
         1963,
         "19",
         "19,63",
         "3,73",
         "23,36"},
        {{{1.5, 9.99, 10, "9,99", "14,99"}, {1, 112.80, 49, "112,80", "112,80"}, {1, 112.70, 1, "112,70", "112,70"}},
         0,
         578980,
         "19",
         "5.789,80",
         "1.100,06",
         "6.889,86"},
        {{{1.5, 16.65, 1, "16,65", "24,98"}, {1, 29.99, 1, "29,99", "29,99"}}, 7, 5497, "7", "54,97", "3,85", "58,82"},
        {{{1000, 0.0125, 1, "0,0125", "12,50"}, {3, 0.3333, 1, "0,3333", "1,00"}, {0.125, 0.125, 1, "0,125", "0,02"}},
         0,
         1352,
         "19",
         "13,52",
         "2,57",
         "16,09"},
    };
    // The lookahead leaves the line break unread, because the next row needs it as its own start.
    // If the match consumed it, every second one of adjacent rows would be missed. The unit price
    // is matched but not captured, so it does not enter the sum.
    const std::regex pdfZeile(R"(\n\d+ [\d,]+ Uhr \w+ [\d.,]+ ([\d.,]+)(?=\n))");
    // The valign="top" sets the amount of a line apart from the totals, whose cells have no such
    // attribute and must not be added.
    const std::regex htmlZeile("EUR\n</td>\n<td align=\"right\" valign=\"top\">\n([\\d.,]+)</td>");
    int nummer = 100;
    for (const auto& c : cases) {
        CRechnungY rechnung = RechnungY(++nummer);
        rechnung.MwStSatz = c.satz;
        rechnung.Gutschrift = c.satz != 0;  // A credit note adds up in the same way.
        for (const Positionen& p : c.positionen)
            for (int i = 0; i < p.anzahl; ++i) RechnungsPos(rechnung.ID, "A", p.menge, p.preis);
        // Names the case by its net total when a check fails, as all cases share the same lines of
        // code.
        SCOPED_TRACE(c.netto);

        EXPECT_EQ(rechnung.GetGesamtbetragNetto().Text(), c.netto);
        EXPECT_EQ(rechnung.GetGesamtMwSt().Text(), c.mwst);
        EXPECT_EQ(rechnung.GetGesamtbetragBrutto().Text(), c.brutto);

        // The text of all pages is taken together, so that lines which run on to a further page
        // are added too.
        const PdfCheck pdf = Print(rechnung);
        const std::string text = pdf.Text();
        EXPECT_EQ(SumOfAmounts(text, pdfZeile), c.zeilensumme);
        for (const Positionen& p : c.positionen)
            EXPECT_THAT(text, HasSubstr(Format(" Uhr A %s %s\n", p.einzelpreis, p.betrag)));
        EXPECT_THAT(text, HasSubstr(Format("Gesamt %s\nMwSt. %s %% %s\nGesamtbetrag %s\n", c.netto, c.prozent, c.mwst,
                                           c.brutto)));

        const std::string html = Html(rechnung);
        // Starts with the line break right behind the label, so "Gesamt" followed by it cannot
        // match inside "Gesamtbetrag".
        const std::string betrag = "\n</td>\n<td>\nEUR\n</td>\n<td align=\"right\">\n";
        EXPECT_EQ(SumOfAmounts(html, htmlZeile), c.zeilensumme);
        for (const Positionen& p : c.positionen)
            EXPECT_THAT(html,
                        HasSubstr(Format("valign=\"top\" style=\"padding-right:16px\">\n%s</td>", p.einzelpreis)));
        EXPECT_THAT(html, AllOf(HasSubstr("Gesamt" + betrag + c.netto + "</td>"),
                                HasSubstr(Format("MwSt. %s &#x25;", c.prozent) + betrag + c.mwst + "</td>"),
                                HasSubstr("Gesamtbetrag" + betrag + c.brutto + "</td>")));
    }
}

// Names of users and addresses are plain text and get escaped, while the texts of the invoice and
// its positions may carry markup and pass through as they are. The "%s" and the backslash must
// also come out unchanged, so the text may not be used as a format string.
TEST_F(Einzelrechnung, HtmlEscapesNamesAndKeepsTheMarkupOfTexts) {
    CRechnungY rechnung = RechnungY(12345, {5, 3, 2008});
    CUser user;
    user.Name = "<i>Eva";
    rechnung.IDUser = user.Add();
    rechnung.IDAdr = Adresse("Juwelier", "K&<7>");
    rechnung.Gutschrift = 1;
    rechnung.Untertext = "<b>2 %s</b> \\";
    RechnungsPos(rechnung.ID, "A", 2, 1250, "eins<br>zwei");

    const std::string html = Html(rechnung);
    EXPECT_THAT(html, AllOf(HasSubstr("<b>&lt;i&gt;Eva</b>\n</td>"), HasSubstr("<b>K&amp;&lt;7&gt;</b></td>"),
                            HasSubstr("<h1>Gutschrift: 12345</h1>"), HasSubstr("<h1>05.03.2008</h1>")));
    EXPECT_THAT(
        html,
        HasSubstr("<tr>\n<td align=\"center\" valign=\"top\">\n1</td>\n"
                  "<td align=\"center\" valign=\"top\">\n2</td>\n"
                  "<td valign=\"top\">\nUhr A<br>\neins<br>zwei</td>\n"
                  "<td align=\"right\" valign=\"top\" style=\"padding-right:16px\">\n1.250,00</td>\n"
                  "<td valign=\"top\">\nEUR\n</td>\n<td align=\"right\" valign=\"top\">\n2.500,00</td>\n</tr>\n"));
    // On a credit note nothing follows the Untertext. The invoice below adds the sentence on
    // retained ownership after a blank line.
    EXPECT_THAT(html, ::testing::EndsWith("<br><b>2 %s</b> \\</td>\n</tr>\n</table>\n"));

    rechnung.Gutschrift = 0;
    EXPECT_THAT(Html(rechnung), ::testing::EndsWith(std::string("<br><b>2 %s</b> \\<br><br>Die Ware bleibt bis zur "
                                                                "vollständigen Bezahlung, auch im Falle des "
                                                                "Wiederverkaufes, Eigentum der ") +
                                                    installation::sellerName + "</td>\n</tr>\n</table>\n"));
}

// A position without a text takes two of the sixteen lines: 16 - 3 × 2 leaves 10. The Obertext
// takes two more, which leaves 8.
TEST_F(Einzelrechnung, HtmlFillsUpToSixteenLines) {
    CRechnungY rechnung = RechnungY(1);
    for (int i = 0; i < 3; ++i) RechnungsPos(rechnung.ID, "A", 1, 1);
    EXPECT_EQ(FillerLines(rechnung), 10);
    rechnung.Obertext = "Danke";
    EXPECT_EQ(FillerLines(rechnung), 8);
    // A position with a text of two lines takes four: 8 becomes 4, then 0. The third goes past
    // sixteen, and the count has to stay at 0 and not turn negative.
    for (int left : {4, 0, 0}) {
        RechnungsPos(rechnung.ID, "A", 1, 1, "eins<br>zwei");
        EXPECT_EQ(FillerLines(rechnung), left);
    }
}

TEST_F(Einzelrechnung, ARangeOfDaysPrintsEachInvoiceWithTheTerms) {
    RechnungY(8, {1, 3, 2008});
    RechnungY(7, {31, 3, 2008});
    CRechnungY rechnung = RechnungY(9, {1, 4, 2008});
    rechnung.IDAdr = Adresse("Juwelier", "K-7");
    rechnung.Untertext = "Zahlbar sofort.";
    RechnungsPos(rechnung.ID, "A", 2, 12.5, "Automatik");
    // Two equal days are no range: the invoice itself is printed, number 9 of April, and not
    // number 8, which bears that day.
    rechnung.DatumVon = rechnung.DatumBis = CDatum(1, 3, 2008);

    const PdfCheck single = Print(rechnung);
    EXPECT_EQ(single.PageCount(), 2);
    EXPECT_THAT(single.Text(1), AllOf(HasSubstr("Juwelier"), HasSubstr("Rechnung 9 01.04.2008\nWir lieferten"),
                                      HasSubstr("1 2 Uhr A 12,50 25,00\nAutomatik\nGesamt 25,00")));
    EXPECT_NEAR(single.Word("Gesamt").Baseline(), 218, 0.1);
    EXPECT_THAT(single.Text(1), Not(HasSubstr("Seite "))) << "a single sheet needs no number";

    // With different ends the stored invoices of those days are printed instead, both ends
    // included. Number 9 lies outside and drops out, and 7 comes before 8 although its date is
    // later. Two invoices with a terms page each make four pages.
    rechnung.DatumBis.Tag = 31;
    const PdfCheck range = Print(rechnung);
    ASSERT_EQ(range.PageCount(), 4);
    EXPECT_THAT(range.Text(1), HasSubstr("Rechnung 7 "));
    EXPECT_THAT(range.Text(3), HasSubstr("Rechnung 8 "));
    for (int page : {2, 4}) EXPECT_THAT(range.Text(page), HasSubstr("LIEFERBEDINGUNGEN"));
}

TEST_F(Einzelrechnung, EightyWrappingPositionsStayOnThePaperWithTheTotalsLast) {
    CRechnungY rechnung = RechnungY(1);
    rechnung.Untertext = Words(30);
    for (int i = 0; i < 80; ++i) {
        auto position = Make<CRechnungsposition>(Format("R-%d", i), 1000);
        position.IDRechnung = rechnung.ID;
        position.Bezeichnung = Words(20);
        position.Menge = 1;
        position.Text = Words(40);
        Stored(position);
    }

    const PdfCheck pdf = Print(rechnung);
    // The last page of the PDF holds the terms, so the invoice itself ends one page earlier.
    const int last = pdf.PageCount() - 1;
    // Makes sure that the invoice really spans several pages; otherwise the checks of each page
    // below would prove little.
    ASSERT_GT(last, 5);
    // 20 words of Bezeichnung and 40 of Text make 60 for a position, and the Untertext adds 30. An
    // exact count shows both words lost and words printed twice at a page break.
    EXPECT_EQ(Count(pdf.Text(), "Wort"), 30 + 80 * 60);
    EXPECT_EQ(Count(pdf.Text(), "Gesamtbetrag"), 1);
    // 80 pieces at 1.000 are 80.000 net, and 19 % adds 15.200.
    EXPECT_THAT(pdf.Text(last), HasSubstr("Gesamtbetrag 95.200,00"));
    ExpectOnPages(pdf, last, "Position Menge Bezeichnung Einzelpreis € Preis €");
    for (int page = 1; page <= last; ++page)
        EXPECT_THAT(pdf.Text(page), HasSubstr(Format("Seite %d / %d printed by", page, last))) << page;
    EXPECT_THAT(pdf.Text(last + 1), Not(HasSubstr("Seite "))) << "the terms page is not counted";
}

// MwStSatz is left alone, so the rate comes from the date of the invoice. Two of the dates are the
// first day of a new rate, 1 April 1998 and 1 January 2021, and must already get it. Both lines
// come to 5,00, as 0,125 × 40 and 0,001 × 5.000, so a quantity rounded to two decimals would show
// in the amounts too.
TEST_F(Einzelrechnung, AQuantityPrintsWithTheDecimalsItHasAndTheRateFollowsTheDay) {
    const struct {
        CDatum datum;
        const char *prozent, *mwst, *brutto;
    } cases[] = {
        {{15, 9, 2020}, "16", "1,60", "11,60"},
        {{1, 1, 2021}, "19", "1,90", "11,90"},
        {{15, 2, 1998}, "15", "1,50", "11,50"},
        {{1, 4, 1998}, "16", "1,60", "11,60"},
    };
    for (const auto& c : cases) {
        CRechnungY rechnung = RechnungY(1, c.datum);
        RechnungsPos(rechnung.ID, "A", 0.125, 40);
        RechnungsPos(rechnung.ID, "B", 0.001, 5000);
        SCOPED_TRACE(c.datum.Text());

        EXPECT_EQ(rechnung.GetGesamtMwSt().Text(), c.mwst);
        EXPECT_THAT(Print(rechnung).Text(),
                    HasSubstr(Format("1 0,125 Uhr A 40,00 5,00\n2 0,001 Uhr B 5.000,00 5,00\nGesamt 10,00\n"
                                     "MwSt. %s %% %s\nGesamtbetrag %s\n",
                                     c.prozent, c.mwst, c.brutto)));
        const std::string html = Html(rechnung);
        for (const char* menge : {"0,125", "0,001"})
            EXPECT_THAT(html, HasSubstr(Format("<td align=\"center\" valign=\"top\">\n%s</td>", menge)));
        EXPECT_THAT(html, HasSubstr(Format("MwSt. %s &#x25;", c.prozent)));
    }
}

TEST_F(Einzelrechnung, TheSentenceBelowTheTitleSaysWhatTheDocumentIsAndCarries) {
    CRechnungY rechnung = RechnungY(1);
    RechnungsPos(rechnung.ID, "A", 1, 10);
    const std::string beigefuegt =
        "Wir lieferten Ihnen zu unseren beigefügten allgemeinen Geschäfts- und "
        "Lieferbedingungen:";
    // The PDF carries the terms on a page of its own; the HTML page does not.
    const PdfCheck pdf = Print(rechnung);
    EXPECT_THAT(pdf.FlowingText(1), HasSubstr(beigefuegt));
    EXPECT_THAT(pdf.Text(2), HasSubstr("LIEFERBEDINGUNGEN"));
    EXPECT_THAT(Html(rechnung), AllOf(HasSubstr("Wir lieferten Ihnen zu unseren allgemeinen Geschäfts- und "
                                                "Lieferbedingungen:"),
                                      Not(HasSubstr("beigefügt"))));

    // Only what an invoice sells stays the seller's until it is paid; a credit note keeps nothing back.
    const std::string vorbehalt = "Die Ware bleibt bis zur vollständigen Bezahlung";
    EXPECT_THAT(Html(rechnung), HasSubstr(vorbehalt));

    // The same object now prints as a credit note. Its sentence must replace that of the invoice,
    // not join it, hence the checks for absent words.
    rechnung.Gutschrift = 1;
    const std::string gutschrift = "Wir schreiben Ihnen die folgenden Positionen gut:";
    EXPECT_THAT(Print(rechnung).FlowingText(1), AllOf(HasSubstr("Gutschrift 1 "), HasSubstr(gutschrift),
                                                      Not(HasSubstr("lieferten")), Not(HasSubstr("Eigentum"))));
    EXPECT_THAT(Html(rechnung), AllOf(HasSubstr(gutschrift), Not(HasSubstr("lieferten")), Not(HasSubstr("Eigentum"))));
}

TEST_F(Einzelrechnung, ALineOrATotalOfNothingPrintsItsZero) {
    CRechnungY rechnung = RechnungY(1);
    RechnungsPos(rechnung.ID, "A", 1, 0);
    EXPECT_THAT(Print(rechnung).Text(1), AllOf(HasSubstr("1 1 Uhr A 0,00 0,00\n"),
                                               HasSubstr("Gesamt 0,00\nMwSt. 19 % 0,00\nGesamtbetrag 0,00\n")));
    const std::string html = Html(rechnung);
    // The style attribute marks the cell of the unit price; the cell of the amount has none. Each
    // pattern therefore matches once for the single line.
    EXPECT_EQ(Count(html, "<td align=\"right\" valign=\"top\" style=\"padding-right:16px\">\n0,00</td>"), 1) << html;
    EXPECT_EQ(Count(html, "<td align=\"right\" valign=\"top\">\n0,00</td>"), 1) << html;
    const std::string betrag = "\n</td>\n<td>\nEUR\n</td>\n<td align=\"right\">\n0,00</td>";
    for (const char* label : {"Gesamt", "MwSt. 19 &#x25;", "Gesamtbetrag"})
        EXPECT_THAT(html, HasSubstr(label + betrag)) << label;
}
