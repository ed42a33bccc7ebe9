/*
 * Checks how the loss from a property lowers the income tax of its buyers, and what follows for
 * outlay, profit and the printed tables. Each buyer bears a share of the loss, which reduces the
 * income entered for that year; what exceeds the income is stored with the buyer as a loss carried
 * into the next year. Evaluating a year therefore changes state that later years read, so the
 * years must be evaluated in order. The expected taxes are constants, and most tests change just
 * the expenses, the buyers or the dates of one common property.
 */
#include <gmock/gmock.h>

#include <climits>
#include <utility>
#include <vector>

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"
#include "tests/estavio/tax/einkommenszeile.h"

namespace {

using namespace ::testing;

// Basic table, worked out by hand: of 2024, and on 40,000 and 30,000 of 2025 and 2026.
constexpr double steuerAuf40000 = 7'461, steuerAuf35000 = 5'891, steuerAuf30000 = 4'412;
constexpr double steuerAuf40000In2025 = 7'320, steuerAuf40000In2026 = 7'209, steuerAuf30000In2026 = 4'217;

// True if the call compiles with an argument of this type. An int is the last year of a range and
// a CMoney an amount of loss; the check runs while compiling, so it costs no test run.
template <class Argument>
constexpr bool nimmt = requires(CImmobilie& immobilie, Argument argument) {
    immobilie.Steuerersparnis(2024, argument);
};
static_assert(nimmt<int> && nimmt<CMoney> && !nimmt<double>, "a computed amount must not pass for a year");

/// A let flat that costs and earns nothing but the expenses a test gives it, half of it owned by Herr Meier.
class Steuer : public Test {
protected:
    Steuer() {
        immobilie.Wohnflaeche = 100;
        immobilie.Kauf = immobilie.Fertigstellung = immobilie.Bezug = "20.09.2024";
        immobilie.TabellenVon = 2024;
        immobilie.TabellenBis = 2030;
    }

    CErwerber& AddErwerber(const char* name, double einkommen) {
        CErwerber& erwerber = *immobilie.addErwerber(1);
        erwerber.Person.Anrede = "Herr";
        erwerber.Person.Name = name;
        erwerber.Anteil = 50;
        erwerber.Steuerdaten.AddEinkommen(Einkommenszeile(2024, einkommen));
        return erwerber;
    }

    CImmobilie immobilie;
    // Must stay below immobilie: members are initialised in the order of declaration, and
    // AddErwerber already uses the property. That also happens before the constructor body sets
    // areas and dates.
    CErwerber& meier = AddErwerber("Meier", 40'000);
};

TEST_F(Steuer, TheSavingIsTheTaxOnTheBuyersShareOfTheLoss) {
    immobilie.addWerbkost(2024, "", 10'000);
    // Half of 10,000 is 5000, which lowers 40,000 to 35,000 and saves 7461 - 5891 = 1570.
    EXPECT_EQ(immobilie.Steuerersparnis(2024).Value(), steuerAuf40000 - steuerAuf35000);
    EXPECT_EQ(immobilie.sumNeuEinkommen(2024).Value(), 35'000);
    // Half of 200,000 exceeds the income, so the whole tax is saved. The 60,000 left over is not
    // carried forward, as the next check shows: an amount passed in is a mere trial.
    EXPECT_EQ(immobilie.Steuerersparnis(2024, CMoney(200'000)).Value(), steuerAuf40000);
    EXPECT_EQ(immobilie.sumVerlustvortrag(2025).Value(), 0);

    immobilie.FlaecheSelbstgenutzt = 100;
    EXPECT_EQ(immobilie.Steuerersparnis(2024).Value(), 0);
}

TEST_F(Steuer, AFlatRateBuyerBehindAnEmptySlotSavesButIsInNoSum) {
    CErwerber& luecke = AddErwerber("", 0);
    AddErwerber("Schulz", 90'000).Steuerdaten.Steuerprogression = 30;
    // Removing the middle one of three buyers leaves a gap, and the loops must still reach the
    // buyer after it. The reference luecke must not be used from here on.
    immobilie.delErwerber(&luecke);
    immobilie.addWerbkost(2024, "", 10'000);

    // The flat rate buyer saves 30 percent of 5000, that is 1500. The sums below count just the
    // buyer taxed by the table.
    EXPECT_EQ(immobilie.Steuerersparnis(2024).Value(), steuerAuf40000 - steuerAuf35000 + 1'500);
    EXPECT_EQ(immobilie.sumEinkommen(2024).Value(), 40'000);
    EXPECT_EQ(immobilie.sumSteuern(2024).Value(), steuerAuf40000);
    EXPECT_EQ(immobilie.sumNeuSteuern(2024).Value(), steuerAuf35000);

    const output::Capture seite;
    immobilie.listEinkommen(2024);
    EXPECT_THAT(seite.Text(), HasSubstr("Herr Schulz, 30,00 &#x25; Durchschittsteuersatz"));
    EXPECT_EQ(immobilie.listErwerber(0), "Herr Meier, Anteil 50,00 &#x25;<BR>");
}

TEST_F(Steuer, EveryEvaluationCarriesTheExcessLossForwardAndReplacesAnOldOne) {
    immobilie.addWerbkost(2024, "", 100'000);
    const output::Capture seite;
    const std::function<void()> auswertungen[] = {
        [&] { immobilie.Steuerersparnis(2024); }, [&] { immobilie.sumNeuEinkommen(2024); },
        [&] { immobilie.sumNeuSteuern(2024); }, [&] { immobilie.listNeuEinkommen(2024); }};
    for (const auto& auswerten : auswertungen)
        for (auto [einkommen, vortrag] : {std::pair{40'000, 10'000}, {60'000, 0}}) {
            meier.Steuerdaten.AddEinkommen(Einkommenszeile(2024, einkommen));
            auswerten();
            EXPECT_EQ(immobilie.sumVerlustvortrag(2025).Value(), vortrag);
        }
}

TEST_F(Steuer, ALaterYearSeesTheCarriedLossOnceTheYearsBeforeAreEvaluated) {
    immobilie.addWerbkost(2024, "", 180'000);
    // 2026 has no expenses of its own, and nothing has yet evaluated 2024, so there is no loss to
    // use.
    EXPECT_EQ(immobilie.Steuerersparnis(2026).Value(), 0);

    // 90,000 take up the incomes of two years and 10,000 of the third. The stray entry is from an earlier purchase
    // date.
    meier.Steuerdaten.SetVerlustvortrag({2024, 999});
    immobilie.SteuerBerechnenBis(2025);
    EXPECT_EQ(immobilie.Steuerersparnis(2026).Value(), steuerAuf40000In2026 - steuerAuf30000In2026);
    // The range adds up the savings of 2024 to 2026, 7461 + 7320 + 2992. Later years add nothing,
    // since the loss is used up, and the open end must not become an endless loop.
    EXPECT_EQ(immobilie.Steuerersparnis(2024, INT_MAX).Value(),
              steuerAuf40000 + steuerAuf40000In2025 + steuerAuf40000In2026 - steuerAuf30000In2026);
    // A range that ends before it starts is empty.
    EXPECT_EQ(immobilie.Steuerersparnis(2026, 2025).Value(), 0);
}

TEST_F(Steuer, TheOutlayLeavesItsHeadingsAndTheMonthlyAmount) {
    immobilie.addWerbkost(2024, "", 10'000);
    // The expenses are not part of the outlay, but the tax saved is, so the result is a negative
    // outlay. The members hold it without the sign, and the title says surplus instead.
    EXPECT_EQ(immobilie.Aufwand(2024).Value(), -1'570);
    EXPECT_EQ(immobilie.AufwandJahr.Value(), 1'570);
    // The month of the purchase counts in full, so 20 September leaves four months.
    EXPECT_EQ(immobilie.AufwandMonat.Value(), 1'570 / 4.0);
    EXPECT_EQ(immobilie.AufwandTitel, "<b>Überschuss 2024 für 4 Monate</b>");
    EXPECT_EQ(immobilie.AufwandTitelMonat, "<b>Überschuss 2024 pro Monat</b>");

    immobilie.Aufwand(2025);
    EXPECT_EQ(immobilie.AufwandTitel, "<b>Aufwand 2025 p.a.</b>");
    immobilie.Kauf = "20.12.2025";
    immobilie.Aufwand(2025);
    EXPECT_EQ(immobilie.AufwandTitel, "<b>Aufwand 2025 für 1 Monat</b>");
}

TEST_F(Steuer, ASaleCountsFromTheYearInWhichInterestStarts) {
    immobilie.KpGrund = 100'000;
    immobilie.GrunderwerbsteuerAuf = CImmobilie::AufNichts;
    immobilie.NotarProzent = 0;
    immobilie.Fertigstellung = "01.03.2025";
    immobilie.addWerbkost(2024, "", 10'000);
    // Value less equity is the profit without any yearly outlay, the base for both starting dates.
    const double ohneAufwand = immobilie.Objektwert(2025) - immobilie.Eigenkapital();

    immobilie.ZinsUndTilgung = CImmobilie::AbFertigstellung;
    // With interest from completion in 2025, the year before counts as no sale at all, and its tax
    // saving of 1570 is left out of 2025 as well.
    EXPECT_EQ(immobilie.GewinnVerlust(2024).Value(), 0);
    EXPECT_EQ(immobilie.GewinnVerlust(2025).Value(), ohneAufwand);
    immobilie.ZinsUndTilgung = CImmobilie::AbKauf;
    EXPECT_EQ(immobilie.GewinnVerlust(2025).Value(), ohneAufwand + 1'570);

    // Five years of growth must make up for the expenses of 10,000 less the tax saved.
    immobilie.IndexObjektwert = 1.7;
    // The growth has to exceed 10,000 - 1570 = 8430. At 1.7 percent, 100,000 gains about 8794 in
    // five years, at 1.6 percent just about 8260.
    EXPECT_TRUE(immobilie.GetUeberschuss());
    immobilie.IndexObjektwert = 1.6;
    EXPECT_FALSE(immobilie.GetUeberschuss());
}

// The outlay is added up once for all years. With a loss carried from year to year, and with interest starting after
// the purchase, each year's figure is still the one that it has alone.
TEST_F(Steuer, TheProfitOfEveryYearIsThatOfTheYearAlone) {
    immobilie.KpGrund = 100'000;
    immobilie.IndexObjektwert = 1.5;
    immobilie.addWerbkost(2024, "", 100'000);
    immobilie.addWerbkost(2026, "", 3'000);
    for (auto beginn : {CImmobilie::AbKauf, CImmobilie::AbFertigstellung}) {
        immobilie.ZinsUndTilgung = beginn;
        immobilie.Fertigstellung = beginn == CImmobilie::AbKauf ? "20.09.2024" : "01.03.2026";
        // One range begins before the purchase, one begins in the middle and one has a single
        // year, so the running total must also include years that are not returned.
        for (auto [von, bis] : {std::pair{2023, 2030}, {2025, 2029}, {2027, 2027}}) {
            std::vector<double> einzeln;
            for (int jahr = von; jahr <= bis; ++jahr) {
                // Renews the carried losses before each single figure, so that none depends on
                // what the previous call left behind.
                immobilie.SteuerBerechnenBis(2030);
                einzeln.push_back(immobilie.GewinnVerlust(jahr).Value());
            }
            immobilie.SteuerBerechnenBis(2030);
            std::vector<double> zusammen;
            for (const CMoney& gewinn : immobilie.GewinnVerlustJahre(von, bis)) zusammen.push_back(gewinn.Value());
            EXPECT_EQ(zusammen, einzeln) << von << " to " << bis << ", from " << beginn;
        }
    }
    ASSERT_GT(immobilie.sumVerlustvortrag(2025).Value(), 0) << "the case needs a carried loss";
}

TEST_F(Steuer, NamesAreMadeSafeInTheRowsButNotInTheList) {
    // The name contains characters with a meaning in HTML and in printf formats. The brackets must
    // come out escaped and the percent signs unchanged.
    meier.Person.Name = "<script>5%s%n";
    AddErwerber("<script>5%s%n", 0).Steuerdaten.Steuerprogression = 30;
    const output::Capture seite;
    immobilie.listEinkommen(2024);
    immobilie.listNeuEinkommen(2024);
    for (CErwerber* erwerber : immobilie.Erwerber.Leading()) immobilie.BerechnungsgrundlageTabelleEinkommen(*erwerber);

    std::string html = seite.Text();
    // Replace returns how many it replaced, so a name printed without escaping would lower the
    // count.
    EXPECT_EQ(Replace(html, "&lt;script&gt;5%s%n", ""), 4);
    // The list returns the name as entered and leaves the escaping to its caller.
    EXPECT_THAT(immobilie.listErwerber(0), StartsWith("Herr <script>5%s%n, Anteil"));
}

TEST_F(Steuer, ASoleBuyerIsShownWithoutShare) {
    meier.Anteil = 100;
    meier.Person.Geburtsdatum = "21.09.1970";
    meier.Steuerdaten.AddEinkommen(Einkommenszeile(2026, 50'000, 2, CEinkommen::SplittingHalbeKirchensteuer, 9));
    EXPECT_EQ(immobilie.listErwerber(0), "Herr Meier");
    // The purchase on 20 September 2024 is one day before the 54th birthday.
    EXPECT_EQ(immobilie.GetErwerberAlter(), "53");

    const output::Capture seite;
    immobilie.listEinkommen(2024);
    for (CErwerber* erwerber : immobilie.Erwerber.Leading()) immobilie.BerechnungsgrundlageTabelleEinkommen(*erwerber);
    EXPECT_THAT(seite.Text(), AllOf(HasSubstr("\tZu versteuerndes Einkommen\n"), HasSubstr("\t7.461,--\n")));
    // 2027 is the first year after the row of 2026, so it shows 50,000 * 1.02 = 51,000 with the
    // table and the rate of that row.
    EXPECT_THAT(seite.Text(), HasSubstr("\t<tr valign=\"bottom\">\n"
                                        "\t\t<td>\n\t\t\t2027\n\t\t</td>\n"
                                        "\t\t<td>\n\t\t\t&nbsp;\n\t\t</td>\n"
                                        "\t\t<td colspan=2>\n\t\t\t51.000,-- EUR\n\t\t</td>\n"
                                        "\t\t<td>\n\t\t\tSplitt. (½ Kirchenst.)\n\t\t</td>\n"
                                        "\t\t<td>\n\t\t\t9 &#x25;\n\t\t</td>\n"
                                        "\t</tr>\n"));
    EXPECT_THAT(seite.Text(),
                HasSubstr("<td class=klein colspan=7>\n\t\t\tAb 2026 wird von einer jährlichen Steigerung "
                          "des Einkommens in Höhe von 2,00 &#x25; ausgegangen.<br>\n"));
}

}  // namespace
