/*
 * Prints the tax view of a single year as PDF and as HTML and compares both with figures worked
 * out by hand. The fixture brings both forms to the same plain text, one line for each table row,
 * so one expectation can be put to either. A test first changes the example property, then prints
 * it, and printing again reads the property as it stands by then. Where no exact figures are
 * given, the printed rows are read back as numbers and added up.
 */
#include <array>
#include <sstream>

#include "estavio/financing/darlehen.h"
#include "estavio/financing/vkosten.h"
#include "estavio/property/erwerber.h"
#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace ::testing;

class SteuerlicheBetrachtung : public BeispielseitenTest {
protected:
    std::string PdfOf(int jahr) { return Pdf({page_kind::SteuerlicheBetrachtung}, jahr).Text(); }
    std::string MarkupOf(int jahr) { return Html(&CImmobilie::SteuerlicheBetrachtungDrucken, jahr); }
    std::string HtmlOf(int jahr) { return Visible(MarkupOf(jahr)); }
    // The PDF comes first, then the HTML, both printed afresh from the current state of
    // `immobilie`.
    std::array<std::string, 2> Both(int jahr) { return {PdfOf(jahr), HtmlOf(jahr)}; }

    // The costs are tied to the property by its ID alone. Though entered for 2024, they also show
    // up in the figures of 2026.
    void StoreVertrauteKosten(double betrag) {
        CVKosten kosten;
        kosten.IDParent = immobilie->ID;
        kosten.Jahr = 2024;
        kosten.Betrag = betrag;
        kosten.Insert();
    }
};

/// The amounts of the lines from the one after `above` to the one that begins with `last`.
std::vector<double> Amounts(const std::string& page, const std::string& above, const std::string& last) {
    // If `above` is not on the page, `substr` throws `std::out_of_range` and the test fails here.
    std::istringstream lines(page.substr(page.find(above)));
    std::vector<double> amounts;
    std::string line;
    // Drops the line of `above` itself, so an amount in that line is not counted.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // ",-- EUR" has seven characters: "Zinsen 10.129,-- EUR" is cut to "Zinsen 10.129", and
        // what follows the last blank is the amount. Headings and other lines without this ending
        // are skipped.
        if (line.ends_with(",-- EUR"))
            amounts.push_back(CMoney(GetAfterLast(line.substr(0, line.size() - 7), " ")).Value());
        // Checked after the amount is stored, so the sum in the closing line becomes the last
        // element.
        if (line.starts_with(last)) break;
    }
    return amounts;
}

// The figures of 2026 are those that tests/estavio/property/example_test.cpp works out by hand.
TEST_F(SteuerlicheBetrachtung, BothFormsShowTheYearAsCalculatedByHand) {
    for (const std::string& page : Both(2026)) {
        // The loss is 32,758 - 12,485 = 20,273. It lowers the two incomes by 12,164 and 8,109, and
        // the taxes by 4,752 and 2,737, together the refund of 7,489.
        EXPECT_THAT(page, HasSubstr("§7i EStG 19.125,-- EUR\n"
                                    "Zinsen 10.129,-- EUR\n"
                                    "Verwalter und sonstige laufende Gebühren 687,-- EUR\n"
                                    "Verlust 32.758,-- EUR\n"
                                    "./. Mieteinnahmen 12.485,-- EUR\n"
                                    "Verlust aus Vermietung und Verpachtung 20.273,-- EUR\n"
                                    "Zu versteuerndes Einkommen, Frau Dr. Anna Müller 112.211,-- EUR\n"
                                    "Steuerlast 27.552,-- EUR\n"
                                    "Zu versteuerndes Einkommen, Herr Jürgen Müller 81.608,-- EUR\n"
                                    "Steuerlast 16.124,-- EUR\n"
                                    "Neu zu versteuerndes Einkommen, Frau Dr. Anna Müller 100.047,-- EUR\n"
                                    "Steuerlast 22.800,-- EUR\n"
                                    "Neu zu versteuerndes Einkommen, Herr Jürgen Müller 73.499,-- EUR\n"
                                    "Steuerlast 13.387,-- EUR\n"
                                    "Voraussichtliche Steuererstattung 7.489,-- EUR\n"
                                    "Aufwand in 2026\n"
                                    "Zinsen 10.129,-- EUR\n"
                                    "Tilgung 7.051,-- EUR\n"));
        // 18,366 is interest 10,129, repayment 7,051, management 687 and maintenance 499. Rent and
        // refund exceed it by 1,608, which is 134 a month.
        EXPECT_THAT(page, HasSubstr("Bruttobelastung 18.366,-- EUR\n"
                                    "./. Mieteinnahmen 12.485,-- EUR\n"
                                    "./. Voraussichtliche Steuererstattung 7.489,-- EUR\n"
                                    "Überschuss 2026 p.a. 1.608,-- EUR\n"
                                    "Überschuss 2026 pro Monat 134,-- EUR\n"
                                    "Darin enthaltener Tilgungsanteil pro Monat 588,-- EUR\n"));
    }
    for (const std::string& page : Both(2025)) EXPECT_THAT(page, HasSubstr("Steuererstattung (monatlich ca. EUR "));
}

TEST_F(SteuerlicheBetrachtung, WithEveryKindOfCostTheLinesAddUpToTheirSums) {
    AddEveryBuildingPart(*immobilie);
    immobilie->Darlehen[1]->SetBSV_Abschlussgebuehr(1'000);
    // Adds all amounts but the last, which is the printed sum. Writing `i + 1 < size()` keeps an
    // empty list from wrapping around below zero.
    const auto sumBeforeLast = [](const std::vector<double>& amounts, std::size_t from = 0) {
        double sum = 0;
        for (std::size_t i = from; i + 1 < amounts.size(); ++i) sum += amounts[i];
        return sum;
    };
    for (const std::string& page : Both(2024)) {
        const auto kosten = Amounts(page, "Steuerrechnung für 2024", "Verlust ");
        // Stops the test before `back()` is called on a list that might be empty.
        ASSERT_GT(kosten.size(), 15u) << page;
        // Rows are printed in whole euros, so each may be off by up to half a euro and the
        // differences add up over the list.
        EXPECT_NEAR(sumBeforeLast(kosten), kosten.back(), 10) << page;

        const auto belastung = Amounts(page, "Aufwand in 2024", "Bruttobelastung");
        EXPECT_NEAR(sumBeforeLast(belastung), belastung.back(), 5) << page;

        // Starts below the gross outlay, so the list holds what is set against it and then the
        // surplus: reliefs minus outlay must give the last amount.
        const auto entlastung = Amounts(page, "Bruttobelastung", "Überschuss 2024 für 10 Monate");
        EXPECT_NEAR(sumBeforeLast(entlastung) - belastung.back(), entlastung.back(), 5) << page;
        // Costs count from the completion on 1 December, as the outlay's line says.
        EXPECT_THAT(page, AllOf(HasSubstr("\nInstandhaltung, 1 Monat 40,-- EUR\n"),
                                HasSubstr("Nutzfläche), 1 Monat 40,-- EUR\n")));
    }
}

TEST_F(SteuerlicheBetrachtung, TheOutdoorFacilitiesNameTheirMonthsLikeTheNewBuilding) {
    // Both are written off from their completion on 1 December 2024.
    AddEveryBuildingPart(*immobilie);
    for (const std::string& page : Both(2024))
        EXPECT_THAT(page, AllOf(HasSubstr("\n3,00 % lineare AfA für Neubau, 1 Monat "),
                                HasSubstr("\n10,00 % AfA für Aussenanlagen, 1 Monat ")));
}

TEST_F(SteuerlicheBetrachtung, ContributionsNameTheMonthsInWhichTheyArePaid) {
    // Bought in March 2024; the contributions of 1,200 a year run from June: seven months of 100.
    const struct {
        const char* art;
        void (*einstellen)(CDarlehen&);
    } cases[] = {
        {"endowment",
         [](CDarlehen& darlehen) {
             darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
             // This contribution is a yearly amount, while the rate of the savings contract below
             // is a monthly one. Both come to 100 a month.
             darlehen.Beitrag = 1'200;
             darlehen.SetAbwBeginn("01.06.2024");
         }},
        {"building savings",
         [](CDarlehen& darlehen) {
             darlehen.SetTilgungsart(TILGUNGSART_BSV);
             darlehen.SetBSV_Rate(100);
             darlehen.SetBSV_RateJahr(2024);
             darlehen.SetBSV_RateMonat(6);
             darlehen.SetBSV_Jahr(2032);
             darlehen.SetBSV_Monat(6);
         }},
    };
    for (const auto& [art, einstellen] : cases) {
        // A fresh property for each case, so that the settings of the first do not reach the
        // second. It replaces `immobilie` and so has to come before the loan is changed.
        Beispiel();
        einstellen(*immobilie->Darlehen[1]);
        for (const std::string& page : Both(2024))
            EXPECT_THAT(page, HasSubstr("\nTilgungsbeiträge, 7 Monate 700,-- EUR\n")) << art;
    }
}

TEST_F(SteuerlicheBetrachtung, ACarriedLossDoesNotDependOnThePagesPrintedBefore) {
    immobilie->delErwerber(immobilie->Erwerber[1]);
    CErwerber& erwerber = *immobilie->Erwerber[0];
    erwerber.Anteil = 100;
    erwerber.Steuerdaten.Einkommensjahre.clear();
    // Leaves one absurd entry in place of whatever was stored. A page that relied on stored values
    // instead of working out the earlier years would miss the expected line.
    const auto forget = [&] { erwerber.Steuerdaten.Verlustvortraege = {{2026, 999'999}}; };

    // Without any income all losses pile up.
    const CMoney vortrag = immobilie->VerlustausVuV(2024) + immobilie->VerlustausVuV(2025);
    const std::string zeile = "Verlustvortrag aus 2025 " + vortrag.Text(CMoney::Dashes) + " EUR\n";
    forget();
    EXPECT_THAT(PdfOf(2026), AllOf(HasSubstr(zeile), HasSubstr("Neu zu versteuerndes Einkommen 0,-- EUR\n")));
    // Needed again, since printing the PDF may have filled in the right values.
    forget();
    EXPECT_THAT(HtmlOf(2026), HasSubstr(zeile));
}

TEST_F(SteuerlicheBetrachtung, AProfitIsIncomeAndCostsTax) {
    immobilie->delErwerber(nullptr);
    immobilie->addErwerber(0)->Anteil = 100;
    immobilie->Erwerber[0]->Steuerdaten.Steuerprogression = 50;
    immobilie->Darlehen.clear();
    // Without these parts and the loans nothing is left to write off or to pay interest on.
    immobilie->Denkmal = immobilie->Sanierung = immobilie->KpAltbau = immobilie->KpStellplatz = immobilie->Kueche = 0;
    immobilie->Verwaltung = immobilie->VerwaltungSE = immobilie->Instandhaltung = 0;

    // By hand: no costs, so the rent of 12 x 1.020 is the income, and half of it is tax, 510 a month. Both forms
    // name each figure after its sign and print it without one.
    for (const std::string& page : Both(2025)) {
        EXPECT_THAT(page, HasSubstr("./. Mieteinnahmen, 12 Monate 12.240,-- EUR\n"
                                    "Einkünfte aus Vermietung und Verpachtung 12.240,-- EUR\n"))
            << page;
        EXPECT_THAT(page, HasSubstr("Zusätzliche Steuerlast (monatlich ca. EUR 510,--) 6.120,-- EUR\n"
                                    "Aufwand in 2025\n"
                                    "Zusätzliche Steuerlast 6.120,-- EUR\n"
                                    "Bruttobelastung 6.120,-- EUR\n"
                                    "./. Mieteinnahmen, 12 Monate 12.240,-- EUR\n"
                                    "Überschuss 2025 p.a. 6.120,-- EUR\n"));
        // The blank in " -" matters: it finds a negative amount but not the dashes of ",--".
        EXPECT_THAT(page, Not(AnyOf(HasSubstr(" -"), HasSubstr("Verlust"), HasSubstr("Steuererstattung"))));
    }
}

TEST_F(SteuerlicheBetrachtung, OwnUseLowersOrRemovesTheDeductions) {
    immobilie->FlaecheSelbstgenutzt = 20;
    // 20 of the flat's 80 square metres are 25 %.
    for (const std::string& page : Both(2026)) EXPECT_THAT(page, HasSubstr("Verlust (abzgl. 25,00 % Selbstnutzung) "));

    // Now the whole flat is used by its owner: the costs of letting disappear and §10f takes over.
    immobilie->FlaecheSelbstgenutzt = 80;
    for (const std::string& page : Both(2024))
        EXPECT_THAT(page, AllOf(Not(HasSubstr("Gutachten")), Not(HasSubstr("Kapitalbeschaffung")), HasSubstr("§10f")));
    EXPECT_THAT(PdfOf(2024), HasSubstr("steuerlicher Verlust 19.125,-- EUR"));
}

TEST_F(SteuerlicheBetrachtung, TheActualFigureIsNamedAfterItsOwnSign) {
    StoreVertrauteKosten(1'200);
    // The surplus of 2026 is 1,608 a year.
    immobilie->ZusatzKostenMtl = 200;
    // 1,608 - 12 x 200 = -792, an outlay of 66 a month. Leaving out the trusted costs of 1,200 /
    // 12 = 100 turns it into a surplus of 34, so the two lines carry different names.
    for (const std::string& page : Both(2026))
        EXPECT_THAT(page, AllOf(HasSubstr("Aufwand 2026 pro Monat 66,--"),
                                ContainsRegex("Tatsächlicher Überschuss p.m. (.Ohne vertraute Kosten. )?34,-- EUR")));

    immobilie->Kauf = CDatum(20, 12, 2024);
    // The pattern wants a digit from 1 to 9 right after the blank, which rules out both a minus
    // sign and a zero.
    for (const std::string& page : Both(2024))
        EXPECT_THAT(page,
                    AllOf(HasSubstr("2024 für 1 Monat "), ContainsRegex("Tatsächlicher [^\n]* [1-9][0-9.]*,-- EUR")));
}

TEST_F(SteuerlicheBetrachtung, SettingsChooseTheClosingLines) {
    immobilie->MonatswerteAbFolgejahr = 1;
    immobilie->TilgungsanteilDrucken = 0;
    immobilie->ZusaetzlichDM = 1;
    // 2024 is the year of purchase, so monthly values begin with 2025.
    EXPECT_THAT(PdfOf(2024), Not(HasSubstr("pro Monat")));
    EXPECT_THAT(PdfOf(2025), AllOf(HasSubstr("2025 pro Monat"), Not(HasSubstr("Tilgungsanteil"))));
    EXPECT_THAT(HtmlOf(2026), HasSubstr("Überschuss 2026 p.a. 3.144,-- DM\n1.608,-- EUR"));
}

TEST_F(SteuerlicheBetrachtung, ThePartnerConceptHasItsOwnHeadingsAndFoot) {
    immobilie->XRQAktiv = 1;
    immobilie->BerechnungsNummer = "4711";
    EXPECT_THAT(MarkupOf(2024),
                AllOf(HasSubstr("align=\"center\">\n<a name=\"SteuerlicheBetrachtung\">&nbsp;</a>\t<tr>\n\t\t<td "
                                "width=420>\n\t\t\t<b>Steuerrechnung im Investitionsjahr<br></b>"),
                      HasSubstr("½ Notar- und Gerichtskosten"), HasSubstr("<b>Aufwand im Investitionsjahr<br></b>"),
                      EndsWith("<small>4711</small></p>\n</td>\n</tr>\n</table>\n</body>\n</html>\n")));
    // The special headings belong to the year of investment; the next year has the usual one.
    EXPECT_THAT(MarkupOf(2025), HasSubstr("<h2>Aufwand in 2025</h2>"));
    // The HTML was printed twice, and each printing counts one page.
    EXPECT_EQ(immobilie->Seitenzaehler, 2);
}

TEST_F(SteuerlicheBetrachtung, LongListsContinueOnCountedPages) {
    // The body is empty on purpose: `addWerbkost` returns null once the list takes no more
    // entries.
    while (immobilie->addWerbkost(2024, "Beleg", 10)) {
    }
    const PdfCheck pdf = Pdf({page_kind::SteuerlicheBetrachtung});
    std::string text = pdf.Text();
    EXPECT_GT(pdf.PageCount(), 2);
    // `Replace` returns the number of replacements, so this counts the rows over all pages: none
    // may be lost or doubled at a page break.
    EXPECT_EQ(Replace(text, "Beleg 10,-- EUR", ""), 98);
}

}  // namespace
