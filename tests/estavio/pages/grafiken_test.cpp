/*
 * Checks the yearly charts at three levels: the values of their series, the choice and wording of
 * the charts, and the printed PDF and HTML with their pictures. Jahresgrafik::Gewaehlte turns the
 * property into the charts that are switched on and have values. The tests share one property that
 * is changed or replaced between prints, so the order of the steps within a test matters. The last
 * tests take in neighbouring result pages too, and show that charts begun early and earlier
 * calculations do not alter the output.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "estavio/financing/darlehen.h"
#include "estavio/pages/immografiken.h"
#include "estavio/pages/jahresgrafik.h"
#include "estavio/pages/vermoegenszuwachs.h"
#include "estavio/pages/werzahltwas.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/imaging/picture.h"
#include "tests/estavio/pages/seiten_test.h"

namespace {

using namespace testing;

// The Html() here hides the one of the base that takes a page, so a test of this class that needs
// another page has to name SeitenTest::Html.
class Grafiken : public SeitenTest {
protected:
    std::string Html() { return SeitenTest::Html(&CImmobilie::GrafikenDrucken); }

    // Sets the switch of every chart, not just of those listed, so calls do not add up. An empty
    // list switches all of them off.
    void NurDiese(std::vector<int> indizes) {
        for (int index = 0; index < CImmobilie::ChartCount; ++index)
            immobilie->Grafik(index).Drucken = std::ranges::count(indizes, index);
    }

    // Gives the values of one series, a value for each year shown. The call leaves only this chart
    // switched on, which later lines of a test feel until they choose again. For a chart without
    // values the list is empty, and at(0) throws instead of reading past its end.
    std::vector<double> Reihe(int index, int reihe) {
        NurDiese({index});
        std::vector<Jahresgrafik> grafiken = Jahresgrafik::Gewaehlte(*immobilie);
        const CDiagramm& daten = grafiken.at(0).Daten();
        std::vector<double> werte;
        for (const CDiagrammWert& wert : reihe == 1 ? daten.Reihe1 : daten.Reihe2) werte.push_back(wert.Wert);
        return werte;
    }
};

TEST_F(Grafiken, EachSeriesHasItsFigureOfTheYear) {
    Beispiel(2026);
    // The value of 315,000 rises by 1.5 % in 2025 and again in 2026, to 324,520.88.
    constexpr double wert = 315'000 * 1.015 * 1.015;
    const struct {
        int grafik, reihe;
        // The figures hang together: interest and repayment make up the year's 17,180 for the
        // loan, and the two tax sums, 43,676 and 36,187, differ by the 7,489 that the tax form
        // shows as the saving for 2026. The rent is 12 * 1,020 raised once by 2 %, as it begins in
        // 2025.
        double im2026;
    } faelle[] = {
        {CImmobilie::ChartGewinnentwicklung, 1, 2'760.52},
        {CImmobilie::ChartZinsenTilgung, 1, 10'128.55},
        {CImmobilie::ChartZinsenTilgung, 2, 7'051.45},
        {CImmobilie::ChartSteuerlicherVergleich, 1, 27'552 + 16'124},
        {CImmobilie::ChartSteuerlicherVergleich, 2, 22'800 + 13'387},
        {CImmobilie::ChartMietentwicklung, 1, 660 * 1.02 * 1.02},
        {CImmobilie::ChartMietentwicklung, 2, 12 * 1'020 * 1.02},
        {CImmobilie::ChartGesamtaufwand, 1, 345'450},
        {CImmobilie::ChartGesamtaufwand, 2, wert},
        {CImmobilie::ChartRestschuld, 1, 295'568.64},
        {CImmobilie::ChartRestschuld, 2, wert},
    };
    // There is one value each for 2024, 2025 and 2026, and only the last is compared.
    for (const auto& [grafik, reihe, im2026] : faelle)
        EXPECT_THAT(Reihe(grafik, reihe), ElementsAre(_, _, DoubleNear(im2026, 0.01))) << grafik << " " << reihe;

    // The example is let from 01.01.2025, so the series now begins a year later and holds 2025 and
    // 2026 alone.
    immobilie->ZinsUndTilgung = CImmobilie::AbBezug;
    EXPECT_THAT(Reihe(CImmobilie::ChartRestschuld, 1), SizeIs(2));
    // Without a year the chart has no value, and is left out.
    immobilie->TabellenBis = 2024;
    // The calls above have left only the chart of the remaining debt switched on, so an empty list
    // means that this one was dropped for want of values.
    EXPECT_THAT(Jahresgrafik::Gewaehlte(*immobilie), IsEmpty());
}

// Sets a loan that is repaid at its end beside two ways of saving for it, an insurance that pays
// 10,000 in 2026 and a fund fed with 100 a month.
TEST_F(Grafiken, SavingsCountAsRepaymentByWhatIsPaidIn) {
    Grundstueck();
    CDarlehen& darlehen = *immobilie->addDarlehen();
    darlehen.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
    darlehen.SetBrutto(50'000);
    darlehen.Beitrag = 1'000;
    darlehen.SetAblaufleistung(10'000);
    darlehen.SetAblaufJahr(2026);
    immobilie->IF_MonatlicheEinzahlungen = 100;

    // The contributions so far until the insurance has paid, and the fund's 1,200 of each year, not its balance.
    EXPECT_THAT(Reihe(CImmobilie::ChartZinsenTilgung, 2), ElementsAre(2'200, 3'200, 1'200));
    // What is saved comes off the debt. The first year gives 50,000 - 1,000 - 1,200 = 47,800 and
    // the second 50,000 - 2,000 - 2,400 = 45,600. In 2026 the insurance's 10,000 take the place of
    // its contributions, and the fund has received 3 * 1,200.
    EXPECT_THAT(Reihe(CImmobilie::ChartRestschuld, 1), ElementsAre(47'800, 45'600, 50'000 - 10'000 - 3'600));
    immobilie->IF_Verwendung = CImmobilie::FondsWirdAusgezahlt;
    // A fund that is paid out no longer lowers the debt, so only the insurance is left: 1,000,
    // then 2,000, then 10,000.
    EXPECT_THAT(Reihe(CImmobilie::ChartRestschuld, 1), ElementsAre(49'000, 48'000, 40'000));
}

TEST_F(Grafiken, ChartsWithoutValuesAndSentencesTheFiguresContradictAreLeftOut) {
    constexpr char anfangs[] = "Der Gesamtaufwand liegt anfangs";
    constexpr char ueberholt[] = "liegt der Objektwert nach wenigen Jahren über";
    constexpr char steigend[] = "kontinuierlich steigender Mieteinnahmen";
    constexpr char kluft[] = "wird die Kluft zwischen Miete und Kosten mit der Zeit größer";
    // The lambdas ask for the charts anew at each call, so they follow every change of the
    // property below, even its replacement by another one.
    const auto texte = [&] {
        std::string alle;
        for (const Jahresgrafik& grafik : Jahresgrafik::Gewaehlte(*immobilie)) alle += grafik.Text("\n") + "\n";
        return alle;
    };
    const auto indizes = [&] {
        std::vector<int> gezeigt;
        for (const Jahresgrafik& grafik : Jahresgrafik::Gewaehlte(*immobilie)) gezeigt.push_back(grafik.Index());
        return gezeigt;
    };
    const auto seiten = [&] {
        CImmoGrafiken seite;
        seite.Immobilie = immobilie.get();
        return seite.PageCount();
    };

    // Land paid in cash without fees, worth 10 % more each year: no loan, no tax, no rent and no costs.
    Grundstueck();
    // The debt chart stays although there is no loan, because its second series, the value of the
    // object, has figures.
    EXPECT_THAT(indizes(), ElementsAre(CImmobilie::ChartGewinnentwicklung, CImmobilie::ChartGesamtaufwand,
                                       CImmobilie::ChartRestschuld));
    // Two charts share a sheet, so three need a second one.
    EXPECT_EQ(seiten(), 2);
    EXPECT_EQ(ImagePaths(Html()).size(), 3U);
    const std::string pdf = Pdf<CImmoGrafiken>().FlowingText();
    EXPECT_THAT(pdf, AllOf(HasSubstr("Gesamtaufwand / Objektwert"), Not(HasSubstr("Zinsen & Tilgung")),
                           Not(HasSubstr("Steuerlicher Vergleich")), Not(HasSubstr("Miet- & Kostenentwicklung"))));
    // Without fees the outlay does not begin above the value, which passes it in the second year.
    EXPECT_THAT(texte(), AllOf(Not(HasSubstr(anfangs)), HasSubstr(ueberholt)));
    EXPECT_THAT(pdf, AllOf(Not(HasSubstr(anfangs)), HasSubstr(ueberholt)));

    immobilie->IndexObjektwert = 0;
    // The value now stays at the 100,000 that were paid. It neither lies below the outlay at first
    // nor passes it later, so both sentences go.
    EXPECT_THAT(texte(), AllOf(Not(HasSubstr(anfangs)), Not(HasSubstr(ueberholt))));

    // A constant rent without costs neither rises nor draws away from them.
    Vermieten(500);
    EXPECT_THAT(indizes(), Contains(CImmobilie::ChartMietentwicklung));
    EXPECT_THAT(texte(), AllOf(Not(HasSubstr(steigend)), Not(HasSubstr(kluft))));

    // The example's rent and costs both rise by 2 % a year, and the rent is the larger; its fees raise the outlay.
    Beispiel();
    EXPECT_EQ(indizes().size(), 6U);
    EXPECT_THAT(texte(), AllOf(HasSubstr(steigend), HasSubstr(kluft), HasSubstr(anfangs)));
}

TEST_F(Grafiken, TwoChartsShareASheet) {
    Beispiel();
    immobilie->Seitenanzahl = 9;
    NurDiese({0, 2, 5});
    const PdfCheck pdf = Pdf<CImmoGrafiken>();
    EXPECT_TRUE(pdf.IsValid());
    ASSERT_EQ(pdf.PageCount(), 2);
    // Charts 0 and 2 share the first sheet because pairs are formed from the charts that are
    // printed, not from fixed neighbours. The total of 9 comes from the property, not from the two
    // sheets of this print.
    EXPECT_THAT(pdf.Text(1), AllOf(StartsWith("Gewinnentwicklung\n"), HasSubstr("\nSteuerlicher Vergleich\n"),
                                   HasSubstr("Seite 1 von 9")));
    EXPECT_THAT(pdf.Text(2), AllOf(StartsWith("Restschuld / Objektwert\n"), HasSubstr("Seite 2 von 9")));
    EXPECT_NEAR(pdf.Word("Gewinnentwicklung").Baseline(), 756, 0.1);
    // The picture is 450 by 290 and centred across the page, (595 - 450) / 2 = 72.5.
    EXPECT_THAT(pdf.Operators(), HasSubstr("450 0 0 290 72.5 497 cm"));

    // Of the HTML charts without a partner, only the last kind ends its sheet.
    for (const auto& [indizes, fuesse, blaetter] : std::vector<std::tuple<std::vector<int>, int, int>>{
             {{}, 0, 0}, {{5}, 1, 1}, {{1, 3}, 1, 1}, {{0, 1, 2}, 1, 2}}) {
        // Charts 1 and 3 form a pair and get one foot. Of 0, 1 and 2 the first two get a foot and
        // the third gets none, while the PDF still needs two sheets. Chart 5 alone is the last
        // kind and ends its sheet.
        NurDiese(indizes);
        immobilie->Seitenzaehler = 0;
        std::string html = Html();
        EXPECT_EQ(ImagePaths(html).size(), indizes.size());
        // Replace returns how often it found the text, which is the number of feet.
        EXPECT_EQ(Replace(html, "printed by", ""), fuesse);
        EXPECT_EQ(immobilie->Seitenzaehler, fuesse);
        CImmoGrafiken seite;
        seite.Immobilie = immobilie.get();
        EXPECT_EQ(seite.PageCount(), blaetter);
    }
}

TEST_F(Grafiken, EveryCallHasPicturesOfItsOwn) {
    Beispiel();
    const std::vector<std::string> bilder = ImagePaths(Html());
    std::vector<std::string> namen;
    for (const std::string& pfad : bilder) {
        EXPECT_THAT(pfad, StartsWith(tempFolder));
        EXPECT_EQ(imaging::Picture::Load(pfad).GetSize().width, 600) << pfad;
        namen.push_back(GetFilename(pfad));
    }
    ASSERT_THAT(namen, ElementsAre("GewinnVerlust.png", "ZinsenTilgung.png", "SteuerlicherVergleich.png",
                                   "MietUndKostenentwicklung.png", "GesamtaufwandWertentwicklung.png",
                                   "RestschuldWertentwicklung.png"));

    // Read before the second print, since the same file name is used again and an overwritten file
    // could not be noticed afterwards.
    const auto erstes = desktop::ReadFile(bilder[0]);
    Grundstueck();
    NurDiese({0});
    EXPECT_NE(desktop::ReadFile(ImagePaths(Html()).at(0)), erstes);
    // The second print wrote its own GewinnVerlust.png elsewhere, so a page that is still open
    // keeps its pictures.
    EXPECT_EQ(desktop::ReadFile(bilder[0]), erstes);

    // Without a folder there is no picture, and the page points at none.
    desktop::CurrentHooks().tempFolder = [] { return ""; };
    EXPECT_THAT(ImagePaths(Html()), IsEmpty());
}

// The charts drawn one at a time are the reference. The report's JPEGs and the page's PNGs have to
// match them byte for byte and in the same order.
TEST_F(Grafiken, ChartsDrawnSideBySideAreThoseDrawnOneByOne) {
    Beispiel();
    std::vector<std::string> jpegs, pngs;
    // Apart, since a chart keeps the size of the report once it has been drawn for it.
    for (Jahresgrafik& grafik : Jahresgrafik::Gewaehlte(*immobilie))
        pngs.push_back(desktop::ReadFile(grafik.Speichern(tempFolder)).value_or(""));
    for (Jahresgrafik& grafik : Jahresgrafik::Gewaehlte(*immobilie)) {
        const MemBlock jpeg = grafik.AlsJpeg();
        jpegs.emplace_back(jpeg.data, jpeg.len);
    }
    ASSERT_EQ(jpegs.size(), 6U);

    // The second round shows that a print does not depend on the one before it.
    for (int runde = 0; runde < 2; ++runde) {
        // pdfimages writes the pictures as the document holds them, in the order of their pages.
        const std::string prefix = TempPath("bild" + std::to_string(runde));
        Pdf<CImmoGrafiken>().Run({"pdfimages", "-all", "FILE", prefix});
        std::vector<std::string> imBericht;
        // Looks for one picture more than expected, so that a surplus one in the report makes the
        // comparison fail too.
        for (std::size_t i = 0; i < jpegs.size() + 1; ++i)
            if (auto bild = desktop::ReadFile(prefix + fmt::format("-{:03}.jpg", i))) imBericht.push_back(*bild);
        EXPECT_EQ(imBericht, jpegs);

        std::vector<std::string> aufDerSeite;
        for (const std::string& pfad : ImagePaths(Html())) aufDerSeite.push_back(desktop::ReadFile(pfad).value_or(""));
        EXPECT_EQ(aufDerSeite, pngs);
    }
}

TEST_F(Grafiken, TextsAreConvertedForEachOutputAndStayAsTheyAre) {
    Grundstueck();
    NurDiese({0});
    // The stored text mixes an entity, a Windows line break, markup and format characters. HTML
    // keeps the entity, turns the break into a tag and escapes the markup. The PDF shows a plain
    // percent sign and the markup as text. "%s%n" has to come through both unchanged.
    const std::string text = std::string("Erstens 3 &#x25;\r\n") + boeserText;
    immobilie->GrafikGewinnentwicklungText = text;
    immobilie->GrafikGewinnentwicklungTitel = boeserText;

    EXPECT_THAT(Html(), HasSubstr(".png\">\n\t\t</td>\n\t</tr>\n\t<tr>\n\t\t<td align=left>\n\t\t\t"
                                  "Erstens 3 &#x25;<br>&lt;script&gt;x&lt;/script&gt; 5%s%n\n\t\t</td>\n\t</tr>\n"
                                  "\t<tr>\n\t\t<td align=left>\n\t\t\t<br><br>&nbsp;\n\t\t</td>\n\t</tr>\n</table>\n"));
    EXPECT_THAT(Pdf<CImmoGrafiken>().Text(), StartsWith(boeserText + std::string("\nErstens 3 %\n") + boeserText));
    // The conversion works on a copy; otherwise a second print would convert the text twice.
    EXPECT_EQ(immobilie->GrafikGewinnentwicklungText, text);
}

TEST_F(Grafiken, LongExplanationsEndAboveTheFoot) {
    Grundstueck();
    NurDiese({0, 1});
    // The long text belongs to chart 1, the lower of the two on the sheet and so the one nearest
    // to the foot.
    for (int zeile = 0; zeile < 14; ++zeile) immobilie->GrafikZinsenTilgungText += "\r\nNoch eine Zeile";
    const PdfCheck pdf = Pdf<CImmoGrafiken>();
    EXPECT_NEAR(pdf.Word("printed").Baseline(), 50, 0.1);
}

TEST_F(SeitenTest, AwkwardPropertiesPrintTidyPages) {
    const std::function<void(CImmobilie&)> aenderungen[] = {
        [](CImmobilie& i) { i.delErwerber(nullptr); },
        [](CImmobilie& i) { i.delDarlehen(nullptr); },
        [](CImmobilie& i) { i.TabellenBis = 2073; },
        [](CImmobilie& i) { i.TabellenBis = 2000; },
        [](CImmobilie& i) { i.Kauf = i.Fertigstellung = CDatum(20, 12, 2024); },
    };
    // The property is stored once and loaded again for each change, so that the changes do not
    // pile up.
    const unsigned id = StoreExampleProperty();
    for (const auto& aendern : aenderungen) {
        immobilie = LoadExampleProperty(id);
        aendern(*immobilie);
        const std::string texte = Pdf<CImmoGrafiken>().Text() + Pdf<CWerZahltWas>().Text() +
                                  Pdf<CVermoegenszuwachs>().Text() + Html(&CImmobilie::WerZahltWasDrucken) +
                                  Html(&CImmobilie::VermoegenszuwachsbetrachtungDrucken);
        // The characters around the group make it match a number that is not finite, but not words
        // that merely contain "inf" or "nan".
        EXPECT_THAT(texte, Not(ContainsRegex("[ >\n-](nan|inf)[ ,<\n]")));
    }
}

TEST_F(SeitenTest, ChartsBegunEarlyAreUsedOnlyIfTheValuesStillGiveThem) {
    Beispiel();
    const int bis = immobilie->TabellenBis;
    int druck = 0;
    // Prints one page and returns a hash of each of its pictures. The early start always sees the
    // original figures. The change comes after it and is undone after the print, so every call
    // begins from the same state.
    const auto bilder = [&](CEstavioPDF&& seite, bool frueh, bool aendern) {
        seite.Immobilie = immobilie.get();
        if (frueh) seite.StartCharts();
        // Between the early start and the print another figure ends the forecast later.
        immobilie->TabellenBis = aendern ? bis + 4 : bis;
        // A prefix for each print keeps the loop below from reading pictures that an earlier print
        // left behind.
        const std::string prefix = TempPath("frueh" + std::to_string(++druck));
        PdfCheck::Of(seite).Run({"pdfimages", "-all", "FILE", prefix});
        immobilie->TabellenBis = bis;
        // Hashes, so that a failure shows short numbers.
        std::vector<std::size_t> jpegs;
        // The numbering has no gaps, so the first missing file ends the list.
        for (int i = 0; auto jpeg = desktop::ReadFile(prefix + fmt::format("-{:03}.jpg", i)); ++i)
            jpegs.push_back(std::hash<std::string>()(*jpeg));
        return jpegs;
    };
    for (const bool grafiken : {true, false}) {
        const auto seite = [&](bool frueh, bool aendern) {
            return grafiken ? bilder(CImmoGrafiken(), frueh, aendern) : bilder(CWerZahltWas(), frueh, aendern);
        };
        const std::vector<std::size_t> alt = seite(false, false), neu = seite(false, true);
        ASSERT_EQ(alt.size(), grafiken ? 6U : 1U);
        ASSERT_EQ(neu.size(), alt.size());
        // A precondition for the checks below: if a picture looked the same before and after the
        // change, using an outdated one would go unnoticed.
        for (std::size_t i = 0; i < alt.size(); ++i) ASSERT_NE(neu[i], alt[i]) << grafiken << " " << i;
        EXPECT_EQ(seite(true, false), alt) << grafiken;
        EXPECT_EQ(seite(true, true), neu) << grafiken;
    }
}

TEST_F(SeitenTest, FiguresDoNotDependOnWhatWasCalculatedBefore) {
    Beispiel();
    const auto texte = [&] { return Pdf<CWerZahltWas>().Text() + Pdf<CVermoegenszuwachs>().Text(); };
    // The example has values for all six charts, so the third is the tax comparison, and its
    // second series is the tax with the property.
    const auto steuern = [&] { return Jahresgrafik::Gewaehlte(*immobilie).at(2).Daten().Reihe2.at(0).Wert; };
    // Plants results that only a calculation should set, carried losses and a special repayment. A
    // print that trusted them instead of working them out again would show other figures.
    const auto verfaelschen = [&] {
        for (int jahr : {2024, 2025}) immobilie->GetErwerber(0)->Steuerdaten.SetVerlustvortrag({jahr, 50'000});
        immobilie->Darlehen.front()->SetInvestmentfondsSondertilgung(20'000, 1, 2025);
    };
    // The years shown now begin in 2025, so the loss planted for 2024 lies before the first of
    // them.
    immobilie->ZinsUndTilgung = CImmobilie::AbBezug;

    const std::pair frisch{texte(), steuern()};
    verfaelschen();
    EXPECT_EQ(texte(), frisch.first);
    // Planted a second time, because the print above has already calculated and may have put the
    // figures right.
    verfaelschen();
    EXPECT_EQ(steuern(), frisch.second);
}

}  // namespace
