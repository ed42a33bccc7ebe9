#include "estavio/parties/user.h"
#include "platform/desktop/output.h"
#include "tests/kdMercato/printing/print_test.h"

class Einzelrechnung : public PrintTest {
protected:
    static std::string Html(CRechnungY& rechnung) {
        const output::Capture page;
        rechnung.HTMLOutput();
        return page.Text();
    }
    static int FillerLines(CRechnungY& rechnung) {
        const std::string html = Html(rechnung);
        const std::size_t end =
            html.find("&nbsp;\n</td>\n</tr>\n<tr>\n<td colspan=6>\n<hr", html.rfind("valign=\"top\""));
        const std::size_t begin = html.rfind("<td colspan=6>\n", end);
        return Count(html.substr(begin, end - begin), "<br>\n");
    }
};

TEST_F(Einzelrechnung, TotalsHtmlAndPdfUseTheSameRate) {
    CRechnungY rechnung = RechnungY(1234);
    RechnungsPos(rechnung.ID, "A", 5, 10);
    RechnungsPos(rechnung.ID, "B", 4, 12.5);
    constexpr struct {
        double satz;
        const char *prozent, *mwst, *brutto;
    } cases[] = {{0, "19", "19,00", "119,00"}, {7, "7", "7,00", "107,00"}, {5.5, "5,5", "5,50", "105,50"}};
    for (const auto& c : cases) {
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
                  "<td align=\"center\" valign=\"top\">\n2,00</td>\n"
                  "<td colspan=2 valign=\"top\">\nUhr A<br>\neins<br>zwei</td>\n"
                  "<td valign=\"top\">\nEUR\n</td>\n<td align=\"right\" valign=\"top\">\n2.500,00</td>\n</tr>\n"));
    EXPECT_THAT(html, HasSubstr("<br><b>2 %s</b> \\<br><br>Die Ware bleibt"));
    EXPECT_THAT(html, ::testing::EndsWith("nv · Norvale GmbH</td>\n</tr>\n</table>\n"));
}

TEST_F(Einzelrechnung, HtmlFillsUpToSixteenLines) {
    CRechnungY rechnung = RechnungY(1);
    for (int i = 0; i < 3; ++i) RechnungsPos(rechnung.ID, "A", 1, 1);
    EXPECT_EQ(FillerLines(rechnung), 10);
    rechnung.Obertext = "Danke";
    EXPECT_EQ(FillerLines(rechnung), 8);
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
    rechnung.DatumVon = rechnung.DatumBis = CDatum(1, 3, 2008);

    const PdfCheck single = Print(rechnung);
    EXPECT_EQ(single.PageCount(), 2);
    EXPECT_THAT(single.Text(1), AllOf(HasSubstr("Juwelier"), HasSubstr("Rechnung 9 01.04.2008\nWir lieferten"),
                                      HasSubstr("1 2 Uhr A 25,00\nAutomatik\nGesamt 25,00")));
    EXPECT_NEAR(single.Word("Gesamt").Baseline(), 218, 0.1);
    EXPECT_THAT(single.Text(1), Not(HasSubstr("Seite "))) << "a single sheet needs no number";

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
    for (int i = 0; i < 80; ++i) RechnungsPos(rechnung.ID, Words(20), 1, 1000, Words(40));

    const PdfCheck pdf = Print(rechnung);
    const int last = pdf.PageCount() - 1;
    ASSERT_GT(last, 5);
    EXPECT_EQ(Count(pdf.Text(), "Wort"), 30 + 80 * 60);
    EXPECT_EQ(Count(pdf.Text(), "Gesamtbetrag"), 1);
    EXPECT_THAT(pdf.Text(last), HasSubstr("Gesamtbetrag 95.200,00"));
    ExpectOnPages(pdf, last, "Position Menge Bezeichnung Preis €");
    for (int page = 1; page <= last; ++page)
        EXPECT_THAT(pdf.Text(page), HasSubstr(Format("Seite %d / %d printed by", page, last))) << page;
    EXPECT_THAT(pdf.Text(last + 1), Not(HasSubstr("Seite "))) << "the terms page is not counted";
}
