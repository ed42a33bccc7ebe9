/*
 * Checks the rent of a property, from the rows that hold a monthly rent from a given year on,
 * through the yearly amounts and the German sentences made from them, to the rows stored in the
 * database. Most tests share a property with rows for 2024 and 2030 and change its areas, parking
 * or dates. The rows hold rates, while areas and numbers of garages come from the property, which
 * is why the row methods are handed a pointer to it.
 */
#include "estavio/tax/miete.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "estavio/financing/darlehen.h"
#include "estavio/pages/entschuldung.h"
#include "estavio/property/immobilie.h"
#include "tests/support/database_test.h"

namespace {

constexpr double cent = 0.005;

// Own use gets a quarter of the rent, half the index and a garage price of 50 instead of 60, so a
// result shows which set of fields it was made from.
CMietJahr Zeile(int jahr, double objekt, double index) {
    CMietJahr row;
    row.Jahr = jahr;
    row.Objekt = objekt;
    row.IndexProzent = index;
    row.ProGarage = 60;
    row.ProStellplatz = 30;
    row.Objekt_Selbstgenutzt = objekt / 4;
    row.ProGarage_Selbstgenutzt = 50;
    row.IndexProzent_Selbstgenutzt = index / 2;
    return row;
}

class Miete : public ::testing::Test {
protected:
    Miete() {
        immo.Bezug = "10.03.2024";
        immo.Wohnflaeche = 80;
        immo.Mieten.AddMietJahr(Zeile(2024, 800, 2));
        immo.Mieten.AddMietJahr(Zeile(2030, 1000, 0));
    }

    CImmobilie immo;
};

TEST_F(Miete, EachRowGrowsUntilTheNextTakesOver) {
    // A year before the first row takes that row without growth. From 2024 the 9600 grows by 2
    // percent a year, to 9600 * 1.02^5 = 10,599.18 in 2029. The row of 2030 then starts afresh at
    // 12 * 1000 and stays there, its index being 0.
    for (const auto& [jahr, miete] :
         {std::pair{2020, 9600.0}, {2024, 9600}, {2025, 9792}, {2029, 10'599.18}, {2030, 12'000}, {2050, 12'000}})
        EXPECT_NEAR(immo.Mieten.GetJahresMiete(jahr, &immo), miete, cent) << jahr;
    EXPECT_EQ(immo.GetMieteProQm().Value(), 10);

    immo.Mieten.DeleteAll();
    // Without rows the rent is 0.
    EXPECT_EQ(immo.Mieteinnahmen(2025).Value(), 0);
}

TEST_F(Miete, CountsFromTheRoundedMonthOfMovingIn) {
    // Up to the 15th the month of moving in counts in full, from the 16th it is dropped: 10 * 800
    // = 8000 against 9 * 800 = 7200. The label names the months just in the year of moving in,
    // even when they are 0.
    const std::tuple<const char*, double, const char*> cases[] = {{"15.03.2024", 8000, ", 10 Monate"},
                                                                  {"16.03.2024", 7200, ", 9 Monate"},
                                                                  {"01.12.2024", 800, ", 1 Monat"},
                                                                  {"16.12.2024", 0, ", 0 Monate"},
                                                                  {"01.01.2025", 0, ""},
                                                                  {"01.07.2023", 9600, ""}};
    for (const auto& [bezug, betrag, monate] : cases) {
        immo.Bezug = bezug;
        EXPECT_EQ(immo.Mieteinnahmen(2024).Value(), betrag) << bezug;
        EXPECT_EQ(immo.MieteinnahmenText, std::string("./. Mieteinnahmen") + monate);
    }
}

TEST_F(Miete, IsSplitIntoFlatParkingAndOwnUse) {
    immo.KuecheMietzuschlag = 0.5;
    immo.MoebelMietzuschlag = 1;
    immo.MoebelSupp = 1;
    immo.AnzahlGarage = 3;
    immo.AnzahlGarageSelbstgenutzt = 1;
    immo.AnzahlStellplatz = 1;
    immo.FlaecheSelbstgenutzt = 20;
    // 840 is the 800 of the row plus 0.5 on each of 80 m²; the furniture surcharge of 1 adds
    // nothing here. The factor 1.02 is one year of growth since 2024.
    EXPECT_NEAR(immo.MieteinnahmenWohnung(2025).Value(), 840 * 12 * 1.02, cent);
    // Two of the three garages are let, so 2 * 60 + 30 = 150 a month.
    EXPECT_NEAR(immo.MieteinnahmenGarageStellplatz(2025).Value(), 150 * 12 * 1.02, cent);
    EXPECT_NEAR(immo.Mieteinnahmen(2025).Value(), 990 * 12 * 1.02, cent);
    // A quarter of 800 plus one garage at 50 gives 250, grown by half the index of the let part.
    // The surcharges are not in it.
    EXPECT_NEAR(immo.GeldwerterVorteilSelbsnutzer(2025).Value(), 250 * 12 * 1.01, cent);

    // Once the whole flat is used by its owner, the parking brings no rent either, although two
    // garages and a space are not marked as own use.
    immo.FlaecheSelbstgenutzt = 80;
    EXPECT_EQ(immo.Mieteinnahmen(2025).Value(), 0);
    EXPECT_EQ(immo.MieteinnahmenGarageStellplatz(2025).Value(), 0);
    EXPECT_EQ(immo.Mieten.GetMietenListe(&immo), "");
}

TEST_F(Miete, RentPerSquareMetreIsTheLetRentOverTheLetArea) {
    // The rent of a row belongs to the let part alone: 600 over 100 - 40 m² is 10. With no area
    // let the result is 0 instead of a division by zero.
    const struct {
        double flaeche, selbstgenutzt, miete, proQm;
        const char* satz;
    } faelle[] = {
        {100, 40, 600, 10, "Die monatlichen Mieteinnahmen (10,00 EUR/m&sup2;) sind ab 10.03.2024 mit EUR 600,-- "},
        {80, 0, 800, 10, "Die monatlichen Mieteinnahmen (10,00 EUR/m&sup2;) sind ab 10.03.2024 mit EUR 800,-- "},
        {80, 80, 800, 0, ""},
    };
    for (const auto& fall : faelle) {
        immo.Wohnflaeche = fall.flaeche;
        immo.FlaecheSelbstgenutzt = fall.selbstgenutzt;
        CMietJahr row;
        row.Jahr = 2024;
        row.Objekt = fall.miete;
        immo.Mieten.DeleteAll();
        immo.Mieten.AddMietJahr(row);
        EXPECT_EQ(immo.GetMieteProQm().Value(), fall.proQm) << fall.flaeche - fall.selbstgenutzt;
        // Just the beginning, up to the length of the expected text, is compared; the remainder of
        // the list is covered by another test.
        EXPECT_EQ(immo.Mieten.GetMietenListe(&immo).substr(0, std::string_view(fall.satz).size()), fall.satz);
        // The debt-reduction page prints the same figure, where something is borrowed.
        if (fall.proQm != 0) {
            immo.addDarlehen()->SetBrutto(100'000);
            EXPECT_THAT(Entschuldung::TilgungAusDerMiete(immo), testing::HasSubstr("Vermietung mit € 10,00/m²"));
            immo.delDarlehen(nullptr);
        }
    }
}

TEST_F(Miete, SentencesTellEveryRow) {
    CMietJahr garantiert = Zeile(2035, 1200, 1.5);
    garantiert.MietgarantieJahre = 5;
    immo.Mieten.AddMietJahr(garantiert);
    immo.AnzahlGarage = 1;
    immo.AnzahlStellplatz = 2;
    // Each amount includes 60 for the garage and 2 * 30 for the spaces, so 800 becomes 920. The
    // index of the first row gets a sentence of its own that starts a year later, the row of 2030
    // with index 0 gets none, and the guaranteed row names its index in brackets.
    EXPECT_EQ(immo.Mieten.GetMietenListe(&immo),
              "Die monatlichen Mieteinnahmen (10,00 EUR/m&sup2; zzgl. EUR 60,00 für 1 Garage,  zzgl. EUR 60,00 für 2 "
              "Stellplätze) sind ab 10.03.2024 mit EUR 920,-- kalkuliert.\n<br>\n"
              "Es wird eine jährliche Steigerung der Mieteinnahmen in Höhe von 2,00 &#x25; ab 2025 angenommen.\n<br>\n"
              "Ab 2030 werden monatliche Mieteinnahmen in Höhe von EUR 1.120,-- angenommen.\n<br>\n"
              "Ab 2035 werden monatliche Mieteinnahmen in Höhe von EUR 1.320,-- für 5 Jahre garantiert "
              "(Mietindexierung 1,50 &#x25;).");
    EXPECT_EQ(immo.Mieten.GetGeldwerterVorteilListe(&immo), "");

    immo.FlaecheSelbstgenutzt = 25;
    immo.AnzahlGarageSelbstgenutzt = 1;
    // 200 over 25 m² is 8.00, and 200 + 50 makes 250. The guarantee of the last row concerns
    // tenants, so here that row is merely assumed, at half of 1.5 percent.
    EXPECT_EQ(immo.Mieten.GetGeldwerterVorteilListe(&immo),
              "Der monatliche Geldwerte Vorteil durch eigene Nutzung der Immobilie (8,00 EUR/m&sup2; zzgl. EUR 50,00 "
              "für 1 Garage) ist ab 10.03.2024 mit EUR 250,-- kalkuliert.\n<br>\n"
              "Es wird eine jährliche Steigerung in Höhe von 1,00 &#x25; ab 2025 angenommen.\n<br>\n"
              "Ab 2030 wird ein monatlicher Geldwerter Vorteil in Höhe von EUR 300,-- angenommen.\n<br>\n"
              "Ab 2035 wird ein monatlicher Geldwerter Vorteil in Höhe von EUR 350,-- angenommen "
              "(angenommene jährliche Steigerung 0,75 &#x25;).");
}

TEST_F(Miete, GuaranteeFeeIsANumberOfMonthlyRents) {
    immo.Bezug = "01.01.2030";
    immo.MietgarantieJahr = 2031;
    immo.MietgarantieMwSt = 1;
    // The text is read in German notation as a gross amount. Less 19 percent VAT it is 3000, which
    // at a monthly rent of 1000 is stored as 3 months.
    EXPECT_NEAR(immo.SetMietgarantiegebuehr("3.570,00").Value(), 3000, cent);
    EXPECT_EQ(immo.MietgarantieMonate.Value(), 3);
    // Year 0 asks for the fee whatever its year; any other year has it just when it equals
    // MietgarantieJahr.
    for (const auto& [jahr, gebuehr] : {std::pair{0, 3570}, {2030, 0}, {2031, 3570}})
        EXPECT_NEAR(immo.Mietgarantiegebuehr(jahr).Value(), gebuehr, cent) << jahr;

    EXPECT_NEAR(immo.Nebenkosten().Value(), 3570, cent);
    // The fee leaves the incidental costs altogether when it is not to be financed.
    immo.MietgaNichtFinanz = 1;
    EXPECT_EQ(immo.Nebenkosten().Value(), 0);
}

using StoredMiete = DatabaseTest;

TEST_F(StoredMiete, RowsAreAddedScaledAndRemovedPerProperty) {
    CImmobilie immo;
    immo.Bezug = "01.01.2022";
    const unsigned id = immo.QuickInsert();
    // No property has this ID yet, so rows stored under it are orphans.
    const unsigned verwaist = id + 1;
    EXPECT_EQ(CMietJahr().GetNextNewJahr(&immo), 2022);

    // The 0 is replaced on adding: the first row of a property gets 2024, whatever its date of
    // moving in, and later ones follow the latest row. An empty row takes over the rent of the one
    // before, as the amounts below show.
    ASSERT_TRUE(Zeile(0, 800, 2).AddJahr(id));
    ASSERT_TRUE(Zeile(0, 500, 0).AddJahr(verwaist));
    ASSERT_TRUE(CMietJahr().AddJahr(id));
    ASSERT_TRUE(CMietJahr().AddJahr(id));
    EXPECT_EQ(CMietJahr().Vorhanden(id), 3U);
    EXPECT_EQ(CMietJahr().GetNextNewJahr(&immo), 2027);

    // An old area near zero or not a number must leave the rents alone, since the new rent is the
    // old one times new area over old area. The valid call gives 800 * 70.5 / 60 = 940 in all
    // three rows, and the orphan keeps its 500.
    for (double keineFlaeche : {0.05, std::nan("")}) CMietJahr().ChangeMieteByQm(id, keineFlaeche, 100);
    CMietJahr().ChangeMieteByQm(id, 60, 70.5);
    EXPECT_THAT(SqlRows("SELECT Jahr, Objekt FROM mieten ORDER BY ID"),
                testing::ElementsAre("2024|940.00", "2024|500.00", "2025|940.00", "2026|940.00"));

    CMietJahr().DeleteUnuseables();
    EXPECT_EQ(CMietJahr().Vorhanden(verwaist), 0U);
    EXPECT_EQ(CountRows("mieten"), 3);
}

}  // namespace
