#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "estavio/property/immobilie.h"
#include "tests/support/database_test.h"

namespace {

constexpr double cent = 0.005;

using Art = CMoney (CImmobilie::*)(int);

/// A let flat of 100 m² without fees, so that every base is its price.
void OhneGebuehren(CImmobilie& immo, const CDatum& datum) {
    immo.Kauf = immo.Fertigstellung = immo.Bezug = datum;
    immo.Wohnflaeche = 100;
    immo.GrunderwerbsteuerAuf = CImmobilie::AufNichts;
    immo.NotarProzent = 0;
}

double AlleJahre(CImmobilie& immo, Art art) {
    double summe = 0;
    for (int jahr = immo.Kauf.Jahr - 1; jahr < immo.Kauf.Jahr + 55; ++jahr) summe += (immo.*art)(jahr);
    return summe;
}

class Abschreibung : public ::testing::Test {
protected:
    Abschreibung() { OhneGebuehren(immo, "15.05.2024"); }

    void ExpectYears(Art art, std::initializer_list<std::pair<int, double>> jahre) {
        for (const auto& [jahr, betrag] : jahre) EXPECT_NEAR((immo.*art)(jahr).Value(), betrag, cent) << jahr;
    }

    CImmobilie immo;
};

TEST_F(Abschreibung, EveryRegimeWritesTheNewBuildingOffExactly) {
    immo.KpNeubau = 300'000;
    immo.MaklerProzent = 3;
    for (int jahr : {2003, 2005, 2010, 2020, 2024})
        for (int monat = 1; monat <= 12; ++monat)
            for (const auto& [sonder, degressiv] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                OhneGebuehren(immo, CDatum(20, monat, jahr));
                immo.Wohnflaeche = 110;  // 309,000 of costs stay below 3,000 €/m²
                immo.JahrBauantrag = jahr;
                immo.Neubau_7b = sonder;
                immo.Neubau6x6 = degressiv;
                SCOPED_TRACE(Format("%d/%d 7b=%d 6x6=%d", monat, jahr, sonder, degressiv));
                const double sonderAfA = AlleJahre(immo, &CImmobilie::afaNeubau7b);
                // 20 % of the costs, for an application of 2020 of at most 2,000 €/m² x 110 m².
                const double erwartet = jahr == 2020 ? 44'000 : 61'800;
                EXPECT_NEAR(sonderAfA, sonder && jahr >= 2020 ? erwartet : 0, cent);
                EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaNeubau) + sonderAfA, 309'000, cent);
                EXPECT_EQ(immo.afaNeubau(INT_MAX).Value(), 0);
            }
}

TEST_F(Abschreibung, DecliningBalanceEndsWhenGrantsExceedTheCosts) {
    immo.KpNeubau = 10'000;
    immo.FGMZuschuss = 14'000;
    immo.Neubau6x6 = 1;
    EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaNeubau), -4000, cent);
}

TEST_F(Abschreibung, EveryOtherKindAddsUpToItsBase) {
    const struct {
        CMoney CImmobilie::*preis;
        void (*einstellen)(CImmobilie&);
        double prozent = 100;
    } cases[] = {
        {&CImmobilie::KpAltbau, [](CImmobilie& i) { i.Baujahr = 1925; }},
        {&CImmobilie::KpAltbau, [](CImmobilie& i) { i.AfAAltbauJahre = 33; }},
        {&CImmobilie::KpNeubauGewerbe, [](CImmobilie&) {}},
        {&CImmobilie::KpNeubauGewerbe, [](CImmobilie& i) { i.Betriebsvermoegen = 1; }},
        {&CImmobilie::Sanierung, [](CImmobilie& i) { i.Baujahr = 2023; }},
        {&CImmobilie::KpAussenanlagen, [](CImmobilie&) {}},
        {&CImmobilie::Sanierung, [](CImmobilie& i) { i.Baujahr = 1924; }},
        {&CImmobilie::Sanierung, [](CImmobilie& i) { i.Baujahr = 1925; }},
        {&CImmobilie::Denkmal, [](CImmobilie&) {}},
        {&CImmobilie::Denkmal, [](CImmobilie& i) { i.JahrBauantrag = 2003; }},
        {&CImmobilie::Denkmal, [](CImmobilie& i) { i.FlaecheSelbstgenutzt = 100; }, 90},
        {&CImmobilie::Denkmal, [](CImmobilie& i) { i.FlaecheSelbstgenutzt = 40; }, 60 + 36},
        {&CImmobilie::KpErhaltungsaufwand, [](CImmobilie&) {}},
        {&CImmobilie::KpErhaltungsaufwand, [](CImmobilie& i) { i.EHAPrz2 = i.EHAPrz5 = 50; }},
        {&CImmobilie::Kueche, [](CImmobilie& i) { i.KuecheProzent = 15; }},
        {&CImmobilie::Moebel, [](CImmobilie& i) { i.MoebelAfAJahre = 7; }},
    };
    for (const auto& fall : cases) {
        CImmobilie objekt;
        OhneGebuehren(objekt, "20.12.2024");
        objekt.*fall.preis = 100'000;
        fall.einstellen(objekt);
        EXPECT_NEAR(AlleJahre(objekt, &CImmobilie::sumAfA), 1000 * fall.prozent, cent) << "case " << &fall - cases;
    }
}

TEST_F(Abschreibung, OwnerOccupierWritesOffOnlyOutdoorFacilitiesAndListedBuilding) {
    immo.KpAltbau = immo.KpNeubau = immo.KpNeubauGewerbe = immo.Sanierung = immo.KpErhaltungsaufwand = 50'000;
    immo.Kueche = immo.Moebel = immo.KpAussenanlagen = immo.Denkmal = 10'000;
    immo.KuecheAfAJahre = immo.MoebelAfAJahre = 10;
    immo.Neubau_7b = 1;
    immo.JahrBauantrag = 2023;
    immo.FlaecheSelbstgenutzt = 100;
    // Outdoor facilities: 10 % of 10,000 for May to December; the listed building 9 % of 10,000.
    EXPECT_NEAR(immo.sumAfA(2024).Value(), 1000.0 * 8 / 12 + 900, cent);
    EXPECT_EQ(immo.AfADenkmalSelbstnutzerText, "9,00 &#x25; AfA für selbst genutzte Baudenkmale, §10f EStG");
    EXPECT_EQ(immo.GetDenkmalschutzJahre(), 10);
    // The outdoor facilities' last four months.
    EXPECT_NEAR(immo.sumAfA(2034).Value(), 1000.0 * 4 / 12, cent);
    EXPECT_EQ(immo.AfADenkmalSelbstnutzerText, "");
    EXPECT_EQ(immo.sumAfA(2035).Value(), 0);
}

TEST_F(Abschreibung, AnUnknownConstructionYearIsNoBuildingFromBefore1925) {
    // § 7 (4) EStG: 2.5 % only for a building from before 1925; one of unknown age takes 2 %, or 3 % by a completion
    // from 2023. On 100,000 bought on 01.01.2025, old building and renovation alike.
    OhneGebuehren(immo, "01.01.2025");
    immo.KpAltbau = immo.Sanierung = 100'000;
    const struct {
        int baujahr;
        CDatum fertigstellung;
        double prozent;
    } cases[] = {{0, CImmobilie::Anlagedatum(), 2}, {0, CDatum(), 2},
                 {0, CDatum(1, 1, 2025), 3},        {1924, CImmobilie::Anlagedatum(), 2.5},
                 {1925, CDatum(1, 1, 2025), 2},     {2023, CDatum(), 3}};
    for (const auto& [baujahr, fertigstellung, prozent] : cases) {
        immo.Baujahr = baujahr;
        immo.Fertigstellung = fertigstellung;
        SCOPED_TRACE(Format("%d %s", baujahr, fertigstellung.Str()));
        ExpectYears(&CImmobilie::afaAltbau, {{2025, 1000 * prozent}});
        ExpectYears(&CImmobilie::afaSani, {{2025, 1000 * prozent}});
    }
}

TEST_F(Abschreibung, OutdoorFacilitiesCountMonthsInTheirFirstYear) {
    // § 7 (1) EStG: 10,000 over ten years from November 2024: 2/12 of 1,000, then 1,000, and the rest in 2034.
    OhneGebuehren(immo, "01.11.2024");
    immo.KpAussenanlagen = 10'000;
    ExpectYears(&CImmobilie::afaAussenanlagen,
                {{2023, 0}, {2024, 1000.0 * 2 / 12}, {2025, 1000}, {2033, 1000}, {2034, 1000.0 * 10 / 12}, {2035, 0}});
    EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaAussenanlagen), 10'000, cent);
}

TEST_F(Abschreibung, SpecialDepreciationOnlyForAFlatBoughtByTheEndOfItsCompletionYear) {
    // § 7b (1) sentence 2 EStG. 5 % of 300,000 in the year of completion and the three after it.
    immo.KpNeubau = 300'000;
    immo.JahrBauantrag = 2023;
    immo.Neubau_7b = 1;
    const struct {
        const char *kauf, *fertigstellung;
        int erstesJahr;
    } cases[] = {{"01.02.2025", "15.03.2024", 0},
                 {"31.12.2024", "15.03.2024", 2024},
                 {"01.02.2024", "15.03.2025", 2025},
                 {"01.02.2024", "", 2024}};
    for (const auto& [kauf, fertigstellung, erstesJahr] : cases) {
        immo.Kauf = immo.Bezug = kauf;
        immo.Fertigstellung = fertigstellung;
        SCOPED_TRACE(Format("%s %s", kauf, fertigstellung));
        EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaNeubau7b), erstesJahr ? 60'000 : 0, cent);
        if (erstesJahr) ExpectYears(&CImmobilie::afaNeubau7b, {{erstesJahr, 15'000}, {erstesJahr + 3, 15'000}});
    }
}

TEST_F(Abschreibung, NewBuildingRunsFourHundredMonths) {
    immo.KpNeubau = 300'000;
    ExpectYears(&CImmobilie::afaNeubau, {{2023, 0}, {2025, 9000}, {2056, 9000}, {2057, 6000}, {2058, 0}, {2024, 6000}});
    EXPECT_EQ(immo.AfANeubauText, "3,00 &#x25; lineare AfA für Neubau, 8 Monate");
    immo.Kauf = immo.Fertigstellung = "31.12.2023";
    ExpectYears(&CImmobilie::afaNeubau, {{2057, 2250}, {2023, 750}});
    EXPECT_EQ(immo.AfANeubauText, "3,00 &#x25; lineare AfA für Neubau, 1 Monat");
}

TEST_F(Abschreibung, OlderRegimesFollowApplicationAndPurchase) {
    immo.KpNeubau = 100'000;
    const std::tuple<int, int, double> cases[] = {{0, 2003, 5000},    {2004, 2003, 4000}, {0, 2005, 4000},
                                                  {2005, 2007, 4000}, {0, 2006, 2000},    {2006, 2005, 2000}};
    for (const auto& [antrag, kauf, betrag] : cases) {
        OhneGebuehren(immo, CDatum(1, 1, kauf));
        immo.JahrBauantrag = antrag;
        EXPECT_NEAR(immo.afaNeubau(kauf).Value(), betrag, cent) << antrag << " " << kauf;
    }
}

TEST_F(Abschreibung, SpecialDepreciationLowersTheResidualFromTheFifthYear) {
    immo.KpNeubau = 300'000;
    immo.JahrBauantrag = 2023;
    immo.Neubau_7b = 1;
    ExpectYears(&CImmobilie::afaNeubau7b, {{2023, 0}, {2024, 15'000}, {2027, 15'000}, {2028, 0}});
    // 44 months took 33,000 and the special depreciation 60,000; 356 months remain.
    ExpectYears(&CImmobilie::afaNeubau, {{2027, 9000}, {2028, 207'000.0 / 356 * 12}});
    EXPECT_EQ(immo.AfANeubauText, "Restwertabschreibung für Neubau, 12 Monate");

    // With the declining balance, each year takes 5 % of what every deduction before it left, 15,000 of special
    // depreciation a year among them: 300,000 - 10,000 - 15,000 = 275,000 at the start of 2025, and so on.
    immo.Neubau6x6 = 1;
    ExpectYears(&CImmobilie::afaNeubau, {{2024, 10'000}, {2025, 13'750}, {2026, 12'312.50}, {2027, 10'946.875}});
    EXPECT_EQ(immo.AfANeubauText, "5,00 &#x25; degressive AfA für Neubau von 218.938,-- Restwert, 12 Monate");
    ExpectYears(&CImmobilie::afaNeubau, {{2028, 192'990.625 * 0.05}});
    EXPECT_EQ(immo.AfANeubauText, "5,00 &#x25; degressive AfA für Neubau von 192.991,-- Restwert, 12 Monate");
}

TEST_F(Abschreibung, SpecialDepreciationOfAnApplicationUpTo2021EndsWithTheTaxYear2026) {
    // Applied for in 2021, completed and bought in May 2024: 5 % of 200,000 in 2024 to 2026, none in 2027. From
    // 2028 the rest is spread over 356 months: 200,000 less 44 months of 3 % (22,000) and 30,000 of special
    // depreciation.
    immo.KpNeubau = 200'000;
    immo.JahrBauantrag = 2021;
    immo.Neubau_7b = 1;
    ExpectYears(&CImmobilie::afaNeubau7b, {{2024, 10'000}, {2026, 10'000}, {2027, 0}, {2028, 0}});
    ExpectYears(&CImmobilie::afaNeubau, {{2027, 6'000}, {2028, 148'000.0 / 356 * 12}});
    EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaNeubau) + AlleJahre(immo, &CImmobilie::afaNeubau7b), 200'000, cent);

    // The later window has no such end.
    immo.JahrBauantrag = 2024;
    ExpectYears(&CImmobilie::afaNeubau7b, {{2027, 10'000}, {2028, 0}});
}

TEST_F(Abschreibung, SpecialDepreciationCountsTheFeesInItsBaseAndItsLimit) {
    // 5 % broker's fee on 100 m²: 250,000 cost 262,500, of which 5 % a year are 13,125. 500,000 cost 5,250 a m²,
    // above the limit of 5,200.
    immo.MaklerProzent = 5;
    immo.JahrBauantrag = 2024;
    immo.Neubau_7b = 1;
    immo.KpNeubau = 250'000;
    EXPECT_NEAR(immo.afaNeubau7b(2024).Value(), 13'125, cent);
    immo.KpNeubau = 500'000;
    EXPECT_FALSE(immo.Neubau_7b_faehig());
    EXPECT_EQ(immo.afaNeubau7b(2024).Value(), 0);
    immo.KpNeubau = 495'238;  // 5,199.999 a m² with the fee
    EXPECT_NEAR(immo.afaNeubau7b(2024).Value(), 400'000 * 0.05, cent);
}

TEST_F(Abschreibung, DecliningBalanceOnlyWhereItsConditionsHold) {
    // For a purchase: the contract made after 30.09.2023 and before 01.10.2029, and the flat bought by the end of its
    // year of completion; otherwise 3 % straight. The application year and the start of construction do not count.
    // The first year's amount of 283,500.
    immo.KpNeubau = 283'500;
    immo.Neubau6x6 = 1;
    const struct {
        const char *notar, *kauf, *fertigstellung;
        int antrag;
        double betrag;
    } cases[] = {
        {"", "15.03.2023", "15.03.2023", 0, 7'087.50},            // contract before the window: 3 % of ten months
        {"", "01.02.2026", "20.10.2025", 0, 7'796.25},            // bought the year after completion
        {"", "01.11.2025", "20.10.2025", 0, 2'362.50},            // 5 % of two months
        {"15.09.2023", "01.11.2025", "20.10.2025", 0, 1'417.50},  // contract before the window
        {"01.10.2023", "01.11.2025", "20.10.2025", 0, 2'362.50},  // the window's first day
        {"01.08.2025", "01.11.2025", "20.10.2025", 2024, 2'362.50},
        {"", "01.11.2025", "20.10.2025", 2022, 2'362.50},  // an application before the window
        {"", "01.11.2029", "01.11.2029", 0, 1'417.50},     // contract after the window
        {"30.09.2029", "01.11.2029", "01.11.2029", 2029, 2'362.50},
        {"30.09.2029", "01.11.2029", "01.11.2029", 2030, 2'362.50},  // an application after it
        {"", "01.11.2025", "", 0, 2'362.50},                         // a completion not given is the purchase
    };
    for (const auto& [notar, kauf, fertigstellung, antrag, betrag] : cases) {
        immo.Notar = notar;
        immo.Kauf = immo.Bezug = kauf;
        immo.Fertigstellung = fertigstellung;
        immo.JahrBauantrag = antrag;
        const int jahr = std::max(immo.Kauf, immo.Fertigstellung).Jahr;
        EXPECT_NEAR(immo.afaNeubau(jahr).Value(), betrag, cent) << notar << " " << kauf << " " << antrag;
    }
}

TEST_F(Abschreibung, DecliningBalanceOfAPurchaseWhateverTheApplicationAndCompletion) {
    // 5 % of the residual value, by months in the year of acquisition, on a base of 320,000.
    immo.KpNeubau = 320'000;
    immo.Neubau6x6 = 1;
    const struct {
        int antrag;
        const char *notar, *kauf, *fertigstellung;
        double erstesJahr, zweitesJahr;
    } cases[] = {
        // Applied for in 2022, completed and bought on 01.07.2025: 6/12 of 16,000, then 5 % of 312,000.
        {2022, "", "01.07.2025", "01.07.2025", 8'000, 15'600},
        // Completed on 15.09.2023, contract on 15.10.2023, bought on 01.12.2023: 1/12 of 16,000, then 5 % of
        // 318,666.67.
        {0, "15.10.2023", "01.12.2023", "15.09.2023", 16'000.0 / 12, (320'000 - 16'000.0 / 12) * 0.05},
    };
    for (const auto& [antrag, notar, kauf, fertigstellung, erstesJahr, zweitesJahr] : cases) {
        immo.JahrBauantrag = antrag;
        immo.Notar = notar;
        immo.Kauf = immo.Bezug = kauf;
        immo.Fertigstellung = fertigstellung;
        SCOPED_TRACE(kauf);
        ExpectYears(&CImmobilie::afaNeubau, {{immo.Kauf.Jahr, erstesJahr}, {immo.Kauf.Jahr + 1, zweitesJahr}});
    }
    EXPECT_NEAR(16'000.0 / 12, 1'333.33, cent);
    EXPECT_NEAR((320'000 - 16'000.0 / 12) * 0.05, 15'933.33, cent);
}

TEST_F(Abschreibung, SpecialDepreciationOfAnEarlyApplicationIsTakenOn2000PerSquareMetre) {
    // § 7b EStG, application 2020: 240,000 on 80 m² (3,000 €/m²) qualifies, but only 80 x 2,000 = 160,000 count;
    // 5 % of it is 8,000 a year, up to the tax year 2026, the last for an application of 2020.
    immo.Wohnflaeche = 80;
    immo.KpNeubau = 240'000;
    immo.JahrBauantrag = 2020;
    immo.Neubau_7b = 1;
    EXPECT_EQ(immo.BemessungsgrundlageNeubau7b().Value(), 160'000);
    ExpectYears(&CImmobilie::afaNeubau7b, {{2023, 0}, {2024, 8000}, {2026, 8000}, {2027, 0}});
    EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaNeubau7b), 24'000, cent);
}

TEST_F(Abschreibung, DecliningBalanceSwitchesAfter160Months) {
    immo.KpNeubau = 400'000;
    immo.Neubau6x6 = 1;
    immo.Kauf = immo.Fertigstellung = "10.05.2024";
    ExpectYears(&CImmobilie::afaNeubau, {{2023, 0}, {2025, 19'333.33}, {2024, 13'333.33}});
    EXPECT_EQ(immo.AfANeubauText, "5,00 &#x25; degressive AfA für Neubau von 400.000,-- Restwert, 8 Monate");

    immo.Kauf = immo.Fertigstellung = "10.09.2024";  // 2038 begins with exactly 160 months used.
    immo.afaNeubau(2037);
    EXPECT_THAT(immo.AfANeubauText, testing::HasSubstr("degressive"));
    const double linear = immo.afaNeubau(2038).Value();
    EXPECT_EQ(immo.AfANeubauText, "Restwert-AfA");
    EXPECT_NEAR(immo.afaNeubau(2057).Value(), linear, cent);
    EXPECT_EQ(immo.afaNeubau(2058).Value(), 0) << "a crumb would be printed as a line of its own";
}

TEST_F(Abschreibung, OldBuildingCountsFromTheMonthOfUse) {
    immo.KpAltbau = 200'000;
    immo.Baujahr = 1900;
    immo.Kauf = "20.07.2024";
    ExpectYears(&CImmobilie::afaAltbau, {{2025, 5000}, {2063, 5000}, {2064, 2500}, {2065, 0}, {2024, 2500}});
    EXPECT_EQ(immo.AfAAltbauText, "2,50 &#x25; lineare AfA für Altbau, 6 Monate");

    immo.NutzenUndLasten = CImmobilie::AbBezug;
    immo.Fertigstellung = "01.10.2025";
    ExpectYears(&CImmobilie::afaAltbau, {{2024, 0}, {2025, 1250}});
}

TEST_F(Abschreibung, OldBuildingCompletedFrom2023TakesThreePercentOver400Months) {
    // § 7 (4) EStG: 3 % of 213,500 is 6,405 a year; 33 full years take 396 months, 4 months of 533.75 remain.
    OhneGebuehren(immo, "01.01.2025");
    immo.KpAltbau = 213'500;
    immo.Baujahr = 2023;
    ExpectYears(&CImmobilie::afaAltbau, {{2024, 0}, {2025, 6405}, {2057, 6405}, {2058, 2135}, {2059, 0}});
    EXPECT_EQ(immo.AfAAltbauText, "3,00 &#x25; lineare AfA für Altbau, 0 Monate");
    EXPECT_NEAR(AlleJahre(immo, &CImmobilie::afaAltbau), 213'500, cent);
    EXPECT_EQ(immo.AfAAltbauJahre, 0) << "33 1/3 years are no whole number to store";

    immo.Baujahr = 2022;
    ExpectYears(&CImmobilie::afaAltbau, {{2025, 4270}});
    immo.Baujahr = 2024;
    immo.AfAAltbauJahre = 25;
    ExpectYears(&CImmobilie::afaAltbau, {{2025, 8540}, {2049, 8540}, {2050, 0}});
}

// § 7 (4) EStG: 3 % for every part of a building completed from 2023, and for a commercial one in business assets
// whenever it was completed, until its base is used up: 100,000 completed in May take 2,000 for 8 months, then 3,000
// a year; 2 % take 50 years.
TEST_F(Abschreibung, EveryPartOfABuildingFrom2023TakesThreePercentToTheEnd) {
    const struct {
        const char* fall;
        CMoney CImmobilie::*preis;
        void (*einstellen)(CImmobilie&);
        Art art;
        std::vector<std::pair<int, double>> jahre;
    } faelle[] = {
        {"renovation of a building of 2024, in full years",
         &CImmobilie::Sanierung,
         [](CImmobilie& i) { i.Baujahr = 2024; },
         &CImmobilie::afaSani,
         {{2024, 3000}, {2056, 3000}, {2057, 1000}, {2058, 0}}},
        {"renovation of a building of 2022",
         &CImmobilie::Sanierung,
         [](CImmobilie& i) { i.Baujahr = 2022; },
         &CImmobilie::afaSani,
         {{2024, 2000}, {2073, 2000}, {2074, 0}}},
        {"commercial, held privately",
         &CImmobilie::KpNeubauGewerbe,
         [](CImmobilie&) {},
         &CImmobilie::afaNeubauGewerbe,
         {{2024, 2000}, {2025, 3000}, {2056, 3000}, {2057, 2000}, {2058, 0}}},
        // Completed before the purchase: the rate is that of the completion, the months run from the purchase.
        {"commercial, held privately, completed 2022",
         &CImmobilie::KpNeubauGewerbe,
         [](CImmobilie& i) { i.Fertigstellung = "15.05.2022"; },
         &CImmobilie::afaNeubauGewerbe,
         {{2022, 0}, {2024, 2000 * 8 / 12.0}, {2073, 2000}, {2074, 2000 * 4 / 12.0}, {2075, 0}}},
        {"commercial in business assets, completed 2022",
         &CImmobilie::KpNeubauGewerbe,
         [](CImmobilie& i) {
             i.Fertigstellung = "15.05.2022";
             i.Betriebsvermoegen = 1;
         },
         &CImmobilie::afaNeubauGewerbe,
         {{2022, 0}, {2024, 2000}, {2056, 3000}, {2057, 2000}, {2058, 0}}},
    };
    for (const auto& [fall, preis, einstellen, art, jahre] : faelle) {
        SCOPED_TRACE(fall);
        CImmobilie objekt;
        OhneGebuehren(objekt, "15.05.2024");
        objekt.*preis = 100'000;
        einstellen(objekt);
        for (const auto& [jahr, betrag] : jahre) EXPECT_NEAR((objekt.*art)(jahr).Value(), betrag, cent) << jahr;
        EXPECT_NEAR(AlleJahre(objekt, art) + (objekt.*art)(2022), 100'000, cent);
    }
}

TEST_F(Abschreibung, AStoredUsefulLifeCountsOnlyWhereItIsShorter) {
    immo.KpAltbau = 100'000;
    OhneGebuehren(immo, "01.01.2025");
    // Computed before the year of construction is known, by the completion of 2025: 400 months at 3 %, which are not
    // kept.
    ExpectYears(&CImmobilie::afaAltbau, {{2025, 3000}});
    EXPECT_EQ(immo.AfAAltbauJahre, 0);
    immo.Baujahr = 2024;
    ExpectYears(&CImmobilie::afaAltbau, {{2025, 3000}});
    EXPECT_EQ(immo.AfAAltbauText, "3,00 &#x25; lineare AfA für Altbau, 12 Monate");

    const std::tuple<int, int, double> faelle[] = {
        {1990, 60, 2000}, {1990, 40, 2500}, {1920, 50, 2500}, {2024, 34, 3000}, {2024, 25, 4000}};
    for (const auto& [baujahr, jahre, betrag] : faelle) {
        immo.Baujahr = baujahr;
        immo.AfAAltbauJahre = jahre;
        EXPECT_NEAR(immo.afaAltbau(2025).Value(), betrag, cent) << baujahr << " " << jahre;
        EXPECT_EQ(immo.AfAAltbauJahre, jahre);
    }
}

TEST_F(Abschreibung, AParkingSpaceOfANewBuildGoesWithTheNewBuilding) {
    // Bought in July 2024, completed in September 2025. A fifth of the space's 10,000 is land.
    immo.Kauf = "10.07.2024";
    immo.Fertigstellung = immo.Bezug = "30.09.2025";
    immo.KpGrund = 50'000;
    immo.KpNeubau = 200'000;
    immo.KpStellplatz = 10'000;
    immo.AnzahlStellplatz = 1;
    EXPECT_EQ(immo.GaragenZuordnung(), CImmobilie::ZumNeubau);
    EXPECT_EQ(immo.sumAfA(2024).Value(), 0);
    ExpectYears(&CImmobilie::afaNeubau, {{2025, 208'000 * 0.03 * 4 / 12}});

    // With an old building they stay with it.
    immo.KpAltbau = 100'000;
    immo.Baujahr = 1990;
    immo.KpGrund = 75'000;
    ExpectYears(&CImmobilie::afaAltbau, {{2024, 108'000 * 0.02 * 6 / 12}});
    ExpectYears(&CImmobilie::afaNeubau, {{2025, 200'000 * 0.03 * 4 / 12}});
}

TEST_F(Abschreibung, ListedBuildingTakesEightAndFourYears) {
    immo.Denkmal = 100'000;
    immo.Foerdergebiet = 1;
    ExpectYears(&CImmobilie::afaDenkmal, {{2023, 0}, {2024, 9000}, {2031, 9000}, {2036, 0}, {2032, 7000}});
    EXPECT_EQ(immo.AfADenkmalText, "7,00 &#x25; AfA für Gebäude in Sanierungs- oder Entwicklungsgebieten, §7h EStG");
    EXPECT_EQ(immo.GetDenkmalschutzJahre(), 12);
}

TEST_F(Abschreibung, KitchenAndFurnitureDeriveTheirStart) {
    immo.Kueche = 12'000;
    immo.KuecheProzent = 10;
    immo.Kauf = "20.09.2024";
    ExpectYears(&CImmobilie::afaKueche, {{2024, 300}, {2033, 1200}, {2034, 900}});
    EXPECT_EQ(std::tuple(immo.KuecheAfAJahre, immo.KuecheAfAabMonat, immo.KuecheAfAabJahr), std::tuple(10, 10, 2024));

    immo.Moebel = 5000;
    immo.MoebelProzent = 20;
    immo.Kauf = "16.12.2024";
    ExpectYears(&CImmobilie::afaMoebel, {{2024, 0}, {2025, 1000}, {2029, 1000}, {2030, 0}});
}

using Erhaltungssaetze = DatabaseTest;

TEST_F(Erhaltungssaetze, AreBroughtToAHundredAndStored) {
    using Saetze = std::array<double, 5>;
    const std::pair<Saetze, const char*> cases[] = {
        {{50, 20, 0, 0, 0}, "65.00|35.00|0.00|0.00|0.00"},
        {{60, 30, 30, 0, 5}, "60.00|30.00|10.00|0.00|0.00"},
        {{120, 10, 0, 0, 0}, "100.00|0.00|0.00|0.00|0.00"},
        {{0, 0, 0, 0, 0}, "20.00|20.00|20.00|20.00|20.00"},
        {{0, 33.33, 33.33, 33.33, 0}, "0.00|33.34|33.33|33.33|0.00"},
        {{10, 20, 20, 0, 0}, "26.67|36.67|36.66|0.00|0.00"},
    };
    CImmobilie immo;
    for (const auto& [saetze, stored] : cases) {
        std::tie(immo.EHAPrz1, immo.EHAPrz2, immo.EHAPrz3, immo.EHAPrz4, immo.EHAPrz5) = std::tuple_cat(saetze);
        EXPECT_FALSE(immo.CheckAfASatzErhaltungsaufwand()) << stored;
        EXPECT_THAT(SqlRows("SELECT EHAPrz1, EHAPrz2, EHAPrz3, EHAPrz4, EHAPrz5 FROM immobilien"),
                    testing::ElementsAre(stored));
        EXPECT_TRUE(immo.CheckAfASatzErhaltungsaufwand()) << stored;
    }
}

}  // namespace
